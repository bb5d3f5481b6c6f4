// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis.h"

#include "core/fpcheck.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/viewflags.h"

namespace {

PairResults Analyse(const PleBody& lo, const PleBody& hi, const PairRequest& rq, DecisionLog* log) {
    switch (lo.kind) {
    case PleObject::Point:
        switch (hi.kind) {
        case PleObject::Point:
            return AnalysePP(lo, hi, rq, log);
        case PleObject::Line:
            return AnalysePG(lo, hi, rq, log);
        case PleObject::Plane:
            return AnalysePE(lo, hi, rq, log);
        default:
            return AnalysePK(lo, hi, rq, log);
        }
    case PleObject::Line:
        switch (hi.kind) {
        case PleObject::Line:
            return AnalyseGG(lo, hi, rq, log);
        case PleObject::Plane:
            return AnalyseGE(lo, hi, rq, log);
        default:
            return AnalyseGK(lo, hi, rq, log);
        }
    case PleObject::Plane:
        if (hi.kind == PleObject::Plane) return AnalyseEE(lo, hi, rq, log);
        return AnalyseEK(lo, hi, rq, log);
    default:
        return AnalyseKK(lo, hi, rq, log);
    }
}

} // namespace

PairAnalysis AnalysePair(const PleBody& o1, const PleBody& o2, const PairRequest& request,
                         DecisionLog* log) {
    const KeepFloatFlags keep;
    ClearFloatFlags();
    PairAnalysis a;
    a.objects[0] = o1;
    a.objects[1] = o2;
    a.swapped = o1.kind > o2.kind;
    a.pair = a.swapped ? Analyse(o2, o1, request, log) : Analyse(o1, o2, request, log);
    SettleValue(a);
    a.errorFlags = ErrorFlags();
    return a;
}
