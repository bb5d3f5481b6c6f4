// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/degreetrig.h"

#include <cmath>

#include "core/extendedpair.h"
#include "core/fpcheck.h"
#include "core/trigpairs.h"

namespace {

constexpr ExtendedPair kRadiansPerDegreePair = {kRadiansPerDegree, 0xec5f66e9485c4d90p-137L};
constexpr ExtendedPair kDegreesPerRadianPair = {kDegreesPerRadian, 0xa97537f40d257d73p-126L};

// Below 2^-33, arcsin x and arctan x are x to within 2^-67 of it.
constexpr Extended kLinearBelow = 0x1p-33L;

// k x rounded once, for every finite x: x is scaled by 2^-+128 where the
// splitting of TwoProduct would overflow or its parts leave the normal range.
Extended Times(ExtendedPair k, Extended x) {
    const Extended a = std::fabs(x);
    if (a == 0) return x * k.hi;
    if (a > 0x1p16000L) return Rounded(Mul(k, x * 0x1p-128L)) * 0x1p128L;
    if (a < 0x1p-16000L) return Rounded(Mul(k, x * 0x1p128L)) * 0x1p-128L;
    return Rounded(Mul(k, x));
}

// sin and cos of y degrees, |y| <= 45, as pairs; exact at 0, 30 and 45.
struct SinCos {
    ExtendedPair s;
    ExtendedPair c;
};

SinCos OfReduced(Extended y) {
    const Extended a = std::fabs(y);
    SinCos v;
    if (a == 0) {
        v = {{0, 0}, {1, 0}};
    } else if (a == 30) {
        v = {{0.5L, 0}, Sqrt({0.75L, 0})};
    } else if (a == 45) {
        v.s = v.c = Sqrt({0.5L, 0});
    } else {
        SineCosineOfReduced(Mul(kRadiansPerDegreePair, a), v.s, v.c);
    }
    if (y < 0) v.s = Negated(v.s);
    return v;
}

// a = 360 k + 90 quadrant + y degrees for a >= 0, |y| <= 45; quadrant 0..3.
// Every step is exact: fmod always is, and r - 90 q is a multiple of the
// ulp of r below 64 (so, for r >= 45, of at most 64 bits).
struct Reduced {
    int quadrant = 0;
    SinCos v;
    explicit Reduced(Extended a) {
        const Extended r = std::fmod(a, 360.0L);
        int q = static_cast<int>(std::lrint(r / 90));
        Extended y = r - 90 * q;
        if (y > 45) {
            y -= 90;
            ++q;
        } else if (y < -45) {
            y += 90;
            --q;
        }
        quadrant = q & 3;
        v = OfReduced(y);
    }
};

// sin(90 q + y) = sin y, cos y, -sin y, -cos y for q = 0, 1, 2, 3.
ExtendedPair SinOf(const Reduced& a) {
    switch (a.quadrant) {
    case 0:
        return a.v.s;
    case 1:
        return a.v.c;
    case 2:
        return Negated(a.v.s);
    default:
        return Negated(a.v.c);
    }
}

// cos(90 q + y) = sin(90 (q + 1) + y).
ExtendedPair CosOf(Reduced a) {
    a.quadrant = (a.quadrant + 1) & 3;
    return SinOf(a);
}

// A zero result of a nonnegative argument is +0.
Extended NoMinusZero(Extended r) {
    return r == 0 ? 0 : r;
}

// The value r of an odd function at |x|, given the sign of x.
Extended Odd(Extended x, Extended r) {
    return std::signbit(x) ? -NoMinusZero(r) : NoMinusZero(r);
}

// 1/0: infinity and the division-by-zero flag.
Extended Pole(Extended x) {
    return Odd(x, 1 / OpaqueValue(Extended{0}));
}

// num / den of the quadrant's pair, the pole where den is zero.
Extended Quotient(Extended x, const ExtendedPair& num, const ExtendedPair& den) {
    if (den.hi == 0) return Pole(x);
    return Odd(x, Rounded(Div(num, den)));
}

// arctan(u/v) for 0 <= u <= v, v > 0, to about 2^-120 (below u/v = 2^-16000
// only absolutely): atan2l refined by one Newton step on the sine and cosine
// kernel, tan(t - y) = (u cos y - v sin y) / (v cos y + u sin y) for
// t = arctan(u/v).
ExtendedPair ArcTanPair(Extended u, Extended v) {
    const Extended y = std::atan2(u, v);
    ExtendedPair s, c;
    SineCosineOfReduced({y, 0}, s, c);
    const Extended num = Rounded(Add(Mul(c, u), Negated(Mul(s, v))));
    return QuickTwoSum(y, num / (v * c.hi + u * s.hi));
}

// arctan(u/v) for u, v >= 0, not both 0, and within 2^16000 of each other.
ExtendedPair AngleOf(Extended u, Extended v) {
    if (u <= v) return ArcTanPair(u, v);
    return Add(kHalfPiPair, Negated(ArcTanPair(v, u)));
}

Extended InDegrees(ExtendedPair radians) {
    return Rounded(Mul(radians, kDegreesPerRadianPair));
}

} // namespace

