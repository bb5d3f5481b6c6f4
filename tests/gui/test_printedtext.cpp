// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/printedtext.h"
#include "gui/uiservices.h"
#include "support/faults.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// What was painted: each text with its page and position.
struct Drawn {
    int page;
    QPointF at;
    QString text;
};

// Paints nothing, but keeps each text item with its page and position, so that a test can check
// the layout by reading a list. Pixmaps, polygons and paths are dropped.
class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that this engine needs nothing emulated.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        drawn.push_back({page, at, item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Drawn> drawn;
    // Counts from 1. The test's new-page callback raises it, so a text drawn after a page break is
    // recorded under the next number.
    int page = 1;
};

// A page of 300 dpi, 1000 x 600 pixels (85 x 51 mm): a few lines a page.
class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must return a pointer to an engine that can be
    // changed; public so that the test can turn pages and read what was drawn.
    mutable RecordingEngine engine;

protected:
    // Pixels, millimetres and dpi have to agree: 1000 pixels at 300 dpi are 1000 / 300 * 25.4 =
    // 84.7, rounded to 85 mm, and 600 pixels are 50.8, rounded to 51 mm.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return 1000;
        case PdmHeight:
            return 600;
        case PdmWidthMM:
            return 85;
        case PdmHeightMM:
            return 51;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        // Qt wants this ratio as a fixed-point integer, so the plain ratio of 1 appears here
        // multiplied by Qt's own scale factor.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

std::vector<std::string> Lines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

// The page name and the date are fixed, so that a test can look for them word for word; only the
// lines vary.
PrintedText Text(const std::vector<std::string>& lines) {
    PrintedText t;
    t.page = QStringLiteral("Vektorrechnung");
    t.date = QStringLiteral("15. März 2024");
    t.lines = lines;
    QFont font;
    font.setPixelSize(12);
    t.font = font;
    return t;
}

// Every page begins with the heading, program and page on the left, the date
// on the right; the lines follow in order, each once, below it.
TEST(PrintedText, HeadingOnEveryPageThenTheLines) {
    const std::vector<std::string> lines = Lines(40);
    RecordingDevice device;
    QPainter painter(&device);
    const QRectF area(0, 0, 1000, 600);
    int steps = 0;
    const int pages = PaintPrintedPages(
        painter, area, Text(lines),
        [&] {
            // Called between pages and not before the first: the count starts at 1 and has to end
            // equal to the number of pages.
            ++device.engine.page;
            return true;
        },
        [&](int) { return ++steps > 0; });
    painter.end();
    // At least three pages, so that a middle page is covered besides the first and the last.
    ASSERT_GT(pages, 2);
    EXPECT_EQ(steps, pages); // after each page, and at the end
    EXPECT_EQ(device.engine.page, pages);

    std::vector<std::string> printed;
    int headings = 0;
    for (std::size_t i = 0; i < device.engine.drawn.size(); ++i) {
        const Drawn& d = device.engine.drawn[i];
        // A heading is known by its left text, and the date must be the very next item drawn, on
        // the same page and at the same height.
        if (d.text == QStringLiteral("Quadrel – Vektorrechnung")) {
            ++headings;
            ASSERT_LT(i + 1, device.engine.drawn.size());
            const Drawn& date = device.engine.drawn[i + 1];
            EXPECT_EQ(date.text, QStringLiteral("15. März 2024"));
            EXPECT_EQ(date.page, d.page);
            EXPECT_EQ(date.at.y(), d.at.y());
            EXPECT_GT(date.at.x(), 500); // at the right edge
            EXPECT_EQ(d.at.x(), 0);
            continue;
        }
        // Dates were checked with their headings. What remains are the body lines, collected in
        // drawing order, so the one comparison at the end finds a lost, repeated or swapped line.
        if (d.text == QStringLiteral("15. März 2024")) continue;
        printed.push_back(d.text.toStdString());
        EXPECT_GT(d.at.y(), 60) << d.text.toStdString(); // below the heading
        EXPECT_LT(d.at.y(), 600) << d.text.toStdString();
    }
    EXPECT_EQ(headings, pages);
    EXPECT_EQ(printed, lines);
}

// 12 pixels become 9 points, the ratio of 72 points to 96 pixels an inch: 12 * 72 / 96 = 9.
// setPointSize then replaces the pixel size, and a size in points must come through unchanged.
TEST(PrintedText, PixelSizesPrintAsTheyShow) {
    QFont font;
    font.setPixelSize(12);
    EXPECT_EQ(PrintFont(font).pointSizeF(), 9);
    font.setPointSize(11);
    EXPECT_EQ(PrintFont(font).pointSizeF(), 11);
}

// Counts its calls and answers false from call number step on. CancelAt(1) refuses the first call,
// as 1 < 1 is false; CancelAt(1000) lets 999 calls pass, enough for a whole job here.
class CancelAt : public JobProgress {
public:
    explicit CancelAt(int step) : step_(step) {}
    bool Step(int) override { return ++steps_ < step_; }
    int steps_ = 0;

private:
    int step_;
};

class PrintToPdf : public ScratchFolderTest {
protected:
    PrintToPdf() : ScratchFolderTest("quadrel-printedtext") {}
    // Prints the lines as a PDF to path. A cancelled job leaves by the exception, so the margins
    // are checked only after a complete one; the tolerance allows for rounding between units.
    static void Print(const std::string& path, const std::vector<std::string>& lines,
                      JobProgress* progress) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        PrintText(printer, Text(lines), progress);
        const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        EXPECT_NEAR(margins.left(), kPrintMarginMm, 0.01);
        EXPECT_NEAR(margins.top(), kPrintMarginMm, 0.01);
    }
};

// Cancelled after a page of three, the job writes nothing: an old file
// stays as it was, a new one is not made.
TEST_F(PrintToPdf, CancelWritesNothing) {
    const std::vector<std::string> lines = Lines(200);
    // The complete run comes first: more than two steps for these lines prove that a cancel at the
    // first step leaves pages unprinted.
    CancelAt whole(1000);
    Print((dir_ / "whole.pdf").string(), lines, &whole);
    EXPECT_GT(whole.steps_, 2);
    EXPECT_EQ(ReadBytes(dir_ / "whole.pdf").rfind("%PDF", 0), 0u);

    WriteBytes(dir_ / "old.pdf", "old");
    for (const char* name : {"old.pdf", "new.pdf"}) {
        CancelAt cancel(1);
        EXPECT_THROW(Print((dir_ / name).string(), lines, &cancel), PrintCancelled);
        // Exactly one step: once refused, the job must not ask again.
        EXPECT_EQ(cancel.steps_, 1);
    }
    EXPECT_EQ(ReadBytes(dir_ / "old.pdf"), "old");
    // Comparing the exact set of names also catches a temporary file left behind.
    EXPECT_EQ(FileNames(dir_), (std::set<std::string>{"old.pdf", "whole.pdf"}));
}

} // namespace
