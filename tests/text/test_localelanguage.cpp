// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/localelanguage.h"

#include <gtest/gtest.h>

namespace {

// Tests how LocaleLanguage picks a text language from three locale settings, taken in the order of
// its parameters. Null and empty both count as not set and pass the choice on; the first other
// value decides alone, even if it only leads to German.
TEST(LocaleLanguage, FirstNonEmptyVariableDecides) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        // 0 German, 1 English, 2 Spanish, 3 Italian, 4 Portuguese; 0 is also the fallback.
        int language;
    } cases[] = {
        {nullptr, nullptr, "es_ES.UTF-8", 2},
        {nullptr, nullptr, "de_AT.UTF-8", 0},
        {nullptr, nullptr, "en_GB", 1},
        {nullptr, nullptr, "it", 3},
        {nullptr, nullptr, "pt_BR.UTF-8", 4},
        {nullptr, nullptr, "it_IT@euro", 3},
        {nullptr, nullptr, "pt.UTF-8", 4},
        {"it_IT.UTF-8", "en_US.UTF-8", "es_ES.UTF-8", 3},
        {"", "en_US.UTF-8", "es_ES.UTF-8", 1},
        {"", "", "es_ES.UTF-8", 2},
        {nullptr, "pt_PT", nullptr, 4},
        // not one of the five: German, also when a later variable would be one
        {"fr_FR.UTF-8", nullptr, "es_ES.UTF-8", 0},
        {nullptr, nullptr, "C.UTF-8", 0},
        {nullptr, nullptr, "POSIX", 0},
        {nullptr, nullptr, "C", 0},
        {nullptr, nullptr, "", 0},
        {nullptr, nullptr, nullptr, 0},
        {"", "", "", 0},
        {nullptr, nullptr, "EN_us", 0},  // codes are lower case
        {nullptr, nullptr, "est_EE", 0}, // a longer code that begins like one
        {nullptr, nullptr, "e", 0},
    };
    // Null is replaced in the output, as a null char pointer must not be streamed.
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "null") << " / " << (c.lcMessages ? c.lcMessages : "null")
            << " / " << (c.lang ? c.lang : "null");
}

} // namespace
