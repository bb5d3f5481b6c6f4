// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/objects.h"

ExactLine LineOfPoints(const ExactVec3& a, const ExactVec3& b) {
    return {a, b - a};
}

ExactPlane PlaneOfDirections(const ExactVec3& a, const ExactVec3& b, const ExactVec3& c) {
    return {a, Cross(b, c)};
}

// Both edges start at a, so collinear or repeated points make them parallel and the normal 0.
ExactPlane PlaneOfPoints(const ExactVec3& a, const ExactVec3& b, const ExactVec3& c) {
    return PlaneOfDirections(a, b - a, c - a);
}
