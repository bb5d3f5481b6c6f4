// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/closedformtrig.h"

#include <optional>

namespace {

// Finds the circular functions by table, with angles counted in whole steps of pi/12. StepsOf
// reduces an angle to a step from 0 to 23; SineOfSteps folds that into the first quadrant,
// CosineOfSteps shifts it, and TangentOfSteps has its own table. The inverses go the other way:
// they try the candidate steps, compare exactly with x and turn a match into an angle. The tables
// work without a budget, so the argument's budget is attached to the result.
constexpr int kSteps = 24; // multiples of pi/12 in a turn

ClosedForm Unknown(const ClosedForm& from) {
    return ClosedForm::Unknown().WithBudget(from.Budget());
}

// The angle as a number of steps of pi/12 modulo 24, where it is one.
std::optional<int> StepsOf(const ClosedForm& angle, AngleUnit unit) {
    if (!angle.Known()) return std::nullopt;
    mpq_class turns; // the angle in steps
    // Zero has no terms, so the test for a single term in radians would refuse it.
    if (angle.IsZero()) {
        turns = 0;
    } else if (unit == AngleUnit::Degrees) {
        const std::optional<mpq_class> degrees = angle.Rational();
        if (!degrees) return std::nullopt;
        // One step is 15 degrees: 30 degrees give 2, while 22.5 give 3/2 and are refused below for
        // their denominator.
        turns = *degrees / 15;
    } else {
        if (angle.Terms().size() != 1) return std::nullopt;
        const ClosedFormTerm& t = angle.Terms().front();
        // Only a plain rational multiple of pi passes: pi/6 has the coefficient 1/6 and gives 2
        // steps.
        if (t.radicand != 1 || t.piPower != 1) return std::nullopt;
        turns = t.coefficient * 12;
    }
    if (turns.get_den() != 1) return std::nullopt;
    mpz_class r;
    // The floor remainder is never negative, so -pi/6, which is -2 steps, becomes 22. It is taken
    // on the big integer, so the result fits an int however large the angle is.
    mpz_fdiv_r_ui(r.get_mpz_t(), turns.get_num_mpz_t(), kSteps);
    return static_cast<int>(r.get_si());
}

mpq_class Fraction(long num, long den) {
    mpq_class q(num, den);
    // GMP does not reduce a fraction built from two integers, yet its comparisons and arithmetic
    // expect lowest terms: 6/12 must become 1/2.
    q.canonicalize();
    return q;
}

ClosedForm Term(long num, long den, std::uint64_t radicand) {
    return ClosedForm::FromTerms({{Fraction(num, den), radicand, 0}}, nullptr);
}

// sin of k steps for k in 0..6.
ClosedForm FirstQuadrantSine(int k) {
    switch (k) {
    case 0:
        return ClosedForm(0);
    case 1:
        return Term(1, 4, 6) - Term(1, 4, 2);
    case 2:
        return Term(1, 2, 1);
    case 3:
        return Term(1, 2, 2);
    case 4:
        return Term(1, 2, 3);
    case 5:
        return Term(1, 4, 6) + Term(1, 4, 2);
    default:
        return ClosedForm(1);
    }
}

// k must not be negative, since % would keep its sign. The second half turn is the negated first,
// and the second quadrant mirrors the first: 19 goes to -sin of 7 steps, then to -sin of 5.
ClosedForm SineOfSteps(int k) {
    k %= kSteps;
    if (k >= 12) return -SineOfSteps(k - 12);
    return FirstQuadrantSine(k <= 6 ? k : 12 - k);
}

ClosedForm CosineOfSteps(int k) {
    // A quarter turn is 6 steps: the cosine of step 4 is the sine of step 10, which folds to step
    // 2 and gives 1/2.
    return SineOfSteps(k + 6);
}

// tan of k steps, the period 12 steps; nothing at the pole (6 steps).
std::optional<ClosedForm> TangentOfSteps(int k) {
    // Adding 12 after the first remainder brings negative steps into 0..11: ExactCot passes -17
    // for step 23, which becomes 7.
    k = ((k % 12) + 12) % 12;
    if (k == 6) return std::nullopt;
    // tan(pi - x) = -tan x. The mirrored step lies in 1..5, away from the pole, so there is always
    // a value to dereference.
    if (k > 6) return -*TangentOfSteps(12 - k);
    switch (k) {
    case 0:
        return ClosedForm(0);
    case 1:
        return ClosedForm(2) - Term(1, 1, 3);
    case 2:
        return Term(1, 3, 3);
    case 3:
        return ClosedForm(1);
    case 4:
        return Term(1, 1, 3);
    default:
        return ClosedForm(2) + Term(1, 1, 3);
    }
}

// Steps in the unit's angle: k pi/12 or 15 k degrees.
ClosedForm AngleOfSteps(int k, AngleUnit unit, const ExactBudget* budget) {
    ClosedForm a = unit == AngleUnit::Degrees ? ClosedForm(15L * k)
                                              : ClosedForm(Fraction(k, 12)) * ClosedForm::Pi();
    return a.WithBudget(budget);
}

} // namespace