Extended SineOfDegrees(Extended x) {
    if (!std::isfinite(x)) return x - x;
    return Odd(x, Rounded(SinOf(Reduced(std::fabs(x)))));
}

Extended CosineOfDegrees(Extended x) {
    if (!std::isfinite(x)) return x - x;
    return NoMinusZero(Rounded(CosOf(Reduced(std::fabs(x)))));
}

void SineCosineOfDegrees(Extended x, Extended& s, Extended& c) {
    if (!std::isfinite(x)) {
        s = c = x - x;
        return;
    }
    const Reduced a(std::fabs(x));
    s = Odd(x, Rounded(SinOf(a)));
    c = NoMinusZero(Rounded(CosOf(a)));
}

Extended TangentOfDegrees(Extended x) {
    if (!std::isfinite(x)) return x - x;
    const Reduced a(std::fabs(x));
    return Quotient(x, SinOf(a), CosOf(a));
}

Extended CotangentOfDegrees(Extended x) {
    if (!std::isfinite(x)) return x - x;
    const Reduced a(std::fabs(x));
    return Quotient(x, CosOf(a), SinOf(a));
}

Extended ArcSineInDegrees(Extended x) {
    if (std::fabs(x) < kLinearBelow) return RadiansToDegrees(x);
    return InDegrees(ArcSineAsPair(x));
}

Extended ArcCosineInDegrees(Extended x) {
    return InDegrees(ArcCosineAsPair(x));
}

Extended ArcTangentInDegrees(Extended x) {
    const Extended a = std::fabs(x);
    if (std::isnan(x)) return x;
    if (a < kLinearBelow) return RadiansToDegrees(x);
    // From 2^65 on, 90 - (180/Pi)/a is nearer to 90 than half its ulp.
    if (a >= 0x1p65L) return Odd(x, 90);
    return Odd(x, InDegrees(AngleOf(a, 1)));
}

Extended ArcCotInDegrees(Extended x) {
    const Extended a = std::fabs(x);
    if (std::isnan(x)) return x;
    if (a == 0) return 0;
    // arctan(1/a) = 1/a - 1/(3 a^3) + ...: beyond 2^64 the first term is the
    // value to within 2^-129; a is scaled so that Div's splitting cannot
    // overflow (the quotient stays normal).
    if (a >= 0x1p64L)
        return Odd(x, Rounded(Div(kDegreesPerRadianPair, {a * 0x1p-64L, 0})) * 0x1p-64L);
    return Odd(x, InDegrees(AngleOf(1, a)));
}

Extended DegreesToRadians(Extended x) {
    return Times(kRadiansPerDegreePair, x);
}

Extended RadiansToDegrees(Extended x) {
    return Times(kDegreesPerRadianPair, x);
}
