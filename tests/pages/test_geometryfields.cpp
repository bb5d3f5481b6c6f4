// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryfields.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/vektor.h"
#include "pages/plereport.h"
#include "support/errorof.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

// Checks the round trip between the edit texts of a page with two geometric objects and the number
// slots behind them. A change raises a field's flag, ReadPLEValues takes the flagged texts that
// the input form uses into the slots and lowers their flags, and ShowPLEValues turns slots back
// into texts, which Apply stores as the page would, raising flags again. Table cases are written
// as Slots, built by StateOf and compared by SlotsAre, so that values and flags are checked
// together. Texts are shown with the 15 digits set here, so 2/3 appears as 0.666666666666667.
constexpr int kPrec = 15;

// All three flags get the same state, and the default lowers them; a test that wants a single
// component flagged must raise that flag after this call.
void SetVektor(TVektorInput& v, TVektor value, bool flag = false) {
    v.value = value;
    v.changedX = v.changedY = v.changedZ = flag;
}

::testing::AssertionResult VektorIs(const TVektor& v, const TVektor& expected) {
    // The comparison works on the unrounded components. The casts to double below serve the
    // failure message only, so two vectors that differ in the last digits may print alike.
    if (VEqual(v, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << static_cast<double>(v.x) << ", " << static_cast<double>(v.y) << ", "
           << static_cast<double>(v.z) << ") expected (" << static_cast<double>(expected.x) << ", "
           << static_cast<double>(expected.y) << ", " << static_cast<double>(expected.z) << ")";
}

bool NoFlag(const TVektorInput& v) {
    return !v.changedX && !v.changedY && !v.changedZ;
}

// What the page does with the writes: set the edit texts, and each write
// raises the edit's change event, which flags the slot behind the edit.
void Apply(const PleEditWrites& w, PleEditTexts& t, GeometryPageState& s) {
    // A missing write leaves both the text and the flag of its edit alone, so fields outside the
    // shown form keep whatever they held before.
    for (int object = 0; object < 2; ++object) {
        const PleObjectWrites& writes = w[object];
        PleObjectTexts& texts = t[object];
        PleObjectState& slots = s.objects[object];
        for (int g = 0; g < 3; ++g)
            for (int i = 0; i < 3; ++i)
                if (const auto& src = VectorGroup(writes, g)[i]) {
                    VectorGroup(texts, g)[i] = *src;
                    // The flag goes up even if the new text equals the old one. The typed text
                    // stays unset, unlike after PleFieldChanged, because this text came from the
                    // program.
                    ChangedFlag(VectorGroup(slots, g), i) = true;
                }
        for (int i = 0; i < 4; ++i)
            if (writes.k[i]) {
                texts.k[i] = *writes.k[i];
                slots.k[i].changed = true;
            }
        if (writes.r) {
            texts.r = *writes.r;
            slots.r.changed = true;
        }
    }
}

// The changed flags of an object in field order (see kPleFieldCount).
std::array<bool*, kPleFieldCount> FieldFlags(PleObjectState& o) {
    // Fields 0 to 8 are the vector components, 9 to 12 the coefficients and 13 the radius, so
    // field f below 9 is component f % 3 of group f / 3. The pointers lead into the object passed
    // in and are valid only as long as it lives.
    return {&o.a.changedX,   &o.a.changedY,   &o.a.changedZ,   &o.b.changedX, &o.b.changedY,
            &o.b.changedZ,   &o.c.changedX,   &o.c.changedY,   &o.c.changedZ, &o.k[0].changed,
            &o.k[1].changed, &o.k[2].changed, &o.k[3].changed, &o.r.changed};
}

// Those of object 0 or 1 of the page.
std::array<bool*, kPleFieldCount> FieldFlags(GeometryPageState& s, int object) {
    return FieldFlags(s.objects[object]);
}

// Sets the changed flags named in `flags`, blank-separated, and clears the
// others: "a" all of vector a, "a.x" one component (b and c likewise), "k"
// all coefficients, "k.a" ... "k.d" one, "r" the radius.
void SetFlagsNamed(PleObjectState& o, const std::string& flags) {
    // Clearing first makes the string the complete set of raised flags, so an empty string means
    // none.
    for (bool* f : FieldFlags(o))
        *f = false;
    std::size_t at = 0;
    while (at < flags.size()) {
        std::size_t end = flags.find(' ', at);
        if (end == std::string::npos) end = flags.size();
        const std::string name = flags.substr(at, end - at);
        // Steps over the blank. After the last name this is one past the length, which ends the
        // loop.
        at = end + 1;
        // Two blanks in a row give an empty name, which must be skipped before its first character
        // is looked at.
        if (name.empty()) continue;
        if (name[0] == 'r') {
            o.r.changed = true;
        } else if (name[0] == 'k') {
            // A bare "k" matches each i; "k.c" matches only i = 2, since 'a' + 2 is 'c'.
            for (int i = 0; i < 4; ++i)
                if (name.size() == 1 || name[2] == 'a' + i) o.k[i].changed = true;
        } else {
            // The letter gives the group and the third character the component: "b.y" is group 1
            // and i = 1, since 'x' + 1 is 'y'. Names other than those listed above would index
            // outside the groups, as nothing checks them.
            TVektorInput& v = VectorGroup(o, name[0] - 'a');
            for (int i = 0; i < 3; ++i)
                if (name.size() == 1 || name[2] == 'x' + i) ChangedFlag(v, i) = true;
        }
    }
}

// The slots of one object before or after a reading: its vectors, its
// coefficients and the flags that are set (see SetFlagsNamed).
struct Slots {
    // Parts left out of a table row are zero and unflagged. There is no radius value here, only
    // its flag through the name "r", so sphere readings need tests of their own.
    TVektor a, b, c;
    std::array<Extended, 4> k{};
    const char* flags = "";
};

// Starts from a default object, so the radius value, the selector index and the typed texts keep
// their defaults.
PleObjectState StateOf(const Slots& slots) {
    PleObjectState o;
    o.a.value = slots.a;
    o.b.value = slots.b;
    o.c.value = slots.c;
    for (int i = 0; i < 4; ++i)
        o.k[i].value = slots.k[i];
    SetFlagsNamed(o, slots.flags);
    return o;
}

::testing::AssertionResult SlotsAre(PleObjectState o, const Slots& want) {
    // The wanted slots go through the same StateOf as the starting ones, so both sides use one
    // notation for flags. The object under test is taken by value because FieldFlags needs one it
    // may modify.
    PleObjectState w = StateOf(want);
    for (int g = 0; g < 3; ++g) {
        ::testing::AssertionResult same =
            VektorIs(VectorGroup(o, g).value, VectorGroup(w, g).value);
        // The failed result already carries both vectors; streaming into it adds which of the
        // three differs.
        if (!same) return same << " in vector " << char('a' + g);
    }
    for (int i = 0; i < 4; ++i)
        if (o.k[i].value != w.k[i].value)
            return ::testing::AssertionFailure() << "coefficient " << char('a' + i) << " is "
                                                 << static_cast<double>(o.k[i].value);
    // These arrays point into the two local objects, so the loop must compare what the pointers
    // lead to. Comparing the pointers themselves would always find a difference.
    const auto got = FieldFlags(o);
    const auto expected = FieldFlags(w);
    for (int f = 0; f < kPleFieldCount; ++f)
        if (*got[f] != *expected[f])
            return ::testing::AssertionFailure() << "flag of field " << f << " is " << *got[f];
    return ::testing::AssertionSuccess();
}

// ---- ReadPLEValues ----

TEST_F(PleInput, BeforeStartupNothingIsReadAndFlagsAreCleared) {
    GeometryPageState s;
    // Values and flags are set in both objects, with texts that do not read as formulas. If a
    // single flagged text were taken, the reading would fail instead of leaving 1, 2, 3 and 4, 5,
    // 6 in place.
    SetVektor(s.objects[0].a, {1, 2, 3}, true);
    SetVektor(s.objects[1].b, {4, 5, 6}, true);
    s.objects[0].k[3].changed = s.objects[1].k[0].changed = s.objects[1].r.changed = true;
    PleEditTexts t;
    t[0].a = {"bad", "bad", "bad"};
    t[1].b = {"bad", "bad", "bad"};
    ReadPLEValues(s, t, 2, 7, false);
    EXPECT_TRUE(VektorIs(s.objects[0].a.value, {1, 2, 3}));
    EXPECT_TRUE(VektorIs(s.objects[1].b.value, {4, 5, 6}));
    EXPECT_TRUE(NoFlag(s.objects[0].a) && NoFlag(s.objects[1].b));
    // Flags of fields that forms 2 and 7 do not use, such as the coefficients, must be lowered
    // too, or they would count as input once such a form is chosen.
    EXPECT_FALSE(s.objects[0].k[3].changed || s.objects[1].k[0].changed || s.objects[1].r.changed);
    // The radius was flagged but not read, so it still has its default of 1.
    EXPECT_EQ(s.objects[1].r.value, 1);
}

// One reading of one object's edits in one input form (the other object is a
// point without flagged fields): the slots before, the texts of the edits,
// the slots after and the error, if any.
struct FormCase {
    const char* what;
    // The input form: 0 is a point, 1 and 2 a line by direction or by second point, 3 and 4 a
    // plane by directions or by three points, 5 and 6 a plane in normal or coordinate form, and 7
    // a sphere.
    int kind;
    int object;
    Slots before;
    PleObjectTexts texts;
    Slots after;
    // The empty default stands for a reading that succeeds. In a row with an error, the slots
    // after must equal those before, flags included, so that the next reading tries again.
    const char* error = "";
};

const FormCase kFormCases[] = {
    {"line, parameter form",
     1,
     0,
     {{}, {}, {}, {}, "a b"},
     {{"1", "2", "2*3"}, {"0", "0", "1"}, {}, {}, "", ""},
     {{1, 2, 6}, {0, 0, 1}, {}, {}, ""}},
    {"point: only a is read",
     0,
     1,
     {{}, {5, 5, 5}, {}, {}, "a"},
     {{"7", "8", "9"}, {"1", "1", "1"}, {}, {}, "", ""},
     {{7, 8, 9}, {5, 5, 5}, {}, {}, ""}},
    // Point form: b holds B - A.
    {"line, point form: only the flagged components", // A.x and B.y typed
     2,
     0,
     {{1, 2, 3}, {1, 1, 1}, {}, {}, "a.x b.y"},
     {{"5", "2", "3"}, {"2", "10", "4"}, {}, {}, "", ""},
     {{5, 2, 3}, {-3, 8, 1}, {}, {}, ""}},
    {"line, point form: stale texts of unflagged components are not read",
     2,
     0,
     {{5, 2, 3}, {-3, 8, 1}, {}, {}, "a.x"},
     {{"0", "2", "3"}, {"2", "10", "100"}, {}, {}, "", ""},
     {{0, 2, 3}, {2, 8, 1}, {}, {}, ""}},
    {"line, point form: an overflow keeps the slots",
     2,
     0,
     {{1, 2, 3}, {1, 1, 1}, {}, {}, "b.x"},
     {{"-1e4932", "2", "3"}, {"1e4932", "3", "4"}, {}, {}, "", ""},
     {{1, 2, 3}, {1, 1, 1}, {}, {}, "b.x"},
     kMsgOverflow},
    {"plane, parameter form: the coordinate form follows",
     3,
     1,
     {{}, {}, {}, {}, "a.z b.x c.y"},
     {{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}, {}, "", ""},
     {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1, 1}, ""}},
    {"plane, parameter form: nothing flagged leaves the coordinate form",
     3,
     1,
     {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1, 99}, ""},
     {{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}, {}, "", ""},
     {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1, 99}, ""}},
    // Plane point form: b = B - A, c = C - A.
    {"plane, point form: differences and coordinate form",
     4,
     0,
     {{}, {}, {}, {}, "a b c"},
     {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {}, "", ""},
     {{1, 0, 0}, {-1, 1, 0}, {-1, 0, 1}, {1, 1, 1, 1}, ""}},
    {"plane, point form: A.x alone moves b.x and c.x, the shown B and C stay",
     4,
     0,
     {{1, 0, 0}, {-1, 1, 0}, {-1, 0, 1}, {1, 1, 1, 1}, "a.x"},
     {{"2", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {}, "", ""},
     {{2, 0, 0}, {-2, 1, 0}, {-2, 0, 1}, {1, 2, 2, 2}, ""}}, // x + 2y + 2z = 2
    // Component i of A is read once for B and C alike, or for C alone when
    // only C's field is flagged.
    {"plane, point form: each flagged component once",
     4,
     0,
     {{1, 2, 3}, {4, 4, 4}, {9, 9, 9}, {}, "b.x c.x c.y"},
     {{"5", "7", "1/0"}, {"6", "0", "0"}, {"8", "10", "0"}, {}, "", ""},
     {{5, 7, 3}, {1, 4, 4}, {3, 3, 9}, {24, 3, -9, 114}, ""}},
    {"plane, point form: a failing A.z, flagged through C only, changes nothing",
     4,
     0,
     {{5, 7, 3}, {1, 4, 4}, {3, 3, 9}, {24, 3, -9, 114}, "c.z"},
     {{"5", "7", "1/0"}, {"6", "0", "0"}, {"8", "10", "0"}, {}, "", ""},
     {{5, 7, 3}, {1, 4, 4}, {3, 3, 9}, {24, 3, -9, 114}, "c.z"},
     kMsgDivByZero},
    {"plane, normal form: never read",
     5,
     0,
     {{}, {}, {}, {2, 0, 0, 0}, "k.a"},
     {{}, {}, {}, {"7", "0", "0", "0"}, "", ""},
     {{}, {}, {}, {2, 0, 0, 0}, "k.a"}},
    {"plane, coordinate form gives the parameter form",
     6,
     0,
     {{}, {}, {}, {}, "k"},
     {{}, {}, {}, {"0", "0", "5", "10"}, "", ""},
     {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 5, 10}, ""}},
    {"plane, coordinate form with a zero normal",
     6,
     0,
     {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 5, 10}, "k.c k.d"},
     {{}, {}, {}, {"0", "0", "0", "3"}, "", ""},
     {{}, {}, {}, {0, 0, 0, 3}, ""}},
};

