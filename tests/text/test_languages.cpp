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

TEST_F(LanguagesTest, DatesInTheLanguagesWording) {
    EXPECT_EQ(DateText(kLanguages[0], 4, "April", 1999), "4.April 1999");
    EXPECT_EQ(DateText(kLanguages[2], 28, "Marzo", 2027), "28.Marzo 2027");
    Language spelled = kLanguages[2];
    spelled.dateWording = "{day} de {month} de {year}";
    EXPECT_EQ(DateText(spelled, 28, "marzo", 2027), "28 de marzo de 2027");
    spelled.dateWording = "{year}-{day}: {month}{day}";
    EXPECT_EQ(DateText(spelled, 1, "{day}", 9), "9-1: {day}1"); // a name is not read again
}

} // namespace
