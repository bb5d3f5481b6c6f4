// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryview.h"

#include <cfenv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/viewtext.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;
using PleView = GeometryPageTest;

// The values and flags of one object, to see that the scene leaves them alone.
struct Snapshot {
    explicit Snapshot(const PleObjectState& o) {
        // One object gives 14 numbers: nine from the vectors, four coefficients and the radius.
        // The flags are gathered in the same order.
        for (const TVektorInput* v : {&o.a, &o.b, &o.c}) {
            numbers.insert(numbers.end(), {v->value.x, v->value.y, v->value.z});
            flags.insert(flags.end(), {v->changedX, v->changedY, v->changedZ});
        }
        for (const TValueInput& k : o.k) {
            numbers.push_back(k.value);
            flags.push_back(k.changed);
        }
        numbers.push_back(o.r.value);
        flags.push_back(o.r.changed);
    }
    bool operator==(const Snapshot& other) const {
        // Numbers are compared with ==, so 0 and -0 count as equal, while a NaN would make a
        // snapshot differ even from itself.
        return numbers == other.numbers && flags == other.flags;
    }
    std::vector<Extended> numbers;
    std::vector<bool> flags;
};

// Object i at type code `code` with point a (and b, c); nothing flagged.
void Put(GeometryPageState& s, int i, int code, TVektor a, TVektor b = {}, TVektor c = {}) {
    // Coefficients, radius and flags keep what they had. A b or c that is left out overwrites the
    // stored vector with its default.
    PleObjectState& o = s.objects[i];
    o.typeCode = code;
    o.a.value = a;
    o.b.value = b;
    o.c.value = c;
}

// Edit `field` (kPleFieldCount numbering) of object i holds `text` and is flagged.
void Edit(GeometryPageState& s, PleEditTexts& t, int i, int field, const std::string& text) {
    // The state records the change, but the text lives in the separate edit texts, so both must be
    // updated for the edit to be pending and readable.
    PleFieldChanged(s, i, field, text);
    PleObjectTexts& o = t[i];
    // Fields below the coefficients run through a, b, c by axis: field 4 is group 4 / 3 = 1 and
    // axis 4 % 3 = 1, the y of b.
    if (field < kPleCoefficientField)
        VectorGroup(o, field / 3)[field % 3] = text;
    else if (field < kPleRadiusField)
        o.k[field - kPleCoefficientField] = text;
    else
        o.r = text;
}

struct ViewCase {
    const char* name;
    // Changes a fresh state and fresh texts, which start with two points at the origin and nothing
    // flagged.
    std::function<void(GeometryPageState&, PleEditTexts&)> setup;
    std::optional<Lines> want; // nullopt: no scene, the last picture stays
    // The defaults of this and the next field let most cases leave them out: language 0, start-up
    // done.
    int lang = 0;
    bool startupDone = true;
};

