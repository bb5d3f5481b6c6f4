// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dual.h"

#include <cmath>
#include <limits>

#include "core/degreetrig.h"
#include "core/error.h"
#include "core/explog.h"
#include "core/fpcheck.h"
#include "core/realfuncs.h"

// Each operation computes its value first, testing the flags after every
// step (Value), so that the first failing step decides the message. The
// derivative comes after all value steps, from operands the compiler cannot
// move ahead of those tests (Later), and is tested once (Derivative): an
// error that only the derivative raises does not fail the formula, the
// derivative is then not a number. Out-of-domain arguments (arcosh below 1,
// artanh from 1 on) are errors: the failing steps of the derivative formulas
// where they fail, the invalid operation where they would not. Operands are copied first because r
// may be one of them.

namespace {

inline Extended Value(Extended v) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("" : "+t"(v));
#else
    volatile Extended pinned = v;
    v = pinned;
#endif
    CheckFloatFlags();
    return v;
}

// Two results of one step, tested once.
inline void Values(const Extended& a, const Extended& b) {
    SettleValue(a);
    SettleValue(b);
    CheckFloatFlags();
}

// A derivative of 0 (an operand that does not depend on x, as in every
// formula without x) gives the derivative 0 without arithmetic or test.
inline bool Constant(const TDual& a) {
    return a.v[1] == 0;
}

inline TDual Later(const TDual& a) {
    return OpaqueValue(a);
}

inline Extended Derivative(Extended v) {
    SettleValue(v);
    if (ErrorFlags() != 0) {
        ClearFloatFlags();
        return std::numeric_limits<Extended>::quiet_NaN();
    }
    return v;
}

// sqrt(1 - x^2) for |x| > 1: its steps fail (an overflow of x^2 or the
// root of a negative number), as the derivative formulas of arcsin and arccos
// always made them.
[[noreturn]] void FailRootOfOneMinusSquare(Extended x) {
    Value(std::sqrt(Value(1 - Value(x * x))));
    throw QuadrelError(ErrorId::InvalidOp, kMsgInvalidOp); // not reached: the root has failed
}

using RealFunction = Extended (*)(Extended);
using RealPair = void (*)(Extended, Extended&, Extended&);

// The circular functions of one angle unit, with the radians of one unit,
// the factor of their derivatives.
struct Circular {
    RealPair sinCos;
    RealFunction sin;
    RealFunction cos;
    RealFunction tan;
    RealFunction cot;
    Extended radiansPerUnit;
};

// Their inverses, with the units of one radian.
struct InverseCircular {
    RealFunction arcSin;
    RealFunction arcCos;
    RealFunction arcTan;
    RealFunction arcCot;
    Extended unitsPerRadian;
};

Extended ArcTangent(Extended x) {
    return std::atan2(x, 1.0L);
}

constexpr Circular kRadians = {SineCosine, Sine, Cosine, Tangent, Cotangent, 1};
constexpr Circular kDegrees = {SineCosineOfDegrees, SineOfDegrees,      CosineOfDegrees,
                               TangentOfDegrees,    CotangentOfDegrees, kRadiansPerDegree};
constexpr InverseCircular kToRadians = {ArcSine, ArcCosine, ArcTangent, ArcCot, 1};
constexpr InverseCircular kToDegrees = {ArcSineInDegrees, ArcCosineInDegrees, ArcTangentInDegrees,
                                        ArcCotInDegrees, kDegreesPerRadian};

void SinCosIn(const Circular& f, const TDual& u, TDual& s, TDual& c) {
    const TDual x = u;
    Extended s0 = 0;
    Extended c0 = 0;
    f.sinCos(x.v[0], s0, c0);
    Values(s0, c0);
    const TDual dx = Later(x);
    const Extended d = f.radiansPerUnit * dx.v[1];
    const Extended s1 = Constant(x) ? 0 : Derivative(c0 * d);
    const Extended c1 = Constant(x) ? 0 : Derivative(-s0 * d);
    s.v[0] = s0;
    s.v[1] = s1;
    c.v[0] = c0;
    c.v[1] = c1;
}

// Without x the derivative needs neither the cosine nor the sine.
void SinIn(const Circular& f, const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(f.sin(u.v[0])));
        return;
    }
    TDual c;
    SinCosIn(f, u, r, c);
}

void CosIn(const Circular& f, const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(f.cos(u.v[0])));
        return;
    }
    TDual s;
    SinCosIn(f, u, s, r);
}

