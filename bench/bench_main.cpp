// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-bench: the hot paths of Quadrel, one line per measure. Never part
// of the test run.
//
//   quadrel-bench [CALCULATIONS]
//
// CALCULATIONS (default 5000) is the length of the geometry report run.

#include <cstdlib>
#include <string>

#include "benchmarks.h"

#ifdef QUADREL_BENCH_GUI
#include <QApplication>
#endif

int main(int argc, char* argv[]) {
    int calculations = 5000;
    if (argc > 1) calculations = std::atoi(argv[1]);
    if (RunParserBench() != 0) return 1;
    if (RunExactBench() != 0) return 1;
    if (RunClosedFormBench() != 0) return 1;
    if (RunExactPagesBench() != 0) return 1;
    if (RunGeometryBench() != 0) return 1;
#ifdef QUADREL_BENCH_GUI
    // The real page widget, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (RunMemoBench(calculations) != 0) return 1;
    if (RunViewBench() != 0) return 1;
    if (RunWindowBench(1000) != 0) return 1;
    if (RunPrintBench() != 0) return 1;
#else
    (void)calculations;
#endif
    return 0;
}
