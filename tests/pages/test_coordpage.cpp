// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coordpage.h"

#include <gtest/gtest.h>

#include <string>

#include "core/degreetrig.h"
#include "core/error.h"
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "support/errorof.h"
#include "support/separatorguard.h"

namespace {

using Texts9 = std::array<std::string, kKFieldCount>;

// The page as a user leaves it after typing into the fields of one system.
struct Page {
    // Holds, for each system, the stored values, the flags of changed fields and the typed texts,
    // together with the convention for theta.
    CoordPageState s;
    // The nine texts as the fields show them: cartesian at 0 to 2, spherical at 3 to 5,
    // cylindrical at 6 to 8. K_Convert takes its input from here for the fields that are flagged
    // in s.
    CoordFieldTexts t{"0", "0", "0", "0", "0", "0", "0", "0", "0"};

    // Sets the convention directly and not through K_ConventionChange, so nothing is converted or
    // read. That is right only for a fresh page with no spherical values yet.
    explicit Page(int convention = kThetaFromZ) { s.KKugelZ_ItemIndex = convention; }

    // Both steps belong together: the text in t is what a conversion reads, and K_FieldChanged
    // sets the flag that makes it look there. A text put into t alone is ignored, which
    // SecondPressUsesTheStoredValues relies on.
    void Type(int position, const std::string& text) {
        t[position] = text;
        K_FieldChanged(s, position, text);
    }
    // The enumerator's number times 3 is the system's first position, so cylindrical, number 2,
    // fills positions 6, 7 and 8. The order of the enumerators must therefore match the order of
    // the fields.
    void TypeSystem(CoordSystem system, const std::array<std::string, 3>& texts) {
        for (int i = 0; i < 3; ++i)
            Type(3 * static_cast<int>(system) + i, texts[i]);
    }
    // What the widget does with the result: the texts go into the fields.
    CoordWrite Convert(CoordSystem from, int precision = 5, AngleUnit unit = AngleUnit::Radians) {
        CoordWrite w = K_Convert(s, from, t, precision, unit);
        // Reached only when K_Convert returns. If it throws, t keeps the typed texts, as the
        // fields on the screen would.
        t = w.texts;
        return w;
    }
};

// True if a field of any system still waits to be read. The calls inside pass a single system, so
// they go to the overload for TVektorInput and not back to this function.
bool AnyFlag(const CoordPageState& s) {
    return AnyFlag(s.KKar) || AnyFlag(s.KKug) || AnyFlag(s.KZyl);
}

// One press of a conversion button: input is typed into the three fields of the system from, in
// its own order, while texts and hints list the results of all nine fields by position.
struct ConvertCase {
    const char* name;
    int convention;
    CoordSystem from;
    std::array<std::string, 3> input;
    Texts9 texts;
    Texts9 hints;
};

// The conversions take the accurate sine and cosine: the values here are the
// correctly rounded sine and cosine of the extended Pi, sin(Pi) = -5.0166E-20
// and cos(Pi/2) = -2.5083E-20.
const ConvertCase kConvertCases[] = {
    {"cartesian 1 1 1, theta from z",
     kThetaFromZ,
     CoordSystem::kCartesian,
     {"1", "1", "1"},
     {"1", "1", "1", "1.7321", "0.95532", "0.7854", "1.4142", "0.7854", "1"},
     {"1", "1", "1", "1.73205080756888", "0.955316618124509", "Pi/4", "1.4142135623731", "Pi/4",
      "1"}},
    {"cartesian 1 1 1, theta from xy",
     kThetaFromXY,
     CoordSystem::kCartesian,
     {"1", "1", "1"},
     {"1", "1", "1", "1.7321", "0.61548", "0.7854", "1.4142", "0.7854", "1"},
     {"1", "1", "1", "1.73205080756888", "0.615479708670387", "Pi/4", "1.4142135623731", "Pi/4",
      "1"}},
    {"cartesian 0 -2 0",
     kThetaFromZ,
     CoordSystem::kCartesian,
     {"0", "-2", "0"},
     {"0", "-2", "0", "2", "1.5708", "-1.5708", "2", "-1.5708", "0"},
     {"0", "-2", "0", "2", "Pi/2", "-Pi/2 -> 3Pi/2", "2", "-Pi/2 -> 3Pi/2", "0"}},
    {"cartesian origin",
     kThetaFromZ,
     CoordSystem::kCartesian,
     {"0", "0", "0"},
     {"0", "0", "0", "0", "0", "1.5708", "0", "1.5708", "0"},
     {"0", "0", "0", "0", "0", "Pi/2", "0", "Pi/2", "0"}},
    {"spherical 1 0 0 is the z axis",
     kThetaFromZ,
     CoordSystem::kSpherical,
     {"1", "0", "0"},
     {"0", "0", "1", "1", "0", "0", "0", "1.5708", "1"},
     {"0", "0", "1", "1", "0", "0", "0", "Pi/2", "1"}},
    {"spherical 2 pi/2 pi gives tiny numbers",
     kThetaFromZ,
     CoordSystem::kSpherical,
     {"2", "pi/2", "pi"},
     {"-2", "-1.0033E-19", "-5.0166E-20", "2", "1.5708", "3.1416", "2", "-3.1416", "-5.0166E-20"},
     {"-2", "-1.00331152253367E-19", "-5.01655761266833E-20", "2", "Pi/2", "Pi", "2", "-Pi -> Pi",
      "-5.01655761266833E-20"}},
    {"spherical from the xy plane: latitude pi/2 is the z axis",
     kThetaFromXY,
     CoordSystem::kSpherical,
     {"3", "pi/2", "0"},
     {"-7.5248E-20", "0", "3", "3", "1.5708", "0", "7.5248E-20", "-3.1416", "3"},
     {"-7.5248364190025E-20", "0", "3", "3", "Pi/2", "0", "7.5248364190025E-20", "-Pi -> Pi", "3"}},
    {"cylindrical 2 -3pi/4 -1",
     kThetaFromZ,
     CoordSystem::kCylindrical,
     {"2", "-3*pi/4", "-1"},
     {"-1.4142", "-1.4142", "-1", "2.2361", "2.0344", "-2.3562", "2", "-2.3562", "-1"},
     {"-1.4142135623731", "-1.4142135623731", "-1", "Sqrt(5)", "2.0344439357957", "-3Pi/4 -> 5Pi/4",
      "2", "-3Pi/4 -> 5Pi/4", "-1"}},
};

// The source system's fields are rewritten too: a typed "pi/2" comes back as "1.5708" with the
// hint "Pi/2". Cylindrical (2, -3pi/4, -1) shows the path: x and y are 2 times the cosine and sine
// of -3pi/4, both -1.4142, the spherical radius is sqrt(4 + 1) = 2.2361, and theta is the arc
// cosine of -1/2.2361, which is 2.0344. Where y comes out as a tiny negative number and x is
// negative, the cylindrical phi is -Pi although Pi was typed.
TEST(CoordPageTest, ConversionsWriteAllNineFieldsWithHints) {
    const SeparatorGuard separator('.');
    for (const ConvertCase& c : kConvertCases) {
        SCOPED_TRACE(c.name);
        Page page(c.convention);
        page.TypeSystem(c.from, c.input);
        const CoordWrite w = page.Convert(c.from);
        EXPECT_EQ(w.texts, c.texts);
        EXPECT_EQ(w.hints, c.hints);
        // A conversion reads the pending fields and clears their flags, so the next press starts
        // from stored values.
        EXPECT_FALSE(AnyFlag(page.s));
        EXPECT_EQ(page.s.KKugelZ_ItemIndex, c.convention);
    }
}

// A second press reads nothing: the stored values at full precision are
// converted again, not the five-digit texts.
TEST(CoordPageTest, SecondPressUsesTheStoredValues) {
    const SeparatorGuard separator('.');
    Page page;
    page.TypeSystem(CoordSystem::kCartesian, {"1/3", "2/3", "0.1"});
    page.Convert(CoordSystem::kCartesian);
    // A copy taken before the second press, at full precision. The field texts have been cut to
    // five digits by now, so 1/3 could not be recovered from them.
    const TVektor kug = page.s.KKug.value;
    // Written past K_FieldChanged, so no flag is set. If the conversion read the field in spite of
    // that, this text would make it throw.
    page.t[3] = "not read";
    page.Convert(CoordSystem::kSpherical);
    // Exact comparison is possible because the same function gets the same unrounded input as on
    // the page.
    const TVektor kar = SphZToCart(kug);
    EXPECT_EQ(page.s.KKar.value.x, kar.x);
    EXPECT_EQ(page.s.KKar.value.y, kar.y);
    EXPECT_EQ(page.s.KKar.value.z, kar.z);
    EXPECT_EQ(page.s.KKug.value.x, kug.x);
}

// A typed text is kept for the next start until a conversion writes the
// field; the start shows the kept texts (and reads those that can be read).
TEST(CoordPageTest, TypedTextsLastUntilAConversion) {
    const SeparatorGuard separator('.');
    Page page;
    page.Type(0, "pi");
    EXPECT_EQ(page.s.KKar.typed[0], "pi");
    page.Convert(CoordSystem::kCartesian);
    // The typed texts of all three systems are dropped, not just those of the source, because the
    // conversion writes all nine fields.
    for (const TVektorInput* system : {&page.s.KKar, &page.s.KKug, &page.s.KZyl})
        EXPECT_EQ(system->typed, (std::array<TypedText, 3>{}));

    // A state as loaded at the start: texts are present but no flags. K_ShowStored shows both
    // texts, yet flags only "pi/4"; "2*" lacks an operand and cannot be read, so it is displayed
    // without becoming pending.
    CoordPageState start;
    start.KKug.typed[1] = "pi/4";
    start.KZyl.typed[0] = "2*";
    EXPECT_EQ(K_ShowStored(start, 5),
              (CoordFieldTexts{"0", "0", "0", "0", "pi/4", "0", "2*", "0", "0"}));
    EXPECT_TRUE(start.KKug.changedY);
    EXPECT_FALSE(start.KZyl.changedX || start.KKar.changedX);
}

// Spherical to cylindrical and back go through cartesian coordinates.
TEST(CoordPageTest, SphericalAndCylindricalMeetThroughCartesian) {
    const SeparatorGuard separator('.');
    for (int convention : {kThetaFromZ, kThetaFromXY}) {
        Page page(convention);
        page.TypeSystem(CoordSystem::kSpherical, {"2", "0.3", "-1"});
        page.Convert(CoordSystem::kSpherical);
        const TVektor kug = page.s.KKug.value;
        // The function has to match the convention: the same 0.3 is an angle from the z axis in
        // one case and a latitude above the xy plane in the other.
        const TVektor kar = convention == kThetaFromZ ? SphZToCart(kug) : SphXYToCart(kug);
        const TVektor zyl = CartToCyl(kar);
        EXPECT_EQ(page.s.KZyl.value.x, zyl.x);
        EXPECT_EQ(page.s.KZyl.value.y, zyl.y);
        EXPECT_EQ(page.s.KZyl.value.z, zyl.z);

        page.TypeSystem(CoordSystem::kCylindrical, {"1", "2", "3"});
        page.Convert(CoordSystem::kCylindrical);
        // Radius 1, angle 2 and height 3, the same numbers as typed above. The spherical values
        // must equal those reached from this cartesian point.
        const TVektor back = CylToCart({1, 2, 3});
        const TVektor sph = convention == kThetaFromZ ? CartToSphZ(back) : CartToSphXY(back);
        EXPECT_EQ(page.s.KKug.value.y, sph.y);
        EXPECT_EQ(page.s.KKug.value.z, sph.z);
    }
}

TEST(CoordPageTest, FieldFlagsFollowTheTabOrder) {
    for (int position = 0; position < kKFieldCount; ++position) {
        CoordPageState s;
        K_FieldChanged(s, position, "t");
        // Position divided by 3 picks the system and the remainder picks the coordinate: 7 is
        // system 2, coordinate 1, the cylindrical phi.
        const TVektorInput* systems[3] = {&s.KKar, &s.KKug, &s.KZyl};
        for (int p = 0; p < kKFieldCount; ++p) {
            // A copy, so that the flag access below works on a non-const object and the page's own
            // state stays as it is.
            TVektorInput input = *systems[p / 3];
            EXPECT_EQ(ChangedFlag(input, p % 3), p == position) << position << " " << p;
            EXPECT_EQ(input.typed[p % 3].has_value(), p == position) << position << " " << p;
        }
    }
    CoordPageState s;
    // The positions just outside the range 0 to 8 are ignored and leave no flag behind.
    K_FieldChanged(s, -1, "t");
    K_FieldChanged(s, kKFieldCount, "t");
    EXPECT_FALSE(AnyFlag(s));
}

// A field that cannot be evaluated stops the button: nothing is converted;
// the field keeps its flag, so it is read again next time.
TEST(CoordPageTest, BadFormulaConvertsNothing) {
    const SeparatorGuard separator('.');
    struct Case {
        CoordSystem from;
        int badPosition;
    };
    // Position 8 with a cartesian source is the telling case: a pending field of another system
    // stops the button as well, since pending fields are read whichever system is the source.
    const Case cases[] = {{CoordSystem::kCartesian, 1},
                          {CoordSystem::kCartesian, 8},
                          {CoordSystem::kSpherical, 4},
                          {CoordSystem::kCylindrical, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badPosition);
        Page page;
        page.TypeSystem(CoordSystem::kCartesian, {"1", "2", "3"});
        page.Convert(CoordSystem::kCartesian);
        // The first conversion has filled the systems with values other than zero, so a partial
        // write after the error would show up against this copy.
        const CoordPageState before = page.s;
        page.Type(c.badPosition, "2*(");
        EXPECT_EQ(FieldOf([&] { page.Convert(c.from); }), c.badPosition);
        EXPECT_EQ(page.s.KKug.value.y, before.KKug.value.y);
        EXPECT_EQ(page.s.KZyl.value.x, before.KZyl.value.x);
        EXPECT_EQ(page.s.KKar.value.x, before.KKar.value.x);
        const TVektorInput* systems[3] = {&page.s.KKar, &page.s.KKug, &page.s.KZyl};
        TVektorInput bad = *systems[c.badPosition / 3];
        // Because the flag survives the error, the next press tries the field again and cannot go
        // on silently with the old value.
        EXPECT_TRUE(ChangedFlag(bad, c.badPosition % 3));
    }
}

TEST(CoordPageTest, OverflowStoresNothing) {
    const SeparatorGuard separator('.');
    Page page;
    // 1E4000 itself fits the extended type and is read without error, but its square, 1E8000, does
    // not, so the overflow comes up in the conversion and not in the reading.
    page.TypeSystem(CoordSystem::kCartesian, {"1E4000", "0", "0"});
    EXPECT_EQ(ErrorOf([&] { page.Convert(CoordSystem::kCartesian); }), "Gleitkommaüberlauf");
    // Zero is the value of a new page: neither result is stored when the calculation fails.
    EXPECT_EQ(page.s.KKug.value.x, 0);
    EXPECT_EQ(page.s.KZyl.value.x, 0);
}

// The spherical input is meant in the convention from; item is the index then chosen in the list.
// Cases with converts false leave texts empty, as the test does not get to compare them.
struct SwitchCase {
    const char* name;
    int from;
    std::array<std::string, 3> spherical;
    int item;
    bool converts;
    Texts9 texts; // after the switch (when it converts)
};

// The first case goes through the cartesian point (0, 0, 1): theta 0 from the z axis becomes the
// latitude pi/2, and phi changes from 0 to pi/2, the value used on the axis. On the way back
// cos(Pi/2) is -2.5083E-20 and not zero, so y is slightly negative and phi turns into -pi/2.
const SwitchCase kSwitchCases[] = {
    {"z axis: theta 0 becomes pi/2, phi pi/2",
     kThetaFromZ,
     {"1", "0", "0"},
     kThetaFromXY,
     true,
     {"0", "0", "1", "1", "1.5708", "1.5708", "0", "1.5708", "1"}},
    {"and back",
     kThetaFromXY,
     {"1", "pi/2", "pi/2"},
     kThetaFromZ,
     true,
     {"0", "-2.5083E-20", "1", "1", "2.5083E-20", "-1.5708", "2.5083E-20", "-1.5708", "1"}},
    {"the same item is no change", kThetaFromZ, {"1", "0", "0"}, kThetaFromZ, false, {}},
    {"an item out of range is no change", kThetaFromZ, {"1", "0", "0"}, 2, false, {}},
    {"no item selected is no change", kThetaFromXY, {"1", "0", "0"}, -1, false, {}},
};

// Only a change to the other convention re-expresses the spherical values;
// cartesian and cylindrical stay as they are.
TEST(CoordPageTest, ConventionChange) {
    const SeparatorGuard separator('.');
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.name);
        Page page(c.from);
        page.TypeSystem(CoordSystem::kSpherical, c.spherical);
        page.Convert(CoordSystem::kSpherical);
        const CoordPageState before = page.s;
        page.Type(0, "7"); // pending: read only by a change
        const std::optional<CoordWrite> w = K_ConventionChange(page.s, c.item, page.t, 5);
        ASSERT_EQ(w.has_value(), c.converts);
        if (!c.converts) {
            EXPECT_EQ(page.s.KKugelZ_ItemIndex, c.from);
            // Without a change of convention the pending field is not even read, so its flag
            // stays.
            EXPECT_TRUE(page.s.KKar.changedX);
            EXPECT_EQ(page.s.KKug.value.y, before.KKug.value.y);
            continue;
        }
        EXPECT_EQ(page.s.KKugelZ_ItemIndex, c.item);
        EXPECT_FALSE(AnyFlag(page.s));
        Texts9 want = c.texts;
        // The "7" is read, as its flag is gone, but the field keeps its text, and the cylindrical
        // values are not recomputed from it. The rest of the row comes from the table.
        want[0] = "7";
        EXPECT_EQ(w->texts, want);
        EXPECT_EQ(page.s.KZyl.value.y, before.KZyl.value.y);
    }
}

