// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/memorytext.h"

#include "core/separator.h"

// Divides in whole numbers, so 2047 bytes give "1 KB"; only the digits are grouped.
std::string PhysMemText(std::uint64_t bytes, char thousandsSeparator) {
    return GroupedDigits(std::to_string(bytes / 1024), thousandsSeparator) + " KB";
}
