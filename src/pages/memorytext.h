// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory figure of the About box (PhysMem).

#include <cstdint>
#include <string>

// bytes / 1024 (remainder dropped) with `thousandsSeparator` between groups
// of three digits, followed by " KB": 1234567 * 1024 bytes give
// "1.234.567 KB" with ".". Zero shows as "0 KB" (the pattern #,### alone
// would leave no digit at all).
std::string PhysMemText(std::uint64_t bytes, char thousandsSeparator);
