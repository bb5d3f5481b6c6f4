// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "geometry/viewscene.h"
#include "geometry/viewvec.h"

// The visible box of the 3-D view: a cube, so that rotating the view never
// distorts it. Box coordinates map the cube to [-1, 1]^3.
struct ViewBox {
    TVektor centre;
    Extended half = 1; // half the edge length
};

// Coordinates beyond kViewLimit in magnitude are not drawn (the item is left
// out of the picture, not clamped), so that the box and its ticks stay far
// from overflow: the box then reaches at most about 2.2e4900.
inline constexpr Extended kViewLimit = 1e4900L;
// The smallest half edge, so that mapping to box coordinates never divides
// by a denormal or zero.
inline constexpr Extended kViewMinHalf = 1e-4900L;
// The half edge is at least this fraction of the centre's largest coordinate:
// finer detail is below the precision of the numbers.
inline constexpr Extended kViewRelativeMin = 1e-12L;
// Room around the fitted objects, as a fraction of the half edge.
inline constexpr Extended kViewMargin = 0.1L;

// The largest magnitude among v's components.
Extended MaxAbsComponent(const TVektor& v);
// v divided by MaxAbsComponent(v), so each component lies in [-1, 1]; the
// zero vector for a zero or non-finite v.
TVektor ScaledDown(const TVektor& v);
// The unit vector along v, for huge and tiny v alike (scaled down first).
TVektor UnitDirection(const TVektor& v);

// Finite and within kViewLimit in every component.
bool InViewRange(const TVektor& v);
bool InViewRange(Extended x);

// The cube around the scene: points, the support points of lines and planes,
// spheres whole, circles whole, segment ends, each within kViewLimit; then
// the margin. A single point c (or all items at one point) gets the half
// edge max(|c|, 1) before the margin; an empty scene the box of half edge
// 1 + margin around the origin.
ViewBox FitViewBox(const ViewScene& scene);

// p in box coordinates; false when p is out of range or farther than `limit`
// box units from the centre (the result would be useless or overflow).
bool ToBoxCoords(const ViewBox& box, const TVektor& p, ViewVec& out, Extended limit = 1e6L);
// The same, kept in Extended for further exact-range work.
bool ToBoxCoordsExtended(const ViewBox& box, const TVektor& p, TVektor& out, Extended limit = 1e6L);

// Box coordinate t (-1 .. 1) of axis i back to the world: centre + t * half.
Extended FromBoxCoord(const ViewBox& box, int axis, Extended t);
