// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/viewscene.h"
#include "geometry/viewtext.h"
#include "support/bodydistance.h"
#include "support/separatorguard.h"

namespace {

// Checks the scene built from a pair of bodies: its objects, the results of intersecting or
// measuring them, and their mirror images. One table compares the whole scene as text, which fixes
// content, order and number format together. A second test reads labels, roles and legend entries
// directly. The last one uses less regular pairs and tests a geometric rule instead of fixed
// numbers: sample points of each intersection must have almost no distance to either body.
const TGerade kXAxis{{0, 0, 0}, {1, 0, 0}};
// A point comes first, then the two spanning directions. Their cross product (0, 0, 1) is the
// normal expected below when the sphere's centre lies in the plane.
const TEbene kPlaneZ0{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

struct SceneCase {
    const char* name;
    PleBody o1, o2;
    // Asks for mirror images; some pairs still yield none, such as equal points or a point on the
    // line.
    bool mirror;
    // Expected lines in scene order: both objects, then results, then mirror images.
    std::vector<std::string> text;
};

// The scene's text lists the objects, the results and the mirror images with
// the report's numbers.
TEST(ViewScene, PairsAsText) {
    // The expected texts use a decimal point, as in 0.86603, so the separator is set before any
    // scene is turned into text.
    const SeparatorGuard dot('.');
    // Some numbers worked out: the plane z = 0 cuts the sphere round (0, 0, 3) with r = 5 in a
    // circle of radius sqrt(25 - 9) = 4, whose normal points from the sphere's centre to the
    // plane. Unit spheres 1 apart meet halfway, at x = 0.5, in a circle of radius sqrt(1 - 0.25).
    // Mirroring (1, 2, 3) in (4, 6, 3) gives twice the second minus the first, (7, 10, 3).
    const SceneCase cases[] = {
        {"skew lines: two foot points and the common perpendicular",
         kXAxis,
         TGerade{{0, 1, 1}, {0, 0, 1}},
         true,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "G2 line x= (0 ;1 ;1) + t * (0 ;0 ;1)",
          "foot point (0 ;0 ;0)", "foot point (0 ;1 ;0)",
          "common perpendicular (0 ;0 ;0) - (0 ;1 ;0)",
          "G1´ mirror image x= (0 ;2 ;0) + t * (-1 ;0 ;0)",
          "G2´ mirror image x= (0 ;-1 ;0) + t * (0 ;0 ;-1)"}},
        {"plane and sphere: the circle",
         kPlaneZ0,
         TKugel{{0, 0, 3}, 5},
         true,
         {"E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)", "K2 sphere m = (0 ;0 ;3); r = 5",
          "intersection circle m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)"}},
        {"plane through the centre: the great circle lies in the plane",
         kPlaneZ0,
         TKugel{{0, 0, 0}, 2},
         false,
         {"E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)", "K2 sphere m = (0 ;0 ;0); r = 2",
          "intersection circle m = (0 ;0 ;0); r = 2; n = (0 ;0 ;1)"}},
        {"sphere first: the pair is taken lower kind first, the roles stay",
         TKugel{{0, 0, 3}, 5},
         kPlaneZ0,
         false,
         {"K1 sphere m = (0 ;0 ;3); r = 5", "E2 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
          "intersection circle m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)"}},
        {"intersecting planes: the line, no mirror images when not shown",
         kPlaneZ0,
         TEbene{{1, 0, 0}, {1, 0, 1}, {0, 1, 0}},
         false,
         {"E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
          "E2 plane x= (1 ;0 ;0) + t * (1 ;0 ;1) + s * (0 ;1 ;0)",
          "intersection line x= (1 ;0 ;0) + t * (0 ;1 ;0)"}},
        {"the same planes with mirror images shown",
         kPlaneZ0,
         TEbene{{1, 0, 0}, {1, 0, 1}, {0, 1, 0}},
         true,
         {"E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
          "E2 plane x= (1 ;0 ;0) + t * (1 ;0 ;1) + s * (0 ;1 ;0)",
          "intersection line x= (1 ;0 ;0) + t * (0 ;1 ;0)",
          "E1´ mirror image x= (1 ;0 ;0) + t * (0 ;1 ;0) + s * (0 ;0 ;1)",
          "E2´ mirror image x= (1 ;0 ;0) + t * (0 ;1 ;0) + s * (-1 ;0 ;1)"}},
        {"two points with mirror images",
         TVektor{1, 2, 3},
         TVektor{4, 6, 3},
         true,
         {"P1 point (1 ;2 ;3)", "P2 point (4 ;6 ;3)", "P1´ mirror image (7 ;10 ;3)",
          "P2´ mirror image (-2 ;-2 ;3)"}},
        {"equal points: nothing to show",
         TVektor{1, 2, 3},
         TVektor{1, 2, 3},
         true,
         {"P1 point (1 ;2 ;3)", "P2 point (1 ;2 ;3)"}},
        {"point and line: foot, perpendicular, mirror images",
         TVektor{0, 0, 1},
         kXAxis,
         true,
         {"P1 point (0 ;0 ;1)", "G2 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "foot point (0 ;0 ;0)",
          "perpendicular (0 ;0 ;1) - (0 ;0 ;0)", "P1´ mirror image (0 ;0 ;-1)",
          "G2´ mirror image x= (0 ;0 ;2) + t * (1 ;0 ;0)"}},
        {"line first, point second: the point's foot on the line",
         kXAxis,
         TVektor{0, 0, 1},
         false,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "P2 point (0 ;0 ;1)", "foot point (0 ;0 ;0)",
          "perpendicular (0 ;0 ;1) - (0 ;0 ;0)"}},
        {"point on the line: nothing to show",
         TVektor{5, 0, 0},
         kXAxis,
         true,
         {"P1 point (5 ;0 ;0)", "G2 line x= (0 ;0 ;0) + t * (1 ;0 ;0)"}},
        {"point and plane: foot and perpendicular",
         TVektor{1, 2, 3},
         kPlaneZ0,
         false,
         {"P1 point (1 ;2 ;3)", "E2 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
          "foot point (1 ;2 ;0)", "perpendicular (1 ;2 ;3) - (1 ;2 ;0)"}},
        {"perpendicular intersecting lines: their own mirror images",
         kXAxis,
         TGerade{{2, 0, 0}, {0, 3, 0}},
         true,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "G2 line x= (2 ;0 ;0) + t * (0 ;3 ;0)",
          "intersection point (2 ;0 ;0)"}},
        {"line perpendicular to a plane",
         TGerade{{1, 1, 1}, {0, 0, 2}},
         kPlaneZ0,
         true,
         {"G1 line x= (1 ;1 ;1) + t * (0 ;0 ;2)",
          "E2 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)", "intersection point (1 ;1 ;0)"}},
        {"line through a sphere's centre: both points",
         kXAxis,
         TKugel{{0, 0, 0}, 2},
         true,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "K2 sphere m = (0 ;0 ;0); r = 2",
          "intersection point (2 ;0 ;0)", "intersection point (-2 ;0 ;0)"}},
        {"line touching a sphere",
         kXAxis,
         TKugel{{0, 0, 2}, 2},
         true,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "K2 sphere m = (0 ;0 ;2); r = 2",
          "touching point (0 ;0 ;0)"}},
        {"line missing a sphere: the nearest points",
         kXAxis,
         TKugel{{0, 0, 5}, 2},
         true,
         {"G1 line x= (0 ;0 ;0) + t * (1 ;0 ;0)", "K2 sphere m = (0 ;0 ;5); r = 2",
          "nearest point (0 ;0 ;0)", "nearest point (0 ;0 ;3)",
          "perpendicular (0 ;0 ;0) - (0 ;0 ;3)"}},
        {"spheres touching from outside",
         TKugel{{-1, 0, 0}, 1},
         TKugel{{1, 0, 0}, 1},
         true,
         {"K1 sphere m = (-1 ;0 ;0); r = 1", "K2 sphere m = (1 ;0 ;0); r = 1",
          "touching point (0 ;0 ;0)"}},
        {"spheres cutting in a circle",
         TKugel{{0, 0, 0}, 1},
         TKugel{{1, 0, 0}, 1},
         true,
         {"K1 sphere m = (0 ;0 ;0); r = 1", "K2 sphere m = (1 ;0 ;0); r = 1",
          "intersection circle m = (0.5 ;0 ;0); r = 0.86603; n = (1 ;0 ;0)"}},
        {"point and sphere: no result",
         TVektor{0, 0, 0},
         TKugel{{0, 0, 0}, 1},
         true,
         {"P1 point (0 ;0 ;0)", "K2 sphere m = (0 ;0 ;0); r = 1"}},
    };
    for (const SceneCase& c : cases) {
        ViewSceneOptions opt;
        opt.mirror = c.mirror;
        // Comparing whole vectors makes an extra, missing or reordered line fail too. The 5 limits
        // the digits: sqrt(0.75) = 0.8660254 is expected as 0.86603.
        EXPECT_EQ(ViewSceneText(BuildViewScene(c.o1, c.o2, opt), 5), c.text) << c.name;
    }
}

