// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/checkbody.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "support/errorof.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

// Checks what CheckBody makes of raw object values that may not describe a proper body. Each table
// row holds the input values, the code expected back and the message expected in the memo, so a
// row passes only when both agree. Two further tests repeat a few degenerate inputs in English and
// provoke an overflow. CheckBody returns its verdict and appends its message to the caller's memo.
struct BodyCase {
    int kind;
    int object; // 0 or 1
    TVektor a, b, c;
    // Read by kinds 5 and 6. The fourth number alone makes no plane: {0, 0, 0, 4} gives kBodyPoint
    // and a message, {0, 0, 1, 4} a plane.
    Extended k[4];
    // For kind 7 only zero is refused, with either sign: 0 and -0.0L give kBodyPoint and a
    // message, while -2 still counts as a sphere.
    Extended r;
    int expected;
    const char* message; // "" for none
};

// The number in a message is object + 1, so object 0 yields E1 and object 1 yields E2. A vector
// written {} is zero.
const BodyCase kBodyCases[] = {
    {0, 0, {1, 2, 3}, {}, {}, {}, 1, kBodyPoint, ""},
    {1, 0, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kBodyPoint, "G1 ist keine Gerade, weil b1=0 !"},
    {1, 1, {1, 2, 3}, {0, 0, 1}, {}, {}, 1, kBodyLineAB, ""},
    // point form: b holds B - A
    {2, 0, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kBodyPoint, "G1 ist keine Gerade, weil a1 = b1!"},
    {2, 1, {1, 2, 3}, {0, 1, 0}, {}, {}, 1, kBodyLineAB, ""},
    {3, 0, {1, 1, 1}, {}, {}, {}, 1, kBodyPoint, "E1 ist keine Ebene, weil b1 = c1 = 0 !"},
    {3, 0, {1, 1, 1}, {}, {0, 0, 2}, {}, 1, kBodyLineAC, "E1 ist keine Ebene, weil b1 = 0 !"},
    {3, 1, {1, 1, 1}, {1, 0, 0}, {}, {}, 1, kBodyLineAB, "E2 ist keine Ebene, weil c2 = 0 !"},
    {3,
     0,
     {1, 1, 1},
     {1, 2, 3},
     {1, 2, 3},
     {},
     1,
     kBodyLineAB,
     "E1 ist keine Ebene, weil b1 = c1!"},
    // parallel but not equal directions pass
    {3, 0, {1, 1, 1}, {2, 4, 6}, {1, 2, 3}, {}, 1, kBodyPlane, ""},
    {3, 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}, 1, kBodyPlane, ""},
    // plane point form: b = B - A, c = C - A
    {4, 1, {1, 1, 1}, {}, {}, {}, 1, kBodyPoint, "E2 ist keine Ebene, weil a2 = b2 = c2!"},
    {4, 0, {1, 1, 1}, {}, {0, 1, 0}, {}, 1, kBodyLineAC, "E1 ist keine Ebene, weil a1 = b1!"},
    {4,
     0,
     {1, 1, 1},
     {0, 1, 0},
     {0, 1, 0},
     {},
     1,
     kBodyLineAB,
     "E1 ist keine Ebene, weil b1 = c1!"},
    {4, 0, {1, 1, 1}, {0, 1, 0}, {}, {}, 1, kBodyLineAB, "E1 ist keine Ebene, weil a1 = c1!"},
    {4, 1, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}, {}, 1, kBodyPlane, ""},
    {5, 0, {}, {}, {}, {0, 0, 0, 4}, 1, kBodyPoint, "E1 ist keine Ebene, weil a1 = b1 = c1 = 0 !"},
    {5, 1, {}, {}, {}, {0, 0, 1, 4}, 1, kBodyPlane, ""},
    {6, 1, {}, {}, {}, {0, 0, 0, 0}, 1, kBodyPoint, "E2 ist keine Ebene, weil a2 = b2 = c2 = 0 !"},
    {6, 0, {}, {}, {}, {1, 0, 0, 0}, 1, kBodyPlane, ""},
    {7, 1, {1, 2, 3}, {}, {}, {}, 0, kBodyPoint, "K2 ist keine Kugel, weil r2 = 0 !"},
    {7, 0, {1, 2, 3}, {}, {}, {}, -0.0L, kBodyPoint, "K1 ist keine Kugel, weil r1 = 0 !"},
    {7, 0, {1, 2, 3}, {}, {}, {}, -2, kBodySphere, ""},
    {7, 1, {1, 2, 3}, {}, {}, {}, 0.5L, kBodySphere, ""},
    {9, 0, {1, 2, 3}, {}, {}, {}, 1, kBodyPoint, ""}, // unknown code
};

TEST_F(PleInput, CheckBodyTable) {
    for (const BodyCase& c : kBodyCases) {
        PleObjectValues o{c.a, c.b, c.c, {c.k[0], c.k[1], c.k[2], c.k[3]}, c.r};
        // The entry already present shows that CheckBody appends: a row without a message must
        // give back this one entry, a row with one exactly two.
        std::vector<std::string> memo{"before"};
        EXPECT_EQ(CheckBody(o, c.kind, c.object, memo), c.expected) << c.message;
        std::vector<std::string> expected{"before"};
        if (*c.message) expected.push_back(c.message);
        EXPECT_EQ(memo, expected) << "kind " << c.kind;
    }
}

TEST_F(PleInput, CheckBodyMessageInEnglish) {
    SetTextLanguage(1000);
    // Each kind fails its own test on zeros and adds one line, so the memo also shows the order of
    // the calls.
    const PleObjectValues o; // all zero
    std::vector<std::string> memo;
    EXPECT_EQ(CheckBody(o, 1, 0, memo), kBodyPoint);
    EXPECT_EQ(CheckBody(o, 3, 1, memo), kBodyPoint);
    EXPECT_EQ(CheckBody(o, 7, 0, memo), kBodyPoint);
    EXPECT_EQ(memo, (std::vector<std::string>{"G1 is not a line because b1=0 !",
                                              "E2 is not a plane because b2 = c2 = 0 !",
                                              "K1 is not a sphere because r1 = 0 !"}));
}

TEST_F(PleInput, CheckBodyOverflowRaisesBeforeAnyMessage) {
    // Point forms store B - A; testing A - (B - A) can overflow.
    for (int kind : {2, 4}) {
        PleObjectValues o;
        // Both inputs are finite, but 5e4931 + 1e4932 = 1.5e4932 exceeds the largest 80-bit
        // extended, about 1.19e4932.
        o.a = {5e4931L, 0, 0};
        o.b = {-1e4932L, 0, 0};
        // Equal b and c would earn kind 4 a message if the check got that far, so the empty memo
        // shows that the error came first.
        o.c = {-1e4932L, 0, 0};
        std::vector<std::string> memo;
        ClearFloatFlags();
        EXPECT_EQ(ErrorOf([&] { CheckBody(o, kind, 0, memo); }), kMsgOverflow) << "kind " << kind;
        EXPECT_TRUE(memo.empty());
    }
}

} // namespace
