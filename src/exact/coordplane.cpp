// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/coordplane.h"

namespace {

// The first coordinate of k that is exactly not 0, or -1.
int FirstNonZero(const ExactVec3& k) {
    for (int i = 0; i < 3; ++i)
        if (sgn(Component(k.exact, i)) != 0) return i;
    return -1;
}

// The rational number q (from the program's own constants).
ExactReal Constant(int q) {
    return ExactOfRational(q, mpq_class(q));
}

// The vector with v at coordinate i and 0 elsewhere.
ExactVec3 OnAxis(int i, const ExactReal& v) {
    const ExactReal zero = Constant(0);
    return MakeExactVec3(i == 0 ? v : zero, i == 1 ? v : zero, i == 2 ? v : zero);
}

} // namespace

std::optional<ExactPlane> PlaneOfCoordinateForm(const ExactVec3& k, const ExactReal& d) {
    const int i = FirstNonZero(k);
    if (i < 0) return std::nullopt;
    return ExactPlane{OnAxis(i, d / Coordinate(k, i)), k};
}

std::optional<ExactParameterPlane> ParameterFormOfCoordinateForm(const ExactVec3& k,
                                                                 const ExactReal& d) {
    const int i = FirstNonZero(k);
    if (i < 0) return std::nullopt;
    const ExactReal ki = Coordinate(k, i);
    const ExactVec3 a = OnAxis(i, d / ki);
    const ExactReal zero = Constant(0);
    const ExactReal one = Constant(1);
    if (i == 0) {
        return ExactParameterPlane{a, MakeExactVec3(-(Coordinate(k, 1) / ki), one, zero),
                                   MakeExactVec3(-(Coordinate(k, 2) / ki), zero, one)};
    }
    const ExactVec3 b = MakeExactVec3(one, zero, zero);
    if (i == 1)
        return ExactParameterPlane{a, b, MakeExactVec3(zero, -(Coordinate(k, 2) / ki), one)};
    return ExactParameterPlane{a, b, MakeExactVec3(zero, one, zero)};
}
