// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

#include "core/error.h"
#include "core/fieldinput.h"
#include "core/numconv.h"
#include "core/parser.h"
#include "exact/formularational.h"
#include "exact/rational.h"
#include "support/parsermodel.h"
#include "support/separatorguard.h"

namespace {

// Checks the reader that turns a formula, or its translated code, into an exact rational, and
// gives nothing where it cannot. A table fixes the grammar, the separators and the limits of size;
// further tests cover the degree sign and the parser's stack limit. Two random tests then hold the
// rationals against the parser: plain numbers must round to its value bit for bit, and compound
// formulas must lie within its error bound. The random generators have fixed seeds, so each run
// sees the same formulas.
mpq_class TenTo(long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(k)));
    // The quotient is wrapped in mpq_class because GMP returns an unevaluated expression, and both
    // branches need the same type.
    return k >= 0 ? mpq_class(p) : mpq_class(1 / mpq_class(p));
}

mpq_class TwoTo(unsigned long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 2, k);
    return mpq_class(p);
}

// Builds formulas of a chosen depth or length, with no separator between the parts.
std::string Repeated(const std::string& part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

// One formula with the separator it is read under; the same text can be a number with one
// separator and no formula with the other.
struct ReadCase {
    std::string text;
    char sep;
    std::optional<mpq_class> rational; // nothing: no rational of its own
};

std::optional<mpq_class> Q(const char* text) {
    return mpq_class(text);
}

const std::optional<mpq_class> kNone;

TEST(FormulaRational, ReadsWhatTheParserReads) {
    // The limits apply to steps on the way, not just to the result: 10^4000*10^4000/10^7999 is 10,
    // but its product 10^8000 is too large. Powers of 1 and -1 do not grow, so (-1)^1000000000001
    // is read. Towers group to the right: 2^3^2 = 2^9 = 512.
    const ReadCase cases[] = {
        {"3", '.', Q("3")},
        {"0.1", '.', Q("1/10")},
        {"0,1", ',', Q("1/10")},
        {"0,1", '.', kNone},
        {"0.1", ',', kNone},
        {".5", '.', Q("1/2")},
        {".", '.', Q("0")},
        {"1e-5", '.', Q("1/100000")},
        {"2.5E+3", '.', Q("2500")},
        {"1e", '.', Q("1")},
        {"1e00000000000000000001", '.', Q("10")},
        {"0.1000000000000000000000000000000", '.', Q("1/10")},
        {"-0", '.', Q("0")},
        {"0.1+0.2", '.', Q("3/10")},
        {"0.1+0.2-0.3", '.', Q("0")},
        {"1/3+1/6", '.', Q("1/2")},
        {"2-3-4", '.', Q("-5")},
        {"24/4/3", '.', Q("2")},
        {"2*3+4*5", '.', Q("26")},
        {"-2^2", '.', Q("-4")},
        {"(-2)^3", '.', Q("-8")},
        {"2^3^2", '.', Q("512")},
        {"2^(-2)", '.', Q("1/4")},
        {"2^-2", '.', kNone}, // not a formula
        {"(2/3)^(-3)", '.', Q("27/8")},
        {"2^(4/2)", '.', Q("4")},
        {"0^0", '.', Q("1")},
        {"0^3", '.', Q("0")},
        {"(-1)^1000000000001", '.', Q("-1")},
        {"1^1e300", '.', Q("1")},
        {"[1+2]*3", '.', Q("9")},
        {" 1 + 2 ", '.', Q("3")},
        {"(1e20+1)-1e20", '.', Q("1")}, // the parser's value is 0
        {"1/0", '.', kNone},
        {"0^-1", '.', kNone},
        {"2^0.5", '.', kNone},
        {"4^(1/2)", '.', kNone},
        {"sqrt(4)", '.', kNone},
        {"sqr(3)", '.', kNone},
        {"pi", '.', kNone},
        {"x", '.', kNone},
        {"2*x", '.', kNone},
        {"1+", '.', kNone},
        {"1e5000", '.', kNone},
        {"1" + std::string(4932, '0'), '.', TenTo(4932)}, // below the largest, 1.19e4932
        {"2" + std::string(4932, '0'), '.', kNone},
        {"0.2e4933", '.', kNone},
        {"1.18973149535723176502e4932", '.',
         mpq_class(mpq_class("118973149535723176502") * TenTo(4912))},
        {"1.19e4932", '.', kNone},
        {"2^19999", '.', TwoTo(19999)}, // the last power within the budget
        {"2^20000", '.', kNone},
        {"1.000001^1000000000", '.', kNone},
        {"10^4000*10^4000/10^7999", '.', kNone},
        {"1e-4999", '.', TenTo(-4999)},
        {"0." + std::string(5000, '3'), '.', mpq_class(TenTo(5000) - 1) / 3 / TenTo(5000)},
        {"0." + std::string(7000, '3'), '.', kNone},
    };
    for (const ReadCase& c : cases) {
        SeparatorGuard guard(c.sep);
        // Some texts have thousands of digits, so messages show only the first 40 characters.
        const std::string shown = c.text.substr(0, 40);
        const std::optional<mpq_class> q = RationalOfFormula(c.text);
        // Whether there is a rational must match first; only then may the optional be read below.
        ASSERT_EQ(q.has_value(), c.rational.has_value()) << shown;
        if (q) {
            EXPECT_EQ(*q, *c.rational) << shown;
        }
    }
}

// The degree sign: nothing in degrees, times pi/180 in radians.
TEST(FormulaRational, DegreeSignInEitherUnit) {
    SeparatorGuard guard('.');
    const char* const degree = "\xC2\xB0";
    EXPECT_EQ(RationalOfFormula(std::string("22.5") + degree, AngleUnit::Degrees),
              mpq_class(45, 2));
    EXPECT_EQ(RationalOfFormula(std::string("(1/3)") + degree + "*3", AngleUnit::Degrees),
              mpq_class(1));
    EXPECT_FALSE(RationalOfFormula(std::string("90") + degree, AngleUnit::Radians));
    // sin(30°) is 1/2, but the reader takes no functions, whatever their value.
    EXPECT_FALSE(RationalOfFormula(std::string("sin(30") + degree + ")", AngleUnit::Degrees));
}

// The parser refuses a formula that needs more than 30 intermediate values
// (((1+1)+1)+1 needs one more per level); so does the reader.
TEST(FormulaRational, KeepsTheParsersStackLimit) {
    SeparatorGuard guard('.');
    // nested(2) gives ((1+1)+1), so the value is always the depth plus 1.
    const auto nested = [](int depth) {
        return Repeated("(", depth) + "1" + Repeated("+1)", depth);
    };
    // Depth 29 needs exactly the 30 values allowed; depth 30 needs one more and is refused.
    EXPECT_EQ(RationalOfFormula(nested(29)), mpq_class(30));
    ErrorId id = ErrorId::None;
    try {
        FormulaValue(nested(30));
    } catch (const QuadrelError& e) {
        id = e.Id();
    }
    // The identity of the error matters: a syntax error would also throw, but would say nothing
    // about the stack.
    EXPECT_EQ(id, ErrorId::StackFull);
    EXPECT_FALSE(RationalOfFormula(nested(30)).has_value());
    // Nested to the right it needs two at every depth.
    EXPECT_EQ(RationalOfFormula(Repeated("(1+", 200) + "1" + Repeated(")", 200)), mpq_class(201));
}

// A number alone: its rational rounded is the parser's value, bit for bit,
// subnormals included; beyond the range both refuse it.
TEST(FormulaRational, NumbersRoundToTheParsersValue) {
    SeparatorGuard guard('.');
    std::mt19937 random(2428);
    for (int i = 0; i < 2000; ++i) {
        std::string text = std::to_string(random() % 1000000);
        if (random() % 2 != 0) text += "." + std::to_string(random());
        // Exponents run from -4990 to 4959, past both ends of the Extended range. The cast comes
        // before the subtraction because the generator's numbers are unsigned and would wrap below
        // 0.
        text += "e" + std::to_string(static_cast<int>(random() % 9950) - 4990);
        Extended v = 0;
        const bool read = TextToExtended(text, '.', v);
        const std::optional<mpq_class> q = RationalOfFormula(text);
        // Reader and parser must agree on which numbers they refuse, not only on the values.
        ASSERT_EQ(q.has_value(), read) << text;
        if (read) {
            ASSERT_EQ(RoundToExtended(*q).value, v) << text;
        }
    }
}

// Random formulas of integers and decimals: the reader's rational lies within
// the parser's own error bound of the parser's value.
TEST(FormulaRational, AgreesWithTheParserWithinItsErrorBound) {
    SeparatorGuard guard('.');
    std::mt19937 random(28);
    const char* const atoms[] = {"0.1", "0.2", "0.3", "1/3", "7", "-2", "1e-5", "2.5", "10", "3"};
    const char ops[] = {'+', '-', '*', '/', '^'};
    int compared = 0;
    int refused = 0;
    int unmodelled = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string text = atoms[random() % 10];
        // Each formula grows by one to six steps, and each step wraps what is there so far in
        // brackets.
        for (int k = 0, n = 1 + static_cast<int>(random() % 6); k < n; ++k) {
            const char op = ops[random() % 5];
            if (op == '^') {
                // Exponents run from -4 to 4 and are bracketed, because a bare negative exponent
                // such as 2^-2 is not a formula.
                text =
                    "(" + text + ")^(" + std::to_string(static_cast<int>(random() % 9) - 4) + ")";
                continue;
            }
            const std::string atom = atoms[random() % 10];
            // The atom goes in without brackets, so 1/3 or -2 may regroup with the operator or
            // make the text unreadable. That does no harm: both sides get the same text, and
            // refused ones are counted below.
            text = random() % 2 != 0 ? "(" + text + ")" + op + atom : atom + op + "(" + text + ")";
        }
        std::string code;
        Extended value = 0;
        try {
            code = TranslateFormula(text);
            // The 1 is the value for x, which does not occur in these formulas.
            value = EvaluateCode(code, 1).v[0];
        } catch (const QuadrelError&) {
            // Refused by the parser, for instance for a division by zero; there is no value to
            // compare.
            ++refused;
            continue;
        }
        // The reader gets the code the parser has just evaluated, so a difference cannot come from
        // the translation.
        const std::optional<mpq_class> q = RationalOfCode(code, '.');
        ASSERT_TRUE(q.has_value()) << text;
        const std::optional<Bounded> b = ParserWithBound(code, '.');
        // The model gives no bound for some formulas; they are counted apart and not compared.
        if (!b) {
            ++unmodelled;
            continue;
        }
        // The model must reproduce the parser's value exactly, or its error bound would belong to
        // another calculation.
        ASSERT_EQ(b->v, value) << text;
        // Difference and bound are compared as rationals, so the check itself adds no rounding.
        ASSERT_LE(abs(*q - RationalOf(value)), RationalOf(b->e)) << text;
        ++compared;
    }
    // Keeps the test from passing on nearly nothing: over half of the 2000 formulas must reach the
    // comparison. On failure the two other counts show where they went.
    EXPECT_GT(compared, 1000) << refused << " " << unmodelled;
}

} // namespace
