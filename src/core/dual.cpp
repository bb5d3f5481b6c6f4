#include "core/dual.h"

#include <cmath>

#include "core/fpcheck.h"
#include "core/realfuncs.h"

// Every arithmetic step goes through Step(): the value is pinned in a
// register by an empty asm before the flags are read, so the compiler cannot
// move the operation past the test, and the first failing step decides the
// message. Operands are copied first because r may be one of them.

namespace {

inline Extended Step(Extended v) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("" : "+t"(v));
#else
    volatile Extended pinned = v;
    v = pinned;
#endif
    CheckFloatFlags();
    return v;
}

inline Extended Add(Extended a, Extended b) {
    return Step(a + b);
}
inline Extended Sub(Extended a, Extended b) {
    return Step(a - b);
}
inline Extended Mul(Extended a, Extended b) {
    return Step(a * b);
}
inline Extended Div(Extended a, Extended b) {
    return Step(a / b);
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
    r.v[0] = Add(x.v[0], y.v[0]);
    r.v[1] = Add(x.v[1], y.v[1]);
}

void DualSub(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    r.v[0] = Sub(x.v[0], y.v[0]);
    r.v[1] = Sub(x.v[1], y.v[1]);
}

void DualMul(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    r.v[0] = Mul(x.v[0], y.v[0]);
    const Extended t = Mul(x.v[0], y.v[1]);
    r.v[1] = Add(t, Mul(x.v[1], y.v[0]));
}

void DualDiv(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    const Extended r0 = Div(x.v[0], y.v[0]);
    r.v[0] = r0;
    r.v[1] = Div(Sub(x.v[1], Mul(y.v[1], r0)), y.v[0]);
}

void DualPower(const TDual& a, const TDual& b, TDual& r) {
    const TDual x = a;
    const TDual y = b;
    TDual l;
    DualLn(x, l);
    TDual m;
    DualMul(y, l, m);
    DualExp(m, r);
}

void DualSqr(const TDual& u, TDual& r) {
    const TDual x = u;
    r.v[0] = Mul(x.v[0], x.v[0]);
    r.v[1] = Mul(Mul(2, x.v[0]), x.v[1]);
}

void DualSqrt(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Step(std::sqrt(x.v[0]));
    r.v[0] = r0;
    r.v[1] = Div(x.v[1], Mul(2, r0));
}

void DualAbs(const TDual& u, TDual& r) {
    TDual s;
    DualSqr(u, s);
    DualSqrt(s, r);
}

void DualExp(const TDual& u, TDual& r) {
    const TDual x = u;
    const Extended r0 = Step(std::exp(x.v[0]));
    r.v[0] = r0;
    r.v[1] = Mul(r0, x.v[1]);
}

void DualLn(const TDual& u, TDual& r) {
    const TDual x = u;
    r.v[0] = Step(std::log(x.v[0]));
    r.v[1] = Div(x.v[1], x.v[0]);
}

void DualInt(const TDual& u, TDual& r) {
    const TDual x = u;
    r.v[0] = Step(std::trunc(x.v[0]));
    r.v[1] = 0;
}

void DualFrac(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual i;
    DualInt(x, i);
    DualSub(x, i, r);
}

void DualSinCos(const TDual& u, TDual& s, TDual& c) {
    const TDual x = u;
    const Extended s0 = SinX87(x.v[0]);
    const Extended c0 = CosX87(x.v[0]);
    s.v[0] = s0;
    c.v[0] = c0;
    s.v[1] = Mul(c0, x.v[1]);
    c.v[1] = Mul(-s0, x.v[1]);
}

void DualSin(const TDual& u, TDual& r) {
    TDual c;
    DualSinCos(u, r, c);
}

void DualCos(const TDual& u, TDual& r) {
    TDual s;
    DualSinCos(u, s, r);
}

void DualSinhCosh(const TDual& u, TDual& sh, TDual& ch) {
    const TDual x = u;
    const Extended t = Div(Step(std::exp(x.v[0])), 2);
    const Extended q = Div(0.25L, t);
    const Extended ch0 = Add(t, q);
    const Extended sh0 = Sub(t, q);
    sh.v[0] = sh0;
    ch.v[0] = ch0;
    sh.v[1] = Mul(ch0, x.v[1]);
    ch.v[1] = Mul(sh0, x.v[1]);
}

void DualSinh(const TDual& u, TDual& r) {
    TDual ch;
    DualSinhCosh(u, r, ch);
}

void DualCosh(const TDual& u, TDual& r) {
    TDual sh;
    DualSinhCosh(u, sh, r);
}

void DualTan(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualCos(x, g);
    DualSqr(g, g);
    r.v[0] = Step(TanX87(x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualCot(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSin(x, g);
    DualSqr(g, g);
    r.v[0] = Div(1, TanX87(x.v[0]));
    r.v[1] = Div(-x.v[1], g.v[0]);
}

void DualTanh(const TDual& u, TDual& r) {
    // Beyond the threshold (E - 1) / (E + 1) would overflow in E = (e^x)^2.
    constexpr Extended kLimit = 5678.22249441322L;
    const TDual x = u;
    TDual g;
    DualCosh(x, g);
    DualSqr(g, g);
    const Extended x0 = x.v[0];
    if (x0 > kLimit) {
        r.v[0] = 1;
    } else if (x0 < -kLimit) {
        r.v[0] = -1;
    } else {
        const Extended e = Step(std::exp(x0));
        const Extended big = Mul(e, e);
        r.v[0] = Div(Sub(big, 1), Add(big, 1));
    }
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualCoth(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSinh(x, g);
    DualSqr(g, g);
    r.v[0] = Step(Coth(x.v[0]));
    r.v[1] = Div(-x.v[1], g.v[0]);
}

void DualArcSin(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualSub(DualConstant(1), g, g);
    DualSqrt(g, g); // g.v[0] = sqrt(1 - x0^2)
    r.v[0] = Step(std::atan2(x.v[0], g.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArcCos(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualSub(DualConstant(1), g, g);
    DualSqrt(g, g);
    const Extended root = g.v[0]; // sqrt(1 - x0^2), before the sign change
    DualMul(DualConstant(-1), g, g);
    r.v[0] = Step(std::atan2(root, x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArcTan(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualAdd(DualConstant(1), g, g);
    r.v[0] = Step(std::atan2(x.v[0], 1.0L));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArcCot(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualSub(DualConstant(-1), g, g);
    r.v[0] = Step(ArcCot(x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArSinh(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualAdd(g, DualConstant(1), g);
    DualSqrt(g, g);
    r.v[0] = Step(ArSinh(x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArCosh(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualAdd(g, DualConstant(-1), g);
    DualSqrt(g, g);
    r.v[0] = Step(ArCosh(x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}

void DualArTanh(const TDual& u, TDual& r) {
    const TDual x = u;
    TDual g;
    DualSqr(x, g);
    DualSub(DualConstant(1), g, g);
    r.v[0] = Step(ArTanh(x.v[0]));
    r.v[1] = Div(x.v[1], g.v[0]);
}