// tan (k the radians per unit) and cot (k its negative): r' = k u' (1 + r^2),
// u' / cos^2 u and -u' / sin^2 u.
void TanOrCot(RealFunction f, Extended k, const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(f(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(k * dx.v[1] * (1 + r0 * r0));
    r.v[0] = r0;
}

// arcsin (k the units per radian) and arccos (k its negative):
// r' = k u' / sqrt(1 - u^2).
void ArcSinOrCos(RealFunction f, Extended k, const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended x0 = x.v[0];
    if (!(std::fabs(x0) <= 1)) FailRootOfOneMinusSquare(x0);
    const Extended r0 = Value(f(x0));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(k * dx.v[1] / std::sqrt((1 - dx.v[0]) * (1 + dx.v[0])));
    r.v[0] = r0;
}

// arctan (k the units per radian) and arccot (k its negative):
// r' = k u' / (1 + u^2).
void ArcTanOrCot(RealFunction f, Extended k, const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(f(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(k * dx.v[1] / (1 + dx.v[0] * dx.v[0]));
    r.v[0] = r0;
}

} // namespace

TDual DualVariable(Extended x) {
    TDual r;
    r.v[0] = x;
    r.v[1] = 1;
    return r;
}

TDual DualConstant(Extended c) {
    TDual r;
    r.v[0] = c;
    r.v[1] = 0;
    return r;
}

void DualCopy(const TDual& a, TDual& r) {
    r = a;
}

void DualAdd(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Value(x.v[0] + y.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) && Constant(y) ? 0 : Derivative(dx.v[1] + y.v[1]);
    r.v[0] = r0;
}

void DualSub(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Value(x.v[0] - y.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) && Constant(y) ? 0 : Derivative(dx.v[1] - y.v[1]);
    r.v[0] = r0;
}

void DualMul(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Value(x.v[0] * y.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) && Constant(y) ? 0 : Derivative(dx.v[0] * y.v[1] + dx.v[1] * y.v[0]);
    r.v[0] = r0;
}

void DualDiv(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Value(x.v[0] / y.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) && Constant(y) ? 0 : Derivative((dx.v[1] - y.v[1] * r0) / y.v[0]);
    r.v[0] = r0;
}

// pow: a positive base as e^(b ln a); base 0 gives 0 (b > 0), 1 (b = 0) or
// the division by zero (b < 0); a negative base with an integral exponent
// the signed power, with any other exponent the invalid operation.
void DualPower(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Value(Power(x.v[0], y.v[0]));
    if (Constant(x) && Constant(y)) {
        r.v[1] = 0;
    } else {
        // d(a^b) = a^b (b a'/a + b' ln a); ln a only when b depends on x.
        const TDual dx = Later(x);
        Extended d = y.v[0] * dx.v[1] / dx.v[0];
        if (y.v[1] != 0) d += y.v[1] * std::log(dx.v[0]);
        r.v[1] = Derivative(r0 * d);
    }
    r.v[0] = r0;
}

void DualSqr(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(x.v[0] * x.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(2 * dx.v[0] * dx.v[1]);
    r.v[0] = r0;
}

void DualSqrt(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(std::sqrt(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / (2 * r0));
    r.v[0] = r0;
}

void DualAbs(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = std::fabs(x.v[0]);
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] * dx.v[0] / r0); // not a number at 0
    r.v[0] = r0;
}

void DualExp(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(Exponential(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(r0 * dx.v[1]);
    r.v[0] = r0;
}

void DualLn(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(std::log(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / dx.v[0]);
    r.v[0] = r0;
}

void DualInt(const TDual& u, TDual& r) {
    const TDual x = u;
    r.v[0] = Value(std::trunc(x.v[0]));
    r.v[1] = 0;
}

void DualFrac(const TDual& u, TDual& r) {
    const TDual x = u;
    r.v[0] = Value(x.v[0] - std::trunc(x.v[0]));
    r.v[1] = x.v[1];
}

void DualSinCos(const TDual& u, TDual& s, TDual& c) {
    SinCosIn(kRadians, u, s, c);
}

void DualSin(const TDual& u, TDual& r) {
    SinIn(kRadians, u, r);
}

void DualCos(const TDual& u, TDual& r) {
    CosIn(kRadians, u, r);
}

void DualSinhCosh(const TDual& u, TDual& sh, TDual& ch) {
    const TDual x = u;
    Extended sh0 = 0;
    Extended ch0 = 0;
    HyperbolicSineCosine(x.v[0], sh0, ch0);
    Values(sh0, ch0);
    const TDual dx = Later(x);
    const Extended sh1 = Constant(x) ? 0 : Derivative(ch0 * dx.v[1]);
    const Extended ch1 = Constant(x) ? 0 : Derivative(sh0 * dx.v[1]);
    sh.v[0] = sh0;
    sh.v[1] = sh1;
    ch.v[0] = ch0;
    ch.v[1] = ch1;
}

void DualSinh(const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(HyperbolicSine(u.v[0])));
        return;
    }
    TDual ch;
    DualSinhCosh(u, r, ch);
}

void DualCosh(const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(HyperbolicCosine(u.v[0])));
        return;
    }
    TDual sh;
    DualSinhCosh(u, sh, r);
}

void DualTan(const TDual& u, TDual& r) {
    TanOrCot(kRadians.tan, kRadians.radiansPerUnit, u, r);
}

void DualCot(const TDual& u, TDual& r) {
    TanOrCot(kRadians.cot, -kRadians.radiansPerUnit, u, r);
}

void DualTanh(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(HyperbolicTangent(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] * (1 - r0 * r0)); // u' / cosh^2 u
    r.v[0] = r0;
}

void DualCoth(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(Coth(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] * (1 - r0 * r0)); // -u' / sinh^2 u
    r.v[0] = r0;
}

void DualArcSin(const TDual& u, TDual& r) {
    ArcSinOrCos(kToRadians.arcSin, kToRadians.unitsPerRadian, u, r);
}

void DualArcCos(const TDual& u, TDual& r) {
    ArcSinOrCos(kToRadians.arcCos, -kToRadians.unitsPerRadian, u, r);
}

void DualArcTan(const TDual& u, TDual& r) {
    ArcTanOrCot(kToRadians.arcTan, kToRadians.unitsPerRadian, u, r);
}

void DualArcCot(const TDual& u, TDual& r) {
    ArcTanOrCot(kToRadians.arcCot, -kToRadians.unitsPerRadian, u, r);
}

void DualArSinh(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(ArSinh(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / std::sqrt(dx.v[0] * dx.v[0] + 1));
    r.v[0] = r0;
}

void DualArCosh(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended x0 = x.v[0];
    if (x0 < 1) {
        // Outside the domain there is no value. The steps of
        // u' / sqrt(u^2 - 1) give the message where they fail; below -1
        // they do not, and the root of x - 1 < 0 is the invalid operation.
        const Extended g = Value(std::sqrt(Value(Value(x0 * x0) - 1)));
        Value(x.v[1] / g);
        Value(std::sqrt(Value(x0 - 1)));
        r.v[0] = 0;
        return;
    }
    const Extended r0 = Value(ArCosh(x0));
    const TDual dx = Later(x);
    r.v[1] =
        Constant(x) ? 0 : Derivative(dx.v[1] / (std::sqrt(dx.v[0] - 1) * std::sqrt(dx.v[0] + 1)));
    r.v[0] = r0;
}

void DualArTanh(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended x0 = x.v[0];
    if (!(std::fabs(x0) < 1)) {
        // Outside the domain there is no value. The steps of u' / (1 - u^2)
        // give the message where they fail (at +-1, or x^2 overflowing);
        // elsewhere the root of 1 - |x| < 0 is the invalid operation.
        const Extended g = Value(1 - Value(x0 * x0));
        Value(x.v[1] / g);
        Value(std::sqrt(Value(1 - std::fabs(x0))));
        r.v[0] = ArTanh(x0);
        return;
    }
    const Extended r0 = Value(ArTanh(x0));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / ((1 - dx.v[0]) * (1 + dx.v[0])));
    r.v[0] = r0;
}

void DualSinCosDeg(const TDual& u, TDual& s, TDual& c) {
    SinCosIn(kDegrees, u, s, c);
}

void DualSinDeg(const TDual& u, TDual& r) {
    SinIn(kDegrees, u, r);
}

void DualCosDeg(const TDual& u, TDual& r) {
    CosIn(kDegrees, u, r);
}

void DualTanDeg(const TDual& u, TDual& r) {
    TanOrCot(kDegrees.tan, kDegrees.radiansPerUnit, u, r);
}

void DualCotDeg(const TDual& u, TDual& r) {
    TanOrCot(kDegrees.cot, -kDegrees.radiansPerUnit, u, r);
}

void DualArcSinDeg(const TDual& u, TDual& r) {
    ArcSinOrCos(kToDegrees.arcSin, kToDegrees.unitsPerRadian, u, r);
}

void DualArcCosDeg(const TDual& u, TDual& r) {
    ArcSinOrCos(kToDegrees.arcCos, -kToDegrees.unitsPerRadian, u, r);
}

void DualArcTanDeg(const TDual& u, TDual& r) {
    ArcTanOrCot(kToDegrees.arcTan, kToDegrees.unitsPerRadian, u, r);
}

void DualArcCotDeg(const TDual& u, TDual& r) {
    ArcTanOrCot(kToDegrees.arcCot, -kToDegrees.unitsPerRadian, u, r);
}

void DualDegreesToRadians(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(DegreesToRadians(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(kRadiansPerDegree * dx.v[1]);
    r.v[0] = r0;
}
