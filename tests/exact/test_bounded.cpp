// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfenv>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

#include "core/extended.h"
#include "core/fpcheck.h"
#include "exact/bounded.h"
#include "exact/integral.h"
#include "exact/rational.h"

namespace {

// An Extended of random bits with a binary exponent in [low, high].
Extended RandomExtended(std::mt19937_64& random, int low, int high) {
    // The extended format stores its leading mantissa bit explicitly; setting it makes the value a
    // normal number.
    const std::uint64_t mantissa = random() | 0x8000000000000000;
    // The exponent is stored with a bias of 16383, so low and high must keep the sum within the
    // normal exponents. The sign goes in the bit above it.
    const int exponent = low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
    return ExtendedFromBits(mantissa, static_cast<std::uint16_t>((exponent + 16383) | sign));
}

// The error of a rounded product or sum must itself be an exact Extended. Comparing as rationals
// adds no rounding of its own. Exponents up to 7000 in size keep the product and its error clear
// of overflow and underflow.
TEST(Bounded, RoundingErrorsAreExact) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 5000; ++i) {
        const Extended a = RandomExtended(random, -7000, 7000);
        const Extended b = RandomExtended(random, -7000, 7000);
        const Extended c = RandomExtended(random, -40, 40);
        const Extended p = a * b;
        ASSERT_EQ(RationalOf(p) + RationalOf(bounded::ProductError(a, b, p)),
                  RationalOf(a) * RationalOf(b));
        // With c between about 2^-40 and 2^41, either operand can be the larger one, and their
        // mantissas still overlap.
        const Extended s = a + c * a;
        ASSERT_EQ(RationalOf(s) + RationalOf(bounded::SumError(a, c * a, s)),
                  RationalOf(a) + RationalOf(c * a));
    }
}

// Inputs of the kinds the fields give and beyond: integers, decimals, thirds,
// the far ends of the filter's range and beyond it.
mpq_class RandomInput(std::mt19937_64& random) {
    // k can be 0, so exact zeros also occur among the inputs.
    const long k = static_cast<long>(random() % 2001) - 1000;
    mpz_class ten;
    switch (random() % 7) {
    case 0:
        return mpq_class(k);
    case 1:
        return mpq_class(k, 10);
    case 2:
        return mpq_class(k, 3);
    case 3: // an integer beyond the mantissa
        return mpq_class(mpz_class(k) * (mpz_class(1) << 70) + 1);
    case 4:
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, 2000);
        return mpq_class(k) * ten;
    case 5:
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, 2000);
        return mpq_class(k) / ten;
    default:
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, 4950);
        // For nonzero k, the quotient is below the smallest normal extended value and the product
        // above the largest finite one.
        return (random() & 1) != 0 ? mpq_class(k) / ten : mpq_class(mpz_class(k) * ten / 1000);
    }
}

// Both members must stand for the same expression; the checks compare one with the other.
struct Pair {
    Bounded filter;
    mpq_class exact;
};

// A random expression tree of +, - and *, evaluated both ways.
Pair RandomExpression(std::mt19937_64& random, const std::vector<Pair>& inputs, int depth) {
    // Stopping early one time in four gives trees of uneven shape; depth limits the recursion.
    if (depth == 0 || random() % 4 == 0) return inputs[random() % inputs.size()];
    const Pair a = RandomExpression(random, inputs, depth - 1);
    // Often the same subexpression twice: the cancellations the predicates meet.
    const Pair b = random() % 3 == 0 ? a : RandomExpression(random, inputs, depth - 1);
    switch (random() % 3) {
    case 0:
        return {a.filter + b.filter, a.exact + b.exact};
    case 1:
        return {a.filter - b.filter, a.exact - b.exact};
    default:
        return {a.filter * b.filter, a.exact * b.exact};
    }
}

TEST(Bounded, BoundHoldsAndSignIsNeverWrong) {
    std::mt19937_64 random(2);
    long decided = 0;
    long failed = 0;
    for (int i = 0; i < 10000; ++i) {
        std::vector<Pair> inputs;
        for (int k = 0; k < 4; ++k) {
            const mpq_class q = RandomInput(random);
            inputs.push_back({FilterOf(q), q});
        }
        const Pair r = RandomExpression(random, inputs, 4);
        // A failed filter makes no claim about value or bound, so there is nothing to compare.
        if (r.filter.failed) {
            ++failed;
            continue;
        }
        // The invariant of the filter: the exact value lies within e of v.
        ASSERT_LE(abs(r.exact - RationalOf(r.filter.v)), RationalOf(r.filter.e));
        // No answer is allowed here; only a wrong sign is an error.
        const std::optional<int> s = CertainSign(r.filter);
        if (s) {
            ASSERT_EQ(*s, sgn(r.exact));
            ++decided;
        }
    }
    // Without these counts, a filter that always gave up, or inputs that never made it fail, would
    // go unnoticed.
    EXPECT_GT(decided, 4000);
    EXPECT_GT(failed, 500);
}

