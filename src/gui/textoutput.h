// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Writes the lines as UTF-8 text (the Linux system code page; no byte order
// mark), each followed by CR LF, through SaveFileSafely (gui/safefile.h): a
// failed write leaves an existing file intact. Throws QuadrelError with
// kMsgCannotWrite (core/error.h) when the file cannot be written.
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);
