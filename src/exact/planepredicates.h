// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/objects.h"
#include "exact/sign.h"

// Points, lines and planes against planes, decided exactly.

// The side of p: the sign of n·(p - a); 0 on the plane.
int SideOfPlane(const ExactVec3& p, const ExactPlane& e, DecisionLog* log = nullptr);

// Direction d parallel to the plane of normal n: n·d = 0.
bool IsParallelToPlane(const ExactVec3& d, const ExactVec3& n, DecisionLog* log = nullptr);

enum class LinePlane {
    Crossing, // one point in common
    Parallel, // n·d = 0, the line's point off the plane
    InPlane,  // n·d = 0 and n·(A - a) = 0
};
LinePlane RelateLinePlane(const ExactLine& g, const ExactPlane& e, DecisionLog* log = nullptr);

enum class PlanePlane {
    Crossing,  // a line in common
    Parallel,  // n1 x n2 = 0
    Identical, // also n1·(a2 - a1) = 0
};
PlanePlane RelatePlanes(const ExactPlane& e1, const ExactPlane& e2, DecisionLog* log = nullptr);
