// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryforms.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

// Drives the state changes behind the geometry page's type selectors and form buttons, and the
// layout that follows from them. A selector text is first turned into a kind of object. That kind
// and the form chosen for it give a type code: 1 plus the line form for lines, 3 plus the plane
// form for planes, 0 for a point and 7 for a sphere. The tests set up a page state, make one
// change, and compare the shared form indices, both type codes, the changed flags and the returned
// layout. The failing cases expect the state to be just as it was before the call.
TEST_F(PlePage, ObjectNameEntryOfEveryCode) {
    const Txt expected[] = {Txt::PointName, Txt::LineName,  Txt::LineName,  Txt::PlaneName,
                            Txt::PlaneName, Txt::PlaneName, Txt::PlaneName, Txt::SphereName};
    // Codes 1 and 2 are the two line forms and 3 to 6 the four plane forms, so several codes share
    // one name entry.
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(PleObjectNameEntry(code), expected[code]) << "code " << code;
    // One step below and one above the valid codes 0 to 7 give no entry at all.
    EXPECT_EQ(PleObjectNameEntry(-1), std::nullopt);
    EXPECT_EQ(PleObjectNameEntry(8), std::nullopt);
}

// A name is looked up in the language set at that moment. The same word can therefore be a type in
// one language and unknown in another: "Line" gives nothing in language 0 but a line in language
// 1. Case matters too, as "punkt" is not found.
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
        // The language is global text state, so it is set anew before each lookup. The setter
        // takes the language number in thousands, so language 3 is passed as 3000.
        SetTextLanguage(c.lang * 1000);
        EXPECT_EQ(PleObjectOfName(c.text), c.type) << c.lang << " " << c.text;
    }
}

// One change of a type selector, from a given state.
struct SelectorCase {
    const char* what;
    int formLine, formPlane; // PLE_FormIndex[0], [1] before
    int code1, code2;        // type codes before
    int object;              // the selector that changed (0 or 1)
    const char* text1;
    const char* text2;
    // expected
    int curForm, formLineAfter, formPlaneAfter;
    int code1After, code2After;
    // Set when the current form is 0 or 1, the forms that lines and planes share. The plane forms
    // 2 and 3 have no such item and give nullopt.
    std::optional<int> formItem;
    // Whether a layout is returned. That needs both texts to name a type, including the text of
    // the object that did not change.
    bool layout;
};

// The codes follow from the forms. In the first case plane form 3 gives code 3 + 3 = 6 and line
// form 1 stays. In the third the line takes form 1, giving 1 + 1 = 2, and the plane form is pulled
// along from 0 to 1. With two points both form indices fall back to 0. Only the object whose
// selector changed gets a new code: in the fourth case the line keeps code 1 although the line
// form has become 1.
const SelectorCase kSelectorCases[] = {
    {"plane in coordinate form keeps the line form", 1, 3, 0, 2, 1, "Punkt", "Ebene", 3, 1, 3, 0, 6,
     std::nullopt, true},
    {"plane in normal form", 0, 2, 0, 0, 1, "Punkt", "Ebene", 2, 0, 2, 0, 5, std::nullopt, true},
    {"point form shared with planes", 1, 0, 0, 0, 1, "Punkt", "Gerade", 1, 1, 1, 0, 2, 1, true},
    {"line and plane take the plane form", 0, 1, 1, 0, 1, "Gerade", "Ebene", 1, 1, 1, 1, 4, 1,
     true},
    {"the other object keeps its code", 1, 3, 0, 2, 0, "Ebene", "Gerade", 3, 1, 3, 6, 2,
     std::nullopt, true},
    {"points only reset the forms", 1, 3, 0, 7, 1, "Punkt", "Punkt", 0, 0, 0, 0, 0, 0, true},
    {"sphere", 0, 0, 0, 0, 0, "Kugel", "Punkt", 0, 0, 0, 7, 0, 0, true},
    {"unknown text keeps code and layout", 0, 0, 3, 1, 0, "Kreis", "Gerade", 0, 0, 0, 3, 1, 0,
     false},
    {"other text unknown: code but no layout", 0, 0, 0, 0, 0, "Gerade", "xyz", 0, 0, 0, 1, 0, 0,
     false},
};

