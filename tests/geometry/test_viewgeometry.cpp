// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/viewbox.h"
#include "geometry/viewgeometry.h"
#include "geometry/viewpaint.h"
#include "geometry/viewscene.h"
#include "support/separatorguard.h"

namespace {

// Takes pairs of bodies through the chain of scene, fitted box and geometry, and in one test on to
// painting, then checks the resulting pieces, ticks and labels. The box has to be fitted to the
// same scene that the geometry is built from, because the pieces come out in box coordinates,
// where the cube reaches from -1 to 1. A piece names its source by item: 0 is the first body, 1
// the second, and 2 is the circle of intersection in the plane and sphere test. Ticks and labels
// refer to their strings by index into texts.
ViewGeometry GeometryOf(const PleBody& o1, const PleBody& o2, bool mirror = true) {
    ViewSceneOptions opt;
    opt.mirror = mirror;
    const ViewScene s = BuildViewScene(o1, o2, opt);
    return BuildViewGeometry(s, FitViewBox(s));
}

int CountPieces(const ViewGeometry& g, int item, ViewPaintKind kind) {
    int n = 0;
    for (const ViewPiece& p : g.pieces)
        n += p.item == item && p.kind == kind;
    return n;
}

TEST(ViewGeometry, PlaneAndSphere) {
    // Box: centre (0, 0, 3), half edge 5.5; the plane z = 0 is a square.
    const ViewGeometry g =
        GeometryOf(TEbene{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, TKugel{{0, 0, 3}, 5});
    ASSERT_EQ(CountPieces(g, 0, ViewPaintKind::Polygon), 1);
    // Four sides, each cut into four pieces.
    EXPECT_EQ(CountPieces(g, 0, ViewPaintKind::Segment), 4 * 4); // the outline
    EXPECT_EQ(CountPieces(g, 1, ViewPaintKind::Disc), 1);
    EXPECT_EQ(CountPieces(g, 2, ViewPaintKind::Segment), kViewCirclePieces);
    // The plane's height in box coordinates: (0 - 3) / 5.5.
    const double z = -3 / 5.5;
    for (const ViewPiece& p : g.pieces) {
        if (p.item == 0) {
            EXPECT_EQ(p.count, p.kind == ViewPaintKind::Polygon ? 4 : 2);
            for (int i = 0; i < p.count; ++i)
                EXPECT_NEAR(p.v[i].z, z, 1e-15);
        }
        if (p.item == 1) {
            EXPECT_NEAR(p.r, 5 / 5.5, 1e-15);
        }
        if (p.item == 2) {
            // The plane passes the sphere's centre at distance 3, so the circle's radius is the
            // root of 25 - 9, which is 4 before scaling to the box.
            EXPECT_NEAR(Length(p.v[0] - ViewVec{0, 0, z}), 4 / 5.5, 1e-15);
        }
    }
}

TEST(ViewGeometry, LineAcrossTheBoxWithSupportAndArrow) {
    const ViewGeometry g = GeometryOf(TGerade{{0, 0, 0}, {1, 2, 0}}, TVektor{0, 0, 1});
    int segments = 0, arrows = 0, supports = 0;
    double reach = 0;
    for (const ViewPiece& p : g.pieces) {
        if (p.item != 0) continue;
        // The arrow is kept out of this count, which has to match the number of pieces the line
        // itself is cut into.
        if (p.kind == ViewPaintKind::Segment && !(p.flags & kViewArrow)) {
            ++segments;
            // Along (1, 2, 0) y changes twice as fast as x, so y is what reaches the box at 1. z
            // stays constant along the line and is left out.
            reach = std::max({reach, std::fabs(p.v[1].x), std::fabs(p.v[1].y)});
        }
        arrows += (p.flags & kViewArrow) != 0;
        supports += (p.flags & kViewSupport) != 0;
    }
    EXPECT_EQ(segments, kViewLinePieces);
    EXPECT_DOUBLE_EQ(reach, 1); // ends on the box
    EXPECT_EQ(arrows, 1);
    EXPECT_EQ(supports, 1);
}

TEST(ViewGeometry, AxesThroughTheOriginOrTheNearestBoxPoint) {
    const ViewGeometry inside = GeometryOf(TVektor{-1, -1, -1}, TVektor{1, 1, 1});
    ASSERT_GE(inside.ticks.size(), 3u);
    int zeroLabels = 0;
    for (const ViewAnchor& a : inside.labels)
        zeroLabels += inside.texts[static_cast<size_t>(a.text)] == "0";
    EXPECT_EQ(zeroLabels, 1); // one "0" at the origin, none on the ticks
    // A negative text marks a tick without a number, so it is tested before it serves as an index.
    for (const ViewTick& t : inside.ticks)
        EXPECT_TRUE(t.text < 0 || inside.texts[static_cast<size_t>(t.text)] != "0");

    // Box centre (10, 10, 10), half edge 1.1: the axes run along the edges
    // nearest the origin.
    const SeparatorGuard dot('.');
    // The box reaches from 8.9 to 11.1 on each axis, so the origin lies outside and the corner
    // (-1, -1, -1) is the nearest point to it.
    const ViewGeometry outside = GeometryOf(TVektor{9, 9, 9}, TVektor{11, 11, 11}, false);
    for (const ViewPiece& p : outside.pieces) {
        if (p.role != ViewRole::Axis) continue;
        // An axis varies in its own coordinate and must stay at -1 in the other two, at both ends.
        int onEdge = 0;
        for (int k = 0; k < 3; ++k)
            onEdge += Axis(p.v[0], k) == -1 && Axis(p.v[1], k) == -1;
        EXPECT_EQ(onEdge, 2);
    }
    std::vector<std::string> xTicks;
    for (const ViewTick& t : outside.ticks) {
        if (t.axis == 0) xTicks.push_back(outside.texts[static_cast<size_t>(t.text)]);
    }
    // The multiples of 0.5 between 8.9 and 11.1; the guard above settles the decimal separator
    // that these strings expect.
    EXPECT_EQ(xTicks, (std::vector<std::string>{"9", "9.5", "10", "10.5", "11"}));
}

// Degenerate and extreme objects in every pairing: nothing crashes, nothing
// comes out infinite or NaN, and no floating-point error flag is left set.
TEST(ViewGeometry, DegenerateAndExtremeObjects) {
    const PleBody objects[] = {
        TVektor{0, 0, 0},
        TGerade{{1, 2, 3}, {0, 0, 0}},                             // zero direction
        TGerade{{1e4000L, 0, 0}, {1, 1e-4000L, 0}},                // huge and tiny
        TGerade{{0, 0, 0}, {1e4900L, 1e4900L, 1e4900L}},           // direction near overflow
        TEbene{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}},                   // parallel directions
        TEbene{{5, 5, 5}, {0, 0, 0}, {0, 0, 0}},                   // no directions
        TEbene{{0, 0, 1e-30L}, {1e-30L, 0, 0}, {0, 1e-30L, 0}},    // tiny
        TEbene{{1e4000L, 0, 0}, {1e4000L, 0, 0}, {0, 0, 1e4000L}}, // huge
        TKugel{{1, 1, 1}, 0},                                      // radius 0
        TKugel{{0, 0, 0}, -2},                                     // negative radius
        TKugel{{1e4000L, 1e4000L, 0}, 1e4000L},                    // huge
        TKugel{{1e4920L, 0, 0}, 1},                                // beyond the view limit
        TVektor{1e4932L, -1e4932L, 0},                             // near the largest number
    };
    // Shared by all the pairs, so each painting starts with the lists that the pair before it left
    // behind.
    ViewPaintList out;
    for (const PleBody& a : objects) {
        // Both orders count, and each object also meets itself: 13 by 13 pairs.
        for (const PleBody& b : objects) {
            // The flags are sticky: without clearing them, one pair's error would be reported
            // again for the pairs after it.
            std::feclearexcept(FE_ALL_EXCEPT);
            const ViewScene s = BuildViewScene(a, b, {});
            const ViewBox box = FitViewBox(s);
            const ViewGeometry g = BuildViewGeometry(s, box);
            PaintView(g, ResetViewCamera(), 1920, 1080, out);
            // Read after painting, so it covers the whole chain from scene to primitives.
            // Underflow and inexact results are not tested for, since tiny values and plain
            // rounding raise them.
            EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0)
                << static_cast<int>(a.kind) << " " << static_cast<int>(b.kind);
            // Box coordinates come from a division by half, so it may be neither 0 nor infinite.
            EXPECT_TRUE(std::isfinite(box.half) && box.half > 0);
            for (const ViewPrimitive& p : out.primitives) {
                ASSERT_TRUE(std::isfinite(p.depth) && std::isfinite(p.radius));
                for (int i = 0; i < p.count; ++i)
                    ASSERT_TRUE(std::isfinite(p.x[i]) && std::isfinite(p.y[i]));
            }
            for (const ViewText& t : out.labels)
                ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
        }
    }
}

