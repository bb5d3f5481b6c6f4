// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/viewbox.h"
#include "geometry/viewgeometry.h"
#include "geometry/viewlabels.h"
#include "geometry/viewpaint.h"
#include "geometry/viewscene.h"

namespace {

// Every text 20 wide, 10 high (ascent 8, descent 2).
ViewLabelMetrics Metrics(std::size_t texts) {
    ViewLabelMetrics m;
    m.widths.assign(texts, 20);
    m.ascent = 8;
    m.descent = 2;
    return m;
}

// A label up and right of (ax, ay), as PaintView makes it.
ViewText Beside(double ax, double ay, int text, int item) {
    ViewText t;
    t.kind = ViewLabelKind::Beside;
    t.ax = ax;
    t.ay = ay;
    t.gap = 5;
    t.x = ax + 5;
    t.y = ay - 5;
    t.text = text;
    t.item = item;
    return t;
}

ViewText Tick(double ax, double ay, int text) {
    ViewText t;
    t.kind = ViewLabelKind::Tick;
    t.centred = true;
    t.ax = ax;
    t.ay = ay;
    t.gap = kViewTickLabelGap;
    t.nx = 0;
    t.ny = 1; // below a horizontal axis
    t.x = ax;
    t.y = ay + kViewTickLabelGap;
    t.text = text;
    return t;
}

ViewPrimitive TickMark(double x, double y) {
    ViewPrimitive q;
    q.kind = ViewPaintKind::Segment;
    q.flags = kViewTick;
    q.count = 2;
    q.x[0] = q.x[1] = x;
    q.y[0] = y - kViewTickLength;
    q.y[1] = y + kViewTickLength;
    return q;
}

TEST(ViewLabels, FirstChoiceKeptWhenFree) {
    ViewPaintList list;
    list.labels = {Beside(100, 100, 0, 0)};
    PlaceViewLabels(list, Metrics(1), 400, 400);
    ASSERT_EQ(list.labels.size(), 1u);
    EXPECT_EQ(list.labels[0].x, 105);
    EXPECT_EQ(list.labels[0].y, 95);
}

// Two points at one place: the second label goes up left of it.
TEST(ViewLabels, SecondLabelAtThePointMovesLeft) {
    ViewPaintList list;
    list.labels = {Beside(100, 100, 0, 0), Beside(100, 100, 1, 1)};
    PlaceViewLabels(list, Metrics(2), 400, 400);
    ASSERT_EQ(list.labels.size(), 2u);
    EXPECT_EQ(list.labels[1].x, 100 - 5 - 20);
    EXPECT_EQ(list.labels[1].y, 95);
    EXPECT_EQ(CountViewLabelOverlaps(list, Metrics(2)), 0);
}

// An object's label comes first: the tick's number under it goes to the
// other side of the axis. A number over its own tick mark moves off it.
TEST(ViewLabels, TickNumberGivesWay) {
    ViewPaintList list;
    list.primitives = {TickMark(100, 100), TickMark(200, 100)};
    list.labels = {Tick(100, 100, 0), Beside(95, 112, 1, 0), Tick(200, 100, 2)};
    list.labels[2].y = 100; // on its tick mark
    const ViewLabelMetrics m = Metrics(3);
    EXPECT_GT(CountViewLabelOverlaps(list, m), 0);
    PlaceViewLabels(list, m, 400, 400);
    ASSERT_EQ(list.labels.size(), 3u);
    EXPECT_EQ(list.labels[0].text, 0); // the order is kept
    EXPECT_LT(list.labels[0].y, 100);  // above the axis now
    EXPECT_GT(list.labels[2].y, 100 + kViewTickLength);
    EXPECT_EQ(CountViewLabelOverlaps(list, m), 0);
}

// More labels at one point than there is room around it: the first keeps
// its place, some are left out, the rest cover nothing.
TEST(ViewLabels, LabelWithoutRoomIsLeftOut) {
    ViewPaintList list;
    for (int i = 0; i < 20; ++i)
        list.labels.push_back(Beside(200, 200, i, i));
    const ViewLabelMetrics m = Metrics(20);
    PlaceViewLabels(list, m, 400, 400);
    EXPECT_LT(list.labels.size(), 20u);
    EXPECT_GT(list.labels.size(), 4u);
    EXPECT_EQ(list.labels[0].x, 205);
    EXPECT_EQ(CountViewLabelOverlaps(list, m), 0);
}

// A label at the viewport's edge moves inside when it can.
TEST(ViewLabels, PrefersTheViewport) {
    ViewPaintList list;
    list.labels = {Beside(390, 100, 0, 0)};
    PlaceViewLabels(list, Metrics(1), 400, 400);
    ASSERT_EQ(list.labels.size(), 1u);
    EXPECT_EQ(list.labels[0].x, 390 - 5 - 20);
}

// Whole scenes at the home view: the ticks' numbers, the axis names and the
// objects' labels crowd each other; placed, none covers another or a tick.
TEST(ViewLabels, ScenesAtTheHomeView) {
    struct Case {
        PleBody a, b;
    };
    const Case cases[] = {
        {TKugel{{0, 0, 0}, 1}, TVektor{3, 0, 1}},
        {TGerade{{0, 0, 0}, {-8, 4, 3}}, TEbene{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {TEbene{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, TEbene{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {TVektor{0, 0, 0}, TVektor{0, 0, 0}},
    };
    int crowded = 0;
    for (const Case& c : cases) {
        ViewSceneOptions options;
        options.mirror = true;
        const ViewScene scene = BuildViewScene(c.a, c.b, options);
        const ViewGeometry g = BuildViewGeometry(scene, FitViewBox(scene));
        // Widths of a 12-pixel sans font: 7 per character.
        ViewLabelMetrics m;
        for (const std::string& text : g.texts)
            m.widths.push_back(7.0 * static_cast<double>(text.size()));
        m.ascent = 11;
        m.descent = 3;
        ViewPaintList list;
        PaintView(g, ResetViewCamera(), 628, 548, list);
        crowded += CountViewLabelOverlaps(list, m) > 0;
        PlaceViewLabels(list, m, 628, 548);
        EXPECT_EQ(CountViewLabelOverlaps(list, m), 0);
    }
    EXPECT_GT(crowded, 0); // the cases do crowd before
}

} // namespace
