// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/viewvec.h"

// The orthographic projection of the view. With azimuth and elevation 0 the
// viewer looks along +y: x points right, z up, y into the screen. A positive
// azimuth turns the scene about the z axis counter-clockwise seen from above
// (what is in front moves right); a positive elevation tilts the top towards
// the viewer (the viewer looks from above). Angles in radians.
struct ViewCamera {
    double azimuth = 0;
    double elevation = 0;
    double zoom = 1;
};

inline constexpr double kViewResetAzimuth = -120 * kViewPi / 180;
inline constexpr double kViewResetElevation = 20 * kViewPi / 180;
inline constexpr double kViewDragRate = 0.01; // radians per logical pixel
inline constexpr double kViewZoomStep = 1.2;  // per wheel notch
inline constexpr double kViewMinZoom = 0.25;
inline constexpr double kViewMaxZoom = 16;

// The home view: x towards the viewer to the left, y to the right, z up,
// seen a little from above; zoom 1.
ViewCamera ResetViewCamera();

// A drag by (dx, dy) logical pixels (dy positive downwards, as on screen):
// right turns the azimuth up, down raises the elevation. The elevation stays
// within +-90 degrees, the azimuth within (-180, 180] degrees.
ViewCamera DragViewCamera(ViewCamera c, double dx, double dy);

// Wheel notches (Qt's angleDelta / 120; positive zooms in), zoom kept in
// [kViewMinZoom, kViewMaxZoom].
ViewCamera ZoomViewCamera(ViewCamera c, double notches);

// A point on the screen in logical pixels (y downwards) with its depth in box
// units along the view direction (larger is farther).
struct ViewScreenPoint {
    double x = 0;
    double y = 0;
    double depth = 0;
};

struct ViewProjector {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // rows: screen right, depth, screen up
    double scale = 1;                                   // logical pixels per box unit
    double cx = 0, cy = 0;                              // screen position of the box centre

    ViewVec Rotate(ViewVec v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    ViewScreenPoint Project(ViewVec v) const {
        const ViewVec r = Rotate(v);
        return {cx + scale * r.x, cy - scale * r.z, r.y};
    }
};

// The projection of camera c into a viewport of width x height logical
// pixels: the box centre at the viewport's centre and, at zoom 1, the box's
// circumscribed sphere filling 90 % of the smaller side, so that the box fits
// at every angle and does not change size while it turns.
ViewProjector MakeViewProjector(const ViewCamera& c, double width, double height);