TEST_F(PlePage, TypeSelectorChange) {
    for (const SelectorCase& c : kSelectorCases) {
        // A fresh state for each case, since the call changes form indices and codes in place and
        // one case would otherwise start from the results of another.
        GeometryPageState s;
        s.PLE_FormIndex[0] = c.formLine;
        s.PLE_FormIndex[1] = c.formPlane;
        s.objects[0].typeCode = c.code1;
        s.objects[1].typeCode = c.code2;
        // Both texts are needed although one selector changed: the shared form and the layout
        // depend on the pair of objects.
        const PleSelectorChange r = PleTypeSelectorChange(s, c.object, c.text1, c.text2, 5);
        EXPECT_EQ(s.CurFormIndex, c.curForm) << c.what;
        EXPECT_EQ(s.PLE_FormIndex[0], c.formLineAfter) << c.what;
        EXPECT_EQ(s.PLE_FormIndex[1], c.formPlaneAfter) << c.what;
        EXPECT_EQ(s.objects[0].typeCode, c.code1After) << c.what;
        EXPECT_EQ(s.objects[1].typeCode, c.code2After) << c.what;
        EXPECT_EQ(r.formItem, c.formItem) << c.what;
        EXPECT_EQ(r.layout.has_value(), c.layout) << c.what;
        // The picture is the code of the changed object after the change. For an unknown text this
        // is the code it already had.
        EXPECT_EQ(r.picture, c.object == 1 ? c.code2After : c.code1After) << c.what;
    }
}

// The changed flags of one object's fields as '0' and '1': a, b, c by axis,
// the coefficients, the radius.
std::string Flags(const PleObjectState& o) {
    std::string f;
    // Each vector gives three digits in the order x, y, z. "000111000 0000 0" therefore means that
    // the three edits of b are flagged and nothing else.
    for (const TVektorInput* v : {&o.a, &o.b, &o.c})
        for (const bool flag : {v->changedX, v->changedY, v->changedZ})
            f += flag ? '1' : '0';
    f += ' ';
    for (const TValueInput& k : o.k)
        f += k.changed ? '1' : '0';
    // The inner parentheses are needed: without them the whole sum would become the condition of
    // the conditional operator.
    return f + ' ' + (o.r.changed ? '1' : '0');
}

// The edits that a type change shows anew are read at the next calculation:
// they show the text they last held, while their slots may hold something
// else (the point of a coordinate form, a direction where a point is shown).
TEST_F(PlePage, TypeChangeFlagsTheEditsItShows) {
    // A flag is expected just for edits that were not visible under the old type. From a point to
    // a line, a was already shown, so b alone is flagged. From a line to a plane in parameter form
    // it is c. From a coordinate plane to a line both a and b appear, which gives six flags. From
    // a sphere to a point nothing new appears, since the centre uses a as well.
    struct Case {
        const char* what;
        int formLine, formPlane, before;
        const char* text1;
        int after;
        const char* flags;
    } cases[] = {
        {"coordinate plane to line", 0, 3, 6, "Gerade", 1, "111111000 0000 0"},
        {"point to line in point form", 1, 1, 0, "Gerade", 2, "000111000 0000 0"},
        {"line to plane", 0, 0, 1, "Ebene", 3, "000000111 0000 0"},
        {"line to coordinate plane", 0, 3, 1, "Ebene", 6, "000000000 1111 0"},
        {"point to sphere", 0, 0, 0, "Kugel", 7, "000000000 0000 1"},
        {"sphere to point", 0, 0, 7, "Punkt", 0, "000000000 0000 0"},
        {"no change", 0, 0, 1, "Gerade", 1, "000000000 0000 0"},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        s.PLE_FormIndex[0] = c.formLine;
        s.PLE_FormIndex[1] = c.formPlane;
        s.objects[0].typeCode = c.before;
        // The first object's selector changes while the second stays a point.
        PleTypeSelectorChange(s, 0, c.text1, "Punkt", 5);
        EXPECT_EQ(s.objects[0].typeCode, c.after) << c.what;
        EXPECT_EQ(Flags(s.objects[0]), c.flags) << c.what;
        // The other object's edits must not be flagged, or a change in one column would make the
        // page read edits in the other.
        EXPECT_EQ(Flags(s.objects[1]), "000000000 0000 0") << c.what;
    }
}

