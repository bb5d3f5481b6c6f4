// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpcheck.h"
#include "pages/plereport.h"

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
                      std::vector<std::string>& lines, DecisionLog* log) {
    ObjectCheck checks[2];
    for (int i = 0; i < 2; ++i) {
        checks[i] = CheckObject(i == 0 ? o1 : o2, i == 0 ? code1 : code2, log);
        if (checks[i].degeneracy != Degeneracy::None)
            lines.push_back(DegeneracyLine(checks[i].degeneracy, i));
    }
    const PairAnalysis analysis =
        AnalysePair(checks[0].body, checks[1].body, ReportRequest(options), log);
    ReportOut out(options, precision, lines, analysis.errorFlags);
    ReportAnalysis(out, analysis);
    // Arithmetic whose result was not shown must not fail silently either.
    CheckFloatFlags();
}
