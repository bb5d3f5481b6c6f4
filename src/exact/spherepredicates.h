// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/objects.h"
#include "exact/sign.h"

// Points, lines, planes and spheres against spheres, decided exactly. A
// sign is -1 inside (or cutting), 0 on (or touching), +1 outside (apart).

// |p - m|^2 - r^2
int SideOfSphere(const ExactVec3& p, const ExactSphere& k, DecisionLog* log = nullptr);

// (n·(m - a))^2 - r^2 (n·n): -1 a circle, 0 tangent, +1 apart.
int PlaneSphere(const ExactPlane& e, const ExactSphere& k, DecisionLog* log = nullptr);

// |d x (m - a)|^2 - r^2 |d|^2: -1 two points, 0 tangent, +1 apart.
int LineSphere(const ExactLine& g, const ExactSphere& k, DecisionLog* log = nullptr);

enum class SphereSphere {
    Identical,       // same centre and radius
    Concentric,      // same centre
    Apart,           // |m1 - m2| > r1 + r2
    TouchingOutside, // |m1 - m2| = r1 + r2
    Cutting,         // a circle in common
    TouchingInside,  // |m1 - m2| = |r1 - r2| > 0
    Nested,          // |m1 - m2| < |r1 - r2|: one inside the other
};
// Radii as given: both at least 0.
SphereSphere RelateSpheres(const ExactSphere& k1, const ExactSphere& k2,
                           DecisionLog* log = nullptr);