// The normal form is shown only: when a type change shows it, it shows the
// plane that the calculation takes, the one of the slots a, b, c.
TEST_F(PlePage, NormalFormShowsThePlaneTheCalculationTakes) {
    GeometryPageState s;
    // Plane form 2 makes the code 3 + 2 = 5, the normal form.
    s.PLE_FormIndex[1] = 2;
    s.objects[1].typeCode = 5;
    PleObjectState& o = s.objects[0];
    // The expected plane by hand: b x c = (2, 0, 0) x (0, 1, 0) = (0, 0, 2), and its product with
    // a is 2 * 2 = 4, so the plane is 2z = 4.
    o.a.value = {0, 0, 2};
    o.b.value = {2, 0, 0};
    o.c.value = {0, 1, 0};
    o.k[0].value = 7; // left from an older plane
    const PleSelectorChange r = PleTypeSelectorChange(s, 0, "Ebene", "Ebene", 5);
    EXPECT_EQ(o.typeCode, 5);
    // The texts show the plane scaled to a normal of length 1: (0, 0, 2) / 2 and 4 / 2, that is z
    // = 2. The slots checked below keep the unscaled numbers.
    const std::optional<std::string> want[4] = {"0", "0", "1", "2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.writes.k[i], want[i]) << i;
    // The 7 from the older plane must be replaced, not merely hidden behind the new texts.
    EXPECT_EQ(o.k[0].value, 0);
    EXPECT_EQ(o.k[2].value, 2); // its coordinate form: 2z = 4
    EXPECT_EQ(o.k[3].value, 4);

    // A normal that overflows: the type stays as it was.
    GeometryPageState t;
    t.PLE_FormIndex[1] = 2;
    t.objects[1].typeCode = 5;
    // Each factor fits an extended number, but the product 1e3000 * 1e3000 = 1e6000 in b x c is
    // beyond its largest value, about 1.19e4932.
    t.objects[0].b.value = {1e3000L, 0, 0};
    t.objects[0].c.value = {0, 1e3000L, 0};
    EXPECT_THROW(PleTypeSelectorChange(t, 0, "Ebene", "Ebene", 5), QuadrelError);
    // The exception must come before any part of the change is kept: the object is still a point
    // and no edit is flagged.
    EXPECT_EQ(t.objects[0].typeCode, 0);
    EXPECT_EQ(Flags(t.objects[0]), "000000000 0000 0");
    // Floating point exception flags are sticky, so those raised by the overflow are cleared
    // before other tests run in this process.
    ClearFloatFlags();
}

// The layout is built from the two texts and not from the stored codes. The second object still
// has code 0, yet it is laid out as a plane because its text is "Ebene".
TEST_F(PlePage, LayoutFollowsTheNamedTypes) {
    GeometryPageState s;
    s.PLE_FormIndex[1] = 2;
    const PleSelectorChange r = PleTypeSelectorChange(s, 0, "Kugel", "Ebene", 5);
    // This must be an ASSERT, as the lines below dereference the optional.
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
    s.objects[0].typeCode = 1;
    s.objects[1].typeCode = 3;
    PleFormSelect(s, 1, 1);
    EXPECT_EQ(s.CurFormIndex, 1);
    // Each selector change sets the code of one object, so both are run: the line gets 1 + 1 = 2
    // and the plane 3 + 1 = 4.
    PleTypeSelectorChange(s, 0, "Gerade", "Ebene", 5);
    PleTypeSelectorChange(s, 1, "Gerade", "Ebene", 5);
    EXPECT_EQ(s.PLE_FormIndex[0], 1);
    EXPECT_EQ(s.objects[0].typeCode, 2);
    EXPECT_EQ(s.objects[1].typeCode, 4);
}

TEST_F(PlePage, FormSelectIgnoresItemsOutOfRange) {
    // Group 0, the line forms, has items 0 and 1, and group 1, the plane forms, has items 0 to 3.
    // The pairs lie just outside these ranges, and the last names a group that does not exist.
    const int bad[][2] = {{0, -1}, {0, 2}, {1, 4}, {1, -1}, {2, 0}};
    for (const auto& b : bad) {
        GeometryPageState s;
        // Values other than 0, so that a call which wrongly reset the indices would be noticed.
        s.PLE_FormIndex[0] = 1;
        s.PLE_FormIndex[1] = 3;
        s.CurFormIndex = 3;
        PleFormSelect(s, b[0], b[1]);
        EXPECT_EQ(s.PLE_FormIndex[0], 1) << b[0] << " " << b[1];
        EXPECT_EQ(s.PLE_FormIndex[1], 3) << b[0] << " " << b[1];
        EXPECT_EQ(s.CurFormIndex, 3) << b[0] << " " << b[1];
    }
}

// Texts of edits that hold their slots' values: 0 everywhere.
PleEditTexts ZeroTexts() {
    PleEditTexts t;
    // By reference, so that the fill reaches the texts that are returned.
    for (PleObjectTexts& o : t) {
        for (auto* v : {&o.a, &o.b, &o.c})
            v->fill("0");
        o.k.fill("0");
        o.r = "0";
    }
    return t;
}

TEST_F(PlePage, FormRadioClickReadsInTheOldFormThenSwitches) {
    // A line in parameter form and a point; the point form is chosen.
    GeometryPageState s;
    s.objects[0].typeCode = 1;
    s.objects[1].typeCode = 0;
    PleEditTexts t = ZeroTexts();
    t[0].b = {"2", "0", "0"}; // typed as the direction b
    // The flag is what makes the edit count as pending. The text alone would not be read.
    s.objects[0].b.changedX = true;
    const std::array<PleSelectorChange, 2> changes =
        PleFormRadioClick(s, t, 0, 1, "Gerade", "Punkt", true, 5);
    EXPECT_EQ(s.objects[0].b.value.x, 2); // read as a direction, before the switch
    // Once read, the edit is no longer pending.
    EXPECT_FALSE(s.objects[0].b.changedX);
    EXPECT_EQ(s.CurFormIndex, 1);
    EXPECT_EQ(s.PLE_FormIndex[0], 1);
    // Form 1 exists for lines and planes alike, so a click among the line forms moves the plane
    // form as well.
    EXPECT_EQ(s.PLE_FormIndex[1], 1);
    EXPECT_EQ(s.objects[0].typeCode, 2);
    EXPECT_EQ(s.objects[1].typeCode, 0);
    for (int i = 0; i < 2; ++i) {
        // One change is returned for each object, also for the point, whose code stays 0.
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
    // The new code is 3 plus the clicked item. Items 2 and 3 belong to planes alone, so they give
    // no shared form item.
    const Case cases[] = {{0, 3, 0}, {1, 4, 1}, {2, 5, std::nullopt}, {3, 6, std::nullopt}};
    for (const Case& c : cases) {
        GeometryPageState s;
        // The line starts in form 1, so that item 0, which moves it to 0, can be told from items 2
        // and 3, which leave it at 1.
        s.PLE_FormIndex[0] = 1;
        s.objects[0].typeCode = 2;
        s.objects[1].typeCode = 3;
        const std::array<PleSelectorChange, 2> changes =
            PleFormRadioClick(s, ZeroTexts(), 1, c.item, "Gerade", "Ebene", true, 5);
        EXPECT_EQ(s.CurFormIndex, c.item) << c.item;
        EXPECT_EQ(s.PLE_FormIndex[1], c.item) << c.item;
        // Normal and coordinate form leave the line form alone.
        EXPECT_EQ(s.PLE_FormIndex[0], c.item < 2 ? c.item : 1) << c.item;
        EXPECT_EQ(s.objects[1].typeCode, c.code2After) << c.item;
        EXPECT_EQ(changes[1].picture, c.code2After) << c.item;
        EXPECT_EQ(changes[1].formItem, c.formItem) << c.item;
    }
}

TEST_F(PlePage, FormRadioClickWithAnUnreadableEditChangesNoForm) {
    GeometryPageState s;
    s.PLE_FormIndex[0] = 0;
    s.objects[0].typeCode = 1;
    s.objects[1].typeCode = 1;
    PleEditTexts t = ZeroTexts();
    // The x edit can be read and the y edit cannot, so the failure comes after one value has
    // already been taken in.
    t[1].a = {"1", "(", "0"};
    s.objects[1].a.changedX = s.objects[1].a.changedY = true;
    EXPECT_THROW(PleFormRadioClick(s, t, 0, 1, "Gerade", "Gerade", true, 5), QuadrelError);
    EXPECT_EQ(s.CurFormIndex, 0);
    EXPECT_EQ(s.PLE_FormIndex[0], 0);
    EXPECT_EQ(s.objects[0].typeCode, 1);
    EXPECT_EQ(s.objects[1].typeCode, 1);
    // The objects as they were: also the field read before the failing one.
    EXPECT_EQ(s.objects[1].a.value.x, 0);
    // The flags must survive the failure, as otherwise the typed texts would no longer be read at
    // the next calculation.
    EXPECT_TRUE(s.objects[1].a.changedX);
    EXPECT_TRUE(s.objects[1].a.changedY);
}

TEST_F(PlePage, FormRadioClickIntoAFormThatOverflowsChangesNothing) {
    // A line whose second point a + b overflows cannot be shown in point form.
    GeometryPageState s;
    s.objects[0].typeCode = 1;
    PleEditTexts t = ZeroTexts();
    // The text itself is readable. Only the sum 1e4932 + 1e4932 = 2e4932 exceeds the largest
    // extended number, about 1.19e4932, so the failure comes from the conversion and not from the
    // reading.
    t[0].b = {"1E4932", "0", "0"};
    s.objects[0].a.value = {1e4932L, 0, 0};
    s.objects[0].b.changedX = true;
    EXPECT_THROW(PleFormRadioClick(s, t, 0, 1, "Gerade", "Punkt", true, 5), QuadrelError);
    EXPECT_EQ(s.PLE_FormIndex[0], 0);
    EXPECT_EQ(s.objects[0].typeCode, 1);
    // The reading is undone together with the switch: b is 0 again and still flagged.
    EXPECT_EQ(s.objects[0].b.value.x, 0);
    EXPECT_TRUE(s.objects[0].b.changedX);
    ClearFloatFlags();
}

TEST_F(PlePage, FormRadioClickBeforeStartUpReadsNothing) {
    GeometryPageState s;
    s.objects[0].typeCode = 1;
    PleEditTexts t = ZeroTexts();
    // These texts would throw if they were read, so the call returning normally shows that they
    // were not.
    t[0].a = {"(", "(", "("};
    s.objects[0].a.changedX = true;
    PleFormRadioClick(s, t, 0, 1, "Gerade", "Punkt", false, 5);
    // The flag is dropped without the text being read, and the switch to code 2 still takes place.
    EXPECT_FALSE(s.objects[0].a.changedX);
    EXPECT_EQ(s.objects[0].a.value.x, 0);
    EXPECT_EQ(s.objects[0].typeCode, 2);
}

// ---- layout ----

TEST(PleLayoutTest, ObjectOfCode) {
    const PleObject expected[] = {PleObject::Point, PleObject::Line,  PleObject::Line,
                                  PleObject::Plane, PleObject::Plane, PleObject::Plane,
                                  PleObject::Plane, PleObject::Sphere};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(PleObjectOfCode(kind), expected[kind]) << kind;
    EXPECT_EQ(PleObjectOfCode(-1), PleObject::Point);
    EXPECT_EQ(PleObjectOfCode(8), PleObject::Point);
}

// aEdits aImage b c coefficients sphere, as one string of 0/1
std::string Groups(const PleObjectLayout& o) {
    std::string r;
    for (bool f : {o.aEdits, o.aImage, o.b, o.c, o.coefficients, o.sphere})
        r += f ? '1' : '0';
    return r;
}

// Forms 0 and 1 show a plane by a, b and c, forms 2 and 3 by its coefficients. Form 2 disables the
// coefficients even if neither object is a plane. In these cases ppnk is visible when at least one
// object is a plane, and papu when there is a line but no plane.
TEST(PleLayoutTest, Table) {
    using P = PleObject;
    struct Case {
        P t1, t2;
        int form;
        const char* groups1;
        const char* groups2;
        bool enabled, ppnk, papu;
    };
    const Case cases[] = {
        {P::Point, P::Point, 0, "110000", "110000", true, false, false},
        {P::Point, P::Line, 1, "110000", "111000", true, false, true},
        {P::Line, P::Sphere, 0, "111000", "100001", true, false, true},
        {P::Sphere, P::Sphere, 0, "100001", "100001", true, false, false},
        {P::Plane, P::Point, 0, "111100", "110000", true, true, false},
        {P::Line, P::Plane, 1, "111000", "111100", true, true, false},
        {P::Line, P::Plane, 2, "111000", "000010", false, true, false},
        {P::Plane, P::Plane, 3, "000010", "000010", true, true, false},
        {P::Sphere, P::Plane, 2, "100001", "000010", false, true, false},
        {P::Point, P::Sphere, 2, "110000", "100001", false, false, false},
    };
    for (const Case& c : cases) {
        // Each pair is also tried in the opposite order, because the shared parts must not depend
        // on which object is the plane or the line.
        for (bool swap : {false, true}) {
            const PleLayout l =
                swap ? SetPLELayout(c.t2, c.t1, c.form) : SetPLELayout(c.t1, c.t2, c.form);
            // After a swap the first type sits at index 1, so its expected groups are looked up
            // there.
            EXPECT_EQ(Groups(l.object[swap ? 1 : 0]), c.groups1);
            EXPECT_EQ(Groups(l.object[swap ? 0 : 1]), c.groups2);
            EXPECT_EQ(l.coefficientsEnabled, c.enabled);
            EXPECT_EQ(l.ppnkVisible, c.ppnk);
            EXPECT_EQ(l.papuVisible, c.papu);
        }
    }
}

} // namespace
