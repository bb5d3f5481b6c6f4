// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error.h"
#include "core/fpcheck.h"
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

void ReportObjectPair(const PleReportOptions& options, int precision, const PleObjectValues& o1,
                      int code1, const PleObjectValues& o2, int code2,
                      std::vector<std::string>& lines, DecisionLog* log, const ExactMode& exact,
                      const ClosedSlotsOf& slots) {
    const int codes[2] = {code1, code2};
    ObjectCheck checks[2];
    for (int i = 0; i < 2; ++i) {
        checks[i] = CheckObject(i == 0 ? o1 : o2, codes[i], log);
        if (checks[i].degeneracy != Degeneracy::None)
            lines.push_back(DegeneracyLine(checks[i].degeneracy, i));
    }
    const PairRequest request = ReportRequest(options);
    const bool withExact = exact.on && slots;
    BranchTape tape;
    const PairAnalysis analysis =
        AnalysePair(checks[0].body, checks[1].body, request, log, withExact ? &tape : nullptr);
    // The report with the exact values, written whole within the budget (its
    // numbers' nearest values and texts are part of the exact work).
    std::vector<std::string> exactLines;
    bool disagrees = false;
    bool failed = false;
    const bool done = withExact && RunExactPart(exact, [&](const ExactBudget& budget) {
                          ClosedCheck closed[2];
                          for (int i = 0; i < 2; ++i) {
                              closed[i] = CheckClosedObject(slots(i, budget), codes[i], checks[i]);
                              disagrees = disagrees || closed[i].disagrees;
                          }
                          const ExactPairAnalysis x =
                              AnalysePairExactly(closed[0].body, closed[1].body, request, tape);
                          disagrees = disagrees || x.disagrees;
                          if (disagrees) return;
                          const ReportExact values(analysis.pair, x.pair, exact);
                          ReportOut out(options, precision, exactLines, analysis.errorFlags);
                          out.UseExact(&values);
                          try {
                              ReportAnalysis(out, analysis);
                          } catch (const QuadrelError&) {
                              // The decimal report below raises it after the lines before it.
                              failed = true;
                          }
                      });
    if (done && !disagrees && !failed) {
        lines.insert(lines.end(), exactLines.begin(), exactLines.end());
    } else {
        ReportOut out(options, precision, lines, analysis.errorFlags);
        ReportAnalysis(out, analysis);
        if (done) lines.push_back(LangText(Txt::ExactRoundingNote));
    }
    // Arithmetic whose result was not shown must not fail silently either.
    CheckFloatFlags();
}
