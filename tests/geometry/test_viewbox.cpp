// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/viewbox.h"

namespace {

// Equal up to the rounding of the halving and the margin.
bool Close(Extended got, Extended want) {
    // The tolerance scales with want, so a wanted 0 is met only by an exact 0, and values near
    // 1e4000 are held to the same relative precision as those near 1e-30.
    return std::fabs(got - want) <= 1e-18L * std::fabs(want);
}

ViewItem PointItem(TVektor p) {
    ViewItem it;
    it.p = p;
    return it;
}

ViewItem SphereItem(TVektor m, Extended r) {
    ViewItem it;
    it.shape = ViewShape::Sphere;
    it.p = m;
    it.r = r;
    return it;
}

ViewItem LineItem(TVektor a, TVektor b) {
    ViewItem it;
    it.shape = ViewShape::Line;
    it.p = a;
    it.u = b;
    return it;
}

// The normal goes into u, where LineItem puts the direction. It need not have unit length: the
// case below passes (0, 0, 7).
ViewItem CircleItem(TVektor m, TVektor n, Extended r) {
    ViewItem it;
    it.shape = ViewShape::Circle;
    it.p = m;
    it.u = n;
    it.r = r;
    return it;
}

struct BoxCase {
    const char* name;
    std::vector<ViewItem> items;
    TVektor centre;
    Extended e; // the half edge before the margin
};

// The centre is the middle of the extents and e is half the largest one: (1, 2, 3) and (4, 6, 3)
// span 3, 4 and 0, which gives (2.5, 4, 3) and 2. Where nothing spreads, e is the largest
// coordinate by size but at least 1, so (0, -5, 2) gives 5 and a lone 1e-30 gives 1. Points too
// close for their size get a floor: 16 apart at 1e20 would give 8, but e is 1e8.
TEST(ViewBox, Fitting) {
    const BoxCase cases[] = {
        {"a sphere whole, with its centre as a point",
         {SphereItem({1, 2, 3}, 2), PointItem({1, 2, 3})},
         {1, 2, 3},
         2},
        {"a negative radius counts by its size", {SphereItem({0, 0, 0}, -3)}, {0, 0, 0}, 3},
        {"both points", {PointItem({1, 2, 3}), PointItem({4, 6, 3})}, {2.5, 4, 3}, 2},
        {"a circle by its own extent", {CircleItem({0, 0, 0}, {0, 0, 7}, 2)}, {0, 0, 0}, 2},
        {"a line by its support point only",
         {LineItem({1, 1, 1}, {100, 0, 0}), PointItem({1, 1, -1})},
         {1, 1, 0},
         1},
        {"huge coordinates",
         {PointItem({-1e4000L, 0, 0}), PointItem({3e4000L, 0, 0})},
         {1e4000L, 0, 0},
         2e4000L},
        {"a huge sphere", {SphereItem({1e4000L, 0, 0}, 1e4000L)}, {1e4000L, 0, 0}, 1e4000L},
        {"tiny coordinates",
         {PointItem({1e-30L, 0, 0}), PointItem({3e-30L, 0, 0})},
         {2e-30L, 0, 0},
         1e-30L},
        {"detail below the numbers' precision",
         {PointItem({1e20L, 0, 0}), PointItem({1e20L + 16, 0, 0})},
         {1e20L + 8, 0, 0},
         1e8L},
        {"all zero", {PointItem({0, 0, 0}), PointItem({0, 0, 0})}, {0, 0, 0}, 1},
        {"a single tiny point", {PointItem({1e-30L, 0, 0})}, {1e-30L, 0, 0}, 1},
        {"a single point far out", {PointItem({0, -5, 2})}, {0, -5, 2}, 5},
        {"beyond the view limit: left out",
         {PointItem({1e4920L, 0, 0}), SphereItem({0, 0, 0}, 1e4920L), PointItem({0, 0, 2})},
         {0, 0, 2},
         2},
        {"nothing to fit", {}, {0, 0, 0}, 1},
    };
    for (const BoxCase& c : cases) {
        ViewScene s;
        s.items = c.items;
        const ViewBox box = FitViewBox(s);
        EXPECT_TRUE(Close(box.centre.x, c.centre.x)) << c.name;
        EXPECT_TRUE(Close(box.centre.y, c.centre.y)) << c.name;
        EXPECT_TRUE(Close(box.centre.z, c.centre.z)) << c.name;
        EXPECT_TRUE(Close(box.half, c.e * (1 + kViewMargin))) << c.name;
    }
}

// A box coordinate is the offset from the centre divided by half: x is (3e4000 - 1e4000) / 2e4000
// = 1 and y is -1e4000 / 2e4000 = -0.5.
TEST(ViewBox, BoxCoordinates) {
    const ViewBox box{{1e4000L, 0, 0}, 2e4000L};
    ViewVec v;
    ASSERT_TRUE(ToBoxCoords(box, {3e4000L, -1e4000L, 0}, v));
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, -0.5);
    EXPECT_EQ(v.z, 0);
    // The way back on axis 0: 1e4000 - 1 * 2e4000.
    EXPECT_EQ(FromBoxCoord(box, 0, -1), -1e4000L);
    // Beyond the view limit, or so far out that doubles would not serve.
    EXPECT_FALSE(ToBoxCoords(box, {1e4920L, 0, 0}, v));
    const ViewBox tiny{{0, 0, 0}, 1e-30L};
    // 1 / 1e-30 would be 1e30 in box units and is refused, while 1e-25 on the next line comes to
    // 1e5 and still passes.
    EXPECT_FALSE(ToBoxCoords(tiny, {1, 0, 0}, v));
    EXPECT_TRUE(ToBoxCoords(tiny, {1e-25L, 0, 0}, v));
}

} // namespace
