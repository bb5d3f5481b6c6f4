// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewprojection.h"

#include <algorithm>
#include <cmath>

ViewCamera ResetViewCamera() {
    return {kViewResetAzimuth, kViewResetElevation, 1};
}

ViewCamera DragViewCamera(ViewCamera c, double dx, double dy) {
    if (std::isfinite(dx)) {
        // std::remainder gives a value from -pi to pi, and the next line turns -pi into pi so that
        // each direction has one azimuth. From 3.1, a drag of 10 pixels gives 3.2, stored as about
        // -3.083.
        double a = std::remainder(c.azimuth + dx * kViewDragRate, 2 * kViewPi);
        if (a <= -kViewPi) a += 2 * kViewPi;
        c.azimuth = a;
    }
    if (std::isfinite(dy))
        c.elevation = std::clamp(c.elevation + dy * kViewDragRate, -kViewPi / 2, kViewPi / 2);
    return c;
}

ViewCamera ZoomViewCamera(ViewCamera c, double notches) {
    // Notches multiply: two of them zoom by 1.2 * 1.2 = 1.44.
    if (std::isfinite(notches))
        c.zoom = std::clamp(c.zoom * std::pow(kViewZoomStep, notches), kViewMinZoom, kViewMaxZoom);
    return c;
}

ViewProjector MakeViewProjector(const ViewCamera& c, double width, double height) {
    // Rotation about z by the azimuth, then about the screen's x axis by the
    // elevation.
    const double ca = std::cos(c.azimuth), sa = std::sin(c.azimuth);
    const double ce = std::cos(c.elevation), se = std::sin(c.elevation);
    ViewProjector p;
    const double m[3][3] = {{ca, -sa, 0}, {ce * sa, ce * ca, -se}, {se * sa, se * ca, ce}};
    std::copy(&m[0][0], &m[0][0] + 9, &p.m[0][0]);
    const double w = std::max(width, 0.0), h = std::max(height, 0.0);
    // The divisor is the diameter of the box's circumscribed sphere, 2 * sqrt(3). At zoom 1 a
    // viewport of 400 x 300 gives 270 / 3.464, about 78 pixels per box unit.
    p.scale = c.zoom * 0.9 * std::min(w, h) / (2 * std::sqrt(3.0));
    p.cx = w / 2;
    p.cy = h / 2;
    return p;
}