TEST_F(PleInput, ReadByInputForm) {
    for (const FormCase& c : kFormCases) {
        GeometryPageState s;
        s.objects[c.object] = StateOf(c.before);
        PleEditTexts t;
        t[c.object] = c.texts;
        // Only the object under test gets the form of the row. The other one is a point with no
        // flags, so its empty texts are not read.
        const int kind1 = c.object == 0 ? c.kind : 0;
        const int kind2 = c.object == 1 ? c.kind : 0;
        EXPECT_EQ(ErrorOf([&] { ReadPLEValues(s, t, kind1, kind2, true); }), c.error) << c.what;
        EXPECT_TRUE(SlotsAre(s.objects[c.object], c.after)) << c.what;
        // 1 - object is the other object; it must come out as untouched defaults, which catches a
        // reading that writes into the wrong slots.
        EXPECT_TRUE(SlotsAre(s.objects[1 - c.object], Slots{})) << c.what;
    }
}

TEST_F(PleInput, CoordinateFormWithAZeroNormalIsNoPlane) {
    GeometryPageState s;
    // All four coefficients are flagged, so the reading takes the equation 0x + 0y + 0z = 3. It
    // raises no error; that this is no plane comes out only in the check that follows.
    s.objects[0] = StateOf({{}, {}, {}, {}, "k"});
    PleEditTexts t;
    t[0].k = {"0", "0", "0", "3"};
    ReadPLEValues(s, t, 6, 0, true);
    const ObjectCheck check = CheckObject(ValuesOf(s.objects[0]), 6);
    // Without a normal the object is treated as a point, and the degeneracy keeps the reason.
    // Index 0 gives the name E1 in the message below.
    EXPECT_EQ(check.body.kind, PleObject::Point);
    EXPECT_EQ(DegeneracyLine(check.degeneracy, 0), "E1 ist keine Ebene, weil a1 = b1 = c1 = 0 !");
}

