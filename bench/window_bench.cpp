// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the currency converter and the About box from the
// main window's menu, as a user does: a closed window must free what it
// allocated. Prints, for each window, the heap in use (mallinfo2) and the
// resident size before and after `opens` opens, and the growth per open.
// The figures before are taken after a few opens, so that what the first
// open sets up once (fonts, styles, translations) does not count.

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#include "benchmarks.h"
#include "core/separator.h"
#include "gui/calcform.h"
#include "silentui.h"

namespace {

struct MemoryFigure {
    double heapKb = 0; // bytes in use by malloc
    double rssKb = 0;  // resident set
};

MemoryFigure MemoryNow() {
    MemoryFigure m;
    m.heapKb = static_cast<double>(mallinfo2().uordblks) / 1024;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (statm >> pages >> resident)
        m.rssKb =
            static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024;
    return m;
}

void OpenAndClose(QAction* item, int times) {
    for (int i = 0; i < times; ++i)
        item->trigger();
}

void Report(const char* window, QAction* item, int opens) {
    constexpr int kWarmUp = 20;
    OpenAndClose(item, kWarmUp);
    ::malloc_trim(0);
    const MemoryFigure before = MemoryNow();
    OpenAndClose(item, opens);
    ::malloc_trim(0);
    const MemoryFigure after = MemoryNow();
    std::printf("%s opened and closed %d times:\n", window, opens);
    std::printf("  heap in use %10.1f KB -> %10.1f KB (%+.3f KB per open)\n", before.heapKb,
                after.heapKb, (after.heapKb - before.heapKb) / opens);
    std::printf("  resident    %10.1f KB -> %10.1f KB (%+.3f KB per open)\n", before.rssKb,
                after.rssKb, (after.rssKb - before.rssKb) / opens);
}

} // namespace

int RunWindowBench(int opens) {
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    OverrideDecimalSeparator('.');
    SilentUi ui;
    // A first start: the language window opens and closes at once.
    CalcForm form(ui, folder.filePath(QStringLiteral("Quadrel.ini")).toStdString());
    form.show();
    QApplication::processEvents();
    auto* rates = form.findChild<QAction*>(QStringLiteral("Rates_Item"));
    auto* info = form.findChild<QAction*>(QStringLiteral("Info_Item"));
    if (rates == nullptr || info == nullptr) return 1;
    Report("currency converter", rates, opens);
    Report("About box", info, opens);
    if (ui.messages != 0) return 1;
    return 0;
}
