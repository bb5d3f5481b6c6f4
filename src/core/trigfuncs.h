// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// Circular functions accurate to one ulp of the Extended result for every
// finite argument (the argument is reduced exactly, also beyond 2^63).
// Cotangent(0) divides by zero.
Extended Sine(Extended x);
Extended Cosine(Extended x);
void SineCosine(Extended x, Extended& s, Extended& c);
Extended Tangent(Extended x);
Extended Cotangent(Extended x);

// arcsin x (-Pi/2 .. Pi/2) and arccos x (0 .. Pi) for |x| <= 1.
Extended ArcSine(Extended x);
Extended ArcCosine(Extended x);
