// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// Sphere formulas. The constants are the nearest extended values.
inline constexpr Extended kFourPi = 12.566370614359172954L;       // 4*pi
inline constexpr Extended kFourPiThirds = 4.1887902047863909845L; // 4*pi/3

Extended SphereSurface(Extended r);     // 4*pi*r*r
Extended SphereVolume(Extended r);      // r^3 * 4*pi/3
Extended RadiusFromSurface(Extended o); // sqrt(o / 4*pi); NaN for o < 0
Extended RadiusFromVolume(Extended v);  // (3*v / 4*pi)^(1/3); NaN for v < 0
