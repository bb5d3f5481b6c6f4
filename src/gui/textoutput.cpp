// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/textoutput.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include "core/error.h"
#include "gui/safefile.h"

namespace {

void PaintLines(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite,
                               {printer.outputFileName().toStdString()});
        throw QuadrelError(ErrorId::PrinterError, kMsgPrinterError);
    }
    QFont printFont(font, painter.device());
    painter.setFont(printFont);
    const QFontMetricsF metrics(printFont, painter.device());
    const qreal pageWidth = painter.device()->width();
    const qreal pageHeight = painter.device()->height();
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = 0;

    for (const std::string& line : lines) {
        QTextLayout layout(QString::fromStdString(line), printFont, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QTextLine> rows;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(pageWidth);
            rows.push_back(row);
        }
        layout.endLayout();
        for (QTextLine& row : rows) {
            if (y + lineHeight > pageHeight && y > 0) {
                if (!printer.newPage()) throw QuadrelError(ErrorId::PrinterError, kMsgPrinterError);
                y = 0;
            }
            row.draw(&painter, QPointF(-row.position().x(), y - row.position().y()));
            y += lineHeight;
        }
    }
    if (!painter.end()) throw QuadrelError(ErrorId::PrinterError, kMsgPrinterError);
}

} // namespace

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    SaveFileSafely(path, bytes);
}

void PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font) {
    PrintSafely(printer, [&] { PaintLines(printer, lines, font); });
}