ClosedForm ExactSin(const ClosedForm& angle, AngleUnit unit) {
    const std::optional<int> k = StepsOf(angle, unit);
    return k ? SineOfSteps(*k).WithBudget(angle.Budget()) : Unknown(angle);
}

ClosedForm ExactCos(const ClosedForm& angle, AngleUnit unit) {
    const std::optional<int> k = StepsOf(angle, unit);
    return k ? CosineOfSteps(*k).WithBudget(angle.Budget()) : Unknown(angle);
}

ClosedForm ExactTan(const ClosedForm& angle, AngleUnit unit) {
    const std::optional<int> k = StepsOf(angle, unit);
    const std::optional<ClosedForm> t = k ? TangentOfSteps(*k) : std::nullopt;
    return t ? ClosedForm(*t).WithBudget(angle.Budget()) : Unknown(angle);
}

ClosedForm ExactCot(const ClosedForm& angle, AngleUnit unit) {
    const std::optional<int> k = StepsOf(angle, unit);
    // cot x = tan(pi/2 - x)
    const std::optional<ClosedForm> t = k ? TangentOfSteps(6 - *k) : std::nullopt;
    return t ? ClosedForm(*t).WithBudget(angle.Budget()) : Unknown(angle);
}

ClosedForm ExactArcSin(const ClosedForm& x, AngleUnit unit) {
    if (!x.Known()) return x;
    // Sine takes each value once over these 13 steps, so the first match is the only one. Adding a
    // full turn keeps the argument from being negative: for x = -1/2 the match is k = -2, looked
    // up as 22.
    for (int k = -6; k <= 6; ++k)
        if (SineOfSteps(k + kSteps) == x) return AngleOfSteps(k, unit, x.Budget());
    return Unknown(x);
}

ClosedForm ExactArcCos(const ClosedForm& x, AngleUnit unit) {
    if (!x.Known()) return x;
    // Cosine falls strictly from 1 to -1 over this half turn, so no value can match twice.
    for (int k = 0; k <= 12; ++k)
        if (CosineOfSteps(k) == x) return AngleOfSteps(k, unit, x.Budget());
    return Unknown(x);
}

ClosedForm ExactArcTan(const ClosedForm& x, AngleUnit unit) {
    if (!x.Known()) return x;
    // The range stops short of the poles at -6 and 6, so the dereference always finds a value.
    for (int k = -5; k <= 5; ++k)
        if (*TangentOfSteps(k) == x) return AngleOfSteps(k, unit, x.Budget());
    return Unknown(x);
}

ClosedForm ExactArcCot(const ClosedForm& x, AngleUnit unit) {
    // Handled first because 1/x does not exist here. For x = -1 the route through the arctangent
    // gives -pi/4, not 3*pi/4.
    if (x.IsZero()) return x;
    return ExactArcTan(ClosedForm(1).WithBudget(x.Budget()) / x, unit);
}
