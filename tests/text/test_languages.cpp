// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/germantexttest.h"
#include "text/abouttext.h"
#include "text/alltext.h"

namespace {

using LanguagesTest = GermanTextTest;

TEST_F(LanguagesTest, OffsetsChooseTheirRowAndAnyOtherGerman) {
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(LanguageNumber(kLanguages[i].offset), i);
        EXPECT_EQ(&LanguageOf(kLanguages[i].offset), &kLanguages[i]);
    }
    for (const int other : {-1000, 1, 999, 2500, kLanguageCount * 1000}) {
        EXPECT_EQ(LanguageNumber(other), 0) << other;
        EXPECT_EQ(&LanguageOf(other), &kLanguages[0]) << other;
    }
}

// The options dialog shows the language's own name as its text entry has it,
// and every listed name chooses one language only.
TEST_F(LanguagesTest, NamesAgreeWithTheTextColumnsAndAreDistinct) {
    std::set<std::string> listed;
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language& l = kLanguages[i];
        EXPECT_EQ(LangTextIn(i, Txt::LanguageName), l.nativeName) << i;
        EXPECT_TRUE(listed.insert(l.nativeName).second) << l.nativeName;
        if (l.otherName) {
            EXPECT_TRUE(listed.insert(l.otherName).second) << l.otherName;
        }
        EXPECT_NE(*AboutNotice(i), '\0') << i;
    }
}

} // namespace
