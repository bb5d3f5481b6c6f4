/*
 * Checks the logic behind a page that takes two geometry objects: functions change a
 * GeometryPageState, and the tests look at that state and at the returned values. A type code
 * joins kind and form, so a line is 1 plus its form 0 or 1 and a plane is 3 plus its form 0 to 3.
 * The form must be stored before the selector change that derives the code from it. A radio click
 * on a form reads the edits, switches the form and then returns one change per object.
 */
#include "geometry/plepage.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "geometry/globals.h"
#include "text/alltext.h"

namespace {

// LangOffset and the decimal separator are globals that outlive a test, so both are set on the way
// in and again on the way out; a test may change the language without restoring it.
class PlePage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AllTextInit(); }
    void SetUp() override {
        LangOffset = 0;
        OverrideDecimalSeparator('.');
        ClearFloatFlags(); // a handler starts with clear flags
    }
    void TearDown() override {
        LangOffset = 0;
        OverrideDecimalSeparator(0);
    }
};

TEST_F(PlePage, ObjectNameEntryOfEveryCode) {
    // Indexed by type code: 0 is the point, 1 and 2 are the line forms, 3 to 6 the plane forms and
    // 7 the sphere, so the forms of one kind share a name entry.
    const Txt expected[] = {Txt::PointName, Txt::LineName,  Txt::LineName,  Txt::PlaneName,
                            Txt::PlaneName, Txt::PlaneName, Txt::PlaneName, Txt::SphereName};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(PleObjectNameEntry(code), expected[code]) << "code " << code;
    EXPECT_EQ(PleObjectNameEntry(-1), std::nullopt);
    EXPECT_EQ(PleObjectNameEntry(8), std::nullopt);
}

// A name counts only in the language now set and only in its exact case. Languages lie 1000 apart
// in the offset: "Gerade" is a line at offset 0 but nothing at 1000, and "punkt" and the empty
// text match no type.
TEST_F(PlePage, NamesAreThoseOfTheCurrentLanguage) {
    struct Case {
        int lang;
        const char* text;
        std::optional<PleObject> type;
    };
    const Case cases[] = {
        {0, "Punkt", PleObject::Point}, {0, "Gerade", PleObject::Line},
        {0, "Ebene", PleObject::Plane}, {0, "Kugel", PleObject::Sphere},
        {0, "Line", std::nullopt},      {1, "Line", PleObject::Line},
        {1, "Gerade", std::nullopt},    {3, "Sfera", PleObject::Sphere},
        {0, "punkt", std::nullopt},     {0, "", std::nullopt},
    };
    for (const Case& c : cases) {
        LangOffset = c.lang * 1000;
        EXPECT_EQ(PleObjectOfName(c.text), c.type) << c.lang << " " << c.text;
    }
}

// One change of a type selector, from a given state.
struct SelectorCase {
    const char* what;
    int formLine, formPlane; // PLE_FormIndex[0], [1] before
    int code1, code2;        // type codes before
    int object;              // the selector that changed
    const char* text1;
    const char* text2;
    // expected
    int curForm, formLineAfter, formPlaneAfter;
    int code1After, code2After;
    // Empty when the current form is 2 or 3, which only planes have; forms 0 and 1 return their
    // own number.
    std::optional<int> formItem;
    // False when either selector text names no type, since the layout needs both.
    bool layout;
};

// Both texts decide the current form, but only the changed object gets a new code. With a plane
// present the plane form wins: line form 0 and plane form 1 with "Gerade" and "Ebene" give form 1,
// which is then stored for lines too, and object 2 becomes 3 + 1 = 4 while object 1 keeps code 1.
// Forms 2 and 3 do not exist for lines, so they leave the line form as it was.
const SelectorCase kSelectorCases[] = {
    {"plane in coordinate form keeps the line form", 1, 3, 0, 2, 2, "Punkt", "Ebene", 3, 1, 3, 0, 6,
     std::nullopt, true},
    {"plane in normal form", 0, 2, 0, 0, 2, "Punkt", "Ebene", 2, 0, 2, 0, 5, std::nullopt, true},
    {"point form shared with planes", 1, 0, 0, 0, 2, "Punkt", "Gerade", 1, 1, 1, 0, 2, 1, true},
    {"line and plane take the plane form", 0, 1, 1, 0, 2, "Gerade", "Ebene", 1, 1, 1, 1, 4, 1,
     true},
    {"the other object keeps its code", 1, 3, 0, 2, 1, "Ebene", "Gerade", 3, 1, 3, 6, 2,
     std::nullopt, true},
    {"points only reset the forms", 1, 3, 0, 7, 2, "Punkt", "Punkt", 0, 0, 0, 0, 0, 0, true},
    {"sphere", 0, 0, 0, 0, 1, "Kugel", "Punkt", 0, 0, 0, 7, 0, 0, true},
    {"unknown text keeps code and layout", 0, 0, 3, 1, 1, "Kreis", "Gerade", 0, 0, 0, 3, 1, 0,
     false},
    {"other text unknown: code but no layout", 0, 0, 0, 0, 1, "Gerade", "xyz", 0, 0, 0, 1, 0, 0,
     false},
};

