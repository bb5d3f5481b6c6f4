// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vektor.h"
#include "pages/plereport.h"
#include "support/geometrypagetest.h"
#include "text/alltext.h"

namespace {

// What the check makes of an object: a line takes its direction from b or c.
enum Made { kPoint, kLineAB, kLineAC, kPlane, kSphere };

// Works backwards from the body to the slot its direction came from. If b and c are equal, b wins,
// so the rows with b1 = c1 expect kLineAB. Kinds other than line, plane and sphere count as a
// point.
Made MadeOf(const PleBody& body, const PleObjectValues& o) {
    switch (body.kind) {
    case PleObject::Line:
        return VEqual(body.b, o.b) ? kLineAB : kLineAC;
    case PleObject::Plane:
        return kPlane;
    case PleObject::Sphere:
        return kSphere;
    default:
        return kPoint;
    }
}

// The check's body, as the report and the view take it, from the slots.
bool SlotsKept(const PleBody& body, const PleObjectValues& o) {
    // The base point, or centre, must survive whatever the object degenerates to.
    if (!VEqual(body.a, o.a)) return false;
    switch (body.kind) {
    case PleObject::Line:
        return VEqual(body.b, o.b) || VEqual(body.b, o.c);
    case PleObject::Plane:
        return VEqual(body.b, o.b) && VEqual(body.c, o.c);
    case PleObject::Sphere:
        // Compared with its sign, so a radius of -2 has to arrive as -2.
        return body.r == o.r;
    default:
        return true;
    }
}

// The message lines as the report appends them.
std::vector<std::string> Messages(const ObjectCheck& c, int object) {
    std::vector<std::string> lines;
    // A check yields at most one message. The object index is needed only here, for the number in
    // the text: 0 gives G1, 1 gives G2.
    if (c.degeneracy != Degeneracy::None) lines.push_back(DegeneracyLine(c.degeneracy, object));
    return lines;
}

// One input with its expected outcome. kind is the input code; b and c hold directions even for
// the point forms, where they are differences from a.
struct BodyCase {
    int kind;
    int object; // 0 or 1
    TVektor a, b, c;
    Extended k[4];
    Extended r;
    Made expected;
    const char* message; // "" for none
};

const BodyCase kBodyCases[] = {
    {0, 0, {1, 2, 3}, {}, {}, {}, 1, kPoint, ""},
    {1, 0, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kPoint, "G1 ist keine Gerade, weil b1=0 !"},
    {1, 1, {1, 2, 3}, {0, 0, 1}, {}, {}, 1, kLineAB, ""},
    // point form: b holds B - A
    {2, 0, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kPoint, "G1 ist keine Gerade, weil a1 = b1!"},
    {2, 1, {1, 2, 3}, {0, 1, 0}, {}, {}, 1, kLineAB, ""},
    {3, 0, {1, 1, 1}, {}, {}, {}, 1, kPoint, "E1 ist keine Ebene, weil b1 = c1 = 0 !"},
    {3, 0, {1, 1, 1}, {}, {0, 0, 2}, {}, 1, kLineAC, "E1 ist keine Ebene, weil b1 = 0 !"},
    {3, 1, {1, 1, 1}, {1, 0, 0}, {}, {}, 1, kLineAB, "E2 ist keine Ebene, weil c2 = 0 !"},
    {3, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}, {}, 1, kLineAB, "E1 ist keine Ebene, weil b1 = c1!"},
    // parallel directions span no plane either
    {3,
     0,
     {1, 1, 1},
     {2, 4, 6},
     {1, 2, 3},
     {},
     1,
     kLineAB,
     "E1 ist keine Ebene, weil b1 und c1 parallel sind!"},
    {3, 1, {1, 1, 1}, {0.1L, 0.2L, 0.3L}, {0.3L, 0.6L, 0.9L}, {}, 1, kPlane, ""}, // 3 x rounded
    {3, 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}, 1, kPlane, ""},
    // plane point form: b = B - A, c = C - A
    {4, 1, {1, 1, 1}, {}, {}, {}, 1, kPoint, "E2 ist keine Ebene, weil a2 = b2 = c2!"},
    {4, 0, {1, 1, 1}, {}, {0, 1, 0}, {}, 1, kLineAC, "E1 ist keine Ebene, weil a1 = b1!"},
    {4, 0, {1, 1, 1}, {0, 1, 0}, {0, 1, 0}, {}, 1, kLineAB, "E1 ist keine Ebene, weil b1 = c1!"},
    {4, 0, {1, 1, 1}, {0, 1, 0}, {}, {}, 1, kLineAB, "E1 ist keine Ebene, weil a1 = c1!"},
    {4, 1, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}, {}, 1, kPlane, ""},
    {4,
     1,
     {1, 1, 1},
     {1, 2, 3},
     {-2, -4, -6},
     {},
     1,
     kLineAB,
     "E2 ist keine Ebene, weil a2, b2 und c2 auf einer Geraden liegen!"},
    {5, 0, {}, {}, {}, {0, 0, 0, 4}, 1, kPoint, "E1 ist keine Ebene, weil a1 = b1 = c1 = 0 !"},
    // the normal form shows the plane a, b, c (k is its coordinate form)
    {5, 1, {0, 0, 4}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1, 4}, 1, kPlane, ""},
    {6, 1, {}, {}, {}, {0, 0, 0, 0}, 1, kPoint, "E2 ist keine Ebene, weil a2 = b2 = c2 = 0 !"},
    {6, 0, {}, {}, {}, {1, 0, 0, 0}, 1, kPlane, ""},
    {7, 1, {1, 2, 3}, {}, {}, {}, 0, kPoint, "K2 ist keine Kugel, weil r2 = 0 !"},
    {7, 0, {1, 2, 3}, {}, {}, {}, -0.0L, kPoint, "K1 ist keine Kugel, weil r1 = 0 !"},
    {7, 0, {1, 2, 3}, {}, {}, {}, -2, kSphere, ""},
    {7, 1, {1, 2, 3}, {}, {}, {}, 0.5L, kSphere, ""},
    {9, 0, {1, 2, 3}, {}, {}, {}, 1, kPoint, ""}, // unknown code
};

