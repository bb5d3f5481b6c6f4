// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

#include "core/extended.h"

// An unevaluated sum hi + lo of two Extendeds (|lo| at most about half an ulp
// of hi): about 128 bits, enough to compute a function value that a single
// final rounding makes accurate to one unit in the last place. The error-free
// transformations below assume round to nearest and no over- or underflow;
// callers keep their operands in moderate ranges.
struct ExtendedPair {
    Extended hi = 0;
    Extended lo = 0;
};

// Exact a + b (Knuth).
inline ExtendedPair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bv = s - a;
    const Extended av = s - bv;
    return {s, (a - av) + (b - bv)};
}

// Exact a + b for |a| >= |b| or a = 0 (Dekker).
inline ExtendedPair QuickTwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// Exact a * b (Dekker, Veltkamp splitting of the 64-bit mantissa at 32 bits).
inline ExtendedPair TwoProduct(Extended a, Extended b) {
    constexpr Extended kSplitter = 4294967297.0L; // 2^32 + 1
    const Extended ta = kSplitter * a;
    const Extended ah = ta - (ta - a);
    const Extended al = a - ah;
    const Extended tb = kSplitter * b;
    const Extended bh = tb - (tb - b);
    const Extended bl = b - bh;
    const Extended p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline Extended Rounded(ExtendedPair a) {
    return a.hi + a.lo;
}

inline ExtendedPair Negated(ExtendedPair a) {
    return {-a.hi, -a.lo};
}

// 2^k for -16382 <= k <= 16383, from its bits.
inline Extended PowerOfTwo(int k) {
    return ExtendedFromBits(1ULL << 63, static_cast<std::uint16_t>(k + 16383));
}

// x * 2^k with one rounding (to a denormal) and the overflow flag where the
// result leaves the range, for |k| <= 32000; cheaper than ldexp.
inline Extended TimesPowerOfTwo(Extended x, int k) {
    if (k > 16383) return x * PowerOfTwo(16383) * PowerOfTwo(k - 16383);
    if (k < -16382) return x * PowerOfTwo(k + 16382) * PowerOfTwo(-16382);
    return x * PowerOfTwo(k);
}

// a * 2^k, exact for results in the normal range.
inline ExtendedPair Scaled(ExtendedPair a, int k) {
    return {TimesPowerOfTwo(a.hi, k), TimesPowerOfTwo(a.lo, k)};
}

inline ExtendedPair Add(ExtendedPair a, ExtendedPair b) {
    ExtendedPair s = TwoSum(a.hi, b.hi);
    const ExtendedPair t = TwoSum(a.lo, b.lo);
    s = QuickTwoSum(s.hi, s.lo + t.hi);
    return QuickTwoSum(s.hi, s.lo + t.lo);
}

inline ExtendedPair Add(ExtendedPair a, Extended b) {
    const ExtendedPair s = TwoSum(a.hi, b);
    return QuickTwoSum(s.hi, s.lo + a.lo);
}

inline ExtendedPair Mul(ExtendedPair a, ExtendedPair b) {
    const ExtendedPair p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline ExtendedPair Mul(ExtendedPair a, Extended b) {
    const ExtendedPair p = TwoProduct(a.hi, b);
    return QuickTwoSum(p.hi, p.lo + a.lo * b);
}

inline ExtendedPair Div(ExtendedPair a, ExtendedPair b) {
    const Extended q = a.hi / b.hi;
    // a - q * b, the first two terms exactly.
    const ExtendedPair p = TwoProduct(q, b.hi);
    const Extended r = (((a.hi - p.hi) - p.lo) + a.lo) - q * b.lo;
    return QuickTwoSum(q, r / b.hi);
}

// 0 for a = 0.
inline ExtendedPair Sqrt(ExtendedPair a) {
    if (a.hi == 0) return {0, 0};
    const Extended s = std::sqrt(a.hi);
    const ExtendedPair p = TwoProduct(s, s);
    return QuickTwoSum(s, (((a.hi - p.hi) - p.lo) + a.lo) / (2 * s));
}
