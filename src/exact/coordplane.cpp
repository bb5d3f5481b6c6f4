// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/coordplane.h"

#include <utility>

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

// Coordinate i of v becomes the rational number q (a constant of the form).
void SetConstant(ExactVec3& v, int i, int q) {
    Component(v.value, i) = q;
    Component(v.exact, i) = q;
    Component(v.filter, i) = BoundedExact(q);
    Component(v.rational, i) = true;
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
    // Built in place: a plane's rationals are not copied around.
    std::optional<ExactParameterPlane> e(std::in_place);
    const ExactReal ki = Coordinate(k, i);
    for (int j = 0; j < 3; ++j) {
        SetConstant(e->a, j, 0);
        SetConstant(e->b, j, 0);
        SetConstant(e->c, j, 0);
    }
    SetCoordinate(e->a, i, d / ki);
    if (i == 0) {
        SetCoordinate(e->b, 0, -(Coordinate(k, 1) / ki));
        SetConstant(e->b, 1, 1);
        SetCoordinate(e->c, 0, -(Coordinate(k, 2) / ki));
        SetConstant(e->c, 2, 1);
    } else if (i == 1) {
        SetConstant(e->b, 0, 1);
        SetCoordinate(e->c, 1, -(Coordinate(k, 2) / ki));
        SetConstant(e->c, 2, 1);
    } else {
        SetConstant(e->b, 0, 1);
        SetConstant(e->c, 1, 1);
    }
    return e;
}