TEST(ViewGeometry, DegenerateObjectsDrawnAsWhatTheyAre) {
    struct Case {
        PleBody o;
        ViewPaintKind kind;
    };
    // (2, 4, 6) is twice (1, 2, 3), so that plane spans only a line and is drawn as segments, as
    // is the plane with one zero direction. With no direction left, or with radius 0, a single dot
    // remains.
    const Case cases[] = {
        {TGerade{{1, 2, 3}, {0, 0, 0}}, ViewPaintKind::Dot},
        {TEbene{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}}, ViewPaintKind::Segment},
        {TEbene{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, ViewPaintKind::Segment},
        {TEbene{{5, 5, 5}, {0, 0, 0}, {0, 0, 0}}, ViewPaintKind::Dot},
        {TKugel{{1, 1, 1}, 0}, ViewPaintKind::Dot},
    };
    for (const Case& c : cases) {
        const ViewGeometry g = GeometryOf(c.o, TVektor{0, 0, 0});
        bool found = false;
        for (const ViewPiece& p : g.pieces) {
            if (p.item != 0) continue;
            // Support marks may be of another kind than the object. That is why found is needed as
            // well: an object that produced nothing but support marks, or no pieces at all, would
            // pass this line.
            EXPECT_TRUE(p.kind == c.kind || (p.flags & kViewSupport) != 0);
            found = found || p.kind == c.kind;
        }
        EXPECT_TRUE(found) << static_cast<int>(c.o.kind);
    }
}

} // namespace
