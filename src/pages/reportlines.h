// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A page's report (the geometry report; the matrix report likewise): its
// lines as the page state keeps them. Lines are only ever appended, or all
// cleared; the memo that shows the report receives the new lines only
// (gui/reportmemo.h) and is never read back. Saving and printing take the
// lines from here.
struct ReportLines {
    std::vector<std::string> lines;
    int clears = 0; // how often the report was cleared: the memo starts again
};

void ClearReport(ReportLines& report);

// Before a calculation's lines: clears the report when `clear`; otherwise,
// when it holds more than one line, appends the separator, 52 dashes when
// `dashes`, else one blank.
void StartReport(ReportLines& report, bool clear, bool dashes);
