// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "exact/exactbudget.h"

// An exact real number in closed form: a finite sum of terms
// c * sqrt(r) * pi^k with a rational c != 0, a square-free integer r >= 1 and
// an integer k, no two terms with the same r and k, in the order of (k, r).
// Square roots of distinct square-free integers are linearly independent over
// the rationals and pi is transcendental, so this form is unique: two values
// are equal exactly when their terms are, and a value is 0 exactly when it
// has no term. It holds the fractions, roots and multiples of pi of textbook
// answers, and the field they span: sums, products and quotients (a
// denominator is made rational with its conjugates).
//
// A value may also be unknown: a formula or a step whose result has no such
// form (ln 2, the fourth root of 2, a root that does not denest, 1/(1 + pi))
// or would grow beyond the limits below. Every operation on an unknown value
// gives an unknown value, so what is computed from it has no exact value.
//
// A value may point to the budget of its calculation (exact/exactbudget.h):
// results take their operands' budget, and every operation checks it.

struct ClosedFormTerm {
    mpq_class coefficient;
    std::uint64_t radicand = 1;
    int piPower = 0;
};

// Limits that keep each operation small: a value beyond them is unknown.
inline constexpr int kMaxClosedFormTerms = 64;
inline constexpr int kMaxPiPower = 64;
inline constexpr long kMaxCoefficientBits = 20000; // numerator and denominator each

class ClosedForm {
public:
    ClosedForm() = default; // 0
    // Implicit from integers and rationals, so that an algorithm written for
    // Extended reads the same over ClosedForm (s = 0, 1 - c).
    ClosedForm(long n);
    ClosedForm(const mpq_class& q);

    static ClosedForm Unknown();
    static ClosedForm Pi();
    // sqrt(q) for a rational q >= 0; unknown for q < 0 or where the
    // square-free part of q is not found (exact/squarefree.h).
    static ClosedForm SquareRoot(const mpq_class& q, const ExactBudget* budget = nullptr);

    bool Known() const { return known_; }
    bool IsZero() const { return known_ && terms_.empty(); }
    // The rational, for a known value without roots and pi.
    std::optional<mpq_class> Rational() const;
    const std::vector<ClosedFormTerm>& Terms() const { return terms_; }

    const ExactBudget* Budget() const { return budget_; }
    ClosedForm& WithBudget(const ExactBudget* budget) {
        budget_ = budget;
        return *this;
    }

    // Built from terms in any order (equal keys added, zeros dropped);
    // unknown beyond the limits.
    static ClosedForm FromTerms(std::vector<ClosedFormTerm> terms, const ExactBudget* budget);

    friend bool operator==(const ClosedForm& a, const ClosedForm& b);

private:
    std::vector<ClosedFormTerm> terms_;
    bool known_ = true;
    const ExactBudget* budget_ = nullptr;
};

// Equal as numbers (both known); an unknown value equals nothing.
bool operator==(const ClosedForm& a, const ClosedForm& b);
inline bool operator!=(const ClosedForm& a, const ClosedForm& b) {
    return !(a == b);
}

ClosedForm operator+(const ClosedForm& a, const ClosedForm& b);
ClosedForm operator-(const ClosedForm& a, const ClosedForm& b);
ClosedForm operator-(const ClosedForm& a);
ClosedForm operator*(const ClosedForm& a, const ClosedForm& b);
// Unknown for b = 0 (the decimal path reports the division) and for a
// denominator with more than one power of pi.
ClosedForm operator/(const ClosedForm& a, const ClosedForm& b);
ClosedForm& operator+=(ClosedForm& a, const ClosedForm& b);
ClosedForm& operator-=(ClosedForm& a, const ClosedForm& b);
ClosedForm& operator*=(ClosedForm& a, const ClosedForm& b);
ClosedForm& operator/=(ClosedForm& a, const ClosedForm& b);

ClosedForm Square(const ClosedForm& x);
// x^n; unknown for 0^n with n < 0.
ClosedForm IntegralPower(const ClosedForm& x, long n);
// sqrt(x) for x >= 0 (its sign decided): of a rational times an even power
// of pi, and of a + b*sqrt(r) (times an even power of pi) where it denests
// (a^2 - b^2 r a rational square). Unknown otherwise.
ClosedForm Sqrt(const ClosedForm& x);
// |x| where the sign of x is decided; unknown otherwise.
ClosedForm Abs(const ClosedForm& x);

// The sign of x, -1, 0 or 1: exact for 0 and for a single term, else from a
// rigorous evaluation (exact/closedformnumeric.h). Nothing for an unknown
// value or when the evaluation reaches its limit without a sign.
std::optional<int> SignOf(const ClosedForm& x);
// The sign of a - b.
std::optional<int> Compare(const ClosedForm& a, const ClosedForm& b);