struct SignCase {
    const char* name;
    // A function rather than a value, so that the conversion and arithmetic run inside the loop,
    // after the flags are cleared.
    std::function<Bounded()> filter;
    std::optional<int> sign; // nothing: the filter must not decide
};

TEST(Bounded, AdversarialCases) {
    const auto in = [](const mpq_class& q) { return FilterOf(q); };
    const mpq_class tenth(1, 10);
    // A decided 0 needs a bound of 0, as in 12 - 12 from exact integers. Tenths are rounded on
    // conversion, so a true zero made of them must stay undecided. The clear sign is 1/100 - 1/110
    // = 1/1100, far above the rounding errors.
    const SignCase cases[] = {
        {"integers: an exact zero is decided", [&] { return in(3) * in(4) - in(2) * in(6); }, 0},
        {"0.1 + 0.2 - 0.3 is 0, the extended sum is not",
         [&] { return in(tenth) + in(2 * tenth) - in(3 * tenth); }, std::nullopt},
        {"(1 + 2^-70) - 1 is above 0 by less than the rounding",
         [&] { return in(1 + mpq_class(1, mpz_class(1) << 70)) - in(1); }, std::nullopt},
        {"0.1 * 10 - 1 is 0", [&] { return in(tenth)*in(10) - in(1); }, std::nullopt},
        {"1e2000 * 1e-2000 - 1 is 0, in range",
         [&] {
             mpz_class ten;
             mpz_ui_pow_ui(ten.get_mpz_t(), 10, 2000);
             return in(mpq_class(ten)) * in(1 / mpq_class(ten)) - in(1);
         },
         std::nullopt},
        {"a clear sign of decimals", [&] { return in(tenth)*in(tenth)-in(tenth / 11); }, 1},
        {"1e-4950 is beyond the filter",
         [&] {
             mpz_class ten;
             mpz_ui_pow_ui(ten.get_mpz_t(), 10, 4950);
             return in(1 / mpq_class(ten)) + in(1);
         },
         std::nullopt},
        {"1e-4951 rounds to 0 and is no exact 0",
         [&] {
             // Taking the rounded 0 as exact would report sign 0 for a product that is really
             // 3e-4951.
             mpz_class ten;
             mpz_ui_pow_ui(ten.get_mpz_t(), 10, 4951);
             return in(1 / mpq_class(ten)) * in(3);
         },
         std::nullopt},
        {"1e4900 is beyond the filter",
         [&] {
             // An Extended can still hold this value, so the limit tested is the filter's own.
             mpz_class ten;
             mpz_ui_pow_ui(ten.get_mpz_t(), 10, 4900);
             return in(mpq_class(ten)) - in(1);
         },
         std::nullopt},
        {"2^7000 squared leaves the range",
         [&] { return in(mpq_class(mpz_class(1) << 7000)) * in(mpq_class(mpz_class(1) << 7000)); },
         std::nullopt},
    };
    for (const SignCase& c : cases) {
        // Cleared for each case, so that a flag is blamed on the right one. Inexact and underflow
        // are not checked.
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::optional<int> s = CertainSign(c.filter());
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0) << c.name;
        // An empty result equals only an empty one, so undecided is not confused with a decided 0.
        EXPECT_EQ(s, c.sign) << c.name;
    }
}

// The integer filter on integers far beyond 2^64 (points at 2^3001): it
// proves nothing and raises no flag, however many steps follow, so that a
// decision on them leaves the caller's flags as they were.
TEST(Integral, HugeIntegersProveNothingAndRaiseNoFlag) {
    const Integral big = IntegralOf(OpaqueValue(0x1p3001L), true);
    const Integral one = IntegralOf(1, true);
    std::feclearexcept(FE_ALL_EXCEPT);
    Integral p = big;
    // Without a guard the fifth product, about 2^18006, would overflow the extended range; the
    // remaining steps carry on from there.
    for (int i = 0; i < 8; ++i)
        p = p * big + one;
    SettleValue(p);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
    // This tests that there is no answer, not that the sign is 0.
    EXPECT_FALSE(CertainSign(p));
    // Small integers must still be decided, so giving up on everything does not pass.
    EXPECT_EQ(CertainSign(one * one - one), 0);
}

} // namespace
