// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <string>
#include <vector>

class QPrinter;

// Writes the lines as UTF-8 text (the Linux system code page; no byte order
// mark), each followed by CR LF, through SaveFileSafely (gui/safefile.h): a
// failed write leaves an existing file intact. Throws QuadrelError with
// kMsgCannotWrite (core/error.h) when the file cannot be written.
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);

// Prints the lines as one job from the top left corner of the printable area:
// a line wider than the page continues on the next line, a new page begins
// when the next line does not fit. A PDF file is written through
// PrintSafely (gui/safefile.h): replaced only when complete, else
// kMsgCannotWrite. Throws kMsgPrinterError when a printer fails.
void PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines,
                    const QFont& font = QFont());