TEST(ViewScene, RolesLabelsAndLegend) {
    ViewSceneOptions opt;
    // Replaces the letter K that spheres carry in the table above; the line keeps its G.
    opt.sphereLetter = "S";
    // The line runs through the sphere's centre, so two intersection points follow the two
    // objects, four items in all. The sphere stays object 1 although it is given first.
    const ViewScene s = BuildViewScene(TKugel{{0, 0, 0}, 1}, TGerade{{0, 0, 0}, {1, 0, 0}}, opt);
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[0].label, "S1");
    EXPECT_EQ(s.items[0].role, ViewRole::Object1);
    EXPECT_EQ(s.items[1].label, "G2");
    EXPECT_EQ(s.items[1].role, ViewRole::Object2);
    EXPECT_EQ(s.items[2].role, ViewRole::Result);
    // The legend names each kind of result once.
    ASSERT_EQ(s.legend.size(), 3u);
    // Both intersection points share this entry, which is why four items need only three legend
    // entries.
    EXPECT_EQ(s.legend[2].result, ViewResult::IntersectionPoint);

    // Default options show mirror images, so these skew lines give every role.
    const ViewScene m = BuildViewScene(kXAxis, TGerade{{0, 1, 1}, {0, 0, 1}}, {});
    std::vector<ViewRole> roles;
    for (const ViewLegendEntry& e : m.legend)
        roles.push_back(e.role);
    // The two results are the foot points, sharing one entry, and the common perpendicular.
    const std::vector<ViewRole> want = {ViewRole::Object1, ViewRole::Object2, ViewRole::Result,
                                        ViewRole::Result,  ViewRole::Mirror1, ViewRole::Mirror2};
    EXPECT_EQ(roles, want);
    EXPECT_EQ(m.legend[4].label, "G1´");
    EXPECT_EQ(m.legend[4].shape, ViewShape::Line);
}

