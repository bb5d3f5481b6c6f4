// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printedtext.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include "core/error.h"
#include "gui/safefile.h"
#include "gui/uiservices.h"

namespace {

// The screen's logical dots per inch, which a pixel size is measured in.
constexpr double kScreenDpi = 96;
// Below the heading's rule: this many of the text's line heights.
constexpr double kHeadingGap = 1;

[[noreturn]] void PrinterFailed() {
    throw QuadrelError(ErrorId::PrinterError, kMsgPrinterError);
}

// The heading at the top of area; returns the height it takes with its gap.
double PaintHeading(QPainter& painter, const QRectF& area, const PrintedText& text,
                    double lineHeight) {
    const QFont base = PrintFont(QFont());
    // Tying the fonts to the paint device gives metrics in its own dots, the unit that area is
    // measured in.
    QFont left(base, painter.device());
    left.setBold(true);
    const QFont right(base, painter.device());
    const QFontMetricsF metrics(left, painter.device());
    // drawText places text by its baseline, so the ascent is added to keep the letters below the
    // area's top.
    const double baseline = area.top() + metrics.ascent();
    painter.setFont(left);
    painter.drawText(QPointF(area.left(), baseline), PrintHeading(text));
    painter.setFont(right);
    const double dateWidth = QFontMetricsF(right, painter.device()).horizontalAdvance(text.date);
    painter.drawText(QPointF(area.right() - dateWidth, baseline), text.date);
    // A hairline a quarter of the text's height below.
    const double ruleY = area.top() + metrics.height() + metrics.height() / 4;
    painter.save();
    QPen pen(painter.pen());
    // The rule stays about 1/300 inch thick: 4 dots at 1200 dpi, and never less than one dot at
    // low resolutions.
    pen.setWidthF(std::max(1.0, painter.device()->logicalDpiY() / 300.0));
    painter.setPen(pen);
    painter.drawLine(QPointF(area.left(), ruleY), QPointF(area.right(), ruleY));
    painter.restore();
    return ruleY - area.top() + kHeadingGap * lineHeight;
}

} // namespace

QString PrintHeading(const PrintedText& text) {
    return QStringLiteral("Quadrel – ") + text.page;
}

QFont PrintFont(const QFont& font) {
    QFont f = font;
    // A size in pixels becomes points, so 16 pixels give 12 points and the text keeps its physical
    // size on paper. A font set in points reports pixel size -1 and is left as it is.
    if (f.pixelSize() > 0) f.setPointSizeF(f.pixelSize() * 72.0 / kScreenDpi);
    return f;
}

// Expects the first page to be open already and returns the number of pages painted. step gets the
// count of finished lines before each page break and once at the end; when it returns false,
// PrintCancelled is thrown.
int PaintPrintedPages(QPainter& painter, const QRectF& area, const PrintedText& text,
                      const std::function<bool()>& newPage, const std::function<bool(int)>& step) {
    const QFont font(PrintFont(text.font), painter.device());
    const QFontMetricsF metrics(font, painter.device());
    const double lineHeight = metrics.lineSpacing();
    const double width = area.width();
    int pages = 1;
    double y = area.top() + PaintHeading(painter, area, text, lineHeight);
    double top = y; // the first row of the page
    painter.setFont(font);

    const std::vector<std::string>& lines = text.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QTextLayout layout(QString::fromStdString(lines[i]), font, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QTextLine> rows;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            // The width decides where this row ends, and so where the next createLine starts. An
            // empty line still yields one row and keeps its height.
            row.setLineWidth(width);
            rows.push_back(row);
        }
        layout.endLayout();
        for (QTextLine& row : rows) {
            // A row that ends exactly at the bottom still fits. The test against top lets a row
            // taller than the page be drawn anyway, instead of leaving a page with only its
            // heading.
            if (y + lineHeight > area.bottom() && y > top) {
                // Asked before newPage, so a cancel starts no further page. Line i may be partly
                // painted here and is not counted as done.
                if (!step(static_cast<int>(i))) throw PrintCancelled();
                if (!newPage()) PrinterFailed();
                ++pages;
                y = area.top() + PaintHeading(painter, area, text, lineHeight);
                top = y;
                // PaintHeading leaves its own font set in the painter.
                painter.setFont(font);
            }
            // draw adds the row's position within the layout, so that is subtracted to land the
            // row at the left edge and y.
            row.draw(&painter, QPointF(area.left() - row.position().x(), y - row.position().y()));
            y += lineHeight;
        }
    }
    // Reports the full count, also for a text without lines; a cancel is still honoured here.
    if (!step(static_cast<int>(lines.size()))) throw PrintCancelled();
    return pages;
}

void PrintText(QPrinter& printer, const PrintedText& text, JobProgress* progress) {
    printer.setDocName(text.page);
    // Set before the painter begins, since the device size read below is the printable area inside
    // these margins.
    printer.setPageMargins(
        QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
        QPageLayout::Millimeter);
    PrintSafely(printer, [&] {
        QPainter painter;
        if (!painter.begin(&printer)) {
            // For a PDF the error names the output file; otherwise the general printer error is
            // thrown.
            if (printer.outputFormat() == QPrinter::PdfFormat)
                throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite,
                                   {printer.outputFileName().toStdString()});
            PrinterFailed();
        }
        const QRectF area(0, 0, painter.device()->width(), painter.device()->height());
        try {
            // Without a progress object the job cannot be cancelled.
            PaintPrintedPages(
                painter, area, text, [&] { return printer.newPage(); },
                [&](int done) { return progress == nullptr || progress->Step(done); });
        } catch (const PrintCancelled&) {
            // Nothing more reaches the printer; a PDF file is not written. A
            // preview (its pages are pictures) keeps the pages made so far.
            if (painter.paintEngine()->type() != QPaintEngine::Picture) printer.abort();
            // Passed on so that the caller learns of the cancel; PrintWithProgress ends quietly on
            // it.
            throw;
        }
        // Ending the painter completes the job and can itself fail, so its result counts as a
        // printer error too.
        if (!painter.end()) PrinterFailed();
    });
}
