// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/physmem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// The figure is the total of /proc/meminfo (MemTotal, in KiB), down to a page.
TEST(PhysMem, AgreesWithMemTotal) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    while (meminfo >> key && key != "MemTotal:")
        meminfo.ignore(1000, '\n');
    ASSERT_TRUE(meminfo >> kib) << "no MemTotal in /proc/meminfo";

    const std::uint64_t bytes = TotalPhysicalMemory();
    const std::uint64_t expected = kib * 1024;
    const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, expected);
    EXPECT_LT(expected - bytes, page);
}

} // namespace
