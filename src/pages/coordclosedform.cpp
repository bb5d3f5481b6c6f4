// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coordclosedform.h"

#include "core/angleunit.h"
#include "exact/closedformtrig.h"
#include "pages/coordpage.h"

namespace {

ClosedForm DistanceToZAxis(const ClosedFormVector& v) {
    return Sqrt(Square(v.x) + Square(v.y));
}

// The azimuth, as the decimal run's: pi/2 on the z axis.
ClosedForm Phi(const ClosedFormVector& v) {
    // The test comes before ExactAtan2, which returns Unknown for x = y = 0; without it a point on
    // the z axis would lose its phi.
    if (v.x.IsZero() && v.y.IsZero()) return ClosedForm::Pi() / ClosedForm(2);
    return ExactAtan2(v.y, v.x);
}

ClosedForm Sin(const ClosedForm& x) {
    return ExactSin(x, AngleUnit::Radians);
}

ClosedForm Cos(const ClosedForm& x) {
    return ExactCos(x, AngleUnit::Radians);
}

} // namespace

CoordDecisions DecimalCoordDecisions(const TVektor& v) {
    return {v.x == 0 && v.y == 0 && v.z == 0, v.x == 0 && v.y == 0};
}

std::optional<CoordDecisions> ExactCoordDecisions(const ClosedFormVector& v) {
    // One unknown coordinate withholds both decisions, even an unknown z, which onAxis itself does
    // not use.
    if (!v.x.Known() || !v.y.Known() || !v.z.Known()) return std::nullopt;
    const bool onAxis = v.x.IsZero() && v.y.IsZero();
    return CoordDecisions{onAxis && v.z.IsZero(), onAxis};
}

ClosedForm ExactAtan2(const ClosedForm& y, const ClosedForm& x) {
    // Here r would be 0 and x / r below would have no value.
    if (x.IsZero() && y.IsZero()) return ClosedForm::Unknown();
    const ClosedForm r = Sqrt(Square(x) + Square(y));
    // The arc cosine lies in [0, pi] and loses the sign of y, which is restored below. For x = y =
    // -1, x / r is -1/sqrt(2), the angle 3*pi/4 and the result -3*pi/4. For y = 0 and x < 0 the
    // sign is 0 and pi stays positive.
    const ClosedForm angle = ExactArcCos(x / r, AngleUnit::Radians);
    const std::optional<int> sign = SignOf(y);
    if (!sign || !angle.Known()) return ClosedForm::Unknown();
    return *sign < 0 ? ClosedForm(-angle) : angle;
}

ClosedFormVector ExactCartToSph(int convention, const ClosedFormVector& v) {
    const ClosedForm r = Sqrt(SquaredLength(v));
    ClosedForm theta = ClosedForm::Unknown();
    // Treated apart because v.z / r needs a nonzero r. An r that is not known leaves theta
    // Unknown.
    if (r.IsZero())
        theta = ClosedForm(0);
    else if (r.Known())
        theta = convention == kThetaFromXY ? ExactArcSin(v.z / r, AngleUnit::Radians)
                                           : ExactArcCos(v.z / r, AngleUnit::Radians);
    return {r, theta, Phi(v)};
}

ClosedFormVector ExactCartToCyl(const ClosedFormVector& v) {
    return {DistanceToZAxis(v), Phi(v), v.z};
}

ClosedFormVector ExactSphToCart(int convention, const ClosedFormVector& s) {
    const ClosedForm& r = s.x;
    const ClosedForm st = Sin(s.y), ct = Cos(s.y), sp = Sin(s.z), cp = Cos(s.z);
    // With theta measured from the xy plane, sine and cosine of theta swap roles: theta = 0 gives
    // z = 0 here, but z = r in the other convention.
    if (convention == kThetaFromXY) return {r * ct * cp, r * ct * sp, r * st};
    return {r * st * cp, r * st * sp, r * ct};
}

ClosedFormVector ExactCylToCart(const ClosedFormVector& c) {
    return {c.x * Cos(c.y), c.x * Sin(c.y), c.z};
}
