// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpcheck.h"
#include "geometry/checkbody.h"
#include "geometry/plereport.h"

// The report of two objects: check each, report their pair.

namespace {

// The candidate objects of one side, formed from its slots.
struct Candidates {
    TVektor p;
    TGerade g;  // (a, b)
    TGerade g2; // (a, c): a plane degenerated to the line through a along c
    TEbene e;
    TKugel k;
};

Candidates CandidatesOf(const PleObjectValues& o) {
    return {o.a, {o.a, o.b}, {o.a, o.c}, {o.a, o.b, o.c}, {o.a, o.r}};
}

const TGerade& LineOf(const Candidates& o, int kind) {
    return kind == kBodyLineAC ? o.g2 : o.g;
}

int ValidKind(int kind) {
    return kind >= kBodyPoint && kind <= kBodySphere ? kind : kBodyPoint;
}

bool IsLine(int kind) {
    return kind == kBodyLineAB || kind == kBodyLineAC;
}

// Lines (a, b) and (a, c) rank the same: two lines keep their order.
int Rank(int kind) {
    return kind == kBodyLineAC ? kBodyLineAB : kind;
}

// Reports the pair with the lower kind first.
void ReportPair(ReportOut& out, const Candidates& o1, int k1, const Candidates& o2, int k2) {
    const bool swap = Rank(k1) > Rank(k2);
    const Candidates& lo = swap ? o2 : o1;
    const Candidates& hi = swap ? o1 : o2;
    const int klo = swap ? k2 : k1;
    const int khi = swap ? k1 : k2;
    switch (klo) {
    case kBodyPoint:
        if (khi == kBodyPoint)
            ReportPP(out, lo.p, hi.p);
        else if (IsLine(khi))
            ReportPG(out, lo.p, LineOf(hi, khi));
        else if (khi == kBodyPlane)
            ReportPE(out, lo.p, hi.e);
        else
            ReportPK(out, lo.p, hi.k);
        break;
    case kBodyLineAB:
    case kBodyLineAC:
        if (IsLine(khi))
            ReportGG(out, LineOf(lo, klo), LineOf(hi, khi));
        else if (khi == kBodyPlane)
            ReportGE(out, LineOf(lo, klo), hi.e);
        else
            ReportGK(out, LineOf(lo, klo), hi.k);
        break;
    case kBodyPlane:
        if (khi == kBodyPlane)
            ReportEE(out, lo.e, hi.e);
        else
            ReportEK(out, lo.e, hi.k);
        break;
    default:
        ReportKK(out, lo.k, hi.k);
        break;
    }
}

} // namespace

void ReportObjectPair(const PleReportOptions& options, int precision, const PleObjectValues& o1,
                      int code1, const PleObjectValues& o2, int code2,
                      std::vector<std::string>& lines) {
    const int k1 = ValidKind(CheckBody(o1, code1, 0, lines));
    const int k2 = ValidKind(CheckBody(o2, code2, 1, lines));

    ReportOut out(options, precision, lines);
    ReportPair(out, CandidatesOf(o1), k1, CandidatesOf(o2), k2);
    // Arithmetic whose result was not shown must not fail silently either.
    CheckFloatFlags();
}
