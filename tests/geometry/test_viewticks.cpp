// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/viewticks.h"
#include "support/separatorguard.h"

namespace {

TEST(ViewTicks, NiceSteps) {
    struct Case {
        Extended span;
        int mantissa, exponent;
    };
    const Case cases[] = {
        {10, 2, 0},         {5, 1, 0},          {7, 2, 0},       {11, 5, 0},
        {26, 1, 1},         {1, 2, -1},         {0.003L, 1, -3}, {2.2e4000L, 5, 3999},
        {2.2e-30L, 5, -31}, {1e4900L, 2, 4899},
    };
    for (const Case& c : cases) {
        const ViewStep s = NiceStep(c.span, 5);
        EXPECT_EQ(s.mantissa, c.mantissa) << static_cast<double>(c.span);
        EXPECT_EQ(s.exponent, c.exponent) << static_cast<double>(c.span);
    }
}

TEST(ViewTicks, AxisTickTexts) {
    const SeparatorGuard comma(',');
    struct Case {
        Extended lo, hi;
        std::vector<std::string> texts;
    };
    // Ticks are multiples of the step inside the range: 99.5 to 100.6 has step 0.5 and starts at
    // 99.5 itself.
    const Case cases[] = {
        {-1.1L, 1.1L, {"-1", "-0,5", "0", "0,5", "1"}},
        {-0.33L, 0.33L, {"-0,2", "0", "0,2"}},
        {0, 2.2e4000L, {"0", "5E3999", "1E4000", "1,5E4000", "2E4000"}},
        {1.7e-30L, 3.9e-30L, {"2E-30", "2,5E-30", "3E-30", "3,5E-30"}},
        {99.5L, 100.6L, {"99,5", "100", "100,5"}},
        {-7e-4L, 0.0123L, {"0", "0,005", "0,01"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const ViewTickValue& t : AxisTicks(c.lo, c.hi, 5))
            texts.push_back(t.text);
        EXPECT_EQ(texts, c.texts) << static_cast<double>(c.lo);
    }
    // A range of zero width has no ticks.
    EXPECT_TRUE(AxisTicks(1, 1, 5).empty());
}

} // namespace
