// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hyperbolic.h"

#include "core/explog.h"

namespace {

// Below this size f(x) = x (sinh, tanh, arsinh, artanh) and cosh x = 1 to
// within 2^-67: the next term of the series no longer counts.
constexpr Extended kTiny = 0x1p-33L;
// Above this size e^-2|x| < 2^-72 no longer counts for sinh and cosh ...
constexpr Extended kHalfExpFrom = 25;
// ... and tanh and coth round to +-1 (2 e^-2|x| < 2^-65).
constexpr Extended kUnitFrom = 23;
// Above this size arsinh and arcosh are ln 2x to within 2^-68.
constexpr Extended kLogOfDoubleFrom = 0x1p33L;

// e^y / 2 for y > 0 without an intermediate overflow.
Extended HalfExp(Extended y) {
    if (y > kExpKernelLimit) return Overflowed();
    const ScaledPair s = ExpKernel(y, 0);
    return TimesPowerOfTwo(Rounded(s.m), s.k - 1);
}

Extended WithSignOf(Extended x, Extended r) {
    return x < 0 ? -r : r;
}

// ln 2y for large y.
Extended LogOfDouble(Extended y) {
    return Rounded(Add(LogOf({y, 0}), kLn2));
}

} // namespace

void HyperbolicSineCosine(Extended x, Extended& sh, Extended& ch) {
    const Extended y = std::fabs(x);
    if (y < kTiny) {
        sh = x;
        ch = 1;
        return;
    }
    if (y > kHalfExpFrom) {
        ch = HalfExp(y);
        sh = WithSignOf(x, ch);
        return;
    }
    // With e = e^y and t = e - 1 (no cancellation for small y):
    // sinh y = t (1 + 1/e) / 2, cosh y = (e + 1/e) / 2.
    const ScaledPair s = ExpKernel(y, 0);
    const ExtendedPair e = Scaled(s.m, s.k);
    const ExtendedPair inverse = Div({1, 0}, e);
    sh = WithSignOf(x, Rounded(Mul(Add(e, -1.0L), Add(inverse, 1))) / 2);
    ch = Rounded(Add(e, inverse)) / 2;
}

Extended HyperbolicSine(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return x;
    if (y > kHalfExpFrom) return WithSignOf(x, HalfExp(y));
    // sinh y = (t + t / (t + 1)) / 2 with t = e^y - 1.
    const ExtendedPair t = ExpMinusOne(y);
    return WithSignOf(x, Rounded(Add(t, Div(t, Add(t, 1)))) / 2);
}

Extended HyperbolicCosine(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return 1;
    if (y > kHalfExpFrom) return HalfExp(y);
    const ScaledPair s = ExpKernel(y, 0);
    const ExtendedPair e = Scaled(s.m, s.k);
    return Rounded(Add(e, Div({1, 0}, e))) / 2;
}

Extended HyperbolicTangent(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return x;
    if (y >= kUnitFrom) return WithSignOf(x, 1);
    // tanh y = t / (t + 2) with t = e^2y - 1.
    const ExtendedPair t = ExpMinusOne(2 * y);
    return WithSignOf(x, Rounded(Div(t, Add(t, 2))));
}

Extended HyperbolicCotangent(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return 1 / x; // the pole at 0 divides by zero
    if (y >= kUnitFrom) return WithSignOf(x, 1);
    const ExtendedPair t = ExpMinusOne(2 * y);
    return WithSignOf(x, Rounded(Div(Add(t, 2), t)));
}

Extended AreaSine(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return x;
    if (y > kLogOfDoubleFrom) return WithSignOf(x, LogOfDouble(y));
    // ln(1 + y + y^2 / (1 + sqrt(1 + y^2))).
    const ExtendedPair y2 = TwoProduct(y, y);
    const ExtendedPair root = Sqrt(Add(y2, 1));
    return WithSignOf(x, Rounded(LogOnePlus(Add(Div(y2, Add(root, 1)), y))));
}

Extended AreaCosine(Extended x) {
    if (!(x > 1)) return 0;
    if (x > kLogOfDoubleFrom) return LogOfDouble(x);
    // ln(1 + t + sqrt(t (t + 2))) with t = x - 1, exact as a pair.
    const ExtendedPair t = TwoSum(x, -1);
    return Rounded(LogOnePlus(Add(t, Sqrt(Mul(t, Add(t, 2))))));
}

Extended AreaTangent(Extended x) {
    const Extended y = std::fabs(x);
    if (y < kTiny) return x;
    // ln(1 + 2y / (1 - y)) / 2.
    const ExtendedPair q = Div({2 * y, 0}, TwoSum(1, -y));
    return WithSignOf(x, Rounded(LogOnePlus(q)) / 2);
}
