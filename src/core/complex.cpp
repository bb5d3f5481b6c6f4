// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/complex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The real functions are the C library's long-double ones: their sine and
// cosine are reduced correctly for every argument, and their exp, sinh and
// cosh raise the overflow flag exactly when the result overflows. (The
// formula language's own Sine, Cosine and Exponential are more accurate
// still; moving the complex functions to them would change their results.)

namespace {

constexpr Extended kHalfPi = kPi / 2;

// The denominator of tan z; 0 at a pole.
Extended TanDenominator(const TComplex& z) {
    return std::cos(2 * z.Re) + std::cosh(2 * z.Im);
}

// A number hi + lo carried with the rounding error of its products, scaled
// by 2^exponent so that no intermediate product overflows or underflows.
// Plain repeated squaring doubles the relative error with each square: r^n
// would be off by up to about n units in the last place, more than n plain
// multiplications; carried this way r^n is rounded once, at the end, and is
// exact when it is representable.
struct Wide {
    Extended hi = 1;
    Extended lo = 0;
    long long exponent = 0;
};

Wide Normalised(Extended hi, Extended lo, long long exponent) {
    int k = 0;
    hi = std::frexp(hi, &k);
    return {hi, std::ldexp(lo, -k), exponent + k};
}

// m * 2^e; any |e| beyond 2^17 overflows or underflows the same way.
Extended Scaled(Extended m, long long e) {
    constexpr long long kLimit = 1 << 17;
    return std::ldexp(m, static_cast<int>(std::clamp(e, -kLimit, kLimit)));
}

Wide WideMul(const Wide& a, const Wide& b) {
    const Extended p = a.hi * b.hi;
    const Extended e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    const Extended hi = p + e;
    return Normalised(hi, e - (hi - p), a.exponent + b.exponent);
}

// base^n (n >= 1, base != 0) by binary powering, or its reciprocal.
Extended IntegralPower(Extended base, std::uint32_t n, bool reciprocal) {
    Wide result;
    Wide square = Normalised(base, 0, 0);
    while (true) {
        if ((n & 1) != 0) result = WideMul(result, square);
        n >>= 1;
        if (n == 0) break;
        square = WideMul(square, square);
    }
    if (!reciprocal) return Scaled(result.hi, result.exponent);
    // 1 / (hi + lo), refined once by the residual.
    Extended q = 1 / result.hi;
    q += q * (std::fma(-result.hi, q, 1) - result.lo * q);
    return Scaled(q, -result.exponent);
}

Extended RealPower(Extended base, Extended x) {
    if (x == 0) return 1;
    if (base == 0) return x > 0 ? 0 : 1 / base; // division by zero for x < 0
    if (x == std::trunc(x) && std::fabs(x) <= 2147483647)
        return IntegralPower(base, static_cast<std::uint32_t>(std::fabs(x)), x < 0);
    // exp(x * ln base) without the error of rounding x * ln base first.
    return std::pow(base, x);
}

TComplex Negated(TComplex z) {
    return CSub(CZero, z);
}

TComplex ArcSinFormula(TComplex z) {
    const TComplex root = CSqrt(CSub(COne, CMul(z, z)));
    return CSub(CZero, CMul(CI, CLn(CAdd(CMul(CI, z), root))));
}

TComplex ArSinhFormula(TComplex z) {
    return CLn(CAdd(z, CSqrt(CAdd(COne, CMul(z, z)))));
}

} // namespace

void ComplexSync(TComplex& c, bool fromPolar) {
    if (fromPolar) {
        if (c.phi == kHalfPi || c.phi == -kHalfPi) {
            c.Re = 0;
            c.Im = c.phi > 0 ? c.r : -c.r;
        } else {
            c.Re = std::cos(c.phi) * c.r;
            c.Im = std::sin(c.phi) * c.r;
        }
        return;
    }
    // hypot: Re*Re + Im*Im would overflow, or underflow to a modulus 0 of a
    // number that is not 0.
    c.r = std::hypot(c.Re, c.Im);
    if (c.Re == 0)
        c.phi = c.Im >= 0 ? kHalfPi : -kHalfPi;
    else if (c.Im == 0)
        c.phi = c.Re > 0 ? 0 : kPi; // atan2 would give -Pi for an Im of -0
    else
        c.phi = std::atan2(c.Im, c.Re);
}

TComplex ComplexFromCartesian(Extended re, Extended im) {
    TComplex c{re, im, 0, 0};
    ComplexSync(c, false);
    return c;
}

TComplex ComplexFromPolar(Extended r, Extended phi) {
    TComplex c{0, 0, r, phi};
    ComplexSync(c, true);
    return c;
}

TComplex CAdd(TComplex a, TComplex b) {
    return ComplexFromCartesian(a.Re + b.Re, a.Im + b.Im);
}

TComplex CSub(TComplex a, TComplex b) {
    return ComplexFromCartesian(a.Re - b.Re, a.Im - b.Im);
}

TComplex CMul(TComplex a, TComplex b) {
    return ComplexFromCartesian(a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re);
}

TComplex CScale(TComplex c, Extended x) {
    return CMul(ComplexFromCartesian(x, 0), c);
}

TComplex CDiv(TComplex a, TComplex b) {
    if (b.r > 0) return ComplexFromPolar(a.r / b.r, a.phi - b.phi);
    return a;
}

