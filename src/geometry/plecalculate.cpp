#include "core/fpcheck.h"
#include "geometry/plereport.h"

// The calculate button of the geometry page: read, prepare the memo, check
// the objects, report their pair.

namespace {

// The candidate objects of one side, formed from its slots.
struct Candidates {
    TVektor p;
    TGerade g;  // (a, b)
    TGerade g2; // (a, c): a plane degenerated to the line through a along c
    TEbene e;
    TKugel k;
};

Candidates CandidatesOf(const TVektorInput& a, const TVektorInput& b, const TVektorInput& c,
                        const TValueInput& r) {
    return {a.value,
            {a.value, b.value},
            {a.value, c.value},
            {a.value, b.value, c.value},
            {a.value, r.value}};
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

void PLECalculate(GeometryPageState& s, const PleEditTexts& texts, bool startupDone, int precision,
                  std::vector<std::string>& memo) {
    ClearFloatFlags();
    ReadPLEValues(s, texts, s.PLE_L1ImageIndex, s.PLE_L2ImageIndex, startupDone);
    // An error left by the reading is raised before the memo is touched.
    CheckFloatFlags();

    const Candidates o1 = CandidatesOf(s.Pa1, s.Pb1, s.Pc1, s.PKugR1);
    const Candidates o2 = CandidatesOf(s.Pa2, s.Pb2, s.Pc2, s.PKugR2);

    const PleReportOptions& opt = s.options;
    if (opt.PLE_Clear)
        memo.clear();
    else if (memo.size() > 1)
        memo.push_back(opt.PLE_Trennstrich ? std::string(52, '-') : std::string(" "));

    const int k1 = ValidKind(CheckBody(s, s.PLE_L1ImageIndex, 1, memo));
    const int k2 = ValidKind(CheckBody(s, s.PLE_L2ImageIndex, 2, memo));

    ReportOut out(opt, precision, memo);
    ReportPair(out, o1, k1, o2, k2);
    // Arithmetic whose result was not shown must not fail silently either.
    CheckFloatFlags();
}