TEST_F(PleInput, CheckBodyTable) {
    for (const BodyCase& c : kBodyCases) {
        // Filled by position, in the order a, b, c, k, r; the last member stays empty.
        PleObjectValues o{c.a, c.b, c.c, {c.k[0], c.k[1], c.k[2], c.k[3]}, c.r, {}};
        const ObjectCheck check = CheckObject(o, c.kind);
        // Three separate checks: the kind of body made, the values it carries over, and the
        // message. A body can be right while its message names the wrong cause.
        EXPECT_EQ(MadeOf(check.body, o), c.expected) << c.message;
        EXPECT_TRUE(SlotsKept(check.body, o)) << c.message;
        std::vector<std::string> expected;
        // An empty text stands for a sound object, for which the list of messages must be empty
        // too.
        if (*c.message) expected.push_back(c.message);
        EXPECT_EQ(Messages(check, c.object), expected) << "kind " << c.kind;
    }
}

TEST_F(PleInput, CheckBodyMessageInEnglish) {
    SetTextLanguage(1000);
    // With zero directions and radius, the line, the plane and the sphere below all shrink to a
    // point.
    const PleObjectValues o; // all zero
    std::vector<std::string> memo;
    // Pairs of input code and object index: a line as object 1, a plane as object 2 and a sphere
    // as object 1, which gives the names G1, E2 and K1.
    for (const auto& [code, object] : {std::pair{1, 0}, std::pair{3, 1}, std::pair{7, 0}}) {
        const ObjectCheck check = CheckObject(o, code);
        EXPECT_EQ(check.body.kind, PleObject::Point);
        memo.push_back(DegeneracyLine(check.degeneracy, object));
    }
    EXPECT_EQ(memo, (std::vector<std::string>{"G1 is not a line because b1=0 !",
                                              "E2 is not a plane because b2 = c2 = 0 !",
                                              "K1 is not a sphere because r1 = 0 !"}));
}

} // namespace
