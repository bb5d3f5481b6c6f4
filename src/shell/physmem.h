// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The machine's total physical memory in bytes, as the system reports it
// (the usable RAM, like MemTotal); 0 when the system does not tell.
std::uint64_t TotalPhysicalMemory();
