#pragma once

#include "core/extended.h"

// Real functions with the conventions the dual operations and pages rely on.

// Pi = 3.1415926535897932385 (exponent word 4000h, mantissa C90FDAA22168C235h).
inline constexpr Extended kPi = 3.14159265358979323851280895940618620443274267017841339111328125L;

Extended Sgn(Extended x);
Extended Coth(Extended x);
Extended ArcCot(Extended x);
Extended ArSinh(Extended x);
Extended ArCosh(Extended x);
Extended ArTanh(Extended x);

// The processor's sine and cosine; 0 for |x| >= 2^63 (outside its reduction).
Extended SinX87(Extended x);
Extended CosX87(Extended x);
