// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "gui/mnemonics.h"

namespace {

// Tables of menu captions go through WithMnemonics as whole lists, because the letter a caption
// gets depends on the captions before it. Each marked caption then goes through WithoutMnemonic,
// which must give back the original text. The two functions are thus checked against the table and
// against each other.
struct MnemonicCase {
    const char* what;
    QStringList captions;
    QStringList want;
};

// Each caption of a menu takes its first letter not yet taken.
TEST(Mnemonics, FirstFreeLetterOfEachCaption) {
    const MnemonicCase cases[] = {
        {"the German file menu of the geometry page",
         {"Speichern", "Drucken", "3D-Ansicht", "Druckereinstellung", "Beenden"},
         {"&Speichern", "&Drucken", "3D-&Ansicht", "D&ruckereinstellung", "&Beenden"}},
        {"equal captions share their letter",
         {"Save", "Save", "Print", "Print", "Printer setup"},
         {"&Save", "&Save", "&Print", "&Print", "P&rinter setup"}},
        {"letters are taken whatever their case", {"Info", "info"}, {"&Info", "i&nfo"}},
        {"a literal & is doubled", {"A & B", "AB"}, {"&A && B", "A&B"}},
        {"letters beyond ASCII", {"Übersicht", "über"}, {"&Übersicht", "ü&ber"}},
        {"no letter left: no mnemonic", {"ab", "ba", "a-b", ""}, {"&ab", "&ba", "a-b", ""}},
    };
    for (const MnemonicCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList marked = WithMnemonics(c.captions);
        EXPECT_EQ(marked, c.want);
        // The way back matters most for a literal &: "A & B" is marked as "&A && B", and only the
        // mark may vanish while the doubled && becomes one & again.
        for (int i = 0; i < marked.size(); ++i)
            EXPECT_EQ(WithoutMnemonic(marked[i]), c.captions[i]);
    }
}

} // namespace
