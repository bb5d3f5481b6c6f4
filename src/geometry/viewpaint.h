// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "geometry/viewgeometry.h"
#include "geometry/viewprojection.h"

// One frame of the view: the pieces projected into the viewport and sorted
// far to near (painter's algorithm), ready to paint in order with QPainter.
// Each primitive has one depth (the mean of its points). A plane's fill is
// cut into slabs of depth (kViewSlabs, and at the depth of each sphere's
// centre), so that the part of a plane in front of a sphere or a line covers
// it and the part behind is covered. The slabs of one plane share their cut
// edges exactly: paint polygon fills without antialiasing, so that they join
// without seams (the plane's outline comes as antialiased segments).

//
// Painting, in order: each primitive in the colour of its role (mirror
// images dashed: kViewDashed), then each label.
//   Dot      a filled circle of `radius` at (x[0], y[0]).
//   Segment  a line from point 0 to point 1; kViewArrow: an arrowhead at
//            point 1; kViewTick: a thin tick mark of an axis. A dashed
//            segment's pattern starts `dash` logical pixels into it, so
//            that the dashes run on across the pieces of one line.
//   Polygon  a translucent fill of the `count` points, no outline, not
//            antialiased.
//   Disc     a sphere: a filled circle of `radius` at point 0, shaded with
//            the highlight kViewShadeOffset * radius up and left of the
//            centre, somewhat translucent so that what lies inside shows,
//            with its outline (kViewOutline).
//   Text     ViewGeometry::texts[text] at (x, y), see ViewText.

inline constexpr int kViewSlabs = 8;
// A polygon slab: a plane section (at most 6 vertices) cut by two parallel lines.
inline constexpr int kViewMaxVertices = kMaxPlaneVertices + 2;

// Dot radii and label offsets in logical pixels.
inline constexpr double kViewDotRadius = 3.5;
inline constexpr double kViewResultDotRadius = 4.5;
inline constexpr double kViewSupportDotRadius = 2.5;
inline constexpr double kViewTickLength = 4;    // each side of the axis
inline constexpr double kViewTickLabelGap = 12; // from the axis to the tick text's centre
inline constexpr double kViewLabelGap = 5;      // label beyond its point
// Spheres are lit from the upper left front: the shading's highlight sits at
// this fraction of the radius left of and above the disc's centre.
inline constexpr double kViewShadeOffset = 0.35;
// Result dots count as this much nearer (box units), so that a point on a
// surface is not hidden by that surface at equal depth.
inline constexpr double kViewResultDepthBias = 1e-6;
// Axes and their ticks count as this much farther (box units): a line or a
// perpendicular that lies on an axis covers it, whatever the pieces' lengths
// (an axis piece is 1/8 box unit long, so its mean depth differs from that
// of a piece on it by at most half that).
inline constexpr double kViewAxisDepthBias = 0.08;

struct ViewPrimitive {
    ViewPaintKind kind = ViewPaintKind::Dot;
    ViewRole role = ViewRole::Result;
    unsigned char flags = 0; // kViewFill, kViewOutline, kViewDashed, kViewArrow, ...
    unsigned char count = 1; // points used in x, y
    int item = -1;           // the scene item; -1 for the axes
    double x[kViewMaxVertices] = {};
    double y[kViewMaxVertices] = {};
    double radius = 0; // dot or disc radius, logical pixels
    double depth = 0;  // mean depth, box units (larger is farther)
    double dash = 0;   // dashed segment: its chain's length on screen before it
};

// What a label names, which decides where else it may go when its place is
// taken (geometry/viewlabels.h).
enum class ViewLabelKind : unsigned char {
    Beside, // a point, a line, a plane or a sphere: beside the point (ax, ay)
    OnAxis, // an axis name: centred on (ax, ay)
    Tick,   // a tick's number: along the normal (nx, ny) of its axis
};

// A text at a point: with `centred` its centre is at (x, y); otherwise its
// left end is at x and its baseline at y. (x, y) is its first choice;
// PlaceViewLabels may move it. The anchor (ax, ay) is the screen point the
// label belongs to, `gap` how far it keeps off it.
struct ViewText {
    double x = 0;
    double y = 0;
    int text = 0; // index into ViewGeometry::texts
    ViewRole role = ViewRole::Axis;
    int item = -1;
    bool centred = false;
    ViewLabelKind kind = ViewLabelKind::Beside;
    double ax = 0, ay = 0; // the anchor
    double gap = 0;
    double nx = 0, ny = 1; // a tick's axis normal
};

// A rectangle on the screen, logical pixels (y downwards).
struct ViewRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct ViewDepthKey {
    double depth;
    int index;
};

struct ViewPaintList {
    std::vector<ViewPrimitive> primitives; // far to near: paint in this order
    std::vector<ViewText> labels;          // paint after the primitives
    // Work space kept between frames, so that a frame allocates nothing once
    // the vectors have grown.
    std::vector<ViewPrimitive> unsorted;
    std::vector<ViewDepthKey> keys;
    std::vector<ViewText> placing; // PlaceViewLabels
    std::vector<int> order;
    std::vector<ViewRect> taken;
};

// Projects g with camera c into a viewport of width x height logical pixels
// and fills out. Equal depths keep the order the primitives are made in: the
// pieces of g.pieces other than planes in their order (objects, results,
// mirror images, axes), then the planes' slabs, then the axis ticks.
void PaintView(const ViewGeometry& g, const ViewCamera& c, double width, double height,
               ViewPaintList& out);