// --- invariants: results lie on both objects ---------------------------------

// Sample points of an item that must lie on both objects.
std::vector<TVektor> SamplePoints(const ViewItem& it) {
    switch (it.shape) {
    case ViewShape::Line:
        // The parameters 0, 1 and -3 test the direction as well as the base point, on both sides
        // of it.
        return {it.p, VAdd(it.p, it.u), VSub(it.p, VScale(it.u, 3))};
    case ViewShape::Circle: {
        // The stored normal need not have length 1, but the radius below must be applied to unit
        // vectors.
        const TVektor n = VUnit(it.u);
        // The helper axis must not be nearly parallel to n, or the cross product would vanish: n =
        // (1, 0, 0) takes the y axis, n = (0, 0, 1) the x axis.
        const TVektor u =
            VUnit(VCross(n, std::fabs(n.x) < 0.9L ? TVektor{1, 0, 0} : TVektor{0, 1, 0}));
        // Already of length 1, since n and u are perpendicular unit vectors.
        const TVektor w = VCross(n, u);
        return {VAdd(it.p, VScale(u, it.r)), VSub(it.p, VScale(w, it.r))};
    }
    default:
        return {it.p};
    }
}

TEST(ViewScene, IntersectionsLieOnBothObjects) {
    struct Pair {
        PleBody o1, o2;
    };
    // Each pair must really intersect. The first two lines, for example, meet at (2, 1, 5), with
    // both parameters equal to 1.
    const Pair pairs[] = {
        {TGerade{{1, 2, 3}, {1, -1, 2}}, TGerade{{0, 4, -1}, {2, -3, 6}}},
        {TGerade{{1, 2, 3}, {1, -1, 2}}, TEbene{{0, 0, 1}, {1, 2, 0}, {0, 1, 3}}},
        {TEbene{{1, 0, 2}, {1, 1, 0}, {0, 1, 1}}, TEbene{{0, 3, 0}, {2, 0, 1}, {1, -1, 0}}},
        {TGerade{{-3, 0.5, 0.25}, {1, 0.1, 0.2}}, TKugel{{0, 0, 0}, 2}},
        {TEbene{{0, 0, 0.5}, {1, 0.3, 0}, {0, 1, 0.2}}, TKugel{{0, 0, 0}, 2}},
        {TKugel{{0.2, 0.1, 0}, 1.5}, TKugel{{1, 0.7, 0.4}, 1}},
    };
    for (const Pair& p : pairs) {
        const ViewScene s = BuildViewScene(p.o1, p.o2, {});
        // Counts tested points, so that a scene without any intersection fails instead of passing
        // unchecked.
        int checked = 0;
        for (const ViewItem& it : s.items) {
            // The objects themselves and their mirror images need not lie on both bodies, so they
            // are skipped.
            if (it.result != ViewResult::IntersectionPoint &&
                it.result != ViewResult::IntersectionLine &&
                it.result != ViewResult::IntersectionCircle)
                continue;
            for (const TVektor& q : SamplePoints(it)) {
                // The distance is measured to the original bodies, not to the scene's items, so an
                // error in building the scene cannot hide itself.
                EXPECT_LT(DistanceTo(p.o1, q), 1e-15L);
                EXPECT_LT(DistanceTo(p.o2, q), 1e-15L);
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
}

} // namespace
