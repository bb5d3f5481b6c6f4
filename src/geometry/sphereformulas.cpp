// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/sphereformulas.h"

#include <cmath>

// Converts between a sphere's radius and its surface or volume in extended precision; each inverse
// solves its formula for the radius.
Extended SphereSurface(Extended r) {
    return kFourPi * r * r;
}

Extended SphereVolume(Extended r) {
    return std::pow(r, 3.0L) * kFourPiThirds;
}

Extended RadiusFromSurface(Extended o) {
    return std::sqrt(o / kFourPi);
}

Extended RadiusFromVolume(Extended v) {
    return std::pow(3 * v / kFourPi, 1.0L / 3);
}
