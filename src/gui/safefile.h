// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QPrinter;

// Writing files from the windows. Every file the program writes goes through
// here (or FileReplacement, shell/filereplace.h, below it): never QFile or
// QSaveFile, whose commit() in Qt 6.4 reports success after a failed
// buffered write and leaves an empty file on a full disk. The new file goes
// to a temporary file beside the target that replaces it only when it is
// complete on disk; a read-only file, a folder, FIFO or device in the
// target's place is refused, a symbolic link written through. A failure
// throws QuadrelError "nach <path> kann nicht geschrieben werden" (shown by
// RunHandler) and leaves the old file byte for byte.

// Saves bytes as the file at path: a report, or a picture rendered into a
// QByteArray first (QBuffer with QImage::save or QSvgGenerator).
void SaveFileSafely(const std::string& path, std::string_view bytes);
void SaveFileSafely(const QString& path, const QByteArray& bytes);

// Runs print() as one job of printer. When the printer writes a PDF file,
// the job goes into a temporary file beside it, which replaces the file only
// when print() has succeeded and the PDF is complete on disk; any failure
// (print() throwing QuadrelError among them) throws "nach <file> kann nicht
// geschrieben werden" and the old file stays. The printer keeps its file
// name. A job for a real printer runs as it is.
void PrintSafely(QPrinter& printer, const std::function<void()>& print);
