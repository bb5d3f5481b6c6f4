// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "geometry/viewpaint.h"

namespace {

ViewPiece Polygon(double depthY, ViewRole role) {
    ViewPiece p;
    p.kind = ViewPaintKind::Polygon;
    p.role = role;
    p.count = 4;
    p.v[0] = {-0.5, depthY, -0.5};
    p.v[1] = {0.5, depthY, -0.5};
    p.v[2] = {0.5, depthY, 0.5};
    p.v[3] = {-0.5, depthY, 0.5};
    return p;
}

ViewPiece Dot(ViewVec at, int item) {
    ViewPiece p;
    p.kind = ViewPaintKind::Dot;
    p.role = ViewRole::Object1;
    p.v[0] = at;
    p.item = item;
    return p;
}

// Unrotated, y is the depth: y = 0.5 is behind y = -0.5.
TEST(ViewPaint, FarToNearAndStable) {
    ViewGeometry g;
    g.pieces = {Polygon(-0.5, ViewRole::Object1), Polygon(0.5, ViewRole::Object2),
                Dot({0.2, 0, 0}, 7), Dot({-0.2, 0, 0}, 8)};
    ViewPaintList out;
    PaintView(g, {0, 0, 1}, 300, 300, out);
    ASSERT_EQ(out.primitives.size(), 4u);
    EXPECT_EQ(out.primitives[0].role, ViewRole::Object2); // the far polygon first
    EXPECT_EQ(out.primitives[1].item, 7);                 // equal depths: as given
    EXPECT_EQ(out.primitives[2].item, 8);
    EXPECT_EQ(out.primitives[3].role, ViewRole::Object1); // the near polygon last
    EXPECT_DOUBLE_EQ(out.primitives[3].depth, -0.5);

    // Turned half round, the order reverses.
    PaintView(g, {kViewPi, 0, 1}, 300, 300, out);
    EXPECT_EQ(out.primitives[0].role, ViewRole::Object1);
    EXPECT_EQ(out.primitives[3].role, ViewRole::Object2);
}

// A plane seen obliquely is cut into depth slabs, also at a sphere's centre:
// the slabs cover the plane's polygon once, share their cut edges, and the
// part in front of the sphere comes after the sphere's disc.
TEST(ViewPaint, PlaneSlabs) {
    ViewGeometry g;
    ViewPiece plane = Polygon(0, ViewRole::Object1);
    for (ViewVec& v : plane.v)
        v = {v.x, v.z, v.z}; // the square tilted: depth grows with height
    ViewPiece disc;
    disc.kind = ViewPaintKind::Disc;
    disc.role = ViewRole::Object2;
    disc.v[0] = {0, 0.1, 0.1};
    disc.r = 0.2;
    g.pieces = {plane, disc};
    ViewPaintList out;
    PaintView(g, {0, 0, 1}, 400, 400, out);
    double area = 0;
    int slabs = 0;
    bool discSeen = false, frontAfterDisc = true;
    for (const ViewPrimitive& p : out.primitives) {
        if (p.kind == ViewPaintKind::Disc) discSeen = true;
        if (p.kind != ViewPaintKind::Polygon) continue;
        ++slabs;
        double a = 0;
        for (int i = 0; i < p.count; ++i) {
            const int j = (i + 1) % p.count;
            a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
        }
        area += std::fabs(a) / 2;
        if (p.depth < 0.1) frontAfterDisc = frontAfterDisc && discSeen;
    }
    EXPECT_EQ(slabs, kViewSlabs + 1); // the sphere's centre adds a cut
    const double s = 0.9 * 400 / (2 * std::sqrt(3.0));
    EXPECT_NEAR(area, s * s, 1e-9 * s * s);
    EXPECT_TRUE(frontAfterDisc);
}

TEST(ViewPaint, DiscRadiusTicksAndLabels) {
    ViewGeometry g;
    ViewPiece disc;
    disc.kind = ViewPaintKind::Disc;
    disc.r = 0.5;
    g.pieces.push_back(disc);
    g.texts = {"x", "K1", "0,5"};
    ViewAnchor a;
    a.text = 1;
    a.r = 0.5;
    g.labels.push_back(a);
    g.ticks.push_back({{0.5, 0, 0}, 0, 2});
    ViewPaintList out;
    PaintView(g, {0, 0, 1}, 200, 100, out);
    const double s = 0.9 * 100 / (2 * std::sqrt(3.0));
    // The tick mark, then the disc: at equal depth the axis lies behind.
    ASSERT_EQ(out.primitives.size(), 2u);
    EXPECT_DOUBLE_EQ(out.primitives[1].radius, 0.5 * s);
    const ViewPrimitive& tick = out.primitives[0];
    EXPECT_TRUE(tick.flags & kViewTick);
    EXPECT_NEAR(tick.x[0], 100 + 0.5 * s, 1e-12); // across the x axis, which runs right
    EXPECT_NEAR(tick.y[1] - tick.y[0], 2 * kViewTickLength, 1e-12);
    ASSERT_EQ(out.labels.size(), 2u); // the tick's text below the axis, then K1
    EXPECT_NEAR(out.labels[0].y, 50 + kViewTickLabelGap, 1e-12);
    EXPECT_EQ(out.labels[1].text, 1);
    EXPECT_NEAR(out.labels[1].x, 100 + kViewLabelGap + 0.5 * s * std::sqrt(0.5), 1e-12);
}

// A perpendicular lying on an axis, cut into other pieces than the axis,
// covers it; what lies clearly behind the axis is still covered by it.
TEST(ViewPaint, AxesGiveWayToWhatLiesOnThem) {
    ViewGeometry g;
    auto segment = [](ViewVec a, ViewVec b, ViewRole role) {
        ViewPiece p;
        p.kind = ViewPaintKind::Segment;
        p.role = role;
        p.count = 2;
        p.v[0] = a;
        p.v[1] = b;
        return p;
    };
    g.pieces = {segment({0, 0, 0}, {0, 0.1, 0}, ViewRole::Result),
                segment({1, 0.5, 0}, {1, 0.6, 0}, ViewRole::Object1),
                segment({0, 0, 0}, {0, 0.2, 0}, ViewRole::Axis)};
    g.ticks.push_back({{0, 0.1, 0}, 1, -1});
    ViewPaintList out;
    PaintView(g, {0, 0, 1}, 300, 300, out); // y is the depth
    ASSERT_EQ(out.primitives.size(), 4u);
    EXPECT_EQ(out.primitives[0].role, ViewRole::Object1);
    EXPECT_EQ(out.primitives[1].role, ViewRole::Axis);
    EXPECT_EQ(out.primitives[2].role, ViewRole::Axis);
    EXPECT_EQ(out.primitives[3].role, ViewRole::Result);
}

// A mirror image's line is cut into pieces: each dashed piece starts its
// pattern where the piece before it left off, so that a line seen short
// (pieces shorter than one dash) still shows dashes. Another item, or a
// piece that does not join, starts anew; solid pieces carry no offset.
TEST(ViewPaint, DashesRunOnAlongALine) {
    auto segment = [](double x0, double x1, int item, unsigned char flags) {
        ViewPiece p;
        p.kind = ViewPaintKind::Segment;
        p.role = ViewRole::Object1;
        p.flags = flags;
        p.count = 2;
        p.item = item;
        p.v[0] = {x0, 0, 0};
        p.v[1] = {x1, 0, 0};
        return p;
    };
    ViewGeometry g;
    for (int i = 0; i < 4; ++i)
        g.pieces.push_back(segment(-1 + 0.25 * i, -0.75 + 0.25 * i, 3, kViewDashed));
    g.pieces.push_back(segment(0, 0.25, 4, kViewDashed));   // another item, joined
    g.pieces.push_back(segment(0.5, 0.75, 4, kViewDashed)); // not joined
    g.pieces.push_back(segment(0.75, 1, 4, 0));             // solid
    ViewPaintList out;
    PaintView(g, {0, 0, 1}, 300, 300, out); // all at depth 0: made order kept
    ASSERT_EQ(out.primitives.size(), 7u);
    const double piece = 0.25 * 0.9 * 300 / (2 * std::sqrt(3.0));
    const double want[7] = {0, piece, 2 * piece, 3 * piece, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(out.primitives[static_cast<size_t>(i)].dash, want[i], 1e-9) << i;
}

TEST(ViewPaint, ReusesItsBuffers) {
    ViewGeometry g;
    for (int i = 0; i < 50; ++i)
        g.pieces.push_back(Dot({0, i / 50.0, 0}, i));
    ViewPaintList out;
    PaintView(g, ResetViewCamera(), 1920, 1080, out);
    const ViewPrimitive* data = out.primitives.data();
    const size_t capacity = out.unsorted.capacity();
    PaintView(g, DragViewCamera(ResetViewCamera(), 30, 10), 1920, 1080, out);
    EXPECT_EQ(out.primitives.data(), data);
    EXPECT_EQ(out.unsorted.capacity(), capacity);
    for (size_t i = 1; i < out.primitives.size(); ++i)
        EXPECT_GE(out.primitives[i - 1].depth, out.primitives[i].depth);
}

} // namespace
