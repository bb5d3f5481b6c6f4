// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/physmem.h"

#include <unistd.h>

// sysconf asks the kernel directly (the same figure as MemTotal of
// /proc/meminfo) without reading and parsing a file.
std::uint64_t TotalPhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}
