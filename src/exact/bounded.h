// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>

#include "core/extended.h"

// The filter's number: a computed value v and a bound e on its distance to
// the exact value x it stands for, |v - x| <= e. Sums and products carry the
// bound along rigorously (round to nearest, unit roundoff u = 2^-64):
//   a + b: v = fl(va + vb), e = ea + eb + |rounding error of v|
//   a * b: v = fl(va * vb), e = |va| eb + |vb| ea + ea eb + |rounding error of v|
// On exact operands the rounding error is computed exactly (Knuth's two-sum,
// Dekker's two-product), so that a calculation on exact inputs whose every
// step is exact keeps e = 0 and decides a zero; otherwise it is bounded by
// u |result| (round to nearest, normal result). The bound itself is summed in round to
// nearest and then raised by 2^-61 relative, which covers the at most five
// roundings of its own sum.
//
// The rules hold only while no step overflows, underflows or meets a
// subnormal. Every value and bound must therefore be 0 or within
// [2^-8000, 2^8000]: then every product of two of them is a normal number. A
// step that leaves that range gives `failed` (and v = e = 0, so that later
// steps stay harmless and raise no floating-point flag): no sign from it.
struct Bounded {
    Extended v = 0;
    Extended e = 0;
    bool failed = false;
};

namespace bounded {

inline constexpr Extended kLow = 0x1p-8000L;
inline constexpr Extended kHigh = 0x1p8000L;
inline constexpr Extended kRaise = 1 + 0x1p-61L;
// Veltkamp's splitter for a 64-bit mantissa: two halves of 32 bits.
inline constexpr Extended kSplitter = 0x1p32L + 1;

inline bool InRange(Extended x) {
    const Extended a = std::fabs(x);
    return a <= kHigh && (a >= kLow || a == 0);
}

inline Bounded Checked(Extended v, Extended e, bool failed) {
    if (failed || !InRange(v) || !InRange(e)) return {0, 0, true};
    return {v, e, false};
}

// The exact error of s = fl(a + b): a + b = s + error.
inline Extended SumError(Extended a, Extended b, Extended s) {
    const Extended bVirtual = s - a;
    const Extended aVirtual = s - bVirtual;
    return (a - aVirtual) + (b - bVirtual);
}

inline void Split(Extended a, Extended& high, Extended& low) {
    const Extended c = kSplitter * a;
    const Extended big = c - a;
    high = c - big;
    low = a - high;
}

// The exact error of p = fl(a * b): a * b = p + error.
inline Extended ProductError(Extended a, Extended b, Extended p) {
    Extended ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    const Extended e1 = p - ah * bh;
    const Extended e2 = e1 - al * bh;
    const Extended e3 = e2 - ah * bl;
    return al * bl - e3;
}

} // namespace bounded

// An exact value: e = 0.
inline Bounded BoundedExact(Extended v) {
    return bounded::Checked(v, 0, false);
}

// v with the bound of one rounding to nearest (half an ulp of v, at most
// 2^-64 |v|), or exact when `exact`. A rounded value below the filter's
// range (0 among them, for a number that underflowed) has no such bound.
inline Bounded BoundedRounded(Extended v, bool exact) {
    if (!exact && std::fabs(v) < bounded::kLow) return {0, 0, true};
    return bounded::Checked(v, exact ? 0 : std::fabs(v) * 0x1p-64L, false);
}

inline Bounded operator-(const Bounded& a) {
    return {-a.v, a.e, a.failed};
}

inline Bounded operator+(const Bounded& a, const Bounded& b) {
    const Extended s = a.v + b.v;
    const Extended error =
        a.e == 0 && b.e == 0 ? std::fabs(bounded::SumError(a.v, b.v, s)) : std::fabs(s) * 0x1p-64L;
    const Extended e = (a.e + b.e + error) * bounded::kRaise;
    return bounded::Checked(s, e, a.failed || b.failed);
}

inline Bounded operator-(const Bounded& a, const Bounded& b) {
    return a + -b;
}

inline Bounded operator*(const Bounded& a, const Bounded& b) {
    const Extended p = a.v * b.v;
    const Extended error = a.e == 0 && b.e == 0 ? std::fabs(bounded::ProductError(a.v, b.v, p))
                                                : std::fabs(p) * 0x1p-64L;
    const Extended e =
        (std::fabs(a.v) * b.e + std::fabs(b.v) * a.e + a.e * b.e + error) * bounded::kRaise;
    return bounded::Checked(p, e, a.failed || b.failed);
}

// The sign of the exact value when the bound proves it (-1, 0 or +1), else
// nothing. A zero is proved only by e = 0.
inline std::optional<int> CertainSign(const Bounded& a) {
    if (a.failed) return std::nullopt;
    if (a.e == 0) return (a.v > 0) - (a.v < 0);
    if (std::fabs(a.v) > a.e) return a.v > 0 ? 1 : -1;
    return std::nullopt;
}
