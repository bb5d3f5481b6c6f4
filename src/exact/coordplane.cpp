// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/coordplane.h"

#include <utility>

#include "exact/smallrational.h"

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

namespace {

// Coordinate i of v becomes x / y, negated when `negate` (y exactly not 0),
// as x / y and -(x / y) of ExactReal compute it, written into v's rational.
void SetQuotient(ExactVec3& v, int i, const ExactReal& x, const ExactReal& y, bool negate) {
    const Extended value = x.value / y.value;
    Component(v.value, i) = negate ? -value : value;
    Component(v.rational, i) = x.rational && y.rational;
    mpq_class& q = Component(v.exact, i);
    Bounded filter;
    const std::optional<SmallRational> sx = SmallOf(x.exact);
    const std::optional<SmallRational> sy = sx ? SmallOf(y.exact) : std::nullopt;
    const std::optional<SmallRational> s = sy ? Divide(*sx, *sy) : std::nullopt;
    if (s) {
        SetRational(q, *s);
        filter = FilterOf(*s);
    } else {
        mpq_div(q.get_mpq_t(), x.exact.get_mpq_t(), y.exact.get_mpq_t());
        filter = FilterOf(q);
    }
    if (negate) mpq_neg(q.get_mpq_t(), q.get_mpq_t());
    Component(v.filter, i) = negate ? -filter : filter;
}

} // namespace

bool ParameterFormOfCoordinateForm(const ExactReal& k1, const ExactReal& k2, const ExactReal& k3,
                                   const ExactReal& d, ExactVec3& a, ExactVec3& b, ExactVec3& c) {
    const ExactReal* const k[3] = {&k1, &k2, &k3};
    int i = 0;
    while (i < 3 && sgn(k[i]->exact) == 0)
        ++i;
    if (i == 3) return false;
    for (int j = 0; j < 3; ++j) {
        SetConstant(a, j, 0);
        SetConstant(b, j, 0);
        SetConstant(c, j, 0);
    }
    SetQuotient(a, i, d, *k[i], false);
    if (i == 0) {
        SetQuotient(b, 0, k2, k1, true);
        SetConstant(b, 1, 1);
        SetQuotient(c, 0, k3, k1, true);
        SetConstant(c, 2, 1);
    } else if (i == 1) {
        SetConstant(b, 0, 1);
        SetQuotient(c, 1, k3, k2, true);
        SetConstant(c, 2, 1);
    } else {
        SetConstant(b, 0, 1);
        SetConstant(c, 1, 1);
    }
    return true;
}

std::optional<ExactParameterPlane> ParameterFormOfCoordinateForm(const ExactVec3& k,
                                                                 const ExactReal& d) {
    std::optional<ExactParameterPlane> e(std::in_place);
    if (!ParameterFormOfCoordinateForm(Coordinate(k, 0), Coordinate(k, 1), Coordinate(k, 2), d,
                                       e->a, e->b, e->c))
        return std::nullopt;
    return e;
}
