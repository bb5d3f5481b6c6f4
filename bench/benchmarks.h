// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>

// The measures of quadrel-bench; each prints its lines and returns 0, or 1
// after an error.

// The best of `rounds` rounds of `calls` calls of f, in ns per call.
template <typename F> double NanosecondsPerCall(F f, int rounds, int calls) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            f();
        const auto stop = std::chrono::steady_clock::now();
        best =
            std::min(best, std::chrono::duration<double, std::nano>(stop - start).count() / calls);
    }
    return best;
}

// The formula evaluation against muparser.
int RunParserBench();

// The exact predicates, filtered against exact rationals alone, and the
// field reading with exact rationals.
int RunExactBench();

// The exact part of vector, matrix and geometry calculations (closed forms)
// against their decimal part.
int RunClosedFormBench();

// The pages' calculations (the page logic of their buttons) with the exact
// values off and on.
int RunExactPagesBench();

// The geometry page's calculation (PLECalculate) for one pair of each kind,
// with every field read and with nothing to read.
int RunGeometryBench();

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

// The currency converter and the About box opened and closed `opens` times
// from the main window's menu: heap and resident size before and after.
// Needs a QApplication.
int RunWindowBench(int opens);