TEST_F(PlePage, TypeSelectorChange) {
    for (const SelectorCase& c : kSelectorCases) {
        GeometryPageState s;
        s.PLE_FormIndex[0] = c.formLine;
        s.PLE_FormIndex[1] = c.formPlane;
        s.PLE_L1ImageIndex = c.code1;
        s.PLE_L2ImageIndex = c.code2;
        const PleSelectorChange r = PleTypeSelectorChange(s, c.object, c.text1, c.text2);
        EXPECT_EQ(s.CurFormIndex, c.curForm) << c.what;
        EXPECT_EQ(s.PLE_FormIndex[0], c.formLineAfter) << c.what;
        EXPECT_EQ(s.PLE_FormIndex[1], c.formPlaneAfter) << c.what;
        EXPECT_EQ(s.PLE_L1ImageIndex, c.code1After) << c.what;
        EXPECT_EQ(s.PLE_L2ImageIndex, c.code2After) << c.what;
        EXPECT_EQ(r.formItem, c.formItem) << c.what;
        EXPECT_EQ(r.layout.has_value(), c.layout) << c.what;
        // The picture is the code of the object that changed, also when its text was unknown and
        // the old code stayed.
        EXPECT_EQ(r.picture, c.object == 2 ? c.code2After : c.code1After) << c.what;
    }
}

// The layout is built from the two texts and the stored forms: no code is set here for object 2,
// yet "Ebene" with form 2 gets its coefficient fields.
TEST_F(PlePage, LayoutFollowsTheNamedTypes) {
    GeometryPageState s;
    s.PLE_FormIndex[1] = 2;
    const PleSelectorChange r = PleTypeSelectorChange(s, 1, "Kugel", "Ebene");
    ASSERT_TRUE(r.layout);
    EXPECT_TRUE(r.layout->object[0].sphere);
    EXPECT_TRUE(r.layout->object[1].coefficients);
    EXPECT_FALSE(r.layout->coefficientsEnabled); // the normal form is shown only
    EXPECT_TRUE(r.layout->ppnkVisible);
    EXPECT_FALSE(r.layout->papuVisible);
}

TEST_F(PlePage, FormSelectAndThenSelectors) {
    // "Punktform" chosen in the plane forms also switches lines to point form.
    GeometryPageState s;
    s.PLE_L1ImageIndex = 1;
    s.PLE_L2ImageIndex = 3;
    PleFormSelect(s, 1, 1);
    EXPECT_EQ(s.CurFormIndex, 1);
    // A selector change updates the code of its own object only, so both selectors have to follow
    // the choice of a form: 1 + 1 = 2 for the line and 3 + 1 = 4 for the plane.
    PleTypeSelectorChange(s, 1, "Gerade", "Ebene");
    PleTypeSelectorChange(s, 2, "Gerade", "Ebene");
    EXPECT_EQ(s.PLE_FormIndex[0], 1);
    EXPECT_EQ(s.PLE_L1ImageIndex, 2);
    EXPECT_EQ(s.PLE_L2ImageIndex, 4);
}

// Group 0 takes items 0 and 1, group 1 takes items 0 to 3, and there is no group 2. The non-zero
// start values make a silent reset to 0 visible.
TEST_F(PlePage, FormSelectIgnoresItemsOutOfRange) {
    const int bad[][2] = {{0, -1}, {0, 2}, {1, 4}, {1, -1}, {2, 0}};
    for (const auto& b : bad) {
        GeometryPageState s;
        s.PLE_FormIndex[0] = 1;
        s.PLE_FormIndex[1] = 3;
        s.CurFormIndex = 3;
        PleFormSelect(s, b[0], b[1]);
        EXPECT_EQ(s.PLE_FormIndex[0], 1) << b[0] << " " << b[1];
        EXPECT_EQ(s.PLE_FormIndex[1], 3) << b[0] << " " << b[1];
        EXPECT_EQ(s.CurFormIndex, 3) << b[0] << " " << b[1];
    }
}

