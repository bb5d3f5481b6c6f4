#include "geometry/plepage.h"

#include <gtest/gtest.h>

#include "shell/alltext.h"

namespace {

class PlePage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AllTextInit(); }
    void SetUp() override { LangOffset = 0; }
    void TearDown() override { LangOffset = 0; }
};

TEST_F(PlePage, ObjectNameEntryOfEveryCode) {
    const int expected[] = {381, 382, 382, 383, 383, 383, 383, 384};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(PleObjectNameEntry(code), expected[code]) << "code " << code;
    EXPECT_EQ(PleObjectNameEntry(-1), 0);
    EXPECT_EQ(PleObjectNameEntry(8), 0);
}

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
    std::optional<int> formItem;
    bool layout;
};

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
        EXPECT_EQ(r.picture, c.object == 2 ? c.code2After : c.code1After) << c.what;
    }
}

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
    PleTypeSelectorChange(s, 1, "Gerade", "Ebene");
    PleTypeSelectorChange(s, 2, "Gerade", "Ebene");
    EXPECT_EQ(s.PLE_FormIndex[0], 1);
    EXPECT_EQ(s.PLE_L1ImageIndex, 2);
    EXPECT_EQ(s.PLE_L2ImageIndex, 4);
}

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

} // namespace
