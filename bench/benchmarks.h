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

// The 3-D view's picture widget painting at 1920 x 1080 for several pairs of
// objects. Needs a QApplication.
int RunViewBench();

// The currency converter and the About box opened and closed `opens` times
// from the main window's menu: heap and resident size before and after.
// Needs a QApplication.
int RunWindowBench(int opens);
