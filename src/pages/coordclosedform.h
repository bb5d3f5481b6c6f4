// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact part of the coordinate page (pages/exactvalues.h): the
// conversions of core/vektor.h over exact values, with their conventions
// (theta = 0 at the origin, phi = pi/2 on the z axis), and the decisions
// that choose a convention, to compare with the decimal run's.

#include <optional>

#include "core/records.h"
#include "exact/closedform.h"
#include "pages/vectorclosedform.h"

// Where a conversion from cartesian coordinates takes a convention: the
// point is the origin (theta = 0), or on the z axis (x = y = 0: phi = pi/2,
// where the decimal run takes atan2 of the other points).
struct CoordDecisions {
    bool origin = false;
    bool onAxis = false;
};
CoordDecisions DecimalCoordDecisions(const TVektor& cartesian);
// Nothing where a coordinate is unknown.
std::optional<CoordDecisions> ExactCoordDecisions(const ClosedFormVector& cartesian);

// atan2(y, x) where it is a multiple of pi/12 (exact/closedformtrig.h):
// in (-pi, pi], pi for y = 0 and x < 0; unknown otherwise and for x = y = 0.
ClosedForm ExactAtan2(const ClosedForm& y, const ClosedForm& x);

// The conversions (theta from the z axis for convention 0, from the xy
// plane for 1), angles in radians.
ClosedFormVector ExactCartToSph(int convention, const ClosedFormVector& v);
ClosedFormVector ExactCartToCyl(const ClosedFormVector& v);
ClosedFormVector ExactSphToCart(int convention, const ClosedFormVector& s);
ClosedFormVector ExactCylToCart(const ClosedFormVector& c);
