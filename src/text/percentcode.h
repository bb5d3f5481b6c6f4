// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Any UTF-8 text as a value of the settings file, whatever the file's code
// page holds: percent-encoding ("%" and two hexadecimal digits for a byte)
// of every byte outside printable ASCII, of "%" itself, and of a blank at
// either end (the file trims blanks around values). So "π/2" is stored as
// "%CF%80/2", and "pi/2" as it is.

std::string PercentEncode(std::string_view utf8);

// The text back; nullopt when it is no valid UTF-8 afterwards or holds a "%"
// without two hexadecimal digits. Bytes that were not encoded (a hand-edited
// file) are taken as they are.
std::optional<std::string> PercentDecode(std::string_view encoded);