// The changed flags of object 1 or 2 in field order (see kPleFieldCount).
std::array<bool*, kPleFieldCount> FieldFlags(GeometryPageState& s, int object) {
    const bool first = object == 1;
    TVektorInput& a = first ? s.Pa1 : s.Pa2;
    TVektorInput& b = first ? s.Pb1 : s.Pb2;
    TVektorInput& c = first ? s.Pc1 : s.Pc2;
    // Pointers into s, valid only as long as s lives. The position is the field number: 0 to 8 run
    // through x, y and z of a, b and c, 9 to 12 are the coefficients and 13 is the radius, so
    // field 4 is y of b. The list has to grow with kPleFieldCount, because missing entries would
    // be null and the tests dereference every one.
    return {&a.changedX,
            &a.changedY,
            &a.changedZ,
            &b.changedX,
            &b.changedY,
            &b.changedZ,
            &c.changedX,
            &c.changedY,
            &c.changedZ,
            &(first ? s.Pka1 : s.Pka2).changed,
            &(first ? s.Pkb1 : s.Pkb2).changed,
            &(first ? s.Pkc1 : s.Pkc2).changed,
            &(first ? s.Pkd1 : s.Pkd2).changed,
            &(first ? s.PKugR1 : s.PKugR2).changed};
}

TEST_F(PlePage, FieldChangedFlagsExactlyThatField) {
    for (int object = 1; object <= 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field) {
            GeometryPageState s;
            PleFieldChanged(s, object, field);
            // Both objects are examined after each call, so a flag set on the wrong object fails
            // too.
            for (int o = 1; o <= 2; ++o) {
                const std::array<bool*, kPleFieldCount> flags = FieldFlags(s, o);
                for (int f = 0; f < kPleFieldCount; ++f)
                    EXPECT_EQ(*flags[f], o == object && f == field)
                        << "changed " << object << "/" << field << ", flag " << o << "/" << f;
            }
        }
}

TEST_F(PlePage, FieldChangedIgnoresUnknownFields) {
    const int bad[][2] = {{0, 0}, {3, 0}, {1, -1}, {1, kPleFieldCount}, {2, 99}};
    for (const auto& b : bad) {
        GeometryPageState s;
        PleFieldChanged(s, b[0], b[1]);
        for (int o = 1; o <= 2; ++o)
            for (bool* flag : FieldFlags(s, o))
                EXPECT_FALSE(*flag) << b[0] << " " << b[1];
    }
}

// Index 0 shows the radius, 1 the volume and 2 the surface. When the chosen quantity overflows,
// the radius is shown and index 0 is written back to the state, so the stored choice matches the
// text.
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
    // 1e4000 fits an 80-bit long double, whose limit is near 1.2e4932, but the square 1e8000 and
    // the cube 1e12000 do not.
    const Extended huge = 1e4000L; // its volume and surface overflow
    const Case cases[] = {
        {"radius", 1, 2, 0, 0, NumText(2, 15)},
        {"volume", 1, 2, 1, 1, NumText(SphereVolume(2), 15)},
        {"surface of sphere 2", 2, 2, 2, 2, NumText(SphereSurface(2), 15)},
        {"huge radius as radius", 2, huge, 0, 0, NumText(huge, 15)},
        {"overflowing volume falls back to the radius", 1, huge, 1, 0, NumText(huge, 15)},
        {"overflowing surface falls back to the radius", 2, huge, 2, 0, NumText(huge, 15)},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        (c.object == 1 ? s.PKugR1 : s.PKugR2).value = c.radius;
        (c.object == 1 ? s.PLE_Kug1Index : s.PLE_Kug2Index) = c.index;
        (c.object == 1 ? s.PLE_Kug2Index : s.PLE_Kug1Index) = 2; // the other sphere's
        const SphereQuantityShown shown = SphereShownQuantity(s, c.object, 15);
        EXPECT_EQ(shown.index, c.shownIndex) << c.what;
        EXPECT_EQ(shown.text, c.text) << c.what;
        EXPECT_EQ(c.object == 1 ? s.PLE_Kug1Index : s.PLE_Kug2Index, c.shownIndex) << c.what;
        EXPECT_EQ(c.object == 1 ? s.PLE_Kug2Index : s.PLE_Kug1Index, 2) << c.what;
    }
}

// Texts of edits that hold their slots' values: 0 everywhere.
PleEditTexts ZeroTexts() {
    PleEditTexts t;
    for (auto* v : {&t.a1, &t.b1, &t.c1, &t.a2, &t.b2, &t.c2})
        v->fill("0");
    for (auto* k : {&t.ka1, &t.kb1, &t.kc1, &t.kd1, &t.ka2, &t.kb2, &t.kc2, &t.kd2, &t.r1, &t.r2})
        *k = "0";
    return t;
}

