// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/spherequantity.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "geometry/sphereformulas.h"
#include "support/errorof.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

// Drives the sphere selector of the geometry page, where one field shows a sphere as its radius,
// volume or surface. Entering an entry turns a flagged text into a radius, and changing the entry
// writes the text anew from that radius. Each object of GeometryPageState keeps its own radius,
// changed flag and selector index, so the tests also look at what a failed call or a call for the
// other sphere leaves behind.
constexpr int kPrec = 15;

TEST_F(PleInput, SelectorEnterReadsPlainNumber) {
    GeometryPageState s;
    s.objects[0].r = {true, 7};
    // The text is 4*pi, the surface of a sphere of radius 1, so sqrt(4*pi / (4*pi)) = 1 replaces
    // the 7.
    PleKugEnter(s, 0, LangText(Txt::Surface1), "12.566370614359172954");
    EXPECT_EQ(s.objects[0].kugEnterText, LangText(Txt::Surface1));
    EXPECT_EQ(s.objects[0].r.value, 1);
    // The cleared flag is what lets the next call take "junk" without an error.
    EXPECT_FALSE(s.objects[0].r.changed);

    // not flagged: only the text is remembered
    PleKugEnter(s, 0, LangText(Txt::Volume1), "junk");
    EXPECT_EQ(s.objects[0].kugEnterText, LangText(Txt::Volume1));
    EXPECT_EQ(s.objects[0].r.value, 1);

    OverrideDecimalSeparator(',');
    s.objects[1].r = {true, 7};
    PleKugEnter(s, 1, LangText(Txt::Radius2), "2,5");
    EXPECT_EQ(s.objects[1].r.value, 2.5L);
    EXPECT_EQ(s.objects[1].kugEnterText, LangText(Txt::Radius2));
}

TEST_F(PleInput, SelectorEnterErrorsKeepRadius) {
    struct Case {
        Txt entry;
        std::string text;
        std::string message;
    };
    // The field takes plain numbers, not formulas, so 2*pi is refused. -1 and -4 do read as
    // numbers, but no real radius has a negative volume or surface.
    const Case cases[] = {
        {Txt::Volume1, "2*pi", "'2*pi' ist kein gültiger Gleitkommawert"},
        // a long text is quoted by its start
        {Txt::Radius1, std::string(5000, '9'),
         "'" + std::string(57, '9') + "...' ist kein gültiger Gleitkommawert"},
        {Txt::Radius1, "", "'' ist kein gültiger Gleitkommawert"},
        {Txt::Volume1, "-1", kMsgInvalidOp},
        {Txt::Surface1, "-4", kMsgInvalidOp},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        s.objects[0].r = {true, 3};
        EXPECT_EQ(ErrorOf([&] { PleKugEnter(s, 0, LangText(c.entry), c.text); }), c.message);
        EXPECT_EQ(s.objects[0].r.value, 3);
        // The flag stays set after an error, so the text still counts as unread.
        EXPECT_TRUE(s.objects[0].r.changed);
    }
}

TEST_F(PleInput, SelectorChangeRewritesFromRadius) {
    GeometryPageState s;
    s.objects[1].r = {true, 1};
    // Index 0 is the radius, 1 the volume 4/3*pi*r^3 and 2 the surface 4*pi*r^2, here for r = 1
    // with 15 digits.
    EXPECT_EQ(PleKugChange(s, 1, 1, kPrec), "4.18879020478639");
    EXPECT_EQ(s.objects[1].kugIndex, 1);
    EXPECT_FALSE(s.objects[1].r.changed);
    EXPECT_EQ(PleKugChange(s, 1, 2, kPrec), "12.5663706143592");
    EXPECT_EQ(PleKugChange(s, 1, 0, kPrec), "1");
    EXPECT_EQ(s.objects[1].kugIndex, 0);
    EXPECT_EQ(s.objects[0].kugIndex, 0);
}

TEST_F(PleInput, SelectorChangeThatFailsKeepsState) {
    GeometryPageState s;
    // The cube, 1e6000, is beyond the extended range (about 1.19e4932), while the surface of index
    // 2 still fits at about 1.26e4001.
    s.objects[0].r = {true, 1e2000L}; // its volume overflows
    s.objects[0].kugIndex = 2;
    EXPECT_EQ(ErrorOf([&] { PleKugChange(s, 0, 1, kPrec); }), kMsgOverflow);
    EXPECT_EQ(s.objects[0].kugIndex, 2);
    EXPECT_TRUE(s.objects[0].r.changed);
    EXPECT_EQ(s.objects[0].r.value, 1e2000L);
}

TEST_F(PlePage, SphereShownQuantity) {
    struct Case {
        const char* what;
        int object;
        Extended radius;
        int index;
        // expected
        int shownIndex;
        std::string text;
    };
    const Extended huge = 1e4000L; // its volume and surface overflow
    const Case cases[] = {
        {"radius", 0, 2, 0, 0, NumText(2, 15)},
        {"volume", 0, 2, 1, 1, NumText(SphereVolume(2), 15)},
        {"surface of sphere 2", 1, 2, 2, 2, NumText(SphereSurface(2), 15)},
        {"huge radius as radius", 1, huge, 0, 0, NumText(huge, 15)},
        {"overflowing volume falls back to the radius", 0, huge, 1, 0, NumText(huge, 15)},
        {"overflowing surface falls back to the radius", 1, huge, 2, 0, NumText(huge, 15)},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        PleObjectState& mine = s.objects[c.object];
        PleObjectState& other = s.objects[1 - c.object];
        mine.r.value = c.radius;
        mine.kugIndex = c.index;
        // The other sphere gets an index of its own, so a write to the wrong object would show.
        other.kugIndex = 2;
        const SphereQuantityShown shown = SphereShownQuantity(s, c.object, 15);
        EXPECT_EQ(shown.index, c.shownIndex) << c.what;
        EXPECT_EQ(shown.text, c.text) << c.what;
        // The fallback index is also stored in the state, so selector and text name the same
        // quantity.
        EXPECT_EQ(mine.kugIndex, c.shownIndex) << c.what;
        EXPECT_EQ(other.kugIndex, 2) << c.what;
    }
}

} // namespace
