// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that the fuzz targets in fuzz/ found, each kept as a regression
// test that names it.
#include <gtest/gtest.h>
#include <string>

#include "core/error.h"
#include "core/parser.h"
#include "support/separatorguard.h"
#include "support/utf8.h"

namespace {

// The parser quotes a part of the text in its messages; for a UTF-8 text that
// part must be whole characters. The argument of a function name starts at
// a fixed offset, which may fall inside a character ("abc" + "é" + "xy"
// quoted "\xA9x").
TEST(FuzzRegressions, ParserMessagesQuoteWholeCharacters) {
    const SeparatorGuard point('.');
    const std::string texts[] = {
        "abc\xC3\xA9xy", // minimal form
        std::string("i=r\xCF\x9F\x01\x00"
                    "0`\x00\x00",
                    10), // as fuzz_formula found it
    };
    for (const std::string& text : texts) {
        try {
            EvaluateCode(TranslateFormula(text), 1);
            ADD_FAILURE() << text << " has a value";
        } catch (const QuadrelError& e) {
            EXPECT_TRUE(IsUtf8(e.what())) << e.what();
        }
    }
}

} // namespace
