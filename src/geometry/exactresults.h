// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "geometry/pleobject.h"

// The few results that the analysis takes from the exact values instead of
// the extended construction: where the decision found a quantity that is not
// 0 or a single point, but the construction on the rounded values cannot
// give it (the difference of two values that round to one, a system that
// rounding made singular). Each is computed exactly and rounded once, a root
// from its exact square. A result beyond the extended range is infinite with
// the overflow flag raised, as the extended construction would leave it.

// The distance of p from q, from the line g and from the plane e.
Extended ExactDistance(const ExactVec3& p, const ExactVec3& q);
Extended ExactDistance(const ExactVec3& p, ExactLineRef g);
Extended ExactDistance(const ExactVec3& p, ExactPlaneRef e);
// The distance of skew lines.
Extended ExactSkewDistance(ExactLineRef g1, ExactLineRef g2);
// | |p - m| - r |, for r >= 0.
Extended ExactSurfaceDistance(const ExactVec3& p, ExactSphereRef k);

// The intersection point of intersecting lines, of a line meeting a plane.
TVektor ExactCut(ExactLineRef g1, ExactLineRef g2);
TVektor ExactCut(ExactLineRef g, ExactPlaneRef e);

// The radius of the circle a plane cuts from a sphere; half the chord of a
// secant line; the radius of the circle of two cutting spheres.
Extended ExactCircleRadius(ExactPlaneRef e, ExactSphereRef k);
Extended ExactHalfChord(ExactLineRef g, ExactSphereRef k);
Extended ExactCircleRadius(ExactSphereRef k1, ExactSphereRef k2);