TEST_F(PlePage, FormRadioClickReadsInTheOldFormThenSwitches) {
    // A line in parameter form and a point; the point form is chosen.
    GeometryPageState s;
    s.PLE_L1ImageIndex = 1;
    s.PLE_L2ImageIndex = 0;
    PleEditTexts t = ZeroTexts();
    t.b1 = {"2", "0", "0"}; // typed as the direction b
    // The flag marks the typed field as not yet read; reading it stores the value and clears the
    // flag.
    s.Pb1.changedX = true;
    const std::array<PleSelectorChange, 2> changes =
        PleFormRadioClick(s, t, 0, 1, "Gerade", "Punkt", true);
    EXPECT_EQ(s.Pb1.value.x, 2); // read as a direction, before the switch
    EXPECT_FALSE(s.Pb1.changedX);
    EXPECT_EQ(s.CurFormIndex, 1);
    EXPECT_EQ(s.PLE_FormIndex[0], 1);
    EXPECT_EQ(s.PLE_FormIndex[1], 1);
    EXPECT_EQ(s.PLE_L1ImageIndex, 2);
    EXPECT_EQ(s.PLE_L2ImageIndex, 0);
    for (int i = 0; i < 2; ++i) {
        // Even the point, whose code stays 0, reports the form item, because the item follows the
        // form of the page and not the object.
        EXPECT_EQ(changes[i].formItem, 1) << i;
        ASSERT_TRUE(changes[i].layout) << i;
        EXPECT_TRUE(changes[i].layout->papuVisible) << i;
    }
    EXPECT_EQ(changes[0].picture, 2);
    EXPECT_EQ(changes[1].picture, 0);
}

TEST_F(PlePage, FormRadioClickPlaneForms) {
    struct Case {
        int item;
        int code2After;
        std::optional<int> formItem;
    };
    const Case cases[] = {{0, 3, 0}, {1, 4, 1}, {2, 5, std::nullopt}, {3, 6, std::nullopt}};
    for (const Case& c : cases) {
        GeometryPageState s;
        s.PLE_FormIndex[0] = 1;
        s.PLE_L1ImageIndex = 2;
        s.PLE_L2ImageIndex = 3;
        const std::array<PleSelectorChange, 2> changes =
            PleFormRadioClick(s, ZeroTexts(), 1, c.item, "Gerade", "Ebene", true);
        EXPECT_EQ(s.CurFormIndex, c.item) << c.item;
        EXPECT_EQ(s.PLE_FormIndex[1], c.item) << c.item;
        // Normal and coordinate form leave the line form alone.
        EXPECT_EQ(s.PLE_FormIndex[0], c.item < 2 ? c.item : 1) << c.item;
        EXPECT_EQ(s.PLE_L2ImageIndex, c.code2After) << c.item;
        EXPECT_EQ(changes[1].picture, c.code2After) << c.item;
        EXPECT_EQ(changes[1].formItem, c.formItem) << c.item;
    }
}

// Edits are read before any form changes, so an exception leaves forms and codes as they were.
// Fields already read are not rolled back: x of a2 keeps its new value 1, while y stops the
// reading at "(".
TEST_F(PlePage, FormRadioClickWithAnUnreadableEditChangesNoForm) {
    GeometryPageState s;
    s.PLE_FormIndex[0] = 0;
    s.PLE_L1ImageIndex = 1;
    s.PLE_L2ImageIndex = 1;
    PleEditTexts t = ZeroTexts();
    t.a2 = {"1", "(", "0"};
    s.Pa2.changedX = s.Pa2.changedY = true;
    EXPECT_THROW(PleFormRadioClick(s, t, 0, 1, "Gerade", "Gerade", true), QuadrelError);
    EXPECT_EQ(s.CurFormIndex, 0);
    EXPECT_EQ(s.PLE_FormIndex[0], 0);
    EXPECT_EQ(s.PLE_L1ImageIndex, 1);
    EXPECT_EQ(s.PLE_L2ImageIndex, 1);
    EXPECT_EQ(s.Pa2.value.x, 1); // read before the failing field
    EXPECT_TRUE(s.Pa2.changedY); // the failing field keeps its flag
}

// With false as the last argument the edits are not parsed, otherwise the "(" would throw. The
// flag is cleared all the same, the value stays 0 and the switch from code 1 to 2 still takes
// place.
TEST_F(PlePage, FormRadioClickBeforeStartUpReadsNothing) {
    GeometryPageState s;
    s.PLE_L1ImageIndex = 1;
    PleEditTexts t = ZeroTexts();
    t.a1 = {"(", "(", "("};
    s.Pa1.changedX = true;
    PleFormRadioClick(s, t, 0, 1, "Gerade", "Punkt", false);
    EXPECT_FALSE(s.Pa1.changedX);
    EXPECT_EQ(s.Pa1.value.x, 0);
    EXPECT_EQ(s.PLE_L1ImageIndex, 2);
}

} // namespace
