// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/viewclip.h"

namespace {

// Checks how lines, segments and planes are clipped to the cube from -1 to 1 on each axis, and how
// points are laid out on a circle. The clip functions return whether the cube is met, or in how
// many vertices, and write the points into the caller's variables; touching counts as meeting.
// Points are compared through Near, whose absolute tolerance suits coordinates no larger than
// about 1.
bool Near(ViewVec a, ViewVec b) {
    return Length(a - b) <= 1e-12;
}

struct LineCase {
    const char* name;
    ViewVec p, d;
    bool hits;
    ViewVec from, to; // in the direction of d
};

// The line enters at from when followed along d, so d = (-2, 0, 0) gives (1, 0, 0) first. A
// touched corner is a hit with both ends equal, and a zero direction is a miss even with p inside
// the cube.
TEST(ViewClip, LineToCube) {
    const LineCase cases[] = {
        {"space diagonal through two corners", {0, 0, 0}, {1, 1, 1}, true, {-1, -1, -1}, {1, 1, 1}},
        {"through the centre along x", {5, 0, 0}, {-2, 0, 0}, true, {1, 0, 0}, {-1, 0, 0}},
        {"along an edge", {1, 1, 7}, {0, 0, 1}, true, {1, 1, -1}, {1, 1, 1}},
        {"in a face", {0, 1, 0}, {1, 0, 1}, true, {-1, 1, -1}, {1, 1, 1}},
        {"touches a corner only", {1, 1, 1}, {1, -1, 0}, true, {1, 1, 1}, {1, 1, 1}},
        {"misses beside a face", {2, 0, 0}, {0, 1, 0}, false, {}, {}},
        {"misses past a corner", {0, 0, 2.5}, {1, 1, 0}, false, {}, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, false, {}, {}},
    };
    for (const LineCase& c : cases) {
        ViewVec from, to;
        ASSERT_EQ(ClipLineToCube(c.p, c.d, from, to), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_TRUE(Near(from, c.from)) << c.name;
        EXPECT_TRUE(Near(to, c.to)) << c.name;
    }
}

TEST(ViewClip, SegmentToCube) {
    ViewVec from, to;
    ASSERT_TRUE(ClipSegmentToCube({0, 0, 0}, {3, 0, 0}, from, to));
    EXPECT_TRUE(Near(from, {0, 0, 0}));
    EXPECT_TRUE(Near(to, {1, 0, 0}));
    // The line through these points does cross the cube, but between x = -1 and 1, outside the
    // segment's 2 to 3.
    EXPECT_FALSE(ClipSegmentToCube({2, 0, 0}, {3, 0, 0}, from, to));
}

struct PlaneCase {
    const char* name;
    ViewVec p, n;
    std::vector<ViewVec> vertices; // as a set; the order is checked separately
};

// The vertices are where the plane meets the cube's edges: for x + y + z = 2.5, the edge y = z = 1
// is cut at x = 0.5.
TEST(ViewClip, PlaneToCube) {
    const PlaneCase cases[] = {
        {"through the centre, normal (1,1,1): hexagon",
         {0, 0, 0},
         {1, 1, 1},
         {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}},
        {"through the centre, parallel to a face: square",
         {0, 0, 0},
         {0, 0, 1},
         {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}},
        {"parallel to a face off the centre",
         {3, -4, 0.5},
         {0, 0, -2},
         {{-1, -1, 0.5}, {1, -1, 0.5}, {1, 1, 0.5}, {-1, 1, 0.5}}},
        {"containing a face",
         {0, 0, 1},
         {0, 0, 1},
         {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {"through two opposite edges: rectangle",
         {0, 0, 0},
         {1, -1, 0},
         {{-1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, -1, 1}}},
        {"through the centre, normal (0,1,2): quadrilateral",
         {0, 0, 0},
         {0, 1, 2},
         {{-1, 1, -0.5}, {1, 1, -0.5}, {1, -1, 0.5}, {-1, -1, 0.5}}},
        {"cuts off a corner: triangle",
         {0, 0, 2.5},
         {1, 1, 1},
         {{0.5, 1, 1}, {1, 0.5, 1}, {1, 1, 0.5}}},
        {"touches an edge only", {1, 1, 0}, {1, 1, 0}, {{1, 1, -1}, {1, 1, 1}}},
        {"touches a corner only", {1, 1, 1}, {1, 1, 1}, {{1, 1, 1}}},
        {"misses the box", {0, 0, 1.5}, {0, 0, 1}, {}},
        {"zero normal", {0, 0, 0}, {0, 0, 0}, {}},
    };
    for (const PlaneCase& c : cases) {
        ViewVec out[kMaxPlaneVertices];
        const int count = ClipPlaneToCube(c.p, c.n, out);
        // As the count must match and each wanted point must be found below, a corner reported
        // twice, once for each edge meeting there, would fail.
        ASSERT_EQ(count, static_cast<int>(c.vertices.size())) << c.name;
        for (const ViewVec& want : c.vertices) {
            bool found = false;
            for (int i = 0; i < count; ++i)
                found = found || Near(out[i], want);
            EXPECT_TRUE(found) << c.name;
        }
        // A touched corner or edge gives one or two vertices, which make no turn.
        if (count < 3) continue;
        // In order around the polygon: each edge lies in a face of the box,
        // and the turn is counter-clockwise seen from the tip of n.
        for (int i = 0; i < count; ++i) {
            const ViewVec a = out[i], b = out[(i + 1) % count], e = out[(i + 2) % count];
            bool sharedFace = false;
            // Compared without tolerance: a vertex on a face must carry exactly 1 or -1 there. The
            // hexagon's (1, -1, 0) and (1, 0, -1) share x = 1.
            for (int k = 0; k < 3; ++k)
                sharedFace = sharedFace || (std::fabs(Axis(a, k)) == 1 && Axis(a, k) == Axis(b, k));
            EXPECT_TRUE(sharedFace) << c.name << " edge " << i;
            // For the square with normal (0, 0, 1), successive edges (2, 0, 0) and (0, 2, 0) have
            // the cross product (0, 0, 4), which points along n. With n = (0, 0, -2) the order
            // must be the reverse. A repeated vertex would give 0 and fail.
            EXPECT_GT(Dot(Cross(b - a, e - b), c.n), 0) << c.name << " turn " << i;
        }
    }
}

TEST(ViewClip, CirclePoints) {
    // Off the origin, so that a point computed without adding the centre would fail.
    const ViewVec c{0.1, -0.2, 0.3};
    const ViewVec normals[] = {{0, 0, 1}, {1, 0, 0}, {0.6, 0, 0.8}, {0.48, 0.6, 0.64}};
    for (const ViewVec& n : normals) {
        ViewVec u, w;
        PlaneBasis(n, u, w);
        // The two basis vectors and the unit normal are right-handed in this order; swapping u and
        // w would give -1.
        EXPECT_NEAR(Dot(Cross(u, w), n), 1, 1e-15);
        for (int i = 0; i < 12; ++i) {
            const ViewVec q = CirclePoint(c, u, w, 0.5, i, 12);
            EXPECT_NEAR(Length(q - c), 0.5, 1e-15);
            EXPECT_NEAR(Dot(q - c, n), 0, 1e-15);
        }
        // Index 12 of 12 is the full turn and must close the circle on index 0, up to rounding.
        EXPECT_TRUE(Near(CirclePoint(c, u, w, 0.5, 12, 12), CirclePoint(c, u, w, 0.5, 0, 12)));
    }
}

} // namespace