// A failing field refuses the change: the convention and the spherical
// values stay, so the stored point keeps its meaning.
TEST(CoordPageTest, BadFormulaKeepsTheConvention) {
    const SeparatorGuard separator('.');
    Page page;
    page.TypeSystem(CoordSystem::kSpherical, {"1", "0.5", "0.25"});
    page.Convert(CoordSystem::kSpherical);
    // Position 7 is the cylindrical phi, which the change of convention does not convert. It is
    // pending, however, and so its error is enough to refuse the change.
    page.Type(7, "sqrt(");
    EXPECT_THROW(K_ConventionChange(page.s, kThetaFromXY, page.t, 5), QuadrelError);
    EXPECT_EQ(page.s.KKugelZ_ItemIndex, kThetaFromZ);
    // If the convention had changed without the value, 0.5 from the z axis would now be read as a
    // latitude of 0.5, a different point.
    EXPECT_EQ(page.s.KKug.value.y, 0.5L);
    EXPECT_EQ(K_Pictures(page.s).sphereZShown, true);
}

// In degrees theta and both phi are typed and shown in degrees, their hints
// with the degree sign; the values stay in radians.
TEST(CoordPageTest, AnglesInDegrees) {
    const SeparatorGuard separator('.');
    const ConvertCase kCases[] = {
        {"cartesian 1 1 1",
         kThetaFromZ,
         CoordSystem::kCartesian,
         {"1", "1", "1"},
         {"1", "1", "1", "1.7321", "54.736", "45", "1.4142", "45", "1"},
         {"1", "1", "1", "1.73205080756888", "54.7356103172453\u00B0", "45\u00B0",
          "1.4142135623731", "45\u00B0", "1"}},
        {"cartesian 0 -2 0",
         kThetaFromZ,
         CoordSystem::kCartesian,
         {"0", "-2", "0"},
         {"0", "-2", "0", "2", "90", "-90", "2", "-90", "0"},
         {"0", "-2", "0", "2", "90\u00B0", "-90\u00B0 -> 270\u00B0", "2", "-90\u00B0 -> 270\u00B0",
          "0"}},
        {"spherical 2 60 45",
         kThetaFromZ,
         CoordSystem::kSpherical,
         {"2", "60", "45"},
         {"1.2247", "1.2247", "1", "2", "60", "45", "1.7321", "45", "1"},
         {"1.22474487139159", "1.22474487139159", "1", "2", "60\u00B0", "45\u00B0",
          "1.73205080756888", "45\u00B0", "1"}},
    };
    for (const ConvertCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Page page(c.convention);
        page.TypeSystem(c.from, c.input);
        const CoordWrite w = page.Convert(c.from, 5, AngleUnit::Degrees);
        EXPECT_EQ(w.texts, c.texts);
        EXPECT_EQ(w.hints, c.hints);
    }
    Page page;
    page.TypeSystem(CoordSystem::kSpherical, {"2", "60", "45"});
    page.Convert(CoordSystem::kSpherical, 5, AngleUnit::Degrees);
    // The field shows 60, but the stored value is its radians, so formulas and a later change of
    // unit work from one representation.
    EXPECT_EQ(page.s.KKug.value.y, DegreesToRadians(60));
}

