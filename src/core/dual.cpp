// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dual.h"

#include <cmath>
#include <limits>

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
    const TDual x = u;
    Extended s0 = 0;
    Extended c0 = 0;
    SineCosine(x.v[0], s0, c0);
    Values(s0, c0);
    const TDual dx = Later(x);
    const Extended s1 = Constant(x) ? 0 : Derivative(c0 * dx.v[1]);
    const Extended c1 = Constant(x) ? 0 : Derivative(-s0 * dx.v[1]);
    s.v[0] = s0;
    s.v[1] = s1;
    c.v[0] = c0;
    c.v[1] = c1;
}

// Without x the derivative needs neither the cosine nor the sine.
void DualSin(const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(Sine(u.v[0])));
        return;
    }
    TDual c;
    DualSinCos(u, r, c);
}

void DualCos(const TDual& u, TDual& r) {
    if (Constant(u)) {
        r = DualConstant(Value(Cosine(u.v[0])));
        return;
    }
    TDual s;
    DualSinCos(u, s, r);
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
    const TDual x = u;
    const Extended r0 = Value(Tangent(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] * (1 + r0 * r0)); // u' / cos^2 u
    r.v[0] = r0;
}

void DualCot(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(Cotangent(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(-dx.v[1] * (1 + r0 * r0)); // -u' / sin^2 u
    r.v[0] = r0;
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
    const TDual x = u;
    const Extended x0 = x.v[0];
    if (!(std::fabs(x0) <= 1)) FailRootOfOneMinusSquare(x0);
    const Extended r0 = Value(ArcSine(x0));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / std::sqrt((1 - dx.v[0]) * (1 + dx.v[0])));
    r.v[0] = r0;
}

void DualArcCos(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended x0 = x.v[0];
    if (!(std::fabs(x0) <= 1)) FailRootOfOneMinusSquare(x0);
    const Extended r0 = Value(ArcCosine(x0));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(-dx.v[1] / std::sqrt((1 - dx.v[0]) * (1 + dx.v[0])));
    r.v[0] = r0;
}

void DualArcTan(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(std::atan2(x.v[0], 1.0L));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(dx.v[1] / (1 + dx.v[0] * dx.v[0]));
    r.v[0] = r0;
}

void DualArcCot(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Value(ArcCot(x.v[0]));
    const TDual dx = Later(x);
    r.v[1] = Constant(x) ? 0 : Derivative(-dx.v[1] / (1 + dx.v[0] * dx.v[0]));
    r.v[0] = r0;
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
