// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"
#include "core/realfuncs.h"

// Complex numbers, held in cartesian and in polar form at once.
//
// Every function takes its operands by value and returns a new number, so a
// result may overwrite an operand. Results are synchronised from their
// cartesian parts unless a function says otherwise.
//
// Floating-point errors: no function here tests or clears the status flags.
// The caller clears them once (ClearFloatFlags), calls, and runs
// CheckFloatFlags before a result is written anywhere. Overflow raises the
// overflow flag (CheckFloatFlags reports it first even when an invalid
// operation follows from it):
//   CExp, CSin, CCos, CSinh, CCosh: e^x, sinh or cosh of a part beyond about
//     11356 in magnitude;
//   CTan, CCot: |Im| beyond about 5678 (cosh 2y), although the value is about
//     +-i there, or |Re| beyond about 5e4931 (2x); CTanh, CCoth: |Re| beyond about 11356, the value
//     about +-1;
//   CArcSin, CArcCos, CArSinh: |z| beyond about 1e2466 (z*z);
//   CMul, CDiv, CScale, CPowReal, and any result whose modulus (or, from
//     CDiv, argument) does not fit.
// CPowReal of modulus 0 with a negative exponent raises division by zero.
// For finite arguments nothing else raises invalid operation or division by
// zero: the singular arguments below are answered by a rule, not by an
// operation that fails.

struct TComplex {
    Extended Re = 0;
    Extended Im = 0;
    Extended r = 0;   // modulus, >= 0
    Extended phi = 0; // argument in radians
};

inline constexpr TComplex CZero{0, 0, 0, 0};
inline constexpr TComplex COne{1, 0, 1, 0};
inline constexpr TComplex CI{0, 1, 1, kPi / 2};
inline constexpr TComplex CMinusI{0, -1, 1, -kPi / 2};

// fromPolar: Re and Im from r and phi (exactly 0 and +-r for phi = +-Pi/2);
// r and phi stay as given, also an unreduced phi. Otherwise r and phi from Re
// and Im: phi in (-Pi, Pi], exactly +-Pi/2 when Re = 0 (Pi/2 for 0 itself).
void ComplexSync(TComplex& c, bool fromPolar);
TComplex ComplexFromCartesian(Extended re, Extended im);
TComplex ComplexFromPolar(Extended r, Extended phi);

TComplex CAdd(TComplex a, TComplex b);
TComplex CSub(TComplex a, TComplex b);
TComplex CMul(TComplex a, TComplex b);
TComplex CScale(TComplex c, Extended x); // x * c
// Polar: r = a.r / b.r, phi = a.phi - b.phi unreduced. a itself when b.r <= 0.
TComplex CDiv(TComplex a, TComplex b);
TComplex CDivReal(TComplex c, Extended x); // c itself when x = 0
TComplex CConj(TComplex c);
// r^x and x*phi, then reduced. r^x: 1 for x = 0, 0 for r = 0 and x > 0; for
// an integral |x| <= 2147483647 a product of powers of r (rounded once, exact
// when r^x is representable), its reciprocal for x < 0; otherwise pow(r, x).
TComplex CPowReal(TComplex c, Extended x);

TComplex CLn(TComplex z); // (ln r, stored phi unreduced); z itself when r <= 0
TComplex CExp(TComplex z);
TComplex CSqrt(TComplex z); // exactly (0, sqrt(-x)) on the non-positive real axis
TComplex CSin(TComplex z);
TComplex CCos(TComplex z);
TComplex CTan(TComplex z); // z itself at a pole (CIsTanSingular)
TComplex CCot(TComplex z); // 1 / CTan(z)
TComplex CSinh(TComplex z);
TComplex CCosh(TComplex z);
TComplex CTanh(TComplex z); // CSinh / CCosh
TComplex CCoth(TComplex z); // 1 / CTanh(z)
// Principal values: Re of CArcSin in [-Pi/2, Pi/2], Re of CArcCos in [0, Pi];
// on the cuts (real |x| > 1) the values continue those of the half-plane
// turned counter-clockwise onto it: CArcSin(x) = Pi/2 - i*ArCosh(x) for x > 1.
// CArSinh likewise on its cuts (imaginary |y| > 1): ArCosh(y) + i*Pi/2 for
// y > 1.
TComplex CArcSin(TComplex z); // -i*ln(iz + sqrt(1 - z^2))
TComplex CArcCos(TComplex z); // Pi/2 - CArcSin(z)
TComplex CArcTan(TComplex z); // -i*CArTanh(iz)
TComplex CArcCot(TComplex z); // CArcTan(1/z)
TComplex CArSinh(TComplex z); // ln(z + sqrt(1 + z^2))
TComplex CArCosh(TComplex z); // 2*ln(sqrt((z + 1)/2) + sqrt((z - 1)/2))
TComplex CArTanh(TComplex z); // (ln(1 + z) - ln(1 - z)) / 2
TComplex CArCoth(TComplex z); // (ln(1 + z) - ln(z - 1)) / 2

// Singular arguments: where the function above returns a stand-in (from CDiv
// by 0, CLn of 0 or CTan at a pole) instead of its value, so that the page can
// refuse the operation before it calls. Each computes the very intermediate
// value the function tests, so it agrees with the function bit for bit.
//   CTan:    d = cos 2x + cosh 2y is 0 (x within about 1e-10 of an odd
//            multiple of Pi/2, y within about 1e-10 of 0); CTan returns z.
//   CCot:    CTan(z) is 0 (z = 0: CCot returns 1), or a tan pole (CCot
//            returns 1/z where cot is about 0).
//   CCoth:   CTanh(z) is 0 (z = 0: CCoth returns 1).
//   CArcTan: iz = +-1, that is z = -+i (a logarithm of 0).
//   CArcCot: z.r <= 0 (CArcCot(0) = Pi/4) or 1/z = +-i.
//   CArTanh: z = +-1 (CArTanh(+-1) = +-ln(2)/2).
//   CArCoth: z = +-1 (CArCoth(1) = ln(2)/2).
// The page itself tests CDiv (divisor r = 0), the reciprocal and CLn (r > 0).
// The other functions have no singular finite argument: CTanh's cosh z is
// never exactly 0, and the sums under the logarithms of CArcSin, CArcCos,
// CArSinh and CArCosh never vanish.
bool CIsTanSingular(TComplex z);
bool CIsCotSingular(TComplex z);
bool CIsCothSingular(TComplex z);
bool CIsArcTanSingular(TComplex z);
bool CIsArcCotSingular(TComplex z);
bool CIsArTanhSingular(TComplex z);
bool CIsArCothSingular(TComplex z);
