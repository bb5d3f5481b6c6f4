// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numconv.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "core/error.h"

namespace {

// Turns number text into an Extended in two stages: SplitNumberText checks the grammar and marks
// the parts, then TextToExtended computes the value from them. Short numbers go through a 64-bit
// integer and an exact power of ten; the others are rebuilt as text for strtold_l under a private
// "C" locale. Both routes join the integer and fraction digits and correct the exponent instead,
// so the separator never reaches the C library. Failure comes back as false, which PlainNumber
// turns into an exception.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that the 64-bit mantissa holds exactly (5^27 < 2^64).
constexpr int kMaxExactPower = 27;

// k indexes the table unchecked, so it must lie in 0..27. The table is filled on the first call;
// as each product is exact, no rounding error builds up along it.
Extended ExactPowerOfTen(int k) {
    static const auto table = [] {
        struct Table {
            Extended p[kMaxExactPower + 1];
        } t{};
        t.p[0] = 1;
        for (int i = 1; i <= kMaxExactPower; ++i)
            t.p[i] = t.p[i - 1] * 10;
        return t;
    }();
    return table.p[k];
}

// A "C" locale object of its own, so that the conversion never depends on the
// process locale.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Correctly rounded conversion of digits * 10^exponent through the C library.
bool SlowConvert(const char* intBegin, const char* intEnd, const char* fracBegin,
                 const char* fracEnd, bool negative, long exponent, Extended& out) {
    // The separator is left out because `exponent` already allows for it: 12.345e2 arrives with
    // exponent -1 and becomes "12345e-1".
    std::string text;
    text.reserve(static_cast<std::size_t>((intEnd - intBegin) + (fracEnd - fracBegin)) + 24);
    if (negative) text += '-';
    text.append(intBegin, intEnd);
    text.append(fracBegin, fracEnd);
    text += 'e';
    text += std::to_string(exponent);
    const locale_t loc = CLocale();
    if (loc == static_cast<locale_t>(nullptr)) return false;
    // The conversion may raise overflow or underflow; the caller's flags
    // stay as they were, a number out of range is reported by the result.
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    char* end = nullptr;
    const Extended value = strtold_l(text.c_str(), &end, loc);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    // Only an infinite result counts as out of range; a number too small for the type is accepted
    // as the tiny or zero value returned.
    if (end != text.c_str() + text.size() || std::isinf(value) || std::isnan(value)) return false;
    out = value;
    return true;
}

} // namespace

bool TextToExtended(const std::string& text, char sep, Extended& out) {
    return TextToExtended(text.data(), text.size(), sep, out);
}

bool SplitNumberText(const char* p, std::size_t n, char sep, NumberParts& parts) {
    const char* s = p;
    const char* const end = p + n;
    while (s != end && *s == ' ')
        ++s;
    bool negative = false;
    if (s != end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    const char* intBegin = s;
    while (s != end && IsDigit(*s))
        ++s;
    const char* intEnd = s;
    const char* fracBegin = s;
    const char* fracEnd = s;
    bool hasSep = false;
    if (s != end && *s == sep) {
        hasSep = true;
        ++s;
        fracBegin = s;
        while (s != end && IsDigit(*s))
            ++s;
        fracEnd = s;
    }
    // A lone separator passes, but an empty text, a bare sign or "e5" has nothing to read as
    // digits.
    if (intBegin == intEnd && fracBegin == fracEnd && !hasSep) return false;
    long exponent = 0;
    if (s != end && (*s == 'e' || *s == 'E')) {
        ++s;
        bool negativeExponent = false;
        if (s != end && (*s == '+' || *s == '-')) {
            negativeExponent = *s == '-';
            ++s;
        }
        for (; s != end && IsDigit(*s); ++s) {
            // Tested before the digit is added: 499 may still grow to 4999, while 500 takes no
            // further digit. Leading zeros do not count towards the limit, and the long cannot
            // overflow.
            if (exponent >= 500) return false;
            exponent = exponent * 10 + (*s - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (s != end && *s == ' ')
        ++s;
    if (s != end) return false;
    parts = {negative, intBegin, intEnd, fracBegin, fracEnd, exponent};
    return true;
}

bool TextToExtended(const char* p, std::size_t n, char sep, Extended& out) {
    NumberParts parts;
    if (!SplitNumberText(p, n, sep, parts)) return false;
    const auto [negative, intBegin, intEnd, fracBegin, fracEnd, exponent] = parts;

    // Digits without leading zeros; up to 19 of them fit a 64-bit integer.
    std::uint64_t mantissa = 0;
    int significant = 0;
    for (const char* d = intBegin; d != intEnd; ++d) {
        if (significant == 0 && *d == '0') continue;
        // Counting goes on past 19 although the mantissa stops there, so that the test below sees
        // that digits are missing and takes the slow path.
        if (++significant <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*d - '0');
    }
    for (const char* d = fracBegin; d != fracEnd; ++d) {
        if (significant == 0 && *d == '0') continue;
        if (++significant <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*d - '0');
    }
    // Each fraction digit taken into the mantissa costs one power of ten: 0.0012 gives mantissa 12
    // and scale -4.
    const long scale = exponent - static_cast<long>(fracEnd - fracBegin);
    // Zero keeps its sign and ignores the exponent.
    if (significant == 0) {
        out = negative ? -0.0L : 0.0L;
        return true;
    }
    // For example 2.5e3 gives mantissa 25 and scale 2, hence 25 * 100 = 2500.
    if (significant <= 19 && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        // Both factors are exact, so the one rounding of the product or
        // quotient is the correctly rounded result.
        const Extended m = static_cast<Extended>(mantissa);
        const Extended value = scale >= 0 ? m * ExactPowerOfTen(static_cast<int>(scale))
                                          : m / ExactPowerOfTen(static_cast<int>(-scale));
        out = negative ? -value : value;
        return true;
    }
    return SlowConvert(intBegin, intEnd, fracBegin, fracEnd, negative, scale, out);
}

Extended PlainNumber(const std::string& text, char sep) {
    Extended v = 0;
    if (!TextToExtended(text, sep, v))
        throw QuadrelError(ErrorId::NotAFloat, kMsgNotAFloat, {ShortenedForMessage(text)});
    return v;
}
