// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimaldigits.h"

#include <cmath>
#include <cstdio>

namespace {

void StripTrailingZeros(DecimalDigits& d) {
    // Dropping zeros at the end leaves 0.digits unchanged, so the exponent stays as it is unless
    // nothing remains.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

} // namespace

DecimalDigits DecimalExpansion(Extended x) {
    DecimalDigits d;
    if (x == 0) return d;
    // glibc prints the exact value correctly rounded; the decimal point it
    // prints follows the process locale, so only digits and exponent are used.
    char buffer[64];
    // One digit before the point and 17 after it make the 18 significant digits.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(x));
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int exponent = 0;
    if (*p != '\0') {
        ++p;
        bool negative = false;
        if (*p == '-' || *p == '+') negative = *p++ == '-';
        for (; *p >= '0' && *p <= '9'; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    // The printed form has one digit before the point, the result none: 250 prints as 2.5 with
    // exponent 2 and becomes 0.25 * 10^3.
    d.exponent = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

DecimalDigits RoundDigits(DecimalDigits d, int keep) {
    if (keep < 0) return DecimalDigits{};
    if (keep < static_cast<int>(d.digits.size())) {
        // The first dropped digit alone decides, and must be read before the resize removes it.
        const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
        d.digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
                d.digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<size_t>(i)];
            } else {
                // No digit was left to take the carry: 0.996 with keep = 2 goes from 99 to 00,
                // 100, then 10 with exponent 1, and is stripped to 1.
                d.digits.insert(d.digits.begin(), '1');
                if (keep > 0) d.digits.pop_back();
                ++d.exponent;
            }
        }
    }
    StripTrailingZeros(d);
    return d;
}