// A volume V gives r as the cube root of 3V / (4*pi), so 4*pi/3 gives 1. A surface O gives the
// square root of O / (4*pi), so 16*pi gives 2. A radius is taken as typed, even -3.
TEST_F(PleInput, SphereQuantityIsReadAsRadius) {
    struct Case {
        int object;
        Txt entry; // selector text
        const char* text;
        Extended radius;
    };
    const Case cases[] = {
        {0, Txt::Radius1, "2.5", 2.5L}, {1, Txt::Radius1, "-3", -3},
        {0, Txt::Volume1, "4*pi/3", 1}, {1, Txt::Volume2, "4*pi/3", 1},
        {0, Txt::Surface1, "4*pi", 1},  {1, Txt::Surface2, "16*pi", 2},
        {0, Txt::Surface1, "0", 0},     {1, Txt::Volume2, "0", 0},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        PleEditTexts t;
        t[c.object].r = c.text;
        // The reading learns from the selector's text which quantity the number is, so the text
        // has to come from the same language table.
        t[c.object].kug = LangText(c.entry);
        TValueInput& r = s.objects[c.object].r;
        // Without the flag the text would be skipped and the radius would keep its default.
        r.changed = true;
        ReadPLEValues(s, t, 7, 7, true);
        EXPECT_EQ(r.value, c.radius) << c.text;
        EXPECT_FALSE(r.changed);
    }
    // Pins two of the German selector texts, since the next test spells such texts out as
    // literals.
    EXPECT_EQ(LangText(Txt::Volume1), "Volumen V1");
    EXPECT_EQ(LangText(Txt::Surface2), "Oberfläche O2");
}

