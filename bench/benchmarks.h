// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The measures of quadrel-bench; each prints its lines and returns 0, or 1
// after an error.

// The formula evaluation against muparser.
int RunParserBench();

// The geometry page's calculate button with the report kept (PLE_Clear off):
// the time per calculation as the report grows over `calculations`
// calculations. Needs a QApplication.
int RunMemoBench(int calculations);

// Printing 20 000 geometry reports to a PDF file: time, pages, the progress
// steps and a cancel. Needs a QApplication.
int RunPrintBench();

// The 3-D view's picture widget painting at 1920 x 1080 for several pairs of
// objects. Needs a QApplication.
int RunViewBench();
