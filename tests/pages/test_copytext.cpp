// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/copytext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/complex.h"
#include "support/errorof.h"
#include "support/separatorguard.h"

namespace {

using Texts3 = std::array<std::string, 3>;

// The L literals matter: values are written with 18 significant digits, and a double third would
// differ from the expected text in the last of them. Matrix rows are joined by a single line break
// with none after the last. A negative imaginary part turns the plus into a minus followed by its
// magnitude, and zero parts are still written.
TEST(CopyTextTest, VectorsMatricesAndComplexNumbersInFull) {
    const SeparatorGuard separator('.');
    EXPECT_EQ(VectorCopyText({std::sqrt(2.0L), 0, 2}), "(1.41421356237309505; 0; 2)");
    const TMatrix m = {{{1.0L / 3, -2, 0}, {0, 1, 0}, {1e-30L, 0, -0.5L}}};
    EXPECT_EQ(MatrixCopyText(m), "(0.333333333333333333; -2; 0)\n(0; 1; 0)\n(1E-30; 0; -0.5)");
    const struct {
        TComplex z;
        const char* text;
    } complexCases[] = {
        {ComplexFromCartesian(3, 4), "3 + 4i"},
        {ComplexFromCartesian(3, -4), "3 - 4i"},
        {ComplexFromCartesian(0, 1), "0 + 1i"},
        {ComplexFromCartesian(-0.25L, 0), "-0.25 + 0i"},
    };
    for (const auto& c : complexCases)
        EXPECT_EQ(ComplexCopyText(c.z), c.text);
}

// With a decimal comma the components are still kept apart by "; ".
TEST(CopyTextTest, TheLocalesSeparator) {
    const SeparatorGuard separator(',');
    EXPECT_EQ(VectorCopyText({1.5L, -0.25L, 3}), "(1,5; -0,25; 3)");
    // The result holds component texts, not numbers, so "1,5" keeps its comma.
    EXPECT_EQ(PastedVector("(1,5; -0,25; 3)"), (Texts3{"1,5", "-0,25", "3"}));
}

// A paste counts as a vector only with enclosing parentheses and exactly three non-empty
// components; blanks around the whole and around each component are dropped. Components may be
// formulas with parentheses of their own. Everything else gives nullopt, even a sum of two
// vectors, which also starts and ends with a parenthesis.
TEST(CopyTextTest, OnlyTheCopiedFormIsPastedWhole) {
    const struct {
        const char* text;
        std::optional<Texts3> components;
    } cases[] = {
        {"(1.41421356237309505; 0; 2)", Texts3{"1.41421356237309505", "0", "2"}},
        {"  (1;2;3)\n", Texts3{"1", "2", "3"}},
        {"(sqrt(2); pi/2 ; 1E-3)", Texts3{"sqrt(2)", "pi/2", "1E-3"}},
        {"1; 2; 3", std::nullopt},
        {"(1; 2)", std::nullopt},
        {"(1; 2; 3; 4)", std::nullopt},
        {"(1; ; 3)", std::nullopt},
        {"(1; 2; 3) + (4; 5; 6)", std::nullopt},
        {"(1; 2; 3", std::nullopt},
        {"", std::nullopt},
        {"2*(1+1)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PastedVector(c.text), c.components) << c.text;

    using Texts9 = std::array<std::string, 9>;
    // Windows line ends and one after the last row are accepted; the nine texts come row by row.
    EXPECT_EQ(PastedMatrix("(1; 2; 3)\r\n(4; 5; 6)\r\n(7; 8; 9)\r\n"),
              (Texts9{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(PastedMatrix("(1; 2; 3)\n(4; 5; 6)"), std::nullopt);
    // A blank line between rows is refused, although three full rows are there.
    EXPECT_EQ(PastedMatrix("(1; 2; 3)\n\n(4; 5; 6)\n(7; 8; 9)"), std::nullopt);
    EXPECT_EQ(PastedMatrix("(1; 2; 3)"), std::nullopt);
}

// A field that shows its stored value is copied at the value's full
// precision; one the user changed, at its text's value.
TEST(CopyTextTest, TheStoredValueWhileTheFieldShowsIt) {
    const SeparatorGuard separator('.');
    const Extended third = 1.0L / 3;
    EXPECT_EQ(CopiedValue(third, "0.33333", 5, 0), third);
    EXPECT_EQ(CopiedValue(third, "1/4", 5, 0), 0.25L);
    // At 6 digits a third would show as 0.333333, so this text counts as edited and its own value
    // is taken.
    EXPECT_EQ(CopiedValue(third, "0.33333", 6, 0), 0.33333L); // shown with another precision
    // The incomplete formula "2*" is the component at index 2 and the fields start at 6, so the
    // error names field 6 + 2 = 8.
    EXPECT_EQ(FieldOf([&] { CopiedVektor({third, 0, 0}, {"0.33333", "0", "2*"}, 5, 6); }), 8);
}

} // namespace