TEST_F(PleInput, ReadErrorsKeepValueAndFlag) {
    struct Case {
        int kind;
        const char* text;
        const char* kugText;
        std::string message;
    };
    // A negative volume or surface has no radius and is an invalid operation. The product
    // 1e4000*1e4000 = 1e8000 lies beyond the extended range, which ends near 1.19e4932, although
    // both factors fit.
    const Case cases[] = {
        {7, "-1", "Volumen V1", kMsgInvalidOp}, {7, "-1", "Oberfläche O1", kMsgInvalidOp},
        {7, "1e4000*1e4000", "", kMsgOverflow}, {0, "1e4000*1e4000", "", kMsgOverflow},
        {2, "1/0", "", kMsgDivByZero},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        // The old radius 5 differs from the default 1, so the check below can tell a kept value
        // from a reset one.
        s.objects[0].r = {true, 5};
        SetVektor(s.objects[0].a, {1, 2, 3});
        // Of the vector fields only a.x is flagged, so in the point and line rows the bad text is
        // the one that gets read.
        s.objects[0].a.changedX = true;
        PleEditTexts t;
        t[0].a = {"1", "2", "3"};
        t[0].b = {"1", "2", "3"};
        t[0].kug = c.kugText;
        if (c.kind == 7)
            t[0].r = c.text;
        else
            t[0].a[0] = c.text;
        EXPECT_EQ(ErrorOf([&] { ReadPLEValues(s, t, c.kind, 0, true); }), c.message) << c.text;
        if (c.kind == 7) {
            EXPECT_EQ(s.objects[0].r.value, 5);
            // The flag has to survive the failure; if it were lowered, the next reading would skip
            // the bad text and calculate with the old value.
            EXPECT_TRUE(s.objects[0].r.changed);
        } else {
            EXPECT_EQ(s.objects[0].a.value.x, 1);
            EXPECT_TRUE(s.objects[0].a.changedX);
        }
    }
}

