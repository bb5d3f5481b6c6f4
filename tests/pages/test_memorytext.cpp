// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/memorytext.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Bytes are divided by 1024 and truncated: 1234567 / 1024 = 1205.6 gives 1.205 KB. The largest
// value must give 2^54 - 1, which rounding up by adding 1023 before the division would miss,
// because the sum would wrap around.
TEST(MemoryText, KilobytesWithThousandsSeparator) {
    const struct {
        std::uint64_t bytes;
        char sep;
        const char* text;
    } cases[] = {
        {0, '.', "0 KB"},
        {1023, '.', "0 KB"}, // the remainder is dropped
        {1024, ',', "1 KB"},
        {999 * 1024 + 1023, '.', "999 KB"},
        {1000 * 1024, '.', "1.000 KB"},
        {1000 * 1024, ',', "1,000 KB"},
        {1234567, '.', "1.205 KB"},
        {1234567ull * 1024, '.', "1.234.567 KB"},
        {1234567ull * 1024, ',', "1,234,567 KB"},
        {16ull << 30, '.', "16.777.216 KB"},
        {UINT64_MAX, ',', "18,014,398,509,481,983 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhysMemText(c.bytes, c.sep), c.text) << c.bytes;
}

} // namespace