TComplex CDivReal(TComplex c, Extended x) {
    if (x != 0) return CDiv(c, ComplexFromCartesian(x, 0));
    return c;
}

TComplex CConj(TComplex c) {
    return ComplexFromCartesian(c.Re, -c.Im);
}

TComplex CPowReal(TComplex c, Extended x) {
    TComplex p = ComplexFromPolar(RealPower(c.r, x), x * c.phi);
    ComplexSync(p, false);
    return p;
}

TComplex CLn(TComplex z) {
    if (z.r > 0) return ComplexFromCartesian(std::log(z.r), z.phi);
    return z;
}

TComplex CExp(TComplex z) {
    return CScale(ComplexFromCartesian(std::cos(z.Im), std::sin(z.Im)), std::exp(z.Re));
}

TComplex CSqrt(TComplex z) {
    if (z.Im == 0 && z.Re <= 0) return ComplexFromCartesian(0, std::sqrt(-z.Re));
    return CExp(CDivReal(CLn(z), 2));
}

TComplex CSin(TComplex z) {
    return ComplexFromCartesian(std::sin(z.Re) * std::cosh(z.Im), std::cos(z.Re) * std::sinh(z.Im));
}

TComplex CCos(TComplex z) {
    return ComplexFromCartesian(std::cos(z.Re) * std::cosh(z.Im),
                                -std::sin(z.Re) * std::sinh(z.Im));
}

TComplex CTan(TComplex z) {
    const Extended d = TanDenominator(z);
    if (d != 0) return ComplexFromCartesian(std::sin(2 * z.Re) / d, std::sinh(2 * z.Im) / d);
    return z;
}

TComplex CCot(TComplex z) {
    return CDiv(COne, CTan(z));
}

TComplex CSinh(TComplex z) {
    return ComplexFromCartesian(std::cos(z.Im) * std::sinh(z.Re), std::sin(z.Im) * std::cosh(z.Re));
}

TComplex CCosh(TComplex z) {
    return ComplexFromCartesian(std::cos(z.Im) * std::cosh(z.Re), std::sin(z.Im) * std::sinh(z.Re));
}

TComplex CTanh(TComplex z) {
    return CDiv(CSinh(z), CCosh(z));
}

TComplex CCoth(TComplex z) {
    return CDiv(COne, CTanh(z));
}

// CArcSin and CArSinh are odd. In one half-plane the two terms under the
// logarithm nearly cancel (for |z| beyond 2^32 exactly, and CLn of 0 would
// give 0 as the result), so there they are computed as -f(-z). On the cuts
// both ways give the same value.
TComplex CArcSin(TComplex z) {
    const bool mirrored = z.Im > 0 || (z.Im == 0 && z.Re < 0);
    const TComplex a = mirrored ? Negated(ArcSinFormula(Negated(z))) : ArcSinFormula(z);
    // Beside the cuts the rounding of the square root can put the argument of
    // the sum one unit past +-Pi/2; the principal value is +-Pi/2 there.
    if (std::fabs(a.Re) > kHalfPi) return ComplexFromCartesian(std::copysign(kHalfPi, a.Re), a.Im);
    return a;
}

// -i*ln(z + sqrt(z^2 - 1)) is not the principal value everywhere (at 2 - 3i
// its real part is -1.0001); Pi/2 - arcsin is.
TComplex CArcCos(TComplex z) {
    return CSub(ComplexFromCartesian(kHalfPi, 0), CArcSin(z));
}

TComplex CArcTan(TComplex z) {
    return CMul(CMinusI, CArTanh(CMul(CI, z)));
}

TComplex CArcCot(TComplex z) {
    return CArcTan(CDiv(COne, z));
}

TComplex CArSinh(TComplex z) {
    if (z.Re < 0 || (z.Re == 0 && z.Im < 0)) return Negated(ArSinhFormula(Negated(z)));
    return ArSinhFormula(z);
}

TComplex CArCosh(TComplex z) {
    const TComplex sum = CAdd(CSqrt(CDivReal(CAdd(COne, z), 2)), CSqrt(CDivReal(CSub(z, COne), 2)));
    return CScale(CLn(sum), 2);
}

TComplex CArTanh(TComplex z) {
    return CDivReal(CSub(CLn(CAdd(COne, z)), CLn(CSub(COne, z))), 2);
}

TComplex CArCoth(TComplex z) {
    return CDivReal(CSub(CLn(CAdd(COne, z)), CLn(CSub(z, COne))), 2);
}

bool CIsTanSingular(TComplex z) {
    return TanDenominator(z) == 0;
}

bool CIsCotSingular(TComplex z) {
    return CIsTanSingular(z) || CTan(z).r <= 0;
}

bool CIsCothSingular(TComplex z) {
    return CTanh(z).r <= 0;
}

bool CIsArcTanSingular(TComplex z) {
    return CIsArTanhSingular(CMul(CI, z));
}

bool CIsArcCotSingular(TComplex z) {
    return z.r <= 0 || CIsArcTanSingular(CDiv(COne, z));
}

bool CIsArTanhSingular(TComplex z) {
    return CAdd(COne, z).r <= 0 || CSub(COne, z).r <= 0;
}

bool CIsArCothSingular(TComplex z) {
    return CAdd(COne, z).r <= 0 || CSub(z, COne).r <= 0;
}