// An error names its field by object and field number, in every form.
TEST_F(PleInput, ReadErrorsNameTheirField) {
    struct Case {
        int kind;
        int object;
        int field; // the bad text's field (kPleFieldCount order)
    };
    // Field 8 is c.z (8 / 3 = 2, 8 % 3 = 2), field 12 is the last coefficient and field 13 the
    // radius. The row {7, 0, 1} puts the error into the centre of a sphere, not its radius.
    const Case cases[] = {
        {0, 0, 2}, {1, 1, 4}, {2, 1, 3}, {4, 0, 8}, {3, 1, 7}, {6, 0, 12}, {7, 1, 13}, {7, 0, 1},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        PleEditTexts t;
        // Each edit starts with a text that reads, so the one replaced below is the only possible
        // source of an error.
        for (PleObjectTexts& o : t) {
            o.a = o.b = o.c = {"1", "2", "3"};
            o.k = {"1", "0", "0", "1"};
            o.r = "1";
        }
        // Flags all fields of both objects, so the bad text is reached in whichever form is read.
        // The "t" is stored as typed text only; the reading takes the texts of the edits.
        for (int object = 0; object < 2; ++object)
            for (int field = 0; field < kPleFieldCount; ++field)
                PleFieldChanged(s, object, field, "t");
        PleObjectTexts& bad = t[c.object];
        if (c.field < kPleCoefficientField)
            VectorGroup(bad, c.field / 3)[c.field % 3] = "1+";
        else if (c.field < kPleRadiusField)
            bad.k[c.field - kPleCoefficientField] = "1+";
        else
            bad.r = "1+";
        // Both objects are read in the same form, so the number in the error must tell the objects
        // apart as well as the fields.
        EXPECT_EQ(FieldOf([&] { ReadPLEValues(s, t, c.kind, c.kind, true); }),
                  PleFieldNumber(c.object, c.field))
            << "kind " << c.kind << " field " << c.field;
    }
}

// ---- ShowPLEValues ----

::testing::AssertionResult WritesAre(const PleObjectWrites& got, const PleObjectWrites& want) {
    // Compares optionals, so a field that must not be written has to be absent; an empty or "0"
    // text in its place is a failure.
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 3; ++i)
            if (VectorGroup(got, g)[i] != VectorGroup(want, g)[i])
                return ::testing::AssertionFailure()
                       << "vector " << char('a' + g) << " field " << i << " is "
                       << VectorGroup(got, g)[i].value_or("(none)");
    for (int i = 0; i < 4; ++i)
        if (got.k[i] != want.k[i])
            return ::testing::AssertionFailure()
                   << "coefficient " << char('a' + i) << " is " << got.k[i].value_or("(none)");
    if (got.r != want.r)
        return ::testing::AssertionFailure() << "radius is " << got.r.value_or("(none)");
    return ::testing::AssertionSuccess();
}

// Each form writes its fields and no others; object 1 has a, b, c set,
// object 2 its coefficients.
TEST_F(PleInput, ShowWritesOnlyTheFieldsOfTheForm) {
    struct Case {
        int kind1, kind2;
        PleObjectWrites want1, want2;
    };
    // Form 4 shows points: with a = (1, 2, 3) and c = (0, 0, -3), C is a + c = (1, 2, 0). Form 3
    // shows the same c as the direction "0", "0", "-3".
    const Case cases[] = {
        {2,
         6,
         {{"1", "2", "3"}, {"2", "3", "4"}, {}, {}, {}}, // B = a + b
         {{}, {}, {}, {"2", "-1", "0.5", "6"}, {}}},
        {4,
         0,
         {{"1", "2", "3"}, {"2", "3", "4"}, {"1", "2", "0"}, {}, {}},
         {{"0", "0", "0"}, {}, {}, {}, {}}},
        {3,
         1,
         {{"1", "2", "3"}, {"1", "1", "1"}, {"0", "0", "-3"}, {}, {}},
         {{"0", "0", "0"}, {"0", "0", "0"}, {}, {}, {}}},
    };
    GeometryPageState s;
    SetVektor(s.objects[0].a, {1, 2, 3});
    SetVektor(s.objects[0].b, {1, 1, 1});
    SetVektor(s.objects[0].c, {0, 0, -3});
    const Extended k[4] = {2, -1, 0.5L, 6};
    for (int i = 0; i < 4; ++i)
        s.objects[1].k[i] = {false, k[i]};
    for (const Case& c : cases) {
        const PleEditWrites w = ShowPLEValues(s, c.kind1, c.kind2, kPrec);
        EXPECT_TRUE(WritesAre(w[0], c.want1)) << c.kind1 << " " << c.kind2;
        EXPECT_TRUE(WritesAre(w[1], c.want2)) << c.kind1 << " " << c.kind2;
    }
}

