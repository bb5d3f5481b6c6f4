// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/percentcode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PercentCode, EncodesWhatTheFileCannotHoldAndBack) {
    const struct {
        std::string text;
        const char* encoded;
    } cases[] = {
        {"pi/2", "pi/2"},
        {"2 * sqrt(2)", "2 * sqrt(2)"},
        {"π/2", "%CF%80/2"},         // beyond Windows-1252
        {"30°", "30%C2%B0"},         // in Windows-1252, but every byte beyond ASCII goes
        {"100%", "100%25"},          // the escape itself
        {" 1 ", "%201%20"},          // blanks the file would trim
        {"a\tb\r\n", "a%09b%0D%0A"}, // nothing that breaks the line
        {std::string("x\0y", 3), "x%00y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.encoded;
        EXPECT_EQ(PercentDecode(c.encoded), c.text) << c.encoded;
    }
}

TEST(PercentCode, DecodingRefusesBrokenTextsAndTakesHandEditedOnes) {
    EXPECT_EQ(PercentDecode("%cf%80"), "π"); // lower-case digits
    EXPECT_EQ(PercentDecode("π/2"), "π/2");  // typed into the file as UTF-8
    for (const char* broken : {"%", "50%", "%4", "%G0", "%FF", "%CF"}) // last two: no UTF-8
        EXPECT_EQ(PercentDecode(broken), std::nullopt) << broken;
}

} // namespace
