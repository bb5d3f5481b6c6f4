// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate page with the exact values on.
#include <gtest/gtest.h>

#include <string>

#include "core/realfuncs.h"
#include "pages/coordpage.h"
#include "pages/exactvalues.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

// The page after typing into one system's fields, the exact values on and
// checked.
struct Page {
    CoordPageState s;
    CoordFieldTexts t{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    ExactCheckLog log;
    ExactMode exact;

    Page() {
        exact.on = true;
        exact.check = &log;
    }
    void TypeSystem(CoordSystem system, const std::array<std::string, 3>& texts) {
        for (int i = 0; i < 3; ++i) {
            const int p = 3 * static_cast<int>(system) + i;
            t[p] = texts[i];
            K_FieldChanged(s, p, texts[i]);
        }
    }
    CoordWrite Convert(CoordSystem from, AngleUnit unit = AngleUnit::Radians) {
        CoordWrite w = K_Convert(s, from, t, 5, unit, exact);
        t = w.texts;
        return w;
    }
};

// The texts and hints of one system, "text hint" joined by ";".
std::string Shown(const CoordWrite& w, CoordSystem system) {
    std::string shown;
    for (int i = 0; i < 3; ++i) {
        const int p = 3 * static_cast<int>(system) + i;
        shown += (i ? ";" : "") + w.texts[p] + " " + w.hints[p];
    }
    return shown;
}

using CoordExactTest = GermanTextTest;

TEST_F(CoordExactTest, ConversionsShowTheirExactValues) {
    const CoordSystem kar = CoordSystem::kCartesian, kug = CoordSystem::kSpherical,
                      zyl = CoordSystem::kCylindrical;
    const struct {
        CoordSystem from;
        std::array<std::string, 3> input;
        CoordSystem system;
        const char* shown;
    } kCases[] = {
        {kar, {"1", "1", "1"}, kug, "1.7321 sqrt(3);0.95532 0.955316618124509;0.7854 Pi/4"},
        {kar, {"1", "1", "1"}, zyl, "1.4142 sqrt(2);0.7854 Pi/4;1 1"},
        {kar, {"-1", "sqrt(3)", "0"}, zyl, "2 2;2.0944 2*pi/3;0 0"},
        {kar, {"0", "-2", "0"}, zyl, "2 2;-1.5708 -Pi/2 -> 3Pi/2;0 0"},
        {kar, {"1", "-1", "sqrt(6)"}, kug, "2.8284 2*sqrt(2);0.5236 pi/6;-0.7854 -Pi/4 -> 7Pi/4"},
        // The residues of sin(pi) and cos(pi/2) are exact zeros.
        {kug, {"2", "pi/2", "pi"}, kar, "-2 -2;0 0;0 0"},
        {zyl, {"2", "2*pi/3", "1"}, kar, "-1 -1;1.7321 sqrt(3);1 1"},
        // No exact value: the decimals and their hints.
        {kar, {"ln(2)", "0", "0"}, kug, "0.69315 0.693147180559945;1.5708 Pi/2;0 0"},
    };
    for (const auto& c : kCases) {
        Page p;
        p.TypeSystem(c.from, c.input);
        const CoordWrite w = p.Convert(c.from);
        EXPECT_EQ(Shown(w, c.system), c.shown) << c.input[0] << " " << c.input[1];
        EXPECT_EQ(*w.note, "");
        EXPECT_TRUE(p.log.disagreements.empty()) << p.log.disagreements[0];
    }
}

// The exact values are kept: converting back gives the point typed.
TEST_F(CoordExactTest, ValuesStayExactThroughTheSystems) {
    Page p;
    p.TypeSystem(CoordSystem::kCartesian, {"1", "1", "sqrt(2)"});
    p.Convert(CoordSystem::kCartesian);
    EXPECT_EQ(p.s.KKug.value.y, kPi / 4);
    const CoordWrite w = p.Convert(CoordSystem::kSpherical);
    EXPECT_EQ(Shown(w, CoordSystem::kCartesian), "1 1;1 1;1.4142 sqrt(2)");
    EXPECT_EQ(p.s.KKar.value.x, 1);
    // In degrees the angles in degrees, with the degree hints.
    const CoordWrite degrees = p.Convert(CoordSystem::kCartesian, AngleUnit::Degrees);
    EXPECT_EQ(Shown(degrees, CoordSystem::kCylindrical), "1.4142 sqrt(2);45 45°;1.4142 sqrt(2)");
    EXPECT_TRUE(p.log.disagreements.empty());
}

// Spherical (1, pi, 0): exactly the point (0, 0, -1) on the z axis, where
// the azimuth is pi/2 by convention, while the decimal point is just off the
// axis (atan2 gives -pi). The exact values decide otherwise: the decimals
// alone, with the note.
TEST_F(CoordExactTest, APointOnTheAxisOnlyExactlyGetsTheNote) {
    Page p;
    p.TypeSystem(CoordSystem::kSpherical, {"1", "pi", "0"});
    const CoordWrite w = p.Convert(CoordSystem::kSpherical);
    EXPECT_EQ(*w.note, LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(w.texts[0], "-5.0166E-20");
    EXPECT_EQ(w.texts[7], "-3.1416");
    // Exactly on the axis in both: the convention.
    Page on;
    on.TypeSystem(CoordSystem::kCartesian, {"0", "0", "-1"});
    const CoordWrite axis = on.Convert(CoordSystem::kCartesian);
    EXPECT_EQ(axis.texts[7], "1.5708");
    EXPECT_EQ(*axis.note, "");
}

} // namespace