// The normal (2, 2, 1) has length 3, so the shown coefficients are 2/3, 2/3, 1/3 and d = 6/3 = 2.
// Read in form 6 and shown in form 5, the division affects the texts only.
TEST_F(PleInput, NormalFormShownNormalised) {
    GeometryPageState s;
    PleEditTexts t;
    t[1].k[0] = "2";
    t[1].k[1] = "2";
    t[1].k[2] = "1";
    t[1].k[3] = "6";
    s.objects[1].k[0].changed = s.objects[1].k[1].changed = s.objects[1].k[2].changed =
        s.objects[1].k[3].changed = true;
    ReadPLEValues(s, t, 0, 6, true);
    const PleEditWrites w = ShowPLEValues(s, 0, 5, kPrec);
    EXPECT_EQ(w[1].k[0], "0.666666666666667");
    EXPECT_EQ(w[1].k[1], "0.666666666666667");
    EXPECT_EQ(w[1].k[2], "0.333333333333333");
    EXPECT_EQ(w[1].k[3], "2");
    // the stored form is untouched
    EXPECT_EQ(s.objects[1].k[3].value, 6);

    // A zero normal has no length to divide by; all four fields are then shown as 0, even d, which
    // is stored as 5.
    s.objects[0].k[0] = s.objects[0].k[1] = s.objects[0].k[2] = {false, 0};
    s.objects[0].k[3] = {false, 5};
    const PleEditWrites z = ShowPLEValues(s, 5, 0, kPrec);
    EXPECT_EQ(z[0].k[0], "0");
    EXPECT_EQ(z[0].k[3], "0");
}

TEST_F(PleInput, SphereShownByQuantity) {
    GeometryPageState s;
    SetVektor(s.objects[1].a, {1, 0, 0});
    s.objects[1].r = {false, 1};
    // For r = 1 the selector index 0 shows the radius, 1 the volume 4*pi/3 and 2 the surface 4*pi.
    const std::string expected[3] = {"1", "4.18879020478639", "12.5663706143592"};
    for (int index = 0; index < 3; ++index) {
        s.objects[1].kugIndex = index;
        const PleEditWrites w = ShowPLEValues(s, 0, 7, kPrec);
        EXPECT_EQ(w[1].r, expected[index]);
        EXPECT_EQ(w[1].a, (std::array<std::optional<std::string>, 3>{"1", "0", "0"}));
        // A point writes no radius and a sphere no second vector.
        EXPECT_FALSE(w[0].r || w[1].b[0]);
    }
    // The radius 1e2000 fits the extended range but its cube 1e6000 does not, so showing the
    // volume fails although the slot itself is valid.
    s.objects[1].r.value = 1e2000L;
    s.objects[1].kugIndex = 1;
    EXPECT_EQ(ErrorOf([&] { ShowPLEValues(s, 0, 7, kPrec); }), kMsgOverflow);
}

// What is shown is what is read back, for every form.
TEST_F(PleInput, ShowThenReadKeepsTheSlots) {
    for (int kind = 0; kind <= 7; ++kind)
        for (int object = 0; object < 2; ++object) {
            GeometryPageState s;
            // Showing goes by this index, reading by the selector text. Index 2 must therefore
            // match the Surface1 text set below and index 0 the Radius1 text, or the radius would
            // come back changed.
            s.objects[0].kugIndex = 2;
            s.objects[1].kugIndex = 0;
            PleObjectState& o = s.objects[object];
            SetVektor(o.a, {1, 2, 3});
            SetVektor(o.b, {1, -1, 0});
            SetVektor(o.c, {0, 2, 4});
            s.objects[0].r.value = s.objects[1].r.value = 2;
            const Extended k[4] = {0, 0, 4, 8};
            for (int i = 0; i < 4; ++i)
                o.k[i].value = k[i];
            // Reading form 6 replaces the vectors by those derived from 4z = 8, namely the point
            // (0, 0, 2) with the two axis directions. The slots must start with these to come back
            // equal.
            if (kind == 6) { // a, b, c are derived from the coefficients
                SetVektor(o.a, {0, 0, 2});
                SetVektor(o.b, {1, 0, 0});
                SetVektor(o.c, {0, 1, 0});
            }
            const GeometryPageState before = s;
            PleEditTexts t;
            t[0].kug = LangText(Txt::Surface1);
            t[1].kug = LangText(Txt::Radius1);
            const int k1 = object == 0 ? kind : 0;
            const int k2 = object == 1 ? kind : 0;
            // Applying the texts flags each written field, so the reading really parses them
            // instead of skipping them.
            Apply(ShowPLEValues(s, k1, k2, kPrec), t, s);
            ReadPLEValues(s, t, k1, k2, true);
            const std::string where =
                "kind " + std::to_string(kind) + " object " + std::to_string(object);
            const PleObjectState& was = before.objects[object];
            EXPECT_TRUE(VektorIs(o.a.value, was.a.value)) << where;
            EXPECT_TRUE(VektorIs(o.b.value, was.b.value)) << where;
            EXPECT_TRUE(VektorIs(o.c.value, was.c.value)) << where;
            // a surface shown with the output precision comes back rounded
            EXPECT_NEAR(static_cast<double>(s.objects[0].r.value), 2.0, 1e-13) << where;
            // Object 1 shows its radius directly as "2", so nothing is rounded and the comparison
            // can be exact.
            EXPECT_EQ(s.objects[1].r.value, before.objects[1].r.value) << where;
            // The vectors above give the normal (-4, -4, 2) and d = -4 - 8 + 6 = -6, so in forms 3
            // and 4 the stored 8 is rightly replaced.
            if (kind != 3 && kind != 4) { // those recompute the coordinate form
                EXPECT_EQ(s.objects[0].k[3].value, before.objects[0].k[3].value) << where;
                EXPECT_EQ(s.objects[1].k[3].value, before.objects[1].k[3].value) << where;
            }
        }
}

