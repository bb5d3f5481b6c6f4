// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/exactcomplex.h"

#include <optional>

#include "exact/closedformtrig.h"

// Does complex arithmetic on pairs of closed forms and finds the polar parts. Division goes
// through the conjugate, powers through repeated products, and Argument through ExactArcTan. Where
// a result has no closed form its parts are unknown, so callers have to look at Known().
ExactComplex operator+(const ExactComplex& a, const ExactComplex& b) {
    return {a.re + b.re, a.im + b.im};
}

ExactComplex operator-(const ExactComplex& a, const ExactComplex& b) {
    return {a.re - b.re, a.im - b.im};
}

ExactComplex operator*(const ExactComplex& a, const ExactComplex& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

ExactComplex operator/(const ExactComplex& a, const ExactComplex& b) {
    // The divisor becomes the real number |b|^2: for (1 + i)/(1 - i), n is 2 and p is 2i, which
    // gives i.
    const ClosedForm n = b.re * b.re + b.im * b.im;
    const ExactComplex p = a * Conjugate(b);
    return {p.re / n, p.im / n};
}

ExactComplex Conjugate(const ExactComplex& z) {
    return {z.re, -z.im};
}

ExactComplex IntegralPower(const ExactComplex& z, long n) {
    // Negated as unsigned, because the smallest long has no positive counterpart.
    const unsigned long m =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    ExactComplex result{ClosedForm(1).WithBudget(z.re.Budget()), ClosedForm(0)};
    ExactComplex base = z;
    for (unsigned long e = m; e != 0; e /= 2) {
        if (e % 2 != 0) result = result * base;
        // The last squaring is skipped, as no later bit would use it.
        if (e > 1) base = base * base;
        if (!result.re.Known() || !result.im.Known()) break;
    }
    if (n >= 0) return result;
    return ExactComplex{ClosedForm(1), ClosedForm(0)} / result;
}

ClosedForm Modulus(const ExactComplex& z) {
    return Sqrt(z.re * z.re + z.im * z.im);
}

ClosedForm Argument(const ExactComplex& z) {
    const ClosedForm pi = ClosedForm::Pi().WithBudget(z.re.Budget());
    const std::optional<int> x = SignOf(z.re);
    const std::optional<int> y = SignOf(z.im);
    if (!x || !y) return ClosedForm::Unknown().WithBudget(z.re.Budget());
    if (*x == 0) return *y < 0 ? -pi / ClosedForm(2) : pi / ClosedForm(2);
    if (*y == 0) return *x > 0 ? ClosedForm(0) : pi;
    // arctan(y/x) in (-pi/2, pi/2), moved to the left half-plane for x < 0.
    const ClosedForm a = ExactArcTan(z.im / z.re, AngleUnit::Radians);
    if (*x > 0) return a;
    // For -1 - i the quotient is 1 and a is pi/4, so subtracting pi gives -3*pi/4.
    return *y > 0 ? a + pi : a - pi;
}
