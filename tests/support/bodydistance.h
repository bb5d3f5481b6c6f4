// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "geometry/bodies.h"
#include "geometry/pleobject.h"

// How far point p lies from object o: from its line, plane, sphere surface
// or point; for the tests' invariants.
inline Extended DistanceTo(const PleBody& o, TVektor p) {
    switch (o.kind) {
    case PleObject::Line:
        return DistPG(p, o.Line());
    case PleObject::Plane:
        return std::fabs(SignedDistPE(p, o.Plane()));
    case PleObject::Sphere:
        return std::fabs(DistPP(p, o.a) - o.r);
    default:
        return DistPP(p, o.a);
    }
}
