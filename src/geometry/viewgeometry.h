// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "geometry/viewbox.h"
#include "geometry/viewclip.h"
#include "geometry/viewscene.h"
#include "geometry/viewvec.h"

// The drawable 3-D pieces of a scene in box coordinates, built once per scene
// and box; each frame only projects and sorts them (see viewpaint.h).
// Lines, segments, circles, axes and the outlines of planes are cut into
// short pieces so that each piece gets its own depth and passes correctly in
// front of or behind a sphere; a plane's fill is one polygon here and is cut
// into depth slabs when projected.

enum class ViewPaintKind : unsigned char { Dot, Segment, Polygon, Disc };

// Paint hints, as bits.
inline constexpr unsigned char kViewFill = 1;     // polygon: translucent fill; disc: shaded fill
inline constexpr unsigned char kViewOutline = 2;  // disc: the outline
inline constexpr unsigned char kViewDashed = 4;   // a mirror image
inline constexpr unsigned char kViewArrow = 8;    // segment: arrowhead at its end
inline constexpr unsigned char kViewSupport = 16; // dot: the support point of a line (small)
inline constexpr unsigned char kViewTick = 32;    // segment: a tick mark

inline constexpr int kViewLinePieces = 16;   // a line across the box
inline constexpr int kViewSegmentPieces = 8; // a perpendicular
inline constexpr int kViewCirclePieces = 72;
inline constexpr double kViewArrowLength = 0.3; // direction arrow of a line, box units

struct ViewPiece {
    ViewPaintKind kind = ViewPaintKind::Dot;
    ViewRole role = ViewRole::Result;
    unsigned char flags = 0;
    unsigned char count = 1; // vertices used in v: dot 1, segment 2, polygon 3..6, disc 1
    int item = -1;           // index into the scene's items; -1 for the axes
    ViewVec v[kMaxPlaneVertices];
    double r = 0; // disc: the sphere's radius in box units
};

// A label at a 3-D point; a sphere's label sits beyond its outline (r > 0).
struct ViewAnchor {
    ViewVec at;
    double r = 0;
    int text = 0; // index into texts
    ViewRole role = ViewRole::Axis;
    int item = -1;
    bool centred = false; // axis names: centred on the point
};

struct ViewTick {
    ViewVec at;
    int axis = 0;  // 0 x, 1 y, 2 z
    int text = -1; // index into texts; -1: no label (the origin's label is separate)
};

struct ViewGeometry {
    ViewBox box;
    std::vector<ViewPiece> pieces; // objects, results, mirror images, axes: this order
    std::vector<ViewAnchor> labels;
    std::vector<ViewTick> ticks;
    std::vector<std::string> texts; // "x", "y", "z", the labels, the tick texts
};

// The pieces of scene in box. What cannot be drawn is left out: an item out
// of range, a line or plane that misses the box. A line with a zero direction
// is drawn as its point, a plane with parallel directions as its line (or
// point), a sphere or circle of radius 0 as its centre. Never throws, and
// leaves the floating-point status flags as it found them.
ViewGeometry BuildViewGeometry(const ViewScene& scene, const ViewBox& box);
