// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/closedformformula.h"

#include <cstring>
#include <optional>
#include <vector>

#include "core/error.h"
#include "core/formulafunctions.h"
#include "core/parser.h"
#include "core/separator.h"
#include "exact/closedformtrig.h"
#include "exact/formularational.h"

namespace {

// Compares at compile time, so that the codes below can be constants. The loop stops at the first
// difference or at the end of `a`; "sin" against "sinh" stops at '\0' against 'h' and is unequal.
constexpr bool SameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A function's code letter, from the table.
constexpr char CodeOf(const char* name) {
    for (const FormulaFunction& f : kFormulaFunctions)
        if (SameName(f.name, name)) return f.code;
    // A name without a row gives '\0', which the static_assert below turns into a failed build
    // rather than a function that silently never matches.
    return '\0';
}

constexpr char kAbs = CodeOf("abs");
constexpr char kSqr = CodeOf("sqr");
constexpr char kSqrt = CodeOf("sqrt");
constexpr char kSin = CodeOf("sin");
constexpr char kCos = CodeOf("cos");
constexpr char kTan = CodeOf("tan");
constexpr char kCot = CodeOf("cot");
constexpr char kArcSin = CodeOf("arcsin");
constexpr char kArcCos = CodeOf("arccos");
constexpr char kArcTan = CodeOf("arctan");
constexpr char kArcCot = CodeOf("arccot");
constexpr char kExactCodes[] = {kAbs, kSqr,    kSqrt,   kSin,    kCos,   kTan,
                                kCot, kArcSin, kArcCos, kArcTan, kArcCot};

constexpr bool EveryCodeFound() {
    for (const char c : kExactCodes)
        if (c == '\0') return false;
    return true;
}
static_assert(EveryCodeFound(), "every function read exactly has its row");

ClosedForm Unknown(const ExactBudget* budget) {
    return ClosedForm::Unknown().WithBudget(budget);
}

// Checks the budget before the work, since one root or trigonometric value can be costly. A
// function code that is none of the constants above, such as that of ln, falls through to unknown.
ClosedForm Function(char f, const ClosedForm& x, AngleUnit unit) {
    CheckBudget(x.Budget());
    if (f == kAbs) return Abs(x);
    if (f == kSqr) return Square(x);
    if (f == kSqrt) return Sqrt(x);
    if (f == kSin) return ExactSin(x, unit);
    if (f == kCos) return ExactCos(x, unit);
    if (f == kTan) return ExactTan(x, unit);
    if (f == kCot) return ExactCot(x, unit);
    if (f == kArcSin) return ExactArcSin(x, unit);
    if (f == kArcCos) return ExactArcCos(x, unit);
    if (f == kArcTan) return ExactArcTan(x, unit);
    if (f == kArcCot) return ExactArcCot(x, unit);
    return Unknown(x.Budget());
}

// base^(p/q), q > 1: (base^(1/q))^p where that root of a positive rational
// base is rational.
ClosedForm FractionalPower(const ClosedForm& base, const mpq_class& exponent) {
    const ExactBudget* budget = base.Budget();
    const std::optional<mpq_class> b = base.Rational();
    // A negative base is unknown even for an odd root: (-8)^(1/3) is not read as -2.
    if (!b || sgn(*b) < 0) return Unknown(budget);
    // 0 to a positive fraction is 0; to a negative one it would be a division by 0.
    if (sgn(*b) == 0) return sgn(exponent) > 0 ? base : Unknown(budget);
    if (*b == 1) return base;
    // A root of degree q of an integer >= 2 has at most its bits.
    const mpz_class& q = exponent.get_den();
    // A q-th power of an integer >= 2 is at least 2^q and so has more than q bits. As the base is
    // not 1, its numerator or denominator is >= 2, and a q above the longer of the two rules out a
    // rational root: 8 has 4 bits, so q = 5 is refused without a root. The test also makes q fit
    // the unsigned long read below.
    const auto bits = static_cast<unsigned long>(
        std::max(mpz_sizeinbase(b->get_num_mpz_t(), 2), mpz_sizeinbase(b->get_den_mpz_t(), 2)));
    if (mpz_cmp_ui(q.get_mpz_t(), bits) > 0) return Unknown(budget);
    const unsigned long n = mpz_get_ui(q.get_mpz_t());
    mpq_class root;
    // mpz_root returns nonzero only for an exact root. Numerator and denominator have no common
    // factor, so neither do their roots, and the fraction needs no reduction: (8/27)^(2/3) takes
    // the root 2/3 here and becomes 4/9 in IntegralPower.
    if (mpz_root(root.get_num_mpz_t(), b->get_num_mpz_t(), n) == 0 ||
        mpz_root(root.get_den_mpz_t(), b->get_den_mpz_t(), n) == 0)
        return Unknown(budget);
    if (!mpz_fits_slong_p(exponent.get_num_mpz_t())) return Unknown(budget);
    return IntegralPower(ClosedForm(root).WithBudget(budget), mpz_get_si(exponent.get_num_mpz_t()));
}

// base^exponent as Power reads it: an exponent 0 or a base 1 give 1.
ClosedForm Power(const ClosedForm& base, const ClosedForm& exponent) {
    // Either operand may carry the budget; the base's is preferred.
    const ExactBudget* budget = base.Budget() != nullptr ? base.Budget() : exponent.Budget();
    const std::optional<mpq_class> e = exponent.Rational();
    // Tested before the shortcut for exponent 0, so an unknown base stays unknown even to the
    // power 0. An exponent such as pi or sqrt(2) is not rational and ends here too.
    if (!base.Known() || !e) return Unknown(budget);
    // Comes before the cases for base 0, so 0^0 is 1.
    if (sgn(*e) == 0 || base == ClosedForm(1)) return ClosedForm(1).WithBudget(budget);
    // FractionalPower sees only the base's budget, so one that came with the exponent is attached
    // again here.
    if (e->get_den() != 1) return FractionalPower(base, *e).WithBudget(budget);
    const mpz_class& n = e->get_num();
    if (mpz_fits_slong_p(n.get_mpz_t())) return IntegralPower(base, mpz_get_si(n.get_mpz_t()));
    // Beyond a long only 0 and -1 stay within the limits.
    if (base.IsZero()) return sgn(n) > 0 ? base : Unknown(budget);
    // The parity of the exponent alone decides the power of -1, so no multiplication is needed.
    if (base == ClosedForm(-1)) return ClosedForm(mpz_odd_p(n.get_mpz_t()) ? -1 : 1);
    return Unknown(budget);
}

ClosedForm Operation(char op, const ClosedForm& a, const ClosedForm& b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    case '^':
        return Power(a, b);
    default:
        return Unknown(a.Budget());
    }
}

} // namespace

