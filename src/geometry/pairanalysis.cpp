// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis.h"

#include "core/fpcheck.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/viewflags.h"

namespace {

PairResults Analyse(const PleBody& lo, const PleBody& hi, const PairRequest& rq) {
    switch (lo.kind) {
    case PleObject::Point:
        switch (hi.kind) {
        case PleObject::Point:
            return AnalysePP(lo.a, hi.a, rq);
        case PleObject::Line:
            return AnalysePG(lo.a, hi.Line(), rq);
        case PleObject::Plane:
            return AnalysePE(lo.a, hi.Plane(), rq);
        default:
            return AnalysePK(lo.a, hi.Sphere(), rq);
        }
    case PleObject::Line:
        switch (hi.kind) {
        case PleObject::Line:
            return AnalyseGG(lo.Line(), hi.Line(), rq);
        case PleObject::Plane:
            return AnalyseGE(lo.Line(), hi.Plane(), rq);
        default:
            return AnalyseGK(lo.Line(), hi.Sphere(), rq);
        }
    case PleObject::Plane:
        if (hi.kind == PleObject::Plane) return AnalyseEE(lo.Plane(), hi.Plane(), rq);
        return AnalyseEK(lo.Plane(), hi.Sphere(), rq);
    default:
        return AnalyseKK(lo.Sphere(), hi.Sphere(), rq);
    }
}

} // namespace

PairAnalysis AnalysePair(const PleBody& o1, const PleBody& o2, const PairRequest& request) {
    const KeepFloatFlags keep;
    ClearFloatFlags();
    PairAnalysis a;
    a.objects[0] = o1;
    a.objects[1] = o2;
    a.swapped = o1.kind > o2.kind;
    a.pair = a.swapped ? Analyse(o2, o1, request) : Analyse(o1, o2, request);
    SettleValue(a);
    a.errorFlags = ErrorFlags();
    return a;
}
