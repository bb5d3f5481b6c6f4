// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/exactreal.h"

// The objects the predicates take, in exact numbers.
struct ExactLine {
    ExactVec3 a; // a point
    ExactVec3 d; // the direction: {a + t d}
};

struct ExactPlane {
    ExactVec3 a; // a point
    ExactVec3 n; // the normal: {X : n·(X - a) = 0}
};

struct ExactSphere {
    ExactVec3 m;
    ExactReal r;
};

// Derived exactly from the forms the fields give.
ExactLine LineOfPoints(const ExactVec3& a, const ExactVec3& b); // a, b - a
ExactPlane PlaneOfDirections(const ExactVec3& a, const ExactVec3& b, const ExactVec3& c); // b x c
ExactPlane PlaneOfPoints(const ExactVec3& a, const ExactVec3& b, const ExactVec3& c);
