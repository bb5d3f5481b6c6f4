// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/textoutput.h"

#include "gui/safefile.h"

// Builds the whole file in memory and hands it to SaveFileSafely in one call; an empty list gives
// an empty string.
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    SaveFileSafely(path, bytes);
}