// Start-up writes the raw slots into the edits (which flags them); they must
// not be taken as input, and the second point shown is a + b.
TEST_F(PleInput, PointFormLineSurvivesRestart) {
    GeometryPageState s;
    SetVektor(s.objects[0].a, {1, 1, 1});
    SetVektor(s.objects[0].b, {1, 0, 0});
    PleEditTexts t;
    PleEditWrites raw;
    // These are slot values: b is the direction (1, 0, 0), whereas the edits of form 2 are meant
    // to hold the second point.
    raw[0].a = {"1", "1", "1"};
    raw[0].b = {"1", "0", "0"};
    Apply(raw, t, s);
    // Lowers the flags without reading. Taken as input, the texts would give b = (1, 0, 0) - (1,
    // 1, 1) = (0, -1, -1) and the line would turn at each start.
    ReadPLEValues(s, t, 2, 0, false);
    EXPECT_TRUE(NoFlag(s.objects[0].a) && NoFlag(s.objects[0].b));
    const PleEditWrites shown = ShowPLEValues(s, 2, 0, kPrec);
    // The second point is (1, 1, 1) + (1, 0, 0) = (2, 1, 1). Reading it back subtracts A again and
    // returns the direction.
    EXPECT_EQ(shown[0].b, (std::array<std::optional<std::string>, 3>{"2", "1", "1"}));
    Apply(shown, t, s);
    ReadPLEValues(s, t, 2, 0, true);
    EXPECT_TRUE(VektorIs(s.objects[0].a.value, {1, 1, 1}));
    EXPECT_TRUE(VektorIs(s.objects[0].b.value, {1, 0, 0}));
}

// ---- ClearPLEValues ----

TEST_F(PleInput, ClearSetsEverythingToZero) {
    GeometryPageState s;
    // Each slot starts non-zero and flagged, so a value or flag that the clearing leaves out shows
    // up below.
    for (PleObjectState& o : s.objects) {
        for (TVektorInput* v : {&o.a, &o.b, &o.c})
            SetVektor(*v, {1, 2, 3}, true);
        for (TValueInput& k : o.k)
            k = {true, 4};
        o.r = {true, 4};
    }
    s.objects[0].kugIndex = 1;
    const PleEditWrites w = ClearPLEValues(s);
    for (const PleObjectState& o : s.objects) {
        for (const TVektorInput* v : {&o.a, &o.b, &o.c}) {
            EXPECT_TRUE(VektorIs(v->value, {}));
            EXPECT_TRUE(NoFlag(*v));
        }
        for (const TValueInput* v : {&o.k[0], &o.k[1], &o.k[2], &o.k[3], &o.r}) {
            EXPECT_EQ(v->value, 0);
            EXPECT_FALSE(v->changed);
        }
    }
    // The selector keeps its choice; only numbers are cleared.
    EXPECT_EQ(s.objects[0].kugIndex, 1);
    for (const PleObjectWrites& o : w) {
        for (const auto* g : {&o.a, &o.b, &o.c})
            for (const auto& e : *g)
                EXPECT_EQ(e, "0");
        for (const auto& e : o.k)
            EXPECT_EQ(e, "0");
        // The radius is cleared to 0 as well, not to the default of 1 that a new page has.
        EXPECT_EQ(o.r, "0");
    }
}

// ---- changed flags ----

TEST_F(PlePage, FieldChangedFlagsExactlyThatField) {
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field) {
            GeometryPageState s;
            PleFieldChanged(s, object, field, "t");
            // Looks at the flags of both objects for each change, so a flag raised in the wrong
            // object or in a neighbouring field is found.
            for (int o = 0; o < 2; ++o) {
                const std::array<bool*, kPleFieldCount> flags = FieldFlags(s, o);
                for (int f = 0; f < kPleFieldCount; ++f)
                    EXPECT_EQ(*flags[f], o == object && f == field)
                        << "changed " << object << "/" << field << ", flag " << o << "/" << f;
            }
        }
}

// The edits keep their texts for the next start. At the start the kept
// texts are shown and flagged when they read; every other flag is cleared,
// so that the values from the file are in use as read.
TEST_F(PlePage, TypedTextsAtTheStart) {
    GeometryPageState s;
    // Field 4 is component 1 of group 1, so the text lands in b.typed[1].
    PleFieldChanged(s, 1, 4, "pi");
    PleFieldChanged(s, 0, kPleRadiusField, "36*pi");
    EXPECT_EQ(s.objects[1].b.typed[1], "pi");
    EXPECT_EQ(s.objects[0].r.typed, "36*pi");

    GeometryPageState start;
    start.objects[0].a.typed[2] = "1/3";
    // The text is still shown, so the user can correct it, but it is not flagged; the value from
    // the file stays in use and no reading fails on it.
    start.objects[1].k[3].typed = "2*"; // no longer reads
    // A flag without a typed text is lowered, and no text is written for that edit.
    start.objects[1].a.changedX = true;
    const PleEditWrites w = PleStartTypedTexts(start);
    EXPECT_EQ(w[0].a[2], "1/3");
    EXPECT_EQ(w[1].k[3], "2*");
    EXPECT_EQ(w[1].a[0], std::nullopt);
    for (int o = 0; o < 2; ++o) {
        const std::array<bool*, kPleFieldCount> flags = FieldFlags(start, o);
        for (int f = 0; f < kPleFieldCount; ++f)
            EXPECT_EQ(*flags[f], o == 0 && f == 2) << o << "/" << f;
    }
}

