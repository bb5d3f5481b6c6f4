// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "core/error.h"
#include "core/fpcheck.h"
#include "geometry/viewflags.h"
#include "pages/plereport.h"
#include "pages/plereportexact.h"
#include "text/alltext.h"

// The report of two objects: check each, analyse the pair, render it.

PairRequest ReportRequest(const PleReportOptions& options) {
    PairRequest rq;
    rq.relation = options.PLE_Intersection;
    rq.distances = options.PLE_DistanceOut;
    rq.extras = options.PLE_AddInfo;
    rq.mirrors = options.PLE_mirror;
    return rq;
}

void ReportAnalysis(ReportOut& out, const PairAnalysis& analysis) {
    std::visit([&out](const auto& pair) { ReportPair(out, pair); }, analysis.pair);
}

namespace {

// What the exact part of a report gives.
struct ExactReportLines {
    bool disagrees = false;         // the exact values would decide otherwise
    std::vector<std::string> lines; // the report with the exact values
    bool written = false;           // lines holds it
};

// The exact analysis of the pair whose decimal run recorded `tape`, and
// where it takes the same branches, the report with its values. Its work
// leaves the floating-point flags of the decimals as they were; an error
// of the decimals leaves the report to the decimal run, which raises it.
void ExactReport(ExactReportLines& r, const PleReportOptions& options, int precision,
                 const PairAnalysis& analysis, const ObjectCheck (&checks)[2],
                 const int (&codes)[2], const ClosedSlotsOf& slots, const ExactMode& mode,
                 BranchTape& tape, const ExactBudget& budget) {
    std::optional<ExactPairAnalysis> x;
    {
        const KeepFloatFlags keep;
        ClosedCheck closed[2];
        for (int i = 0; i < 2; ++i) {
            closed[i] = CheckClosedObject(slots(i, budget), codes[i], checks[i]);
            r.disagrees = r.disagrees || closed[i].disagrees;
        }
        x = AnalysePairExactly(closed[0].body, closed[1].body, ReportRequest(options), tape);
        r.disagrees = r.disagrees || x->disagrees;
    }
    if (r.disagrees) return;
    const ReportExact values(analysis.pair, x->pair, mode);
    ReportOut out(options, precision, r.lines, analysis.errorFlags);
    out.UseExact(&values);
    try {
        ReportAnalysis(out, analysis);
        r.written = true;
    } catch (const QuadrelError&) {
        r.lines.clear();
    }
}

} // namespace

void ReportObjectPair(const PleReportOptions& options, int precision, const PleObjectValues& o1,
                      int code1, const PleObjectValues& o2, int code2,
                      std::vector<std::string>& lines, DecisionLog* log, const ExactMode& exact,
                      const ClosedSlotsOf& slots) {
    const int codes[2] = {code1, code2};
    const ObjectCheck checks[2] = {CheckObject(o1, code1, log), CheckObject(o2, code2, log)};
    for (int i = 0; i < 2; ++i)
        if (checks[i].degeneracy != Degeneracy::None)
            lines.push_back(DegeneracyLine(checks[i].degeneracy, i));
    const bool withExact = exact.on && slots;
    BranchTape tape;
    const PairAnalysis analysis = AnalysePair(
        checks[0].body, checks[1].body, ReportRequest(options), log, withExact ? &tape : nullptr);
    // Written whole within the budget: its numbers' nearest values and texts
    // are exact work too.
    ExactReportLines x;
    const bool done =
        withExact && RunExactPart(exact, [&](const ExactBudget& budget) {
            ExactReport(x, options, precision, analysis, checks, codes, slots, exact, tape, budget);
        });
    if (done && x.written) {
        lines.insert(lines.end(), x.lines.begin(), x.lines.end());
    } else {
        ReportOut out(options, precision, lines, analysis.errorFlags);
        ReportAnalysis(out, analysis);
        if (done && x.disagrees) lines.push_back(LangText(Txt::ExactRoundingNote));
    }
    // Arithmetic whose result was not shown must not fail silently either.
    CheckFloatFlags();
}
