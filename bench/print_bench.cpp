// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a long geometry report to a PDF file: 20 000 reports of two
// points (8 lines each), as the page prints them (heading, margins, its
// font). Prints the job's time and pages, how often the progress learns of
// a page (the longest wait between two steps, which is how long the window
// cannot answer), and how soon a cancel after the first page ends the job.

#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "gui/printedtext.h"
#include "gui/uiservices.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Counts the steps and the longest time between two; cancels at step `stop`.
class TimedProgress : public JobProgress {
public:
    explicit TimedProgress(int stop) : stop_(stop), last_(Clock::now()) {}
    bool Step(int) override {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, Ms(last_, now));
        last_ = now;
        return ++steps < stop_;
    }
    int steps = 0;
    double longest = 0;

private:
    int stop_;
    Clock::time_point last_;
};

std::vector<std::string> LongReport(int reports) {
    const char* const report[] = {"Eingabe:",
                                  "P1: (1 ;2 ;3)",
                                  "P2: (4 ;6 ;3)",
                                  "P1 ungleich P2",
                                  "Abstand P1 P2: 5",
                                  "Mittelpunkt: (2.5 ;4 ;3)",
                                  "Gerade durch P1, P2: x= (1 ;2 ;3) + t * (3 ;4 ;0)"};
    std::vector<std::string> lines;
    for (int r = 0; r < reports; ++r) {
        if (r > 0) lines.push_back(std::string(52, '-'));
        for (const char* line : report)
            lines.push_back(line);
    }
    return lines;
}

} // namespace

int RunPrintBench() {
    constexpr int kReports = 20000;
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const std::vector<std::string> lines = LongReport(kReports);
    PrintedText text;
    text.page = QStringLiteral("Punkt, Gerade,Ebene");
    text.date = QStringLiteral("15. März 2024");
    text.lines = lines;
    QFont font;
    font.setPixelSize(12);
    text.font = font;

    auto print = [&](TimedProgress& progress, const char* name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QString::fromLatin1(name)));
        const Clock::time_point start = Clock::now();
        try {
            PrintText(printer, text, &progress);
        } catch (const PrintCancelled&) {
        }
        return Ms(start, Clock::now());
    };
    TimedProgress whole(1 << 30);
    const double wholeMs = print(whole, "whole.pdf");
    TimedProgress cancel(1);
    const double cancelMs = print(cancel, "cancelled.pdf");
    std::printf("printing %d geometry reports (%zu lines) to PDF:\n", kReports, lines.size());
    std::printf("  %8.0f ms, %d pages (%.2f ms a page)\n", wholeMs, whole.steps - 1,
                wholeMs / (whole.steps - 1));
    std::printf("  longest wait between two progress steps: %.1f ms\n", whole.longest);
    std::printf("  cancelled after the first page: ends in %.1f ms, file %s\n", cancelMs,
                QFile::exists(folder.filePath(QStringLiteral("cancelled.pdf"))) ? "written"
                                                                                : "not written");
    return 0;
}
