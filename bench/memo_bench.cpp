// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry page's calculate button, on the real page widget, with
// PLE_Clear off: every calculation appends its report to the memo. The time
// per calculation must not grow with the report. Prints the mean time per
// calculation of the first and the last 200 calculations, and the time of
// the first 2000 against that of the first 200; each figure is the best of
// a few rounds, each round on a new page.

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchmarks.h"
#include "core/separator.h"
#include "gui/geometrypage.h"
#include "shell/appstate.h"
#include "silentui.h"
#include "text/alltext.h"

namespace {

// Milliseconds per calculation over calculations [from, to).
double MeanMs(const std::vector<double>& ms, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += ms[i];
    return sum / static_cast<double>(to - from);
}

double SumMs(const std::vector<double>& ms, std::size_t to) {
    double sum = 0;
    for (std::size_t i = 0; i < to; ++i)
        sum += ms[i];
    return sum;
}

// One round: a new page, `calculations` presses of the calculate button;
// the milliseconds of each. Empty after an error box, or when the report or
// the memo does not hold every line.
std::vector<double> MemoRound(int calculations) {
    AppState state;
    state.geometry.options.PLE_Clear = false; // every report is kept
    SilentUi ui;
    GeometryPage page(state, ui, [] { return true; });
    page.resize(541, 420);
    // The start-up of the main window, as far as the page takes part.
    page.ShowStoredValues();
    page.StartupBeforeTexts();
    page.TextInit();
    page.StartupAfterTexts();
    page.show();
    QApplication::processEvents();

    // Two points: seven report lines and a separator per calculation.
    const char* const fields[] = {"PLE_a1x_Edit", "PLE_a1y_Edit", "PLE_a1z_Edit",
                                  "PLE_a2x_Edit", "PLE_a2y_Edit", "PLE_a2z_Edit"};
    const char* const texts[] = {"1", "2", "3", "4", "6", "3"};
    for (int i = 0; i < 6; ++i)
        page.findChild<QLineEdit*>(QString::fromLatin1(fields[i]))
            ->setText(QString::fromLatin1(texts[i]));
    auto* calc = page.findChild<QPushButton*>(QStringLiteral("PLE_Calc_Button"));

    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(calculations));
    for (int i = 0; i < calculations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        calc->click();
        QApplication::processEvents(); // layout and painting of the memo
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    // The first report has 7 lines, each later one a separator and 7 lines.
    const std::size_t lines = 8 * static_cast<std::size_t>(calculations) - 1;
    const auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("PLE_Memo"));
    if (ui.messages != 0 || state.geometry.report.lines.size() != lines ||
        static_cast<std::size_t>(memo->blockCount()) != lines) {
        std::fprintf(stderr, "memo bench: %zu report lines, %d in the memo, %zu wanted\n",
                     state.geometry.report.lines.size(), memo->blockCount(), lines);
        ms.clear();
    }
    return ms;
}

} // namespace

int RunMemoBench(int calculations) {
    constexpr int kRounds = 3;
    constexpr std::size_t kWindow = 200;
    constexpr std::size_t kLong = 2000;
    if (calculations < static_cast<int>(kLong)) calculations = static_cast<int>(kLong);
    OverrideDecimalSeparator('.');
    AllTextInit();

    double first = 1e300, last = 1e300, shortRun = 1e300, longRun = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> ms = MemoRound(calculations);
        if (ms.empty()) return 1;
        const std::size_t n = ms.size();
        first = std::min(first, MeanMs(ms, 0, kWindow));
        last = std::min(last, MeanMs(ms, n - kWindow, n));
        shortRun = std::min(shortRun, SumMs(ms, kWindow));
        longRun = std::min(longRun, SumMs(ms, kLong));
    }
    std::printf("geometry report kept, %d calculations (two points, 8 lines each), "
                "best of %d rounds:\n",
                calculations, kRounds);
    std::printf("  first %zu: %8.3f ms per calculation\n", kWindow, first);
    std::printf("  last  %zu: %8.3f ms per calculation (%.2f times the first)\n", kWindow, last,
                last / first);
    std::printf("  %zu calculations take %.2f times as long as %zu (at most 12 wanted)\n", kLong,
                longRun / shortRun, kWindow);
    return 0;
}
