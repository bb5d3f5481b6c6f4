// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/safefile.h"

#include <QFile>
#include <QPrinter>

#include "core/error.h"
#include "shell/filereplace.h"

namespace {

// How much of a PDF's end is searched for its trailer.
constexpr qint64 kPdfTailBytes = 1024;

// True when the file holds a whole PDF as Qt's engine writes it: it ends
// with "%%EOF" and a line end, and the "startxref" offset before that points
// at its "xref" table. A write that failed on the way (the engine does not
// report it) leaves the file short: its end is missing or the offset is
// beyond it.
bool IsCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const qint64 tailStart = size > kPdfTailBytes ? size - kPdfTailBytes : 0;
    if (!file.seek(tailStart)) return false;
    QByteArray tail = file.read(size - tailStart);
    if (!tail.endsWith("%%EOF\n")) return false;
    tail.chop(6);
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return false;
    bool ok = false;
    const qint64 xref = tail.mid(at + 9).trimmed().toLongLong(&ok, 10);
    if (!ok || xref < 0 || xref + 4 > size || !file.seek(xref)) return false;
    return file.read(4) == "xref";
}

// Gives the printer its file name back however the job ends.
class OutputFileName {
public:
    OutputFileName(QPrinter& printer, const QString& temporary)
        : printer_(printer), name_(printer.outputFileName()) {
        printer_.setOutputFileName(temporary);
    }
    ~OutputFileName() { printer_.setOutputFileName(name_); }
    OutputFileName(const OutputFileName&) = delete;
    OutputFileName& operator=(const OutputFileName&) = delete;

private:
    QPrinter& printer_;
    QString name_;
};

} // namespace

void SaveFileSafely(const std::string& path, std::string_view bytes) {
    ReplaceFile(path, bytes);
}

void SaveFileSafely(const QString& path, const QByteArray& bytes) {
    ReplaceFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

void PrintSafely(QPrinter& printer, const std::function<void()>& print) {
    const QString name = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || name.isEmpty()) {
        print();
        return;
    }
    FileReplacement file(name.toStdString());
    const QString temporary = QString::fromStdString(file.TempPath());
    try {
        const OutputFileName redirect(printer, temporary);
        print();
    } catch (const QuadrelError&) {
        file.Fail(); // the message names the file, not the temporary one
    }
    if (!IsCompletePdf(temporary)) file.Fail();
    file.Commit();
}
