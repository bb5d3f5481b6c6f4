// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/viewprojection.h"

namespace {

const double kS = 0.9 * 100 / (2 * std::sqrt(3.0)); // scale of a 200 x 100 viewport

struct AxisCase {
    const char* name;
    ViewCamera camera;
    ViewVec v;
    ViewScreenPoint want;
};

// Documented directions: unrotated x right, z up, y into the screen.
TEST(ViewProjection, AxesMapAsDocumented) {
    const double q = kViewPi / 2;
    const AxisCase cases[] = {
        {"unrotated x: right", {0, 0, 1}, {1, 0, 0}, {100 + kS, 50, 0}},
        {"unrotated z: up", {0, 0, 1}, {0, 0, 1}, {100, 50 - kS, 0}},
        {"unrotated y: away", {0, 0, 1}, {0, 1, 0}, {100, 50, 1}},
        {"centre", {0.7, -0.3, 1}, {0, 0, 0}, {100, 50, 0}},
        {"azimuth 90: the front moves right", {q, 0, 1}, {0, -1, 0}, {100 + kS, 50, 0}},
        {"azimuth 90: x turns away", {q, 0, 1}, {1, 0, 0}, {100, 50, 1}},
        {"elevation 90: seen from above, y up", {0, q, 1}, {0, 1, 0}, {100, 50 - kS, 0}},
        {"elevation 90: z towards the viewer", {0, q, 1}, {0, 0, 1}, {100, 50, -1}},
        {"zoom 2 doubles the scale", {0, 0, 2}, {1, 0, 0}, {100 + 2 * kS, 50, 0}},
    };
    for (const AxisCase& c : cases) {
        // Screen y grows downwards, so z = 1 lands at 50 - kS, about 24.02. Depth grows away from
        // the viewer and is in scene units, not pixels.
        const ViewScreenPoint s = MakeViewProjector(c.camera, 200, 100).Project(c.v);
        EXPECT_NEAR(s.x, c.want.x, 1e-12) << c.name;
        EXPECT_NEAR(s.y, c.want.y, 1e-12) << c.name;
        EXPECT_NEAR(s.depth, c.want.depth, 1e-15) << c.name;
    }
}

TEST(ViewProjection, RotationKeepsLengthsAndAngles) {
    const ViewCamera cameras[] = {ResetViewCamera(), {1.3, -0.7, 1}, {-3, 1.5, 3}, {0.1, 0.2, 0.5}};
    const ViewVec vs[] = {{1, 0, 0}, {0.3, -2, 0.5}, {-1, 1, 1}};
    for (const ViewCamera& c : cameras) {
        // The zooms 3 and 0.5 must not show in Rotate, or lengths would change.
        const ViewProjector p = MakeViewProjector(c, 640, 480);
        for (const ViewVec& a : vs) {
            EXPECT_NEAR(Length(p.Rotate(a)), Length(a), 1e-14);
            for (const ViewVec& b : vs)
                EXPECT_NEAR(Dot(p.Rotate(a), p.Rotate(b)), Dot(a, b), 1e-14);
        }
        // A box corner never leaves the viewport at zoom 1.
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the signs: i = 5 gives (1, -1, 1).
            const ViewVec corner{i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0};
            // Zoom is forced to 1, where a corner is at most 216 pixels from the centre and 240
            // are available; at zoom 3 it could be 648 away.
            const ViewScreenPoint s =
                MakeViewProjector({c.azimuth, c.elevation, 1}, 640, 480).Project(corner);
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.y, 480);
        }
    }
}

TEST(ViewProjection, ResetView) {
    const ViewProjector p = MakeViewProjector(ResetViewCamera(), 400, 400);
    const ViewScreenPoint o = p.Project({0, 0, 0});
    const ViewScreenPoint x = p.Project({1, 0, 0});
    const ViewScreenPoint y = p.Project({0, 1, 0});
    const ViewScreenPoint z = p.Project({0, 0, 1});
    EXPECT_LT(x.x, o.x); // x towards the viewer, to the left and down
    EXPECT_GT(x.y, o.y);
    EXPECT_LT(x.depth, 0);
    EXPECT_GT(y.x, o.x);          // y to the right
    EXPECT_NEAR(z.x, o.x, 1e-12); // z straight up
    EXPECT_LT(z.y, o.y);
    EXPECT_EQ(ResetViewCamera().zoom, 1);
}

TEST(ViewProjection, DragAndZoom) {
    const ViewCamera c0{0, 0, 1};
    // A drag of 100 pixels turns the camera by 1 radian, 0.01 per pixel.
    EXPECT_NEAR(DragViewCamera(c0, 100, 0).azimuth, 1, 1e-15);
    EXPECT_NEAR(DragViewCamera(c0, 0, 50).elevation, 0.5, 1e-15);
    EXPECT_EQ(DragViewCamera(c0, 0, 1e6).elevation, kViewPi / 2);
    EXPECT_EQ(DragViewCamera(c0, 0, -1e6).elevation, -kViewPi / 2);
    const double a = DragViewCamera({3, 0, 1}, 100, 0).azimuth; // 4 radians wraps
    EXPECT_NEAR(a, 4 - 2 * kViewPi, 1e-12);
    // A drag that is not a number leaves the angle as it was.
    EXPECT_EQ(DragViewCamera(c0, NAN, 0).azimuth, 0);
    // Each step multiplies the zoom by 1.2, so two steps back give 1 / 1.44, about 0.694.
    EXPECT_NEAR(ZoomViewCamera(c0, 1).zoom, 1.2, 1e-15);
    EXPECT_NEAR(ZoomViewCamera(c0, -2).zoom, 1 / 1.44, 1e-15);
    EXPECT_EQ(ZoomViewCamera(c0, 100).zoom, kViewMaxZoom);
    EXPECT_EQ(ZoomViewCamera(c0, -100).zoom, kViewMinZoom);
    // An infinite step is ignored, whereas the large finite steps above end at the limits.
    EXPECT_EQ(ZoomViewCamera(c0, INFINITY).zoom, 1);
}

} // namespace
