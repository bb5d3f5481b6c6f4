// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <vector>

class JobProgress;
class QPainter;
class QPrinter;

// A page's text as it is printed: every printed page begins with a heading,
// the program and the page's name on the left, the date on the right, over
// a thin rule; then the lines follow in the font the page shows them in. A
// line wider than the page continues on the next row; a new page begins
// when the next row does not fit.
struct PrintedText {
    QString page; // the page's name: in the heading and the document's title
    QString date; // the heading's date, in the language's own form
    std::vector<std::string> lines;
    QFont font; // the font of the page's memo or list (a pixel size counts at 96 dpi)
};

// The page margins, all four.
inline constexpr double kPrintMarginMm = 20;

// The user cancelled the job in its progress dialog.
class PrintCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "print cancelled"; }
};

// The heading's left part: "Quadrel – <page>".
QString PrintHeading(const PrintedText& text);

// The font on a device: a pixel size (of the screen's 96 dpi) becomes the
// point size it stands for, so that it prints as large as it shows.
QFont PrintFont(const QFont& font);

// Paints the pages on painter's device inside `area` (device pixels).
// newPage() starts the next page (false: the device failed: kMsgPrinterError);
// step(lines done) runs after each page (false: PrintCancelled). Returns the
// number of pages.
int PaintPrintedPages(QPainter& painter, const QRectF& area, const PrintedText& text,
                      const std::function<bool()>& newPage, const std::function<bool(int)>& step);

// Prints the text as one job of printer, with margins of kPrintMarginMm and
// the page's name as the document's title, through PrintSafely
// (gui/safefile.h): a PDF file is replaced only when complete. progress (may
// be null) learns of each page; a cancel there aborts the job and throws
// PrintCancelled, and no file is written. Throws QuadrelError kMsgCannotWrite
// or kMsgPrinterError when it fails.
void PrintText(QPrinter& printer, const PrintedText& text, JobProgress* progress);
