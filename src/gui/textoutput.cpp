#include "gui/textoutput.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

#include "core/error.h"
#include "text/cp1252.h"

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += Utf8ToCp1252(line);
        bytes += "\r\n";
    }
    QSaveFile file(QString::fromStdString(path));
    // Never write in place: the old file stays until the new one is complete.
    file.setDirectWriteFallback(false);
    if (path.empty() || QFileInfo(QString::fromStdString(path)).isDir() ||
        !file.open(QIODevice::WriteOnly)) {
        throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {path});
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {path});
    }
}

void PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font) {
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
