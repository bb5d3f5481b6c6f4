// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/extended.h"

// The first filter's number, for the common case of integer inputs: an
// integer below 2^64 in magnitude is an Extended, and so is every sum,
// difference and product of such integers that stays below 2^64. A
// polynomial evaluated on them in plain extended arithmetic is then exact,
// which a single comparison per step confirms: ok turns false at an input
// that is no such integer (or not exactly its rational) and at a step whose
// rounded result reaches 2^64 (its exact value may then differ). A value
// that is not ok proves nothing; the Bounded filter and exact arithmetic
// come next.
struct Integral {
    Extended v = 0;
    bool ok = false;
};

namespace integral {

inline constexpr Extended kLimit = 0x1p64L;

// A value that is not ok is 0, so that the steps after it raise no
// floating-point flag (the inputs may be far beyond 2^64).
inline Integral Checked(Extended v, bool ok) {
    const bool exact = ok && std::fabs(v) < kLimit;
    return {exact ? v : 0, exact};
}

// Whether x has no fraction (zero included); x finite.
inline bool IsInteger(Extended x) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof x);
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::memcpy(&signAndExponent, bytes + sizeof mantissa, sizeof signAndExponent);
    if (mantissa == 0) return true;
    // |x| = mantissa * 2^(e - 63): below 1 a fraction, from 2^63 on none.
    const int e = (signAndExponent & 0x7FFF) - 16383;
    if (e < 0) return false;
    if (e >= 63) return true;
    return (mantissa << (e + 1)) == 0; // the bits below the units place
}

} // namespace integral

// x, which is exactly the number it stands for when `exact`.
inline Integral IntegralOf(Extended x, bool exact) {
    return integral::Checked(x, exact && integral::IsInteger(x));
}

inline Integral operator-(const Integral& a) {
    return {-a.v, a.ok};
}

inline Integral operator+(const Integral& a, const Integral& b) {
    return integral::Checked(a.v + b.v, a.ok && b.ok);
}

inline Integral operator-(const Integral& a, const Integral& b) {
    return integral::Checked(a.v - b.v, a.ok && b.ok);
}

inline Integral operator*(const Integral& a, const Integral& b) {
    return integral::Checked(a.v * b.v, a.ok && b.ok);
}

// The exact sign when every step was exact, else nothing.
inline std::optional<int> CertainSign(const Integral& a) {
    if (!a.ok) return std::nullopt;
    return (a.v > 0) - (a.v < 0);
}
