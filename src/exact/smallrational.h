// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include <gmpxx.h>

#include "exact/bounded.h"
#include "exact/rational.h"

// A rational whose numerator and denominator fit in 63 bits, in lowest
// terms with den > 0: most numbers of the fields (integers, decimals of a few
// digits) and what is derived from them, computed without GMP and its
// allocations. The numerator is never INT64_MIN, so that a negation cannot
// overflow. An operation whose exact result leaves that range gives nothing;
// the caller then computes with mpq_class, which always gives the same
// rational.
struct SmallRational {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

inline bool operator==(SmallRational a, SmallRational b) {
    return a.num == b.num && a.den == b.den;
}

namespace smallrational {

inline constexpr std::int64_t kMin = -std::numeric_limits<std::int64_t>::max();

// num / den in lowest terms; den > 0, num >= kMin.
inline SmallRational Reduced(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

inline bool Product(std::int64_t a, std::int64_t b, std::int64_t& p) {
    return !__builtin_mul_overflow(a, b, &p) && p >= kMin;
}

inline bool Sum(std::int64_t a, std::int64_t b, std::int64_t& s) {
    return !__builtin_add_overflow(a, b, &s) && s >= kMin;
}

// The integer of z where it is small; false otherwise.
inline bool SmallInteger(mpz_srcptr z, std::int64_t& out) {
    static_assert(GMP_LIMB_BITS == 64, "a small integer is one limb");
    const std::size_t limbs = mpz_size(z);
    if (limbs == 0) {
        out = 0;
        return true;
    }
    const mp_limb_t limb = mpz_getlimbn(z, 0);
    if (limbs > 1 || limb > static_cast<mp_limb_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    out = mpz_sgn(z) < 0 ? -static_cast<std::int64_t>(limb) : static_cast<std::int64_t>(limb);
    return true;
}

} // namespace smallrational

inline SmallRational operator-(SmallRational a) {
    return {-a.num, a.den};
}

inline std::optional<SmallRational> Add(SmallRational a, SmallRational b) {
    using namespace smallrational;
    std::int64_t sum = 0;
    if (a.den == 1 && b.den == 1) { // integers need no gcd
        if (!Sum(a.num, b.num, sum)) return std::nullopt;
        return SmallRational{sum, 1};
    }
    // Over the least common denominator: a.den * (b.den / g).
    const std::int64_t g = std::gcd(a.den, b.den);
    const std::int64_t aFactor = b.den / g;
    const std::int64_t bFactor = a.den / g;
    std::int64_t an = 0, bn = 0, den = 0;
    if (!Product(a.num, aFactor, an) || !Product(b.num, bFactor, bn) || !Sum(an, bn, sum) ||
        !Product(a.den, aFactor, den))
        return std::nullopt;
    return Reduced(sum, den);
}

inline std::optional<SmallRational> Subtract(SmallRational a, SmallRational b) {
    return Add(a, -b);
}

inline std::optional<SmallRational> Multiply(SmallRational a, SmallRational b) {
    using namespace smallrational;
    std::int64_t num = 0, den = 0;
    if (a.den == 1 && b.den == 1) { // integers need no gcd
        if (!Product(a.num, b.num, num)) return std::nullopt;
        return SmallRational{num, 1};
    }
    // Cancelled crosswise first, so that the result is in lowest terms (a
    // denominator is never 0, so neither is a gcd).
    const std::int64_t g1 = std::gcd(a.num, b.den);
    const std::int64_t g2 = std::gcd(b.num, a.den);
    if (!Product(a.num / g1, b.num / g2, num) || !Product(a.den / g2, b.den / g1, den))
        return std::nullopt;
    return SmallRational{num, den};
}

// Nothing also for b = 0.
inline std::optional<SmallRational> Divide(SmallRational a, SmallRational b) {
    if (b.num == 0) return std::nullopt;
    const SmallRational inverse =
        b.num < 0 ? SmallRational{-b.den, -b.num} : SmallRational{b.den, b.num};
    return Multiply(a, inverse);
}

// base^exponent as the formula reader takes it: an exponent 0 or a base 1
// give 1, a base -1 gives ±1, a base 0 gives 0 for a positive exponent;
// nothing for a base 0 with a negative exponent.
inline std::optional<SmallRational> Power(SmallRational base, std::int64_t exponent) {
    if (exponent == 0 || base == SmallRational{1, 1}) return SmallRational{1, 1};
    if (base.num == 0) {
        if (exponent < 0) return std::nullopt;
        return SmallRational{};
    }
    if (base == SmallRational{-1, 1}) return SmallRational{exponent % 2 != 0 ? -1 : 1, 1};
    // Any other base has a numerator or denominator of at least 2.
    if (exponent > 63 || exponent < -63) return std::nullopt;
    if (exponent < 0) {
        base =
            base.num < 0 ? SmallRational{-base.den, -base.num} : SmallRational{base.den, base.num};
        exponent = -exponent;
    }
    // Powers of coprime numbers are coprime: no reduction needed.
    SmallRational r{1, 1};
    for (std::int64_t i = 0; i < exponent; ++i)
        if (!smallrational::Product(r.num, base.num, r.num) ||
            !smallrational::Product(r.den, base.den, r.den))
            return std::nullopt;
    return r;
}

// q, where it is small.
inline std::optional<SmallRational> SmallOf(const mpq_class& q) {
    SmallRational s;
    if (!smallrational::SmallInteger(q.get_num_mpz_t(), s.num) ||
        !smallrational::SmallInteger(q.get_den_mpz_t(), s.den))
        return std::nullopt;
    return s;
}

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's long must hold a small rational");

// q becomes s (already in lowest terms: no canonicalisation).
inline void SetRational(mpq_class& q, SmallRational s) {
    mpq_set_si(q.get_mpq_t(), s.num, static_cast<unsigned long>(s.den));
}

// s rounded to the nearest Extended: one division of two Extended numbers,
// exact just when the denominator is a power of two (as RoundToExtended).
inline Rounded RoundToExtended(SmallRational s) {
    const Extended v = static_cast<Extended>(s.num) / static_cast<Extended>(s.den);
    return {v, (s.den & (s.den - 1)) == 0, false};
}

// s as the filter sees it (as FilterOf of its mpq_class).
inline Bounded FilterOf(SmallRational s) {
    const Rounded r = RoundToExtended(s);
    return BoundedRounded(r.value, r.exact);
}

// The exact stage before GMP's: a polynomial evaluated on small rationals,
// exact while every step stays small (ok), which each step checks. A value
// that is not ok proves nothing; mpq_class comes next.
struct SmallExact {
    SmallRational q;
    bool ok = false;
};

namespace smallrational {

inline SmallExact Checked(const std::optional<SmallRational>& q) {
    return q ? SmallExact{*q, true} : SmallExact{};
}

} // namespace smallrational

// q in the exact stage: not ok where it is not small.
inline SmallExact SmallExactOf(const mpq_class& q) {
    return smallrational::Checked(SmallOf(q));
}

inline SmallExact operator-(const SmallExact& a) {
    return {-a.q, a.ok};
}

inline SmallExact operator+(const SmallExact& a, const SmallExact& b) {
    if (!a.ok || !b.ok) return {};
    return smallrational::Checked(Add(a.q, b.q));
}

inline SmallExact operator-(const SmallExact& a, const SmallExact& b) {
    if (!a.ok || !b.ok) return {};
    return smallrational::Checked(Subtract(a.q, b.q));
}

inline SmallExact operator*(const SmallExact& a, const SmallExact& b) {
    if (!a.ok || !b.ok) return {};
    return smallrational::Checked(Multiply(a.q, b.q));
}

// The exact sign when every step stayed small, else nothing.
inline std::optional<int> CertainSign(const SmallExact& a) {
    if (!a.ok) return std::nullopt;
    return (a.q.num > 0) - (a.q.num < 0);
}
