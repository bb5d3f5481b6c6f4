// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/reportlines.h"

// Each calculation starts with StartReport, which clears through ClearReport so that the count
// moves with the emptied lines.
void ClearReport(ReportLines& report) {
    report.lines.clear();
    ++report.clears;
}

void StartReport(ReportLines& report, bool clear, bool dashes) {
    if (clear)
        ClearReport(report);
    else if (report.lines.size() > 1)
        report.lines.push_back(dashes ? std::string(52, '-') : std::string(" "));
}