// The scene follows the stored values and the pending edits, reads the edits
// in the objects' input forms, takes degenerate objects as their lower kind,
// and keeps the page's values and flags as they were.
TEST_F(PleView, SceneOfThePageState) {
    const ViewCase cases[] = {
        {"stored values; an edit that is not flagged is not read",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 0, {1, 2, 3});
             Put(s, 1, 1, {0, 0, 0}, {1, 0, 0});
             // These texts differ from the stored (1, 2, 3) and are not flagged. The scene must
             // show the stored point, with (1, 0, 0) as its foot point on the x axis.
             t[0].a = {"7", "7", "7"};
             s.options.PLE_mirror = false;
         },
         Lines{"P1 point (1 ;2 ;3)", "G2 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "foot point (1 ;0 ;0)",
               "perpendicular (1 ;2 ;3) - (1 ;0 ;0)"}},
        {"a flagged formula is read; mirror images as the report shows them",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 0, {1, 2, 3});
             Put(s, 1, 0, {0, 0, 0});
             // "2*2" gives x = 4. P1 mirrored in (4, 0, 0) is (2*4 - 1, -2, -3) = (7, -2, -3), and
             // P2 mirrored in (1, 2, 3) is (2 - 4, 4, 6) = (-2, 4, 6).
             Edit(s, t, 1, 0, "2*2");
         },
         Lines{"P1 point (1 ;2 ;3)", "P2 point (4 ;0 ;0)", "P1´ mirror image (7 ;-2 ;-3)",
               "P2´ mirror image (-2 ;4 ;6)"}},
        {"a line in point form: the second point is read as the direction's end",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 2, {0, 0, 0}, {1, 0, 0});
             Put(s, 1, 0, {0, 5, 0});
             t[0].a = {"0", "0", "0"};
             // Field 4 is the y of the second point, so that point is (1, 3, 0) and, with a at the
             // origin, the direction is the same. The foot point of (0, 5, 0) lies at t = 15 / 10
             // = 1.5, that is (1.5, 4.5, 0).
             Edit(s, t, 0, 4, "3");
             t[0].b[0] = "1";
             t[0].b[2] = "0";
             s.options.PLE_mirror = false;
         },
         Lines{"G1 line x= (0 ;0 ;0) + t * (1 ;3 ;0)", "P2 point (0 ;5 ;0)",
               "foot point (1.5 ;4.5 ;0)", "perpendicular (0 ;5 ;0) - (1.5 ;4.5 ;0)"}},
        {"a plane with b = 0 is the line (a, c), and the point lies on it",
         [](GeometryPageState& s, PleEditTexts&) {
             Put(s, 0, 3, {0, 0, 1}, {0, 0, 0}, {0, 1, 0});
             Put(s, 1, 0, {0, 0, 1});
             s.options.PLE_mirror = false;
         },
         Lines{"G1 line x= (0 ;0 ;1) + t * (0 ;1 ;0)", "P2 point (0 ;0 ;1)"}},
        {"a sphere given by its volume; the plane in coordinate form",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 6, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
             // The coefficients become 0, 0, 1, 0, which is the plane z = 0.
             for (int k = 0; k < 4; ++k)
                 Edit(s, t, 0, kPleCoefficientField + k, k == 2 ? "1" : "0");
             Put(s, 1, kPleSphereCode, {0, 0, 0});
             // The sphere's selector text says that the edit holds a volume: 4*pi/3 = 4/3 * pi *
             // r^3 gives r = 1.
             t[1].kug = LangText(Txt::Volume2);
             Edit(s, t, 1, kPleRadiusField, "4*pi/3");
             s.options.PLE_mirror = false;
         },
         Lines{"E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
               "K2 sphere m = (0 ;0 ;0); r = 1",
               "intersection circle m = (0 ;0 ;0); r = 1; n = (0 ;0 ;1)"}},
        {"the view decides as the report: 3x + 4y = 25 touches the sphere at (3, 4, 0)",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 6, {});
             // The plane is 25 / sqrt(9 + 16) = 5 from the origin, exactly the radius. A rounding
             // error in this comparison would turn the touching point into a circle or into no
             // contact.
             const char* const k[4] = {"3", "4", "0", "25"};
             for (int i = 0; i < 4; ++i)
                 Edit(s, t, 0, kPleCoefficientField + i, k[i]);
             Put(s, 1, kPleSphereCode, {0, 0, 0});
             Edit(s, t, 1, kPleRadiusField, "5");
         },
         Lines{
             "E1 plane x= (8.33333333333333 ;0 ;0) + t * (-1.33333333333333 ;1 ;0) + s * (0 ;0 ;1)",
             "K2 sphere m = (0 ;0 ;0); r = 5", "touching point (3 ;4 ;0)"}},
        {"and the parallel planes 0.1x + 0.2y + 0.3z = 0.6 and 0.3x + 0.6y + 0.9z = 1 meet nowhere",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 6, {});
             Put(s, 1, 6, {});
             // Three times the first plane is 0.3x + 0.6y + 0.9z = 1.8, not 1, so the planes are
             // parallel and apart. These decimals have no exact binary value, so the rounded
             // normals need not be exact multiples of each other.
             const char* const k[2][4] = {{"0.1", "0.2", "0.3", "0.6"}, {"0.3", "0.6", "0.9", "1"}};
             for (int o = 0; o < 2; ++o)
                 for (int i = 0; i < 4; ++i)
                     Edit(s, t, o, kPleCoefficientField + i, k[o][i]);
             s.options.PLE_mirror = false;
         },
         Lines{"E1 plane x= (6 ;0 ;0) + t * (-2 ;1 ;0) + s * (-3 ;0 ;1)",
               "E2 plane x= (3.33333333333333 ;0 ;0) + t * (-2 ;1 ;0) + s * (-3 ;0 ;1)"}},
        {"the sphere letter of the language",
         [](GeometryPageState& s, PleEditTexts&) {
             Put(s, 0, 0, {0, 0, 0});
             Put(s, 1, kPleSphereCode, {0, 0, 0});
             // Stored without a pending edit, so the radius is taken from the slot and no text is
             // needed.
             s.objects[1].r.value = 2;
             s.options.PLE_mirror = false;
         },
         Lines{"P1 point (0 ;0 ;0)", "S2 sphere m = (0 ;0 ;0); r = 2"}, 1},
        {"an edit that cannot be read: no scene",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 0, {1, 2, 3});
             Edit(s, t, 0, 1, "2*");
         },
         std::nullopt},
        {"an edit whose reading overflows: no scene",
         [](GeometryPageState& s, PleEditTexts& t) {
             // Both x values fit an extended number, but their difference -2e4932 does not, as the
             // largest value is about 1.19e4932.
             Put(s, 0, 2, {1e4932L, 0, 0});
             t[0].a = {"1e4932", "0", "0"};
             Edit(s, t, 0, 3, "-1e4932"); // B - A overflows
         },
         std::nullopt},
        {"before the start-up no edit is read",
         [](GeometryPageState& s, PleEditTexts& t) {
             Put(s, 0, 0, {1, 2, 3});
             // The same unreadable text as in the case without a scene. With the start-up not done
             // it must be passed over and the stored value shown.
             Edit(s, t, 0, 1, "2*");
             s.options.PLE_mirror = false;
         },
         Lines{"P1 point (1 ;2 ;3)", "P2 point (0 ;0 ;0)"}, 0, false},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetTextLanguage(1000 * c.lang);
        GeometryPageState s;
        PleEditTexts t;
        c.setup(s, t);
        // A mark in the report, to show that building a scene does not write to it.
        s.report.lines = {"an earlier report"};
        // Taken after the setup, so that the flags of pending edits are part of what must be
        // preserved.
        const Snapshot before[2] = {Snapshot(s.objects[0]), Snapshot(s.objects[1])};
        // One flag is raised beforehand. Afterwards exactly this flag must be set: the scene may
        // neither leave flags of its own nor clear those of its caller.
        std::feraiseexcept(FE_INEXACT);
        const std::optional<ViewScene> scene = PleViewScene(s, t, c.startupDone);
        EXPECT_EQ(scene.has_value(), c.want.has_value());
        // The scene is dereferenced only when it exists. A mismatch has already been reported by
        // the line above, and the remaining checks still run.
        if (scene && c.want) {
            // The numbers are written with 15 significant digits, as in 8.33333333333333.
            EXPECT_EQ(ViewSceneText(*scene, 15), *c.want);
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(Snapshot(s.objects[i]) == before[i]) << "object " << i + 1;
        EXPECT_EQ(s.report.lines, Lines{"an earlier report"});
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
        // Cleared so that the next case starts without this flag.
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

// Without a result kind the legend names the shape after the label. With one it names the result
// instead, so a mirrored line reads "Mirror image" and not "Line".
TEST_F(PleView, LegendTexts) {
    struct Case {
        ViewLegendEntry entry;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {{ViewRole::Object1, ViewShape::Point, ViewResult::None, "P1"}, "P1 Punkt", "P1 Point"},
        {{ViewRole::Object2, ViewShape::Line, ViewResult::None, "G2"}, "G2 Gerade", "G2 Line"},
        {{ViewRole::Object1, ViewShape::Plane, ViewResult::None, "E1"}, "E1 Ebene", "E1 Plane"},
        {{ViewRole::Object2, ViewShape::Sphere, ViewResult::None, "S2"}, "S2 Kugel", "S2 Sphere"},
        {{ViewRole::Result, ViewShape::Circle, ViewResult::IntersectionCircle, ""},
         "Schnittkreis",
         "Circle of intersection"},
        {{ViewRole::Result, ViewShape::Segment, ViewResult::CommonPerpendicular, ""},
         "Gemeinsames Lot",
         "Common perpendicular"},
        {{ViewRole::Mirror1, ViewShape::Line, ViewResult::MirrorImage, "G1´"},
         "G1´ Spiegelbild",
         "G1´ Mirror image"},
    };
    for (const Case& c : cases) {
        // The same entry is asked for in both languages, so the text must be looked up at each
        // call.
        SetTextLanguage(0);
        EXPECT_EQ(ViewLegendText(c.entry), c.german);
        SetTextLanguage(1000);
        EXPECT_EQ(ViewLegendText(c.entry), c.english);
    }
}

} // namespace