// Runs once over the postfix code with a stack of values. Code that lacks an operand, leaves a
// number open or does not end with a single value gives unknown instead of reading outside the
// stack or the text.
ClosedForm ClosedFormOfCode(const std::string& code, char sep, AngleUnit unit,
                            const ExactBudget* budget) {
    std::vector<ClosedForm> stack;
    stack.reserve(8);
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    for (const char* p = begin; p != end;) {
        const char c = *p;
        if (c == '#' || c == kPiCode || c == kVariableCode) {
            // Tested before each push, so the stack holds at most kEvaluationStackSize values.
            if (stack.size() == static_cast<std::size_t>(kEvaluationStackSize))
                return Unknown(budget);
            // A variable pushes an unknown value instead of ending the run: it takes its place as
            // an operand, and the operators after it still find the stack they expect.
            if (c != '#') {
                stack.push_back(c == kPiCode ? ClosedForm::Pi().WithBudget(budget)
                                             : Unknown(budget));
                ++p;
                continue;
            }
            // A number stands between two '#'. The search starts behind the opening one, so
            // "#0.1#" gives the three characters 0.1, and p then moves past the closing '#'.
            const char* close = static_cast<const char*>(
                std::memchr(p + 1, '#', static_cast<std::size_t>(end - p - 1)));
            if (close == nullptr) return Unknown(budget);
            const std::optional<mpq_class> number =
                RationalOfNumber(p + 1, static_cast<std::size_t>(close - p - 1), sep);
            stack.push_back(number ? ClosedForm(*number).WithBudget(budget) : Unknown(budget));
            p = close + 1;
            continue;
        }
        if (stack.empty()) return Unknown(budget);
        if (c == kDegreeCode) {
            // 90 with the degree sign becomes 90 * pi / 180 = pi/2 in radians; in degrees the
            // operand stays as it is.
            if (unit == AngleUnit::Radians)
                stack.back() = stack.back() * ClosedForm::Pi() / ClosedForm(180);
        } else if (formula_functions::IsFunctionCode(c)) {
            stack.back() = Function(c, stack.back(), unit);
        } else {
            if (stack.size() < 2) return Unknown(budget);
            // The left operand is on top of the stack and the right one below it: "#3##5#-" is 5 -
            // 3 = 2. Swapping them would break -, / and ^. The result is computed before the pop
            // because both operands are references into the stack.
            ClosedForm r = Operation(c, stack[stack.size() - 1], stack[stack.size() - 2]);
            stack.pop_back();
            stack.back() = std::move(r);
        }
        ++p;
    }
    // Empty code, or operands left without an operator, end here.
    if (stack.size() != 1) return Unknown(budget);
    return std::move(stack.front());
}

ClosedForm ClosedFormOfFormula(const std::string& text, AngleUnit unit, const ExactBudget* budget) {
    std::string code;
    // Only the translation is inside the try, so an exception from the evaluation below, such as
    // an exceeded budget, reaches the caller instead of turning into an unknown value.
    try {
        code = TranslateFormula(text);
    } catch (const QuadrelError&) {
        return Unknown(budget);
    }
    return ClosedFormOfCode(code, DecimalSeparator(), unit, budget);
}
