// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/explog.h"
#include "core/numconv.h"
#include "core/parser.h"
#include "exact/bounded.h"

// EvaluateCode's arithmetic replayed in the filter's numbers: at every step
// the parser's own value (the same extended operations on the same operands)
// and a rigorous bound on its distance to the exact value of the formula.
// Nothing where the model does not reach: a function, pi or x, a power whose
// exponent is not an exact integer, a step outside the filter's range, or a
// code the parser refuses. It checks the formula reader against the parser.
// In degrees a degree sign changes nothing; in radians it is not modelled.
namespace parsermodel {

inline constexpr Extended kRaise = 1 + 0x1p-58L; // covers the roundings of a bound

// A number: TextToExtended rounds correctly, so within half an ulp; an
// integer of few digits exactly.
inline std::optional<Bounded> Number(const char* p, std::size_t n, char sep) {
    Extended v = 0;
    if (!TextToExtended(p, n, sep, v)) return std::nullopt;
    if (v == 0) {
        // Exactly 0 only when it has no other digit; else it underflowed.
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] == 'e' || p[i] == 'E') break;
            if (p[i] >= '1' && p[i] <= '9') return std::nullopt;
        }
        return Bounded{};
    }
    // Digits alone, at most 19 of them, are an integer below 2^64: exact.
    std::size_t digits = 0;
    while (digits < n && p[digits] >= '0' && p[digits] <= '9')
        ++digits;
    const Bounded b = BoundedRounded(v, digits == n && n <= 19);
    if (b.failed) return std::nullopt;
    return b;
}

// a / b: |a/b - va/vb| <= (ea + |va/vb| eb) / (|vb| - eb), plus the rounding.
inline std::optional<Bounded> Divide(const Bounded& a, const Bounded& b) {
    if (b.v == 0 || b.e > std::fabs(b.v) / 2) return std::nullopt;
    const Extended q = a.v / b.v;
    const Extended quotient = std::fabs(q) * (1 + 0x1p-62L); // at least |va/vb|
    const Extended below = (std::fabs(b.v) - b.e) * (1 - 0x1p-62L);
    const Extended e = ((a.e + quotient * b.e) / below + std::fabs(q) * 0x1p-64L) * kRaise;
    const Bounded r = bounded::Checked(q, e, false);
    if (r.failed) return std::nullopt;
    return r;
}

// base^n with n an exact integer, by the parser's Power (to one ulp; two are
// allowed): x = vb (1 + rho), |rho| <= r, and |(1 + rho)^n - 1| <= t + t^2 <=
// 1.5 t for t = |n| r' <= 1/2 (r' = r for n > 0, r / (1 - r) for n < 0).
inline std::optional<Bounded> Raise(const Bounded& base, const Bounded& exponent) {
    const Extended n = exponent.v;
    if (exponent.e != 0 || std::trunc(n) != n || std::fabs(n) > 0x1p20L) return std::nullopt;
    if (n == 0) return Bounded{1, 0, false};
    if (base.v == 0) {
        if (base.e != 0 || n < 0) return std::nullopt;
        return Bounded{};
    }
    const Extended v = Power(base.v, n);
    if (!bounded::InRange(v) || v == 0) return std::nullopt;
    Extended r = base.e / std::fabs(base.v) * kRaise;
    if (n < 0) {
        if (r >= 0.5L) return std::nullopt;
        r = r / (1 - r) * kRaise;
    }
    const Extended t = std::fabs(n) * r * kRaise;
    if (t > 0.5L) return std::nullopt;
    const Extended e = std::fabs(v) * (1.5L * t + 0x1p-62L) * kRaise * kRaise;
    const Bounded result = bounded::Checked(v, e, false);
    if (result.failed) return std::nullopt;
    return result;
}

} // namespace parsermodel

inline std::optional<Bounded> ParserWithBound(const std::string& code, char sep,
                                              AngleUnit unit = AngleUnit::Radians) {
    std::vector<Bounded> stack;
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    for (const char* p = begin; p != end;) {
        if (*p == '#') {
            const char* close = static_cast<const char*>(
                std::memchr(p + 1, '#', static_cast<std::size_t>(end - p - 1)));
            if (close == nullptr) return std::nullopt;
            const std::optional<Bounded> b =
                parsermodel::Number(p + 1, static_cast<std::size_t>(close - p - 1), sep);
            if (!b) return std::nullopt;
            stack.push_back(*b);
            p = close + 1;
            continue;
        }
        if (*p == kDegreeCode && unit == AngleUnit::Degrees && !stack.empty()) {
            ++p; // a degree sign is nothing in degrees
            continue;
        }
        if (stack.size() < 2) return std::nullopt;
        const Bounded a = stack[stack.size() - 1]; // the left operand is on top
        const Bounded b = stack[stack.size() - 2];
        std::optional<Bounded> r;
        switch (*p) {
        case '+':
            r = a + b;
            break;
        case '-':
            r = a - b;
            break;
        case '*':
            r = a * b;
            break;
        case '/':
            r = parsermodel::Divide(a, b);
            break;
        case '^':
            r = parsermodel::Raise(a, b);
            break;
        default:
            return std::nullopt;
        }
        if (!r || r->failed) return std::nullopt;
        stack.pop_back();
        stack.back() = *r;
        ++p;
    }
    if (stack.size() != 1) return std::nullopt;
    return stack.front();
}
