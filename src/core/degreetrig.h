// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// Pi/180 and 180/Pi, the Extended nearest to each.
inline constexpr Extended kRadiansPerDegree = 0x8efa351294e9c8aep-69L;
inline constexpr Extended kDegreesPerRadian = 0xe52ee0d31e0fbdc3p-58L;

// The circular functions of angles in degrees, and their inverses in
// degrees. The argument is reduced exactly (modulo 360, then to within 45 of
// a multiple of 90), so that the values at multiples of 30 and 45 degrees
// that are rational come out exact (sin 30 = 0.5, cos 90 = 0, tan 45 = 1);
// elsewhere the result is within one ulp. sin, tan and cot are odd, cos is
// even, and a zero of a nonnegative argument is +0 (sin 180 = +0,
// sin -180 = -0). At a pole (tan 90, cot 0, cot 180) the result is an
// infinity with the division-by-zero flag, as 1/0. An infinite argument gives
// NaN with the invalid-operation flag.
Extended SineOfDegrees(Extended x);
Extended CosineOfDegrees(Extended x);
void SineCosineOfDegrees(Extended x, Extended& s, Extended& c);
Extended TangentOfDegrees(Extended x);
Extended CotangentOfDegrees(Extended x);

// In degrees, within one ulp and exact where the angle is (arcsin 0.5 = 30,
// arctan 1 = 45, arccos -1 = 180): arcsin x (-90 .. 90) and arccos x
// (0 .. 180) for |x| <= 1 (NaN with the invalid-operation flag beyond),
// arctan x (-90 .. 90), and arccot x = arctan(1/x) (-90 .. 90, with the sign
// of x; 0 for x = 0, as ArcCot).
Extended ArcSineInDegrees(Extended x);
Extended ArcCosineInDegrees(Extended x);
Extended ArcTangentInDegrees(Extended x);
Extended ArcCotInDegrees(Extended x);

// x Pi/180 and x 180/Pi, rounded once from a product exact to about 2^-125
// (so correctly rounded but in the rarest cases), for every finite x. 30
// degrees is the Extended nearest Pi/6. An overflow of x 180/Pi raises its
// flag.
Extended DegreesToRadians(Extended x);
Extended RadiansToDegrees(Extended x);
