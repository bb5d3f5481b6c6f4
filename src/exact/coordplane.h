// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "exact/objects.h"

// The plane k·X = d of a coordinate form, exactly: the normal k and a point
// on the axis of the first coefficient that is exactly not 0, (d/k1, 0, 0),
// (0, d/k2, 0) or (0, 0, d/k3). Nothing when k is exactly 0.
std::optional<ExactPlane> PlaneOfCoordinateForm(const ExactVec3& k, const ExactReal& d);

// The same plane in parameter form {a + t b + s c} with the directions that
// CoordToParamForm (core/vektor.h) takes, on the same coefficient:
//   k1 != 0: b = (-k2/k1, 1, 0), c = (-k3/k1, 0, 1)
//   k2 != 0: b = (1, 0, 0),      c = (0, -k3/k2, 1)
//   k3 != 0: b = (1, 0, 0),      c = (0, 1, 0)
struct ExactParameterPlane {
    ExactVec3 a;
    ExactVec3 b;
    ExactVec3 c;
};
std::optional<ExactParameterPlane> ParameterFormOfCoordinateForm(const ExactVec3& k,
                                                                 const ExactReal& d);
// The same from the four coefficients into a, b and c, which keep their
// storage (whatever they held is overwritten); false, leaving them alone,
// when the normal is exactly 0.
bool ParameterFormOfCoordinateForm(const ExactReal& k1, const ExactReal& k2, const ExactReal& k3,
                                   const ExactReal& d, ExactVec3& a, ExactVec3& b, ExactVec3& c);