// A change of the unit reads a pending angle in the unit it was typed in
// and shows the angles in the new one; other fields keep text and flag.
TEST(CoordPageTest, AngleUnitChange) {
    const SeparatorGuard separator('.');
    Page page;
    page.TypeSystem(CoordSystem::kCartesian, {"1", "1", "1"});
    page.Convert(CoordSystem::kCartesian);
    page.Type(4, "pi/3");
    // A pending formula in a field that is not an angle. Its value depends on the unit in which it
    // is read: 1 in degrees, about -1.976 in radians.
    page.Type(0, "2*sin(30)");
    const CoordUnitWrite w =
        K_AngleUnitTexts(page.s, page.t, AngleUnit::Radians, AngleUnit::Degrees, 5);
    EXPECT_EQ(page.s.KKug.value.y, kPi / 3);
    EXPECT_FALSE(page.s.KKug.changedY);
    // Positions 4, 5 and 7 are the spherical theta and phi and the cylindrical phi. The other
    // fields get no text, so whatever the user typed there stays.
    for (int p = 0; p < kKFieldCount; ++p)
        EXPECT_EQ(w.texts[p].has_value(), p == 4 || p == 5 || p == 7) << p;
    EXPECT_EQ(*w.texts[4], "60");
    EXPECT_EQ(*w.hints[4], "60\u00B0");
    EXPECT_EQ(*w.texts[7], "45");
    K_AngleUnitChanged(page.s, page.t);
    EXPECT_TRUE(page.s.KKar.changedX);
    // The cartesian x is read now, in degrees: 2*sin(30) = 1. The point is (1, 1, 1) again, so
    // theta returns to 54.736 and the 60 shown before is overwritten.
    EXPECT_EQ(page.Convert(CoordSystem::kCartesian, 5, AngleUnit::Degrees).texts[4], "54.736");
    EXPECT_EQ(page.s.KKar.value.x, 1);

    // A pending angle that cannot be read stops the change.
    page.Type(5, "1/0");
    EXPECT_EQ(ErrorOf([&] {
                  K_AngleUnitTexts(page.s, page.t, AngleUnit::Degrees, AngleUnit::Radians, 5);
              }),
              kMsgDivByZero);
    // The angle is still pending after the error, so the user's entry is not lost and is read
    // again at the next attempt.
    EXPECT_TRUE(page.s.KKug.changedZ);
}

// Exactly one of the two pictures is shown for each convention, and a new state starts with theta
// measured from the z axis.
TEST(CoordPageTest, PicturesFollowTheConvention) {
    CoordPageState s;
    EXPECT_TRUE(K_Pictures(s).sphereZShown);
    EXPECT_FALSE(K_Pictures(s).sphereXYShown);
    s.KKugelZ_ItemIndex = kThetaFromXY;
    EXPECT_FALSE(K_Pictures(s).sphereZShown);
    EXPECT_TRUE(K_Pictures(s).sphereXYShown);
}

} // namespace
