// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/viewvec.h"

// Clipping to the visible box, the cube [-1, 1]^3 of box coordinates. The
// box is closed: a line along an edge or a plane containing a face is kept.

// The part of the line {p + t*d} inside the box. False when the line misses
// the box or d is the zero vector. A line that only touches the box (at a
// corner, say) gives from == to.
bool ClipLineToCube(ViewVec p, ViewVec d, ViewVec& from, ViewVec& to);

// The part of the segment from p to q inside the box (from p's side).
bool ClipSegmentToCube(ViewVec p, ViewVec q, ViewVec& from, ViewVec& to);

// The most vertices a plane section of a cube has.
inline constexpr int kMaxPlaneVertices = 6;

// The section of the box with the plane through p with normal n, as its
// vertices counter-clockwise seen from the tip of n; returns their number.
// 0: the plane misses the box (or n is zero); 1: it touches a corner only;
// 2: it touches an edge only; 3 to 6: a polygon (a plane containing a face
// gives that face).
int ClipPlaneToCube(ViewVec p, ViewVec n, ViewVec (&out)[kMaxPlaneVertices]);

// Unit vectors u, w with u, w, n right-handed and perpendicular (n a unit vector).
void PlaneBasis(ViewVec n, ViewVec& u, ViewVec& w);

// The point of the circle with centre c and radius r in the plane of the
// basis u, w (PlaneBasis of its unit normal n) at angle 2*pi*i/count,
// counted counter-clockwise seen from the tip of n.
ViewVec CirclePoint(ViewVec c, ViewVec u, ViewVec w, double r, int i, int count);