// At close an edit flagged without a typed text (revealed by a type change)
// keeps what it shows, which the next reading would have taken.
TEST_F(PlePage, PendingTextsAreKeptAtClose) {
    GeometryPageState s{};
    // Covers three states in one vector: x has a typed text but no flag, y a flag but no typed
    // text, z neither. Only y takes over its edit's text, "1.5"; the "9" shown in z is not kept.
    s.objects[0].b.changedY = true;
    s.objects[0].b.typed[0] = "pi";
    s.objects[1].r.changed = true;
    s.objects[1].r.typed = "2";
    PleEditTexts t;
    t[0].b = {"7", "1.5", "9"};
    t[1].r = "3";
    PleKeepPendingTexts(s, t);
    EXPECT_EQ(s.objects[0].b.typed[0], "pi"); // not flagged: as it was
    EXPECT_EQ(s.objects[0].b.typed[1], "1.5");
    EXPECT_EQ(s.objects[0].b.typed[2], std::nullopt);
    EXPECT_EQ(s.objects[1].r.typed, "2"); // flagged with its own: as it was
}

TEST_F(PlePage, FieldChangedIgnoresUnknownFields) {
    // Objects run from 0 to 1 and fields from 0 to kPleFieldCount - 1. Values just outside either
    // range must be ignored without raising a flag in either object.
    const int bad[][2] = {{-1, 0}, {2, 0}, {0, -1}, {0, kPleFieldCount}, {1, 99}};
    for (const auto& b : bad) {
        GeometryPageState s;
        PleFieldChanged(s, b[0], b[1], "t");
        for (int o = 0; o < 2; ++o)
            for (bool* flag : FieldFlags(s, o))
                EXPECT_FALSE(*flag) << b[0] << " " << b[1];
    }
}

// A change of the angle unit flags exactly the edits whose formula uses it;
// the next reading takes them in the new unit.
TEST_F(PlePage, AngleUnitChangeFlagsFormulasThatUseIt) {
    GeometryPageState s;
    PleEditTexts t{};
    for (PleObjectTexts& o : t) {
        o.a = o.b = o.c = {"0", "0", "0"};
        o.k = {"0", "0", "0", "0"};
        o.r = "1";
    }
    // The sine and the degree sign depend on the angle unit. The sinh below does not, although its
    // name begins with "sin", so a plain search for that text would flag too much.
    t[0].a[1] = "2*sin(30)";
    t[1].k[3] = "45\u00B0";
    t[1].r = "sinh(1)";
    PleAngleUnitChanged(s, t);
    for (int o = 0; o < 2; ++o) {
        const std::array<bool*, kPleFieldCount> flags = FieldFlags(s, o);
        for (int f = 0; f < kPleFieldCount; ++f)
            EXPECT_EQ(*flags[f], (o == 0 && f == 1) || (o == 1 && f == kPleCoefficientField + 3))
                << o << "/" << f;
    }
    // In degrees 2*sin(30) is 1. Form 6 for the second object makes its flagged coefficient part
    // of the same reading.
    ReadPLEValues(s, t, 0, 6, true, AngleUnit::Degrees);
    EXPECT_EQ(s.objects[0].a.value.y, 1);
}

// VectorGroup and ValuesOf reach the slots of the object they are given.
TEST(PleSlots, ObjectOneOrTwo) {
    GeometryPageState s;
    for (int object = 0; object < 2; ++object) {
        PleObjectState& o = s.objects[object];
        const PleObjectState& c = o;
        // Compares addresses, because the group must be the slot itself; a copy with equal values
        // would lose what is written through it.
        EXPECT_EQ(&VectorGroup(o, 0), &o.a);
        EXPECT_EQ(&VectorGroup(o, 1), &o.b);
        EXPECT_EQ(&VectorGroup(o, 2), &o.c);
        EXPECT_EQ(&VectorGroup(c, 2), &o.c);
        // The components differ from one another, and the coefficients and radius also shift with
        // the object, so a swapped group, index or object cannot pass unnoticed.
        o.a.value = {1, 2, 3};
        o.b.value = {4, 5, 6};
        o.c.value = {7, 8, 9};
        for (int i = 0; i < 4; ++i)
            o.k[i].value = 10 + i + object;
        o.r.value = 20 + object;
        const PleObjectValues v = ValuesOf(o);
        EXPECT_TRUE(VektorIs(v.a, {1, 2, 3}) && VektorIs(v.b, {4, 5, 6}) &&
                    VektorIs(v.c, {7, 8, 9}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.k[i], 10 + i + object);
        EXPECT_EQ(v.r, 20 + object);
    }
}

} // namespace
