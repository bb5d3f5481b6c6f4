// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// A truncated Taylor series in the formula variable x: v[0] is the value,
// v[1] the first derivative. Operations copy their operands first, so a
// result may be written over an operand.
struct TDual {
    Extended v[2] = {0, 0};
};

TDual DualVariable(Extended x); // (x, 1)
TDual DualConstant(Extended c); // (c, 0)
void DualCopy(const TDual& a, TDual& r);

void DualAdd(const TDual& a, const TDual& b, TDual& r);
void DualSub(const TDual& a, const TDual& b, TDual& r);
void DualMul(const TDual& a, const TDual& b, TDual& r);
void DualDiv(const TDual& a, const TDual& b, TDual& r);
void DualPower(const TDual& a, const TDual& b, TDual& r);

void DualAbs(const TDual& u, TDual& r);
void DualArcCos(const TDual& u, TDual& r);
void DualArcCot(const TDual& u, TDual& r);
void DualArCosh(const TDual& u, TDual& r);
void DualArcSin(const TDual& u, TDual& r);
void DualArcTan(const TDual& u, TDual& r);
void DualArSinh(const TDual& u, TDual& r);
void DualArTanh(const TDual& u, TDual& r);
void DualCos(const TDual& u, TDual& r);
void DualCosh(const TDual& u, TDual& r);
void DualCot(const TDual& u, TDual& r);
void DualCoth(const TDual& u, TDual& r);
void DualExp(const TDual& u, TDual& r);
void DualFrac(const TDual& u, TDual& r);
void DualInt(const TDual& u, TDual& r);
void DualLn(const TDual& u, TDual& r);
void DualSin(const TDual& u, TDual& r);
void DualSinh(const TDual& u, TDual& r);
void DualSqr(const TDual& u, TDual& r);
void DualSqrt(const TDual& u, TDual& r);
void DualTan(const TDual& u, TDual& r);
void DualTanh(const TDual& u, TDual& r);
void DualSinCos(const TDual& u, TDual& s, TDual& c);
void DualSinhCosh(const TDual& u, TDual& sh, TDual& ch);

// The circular functions in degrees (core/degreetrig.h): the derivative
// carries the factor Pi/180 of the argument, that of the inverse functions
// 180/Pi. The errors are those of the functions in radians, and the poles
// (tan 90, cot 180) divide by zero.
void DualSinDeg(const TDual& u, TDual& r);
void DualCosDeg(const TDual& u, TDual& r);
void DualTanDeg(const TDual& u, TDual& r);
void DualCotDeg(const TDual& u, TDual& r);
void DualSinCosDeg(const TDual& u, TDual& s, TDual& c);
void DualArcSinDeg(const TDual& u, TDual& r);
void DualArcCosDeg(const TDual& u, TDual& r);
void DualArcTanDeg(const TDual& u, TDual& r);
void DualArcCotDeg(const TDual& u, TDual& r);

// u degrees in radians (the degree sign of a formula evaluated in radians).
void DualDegreesToRadians(const TDual& u, TDual& r);
