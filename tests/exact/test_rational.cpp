// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "core/error.h"
#include "core/extended.h"
#include "exact/rational.h"

namespace {

// 2^k as a rational.
mpq_class PowerOfTwo(long k) {
    // Only one side of 1/1 is shifted, so the fraction stays in lowest terms without
    // canonicalize(): k = -3 gives 1/8.
    mpq_class q(1);
    if (k >= 0)
        mpz_mul_2exp(q.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<mp_bitcnt_t>(k));
    else
        mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-k));
    return q;
}

// Compares the 10 bytes that hold an 80-bit value; the bytes after them are padding and may differ
// between equal values. Unlike ==, this tells 0 from -0.
bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// With exponent field 0 the unit of the significand is 2^-16445, so a significand of 1 is the
// smallest positive value.
const Extended kMinSubnormal = ExtendedFromBits(1, 0);
const Extended kMaxSubnormal = ExtendedFromBits(0x7FFFFFFFFFFFFFFF, 0);
// The top bit of the significand is stored explicitly in this format. It is set from here on,
// while the subnormals above leave it clear.
const Extended kMinNormal = ExtendedFromBits(0x8000000000000000, 1);
const Extended kMax = std::numeric_limits<Extended>::max();

struct ExactCase {
    Extended x;
    mpq_class q;
};

TEST(Rational, OfExtendedIsExact) {
    // Each q is the stored value, not the decimal typed: 0.1L is 14757395258967641293 / 2^67, the
    // nearest fraction with a 64-bit significand, and not 1/10. Both zeros map to 0, as a rational
    // has no signed zero.
    const ExactCase cases[] = {
        {0, 0},
        {-0.0L, 0},
        {1, 1},
        {-3, -3},
        {0.5L, mpq_class(1, 2)},
        {0.1L, mpq_class("14757395258967641293/147573952589676412928")},
        {0x1p64L, PowerOfTwo(64)},
        {kMinSubnormal, PowerOfTwo(-16445)},
        {-kMinSubnormal, -PowerOfTwo(-16445)},
        {kMaxSubnormal, (PowerOfTwo(63) - 1) * PowerOfTwo(-16445)},
        {kMinNormal, PowerOfTwo(-16382)},
        {kMax, (PowerOfTwo(64) - 1) * PowerOfTwo(16384 - 64)},
    };
    for (const ExactCase& c : cases)
        EXPECT_EQ(RationalOf(c.x), c.q) << static_cast<double>(c.x);
}

TEST(Rational, NotFiniteIsTheProgramsError) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    // Turns the outcome into an id. If nothing is thrown the result is None, so a missing error
    // fails the comparisons below.
    const auto id = [](Extended x) {
        try {
            RationalOf(x);
        } catch (const QuadrelError& e) {
            return e.Id();
        }
        return ErrorId::None;
    };
    EXPECT_EQ(id(inf), ErrorId::Overflow);
    EXPECT_EQ(id(-inf), ErrorId::Overflow);
    EXPECT_EQ(id(nan), ErrorId::InvalidOp);
}

// One rational with the expected result of rounding. In the overflow rows value is an infinity and
// exact is false.
struct RoundCase {
    const char* name;
    mpq_class q;
    Extended value;
    bool exact;
    bool overflow;
};

TEST(Rational, RoundsToNearestEven) {
    const mpq_class maxValue = RationalOf(kMax);
    // Neighbouring values just below 2^16384 are 2^(16384 - 64) apart, so this is half that step.
    // Adding it to the maximum gives a tie whose even side is 2^16384, outside the range.
    const mpq_class halfUlpOfMax = PowerOfTwo(16384 - 65);
    // The ties show the rule: 1 + 2^-64 lies midway between 1 and 1 + 2^-63 and goes down to the
    // even 1, while 1 + 3 * 2^-64 goes up to 1 + 2^-62. Among the subnormals, 3 * 2^-16446 is one
    // and a half units and becomes two.
    const RoundCase cases[] = {
        {"0", 0, 0, true, false},
        {"-3/8", mpq_class(-3, 8), -0.375L, true, false},
        {"2^64 - 1", PowerOfTwo(64) - 1, 0xFFFFFFFFFFFFFFFFp0L, true, false},
        {"1/3", mpq_class(1, 3), 1.0L / 3, false, false},
        {"-2/3", mpq_class(-2, 3), -2.0L / 3, false, false},
        {"1/10", mpq_class(1, 10), 0.1L, false, false},
        {"tie to even below", 1 + PowerOfTwo(-64), 1, false, false},
        {"tie to even above", 1 + 3 * PowerOfTwo(-64), 1 + 0x1p-62L, false, false},
        {"just above a tie", 1 + PowerOfTwo(-64) + PowerOfTwo(-300), 1 + 0x1p-63L, false, false},
        {"carry into the next binade", 2 - PowerOfTwo(-65), 2, false, false},
        {"half the smallest subnormal", PowerOfTwo(-16446), 0, false, false},
        {"above half the smallest subnormal", PowerOfTwo(-16446) + PowerOfTwo(-20000),
         kMinSubnormal, false, false},
        {"subnormal tie to even", 3 * PowerOfTwo(-16446), 2 * kMinSubnormal, false, false},
        {"far below", PowerOfTwo(-40000), 0, false, false},
        {"negative far below", -PowerOfTwo(-40000), -0.0L, false, false},
        {"largest subnormal rounds up to the smallest normal",
         RationalOf(kMaxSubnormal) + PowerOfTwo(-16446), kMinNormal, false, false},
        {"max", maxValue, kMax, true, false},
        {"below max + half an ulp", maxValue + halfUlpOfMax - PowerOfTwo(-10), kMax, false, false},
        {"max + half an ulp", maxValue + halfUlpOfMax, std::numeric_limits<Extended>::infinity(),
         false, true},
        {"-2^16384", -PowerOfTwo(16384), -std::numeric_limits<Extended>::infinity(), false, true},
        {"2^40000", PowerOfTwo(40000), std::numeric_limits<Extended>::infinity(), false, true},
    };
    for (const RoundCase& c : cases) {
        const Rounded r = RoundToExtended(c.q);
        // The comparison is by bits because a tiny negative value has to round to -0, which ==
        // would accept as 0.
        EXPECT_TRUE(SameBits(r.value, c.value)) << c.name;
        EXPECT_EQ(r.exact, c.exact) << c.name;
        EXPECT_EQ(r.overflow, c.overflow) << c.name;
    }
}

TEST(Rational, ExtendedOfBeyondTheRangeIsAnOverflow) {
    EXPECT_EQ(ExtendedOf(mpq_class(-3, 4)), -0.75L);
    ErrorId id = ErrorId::None;
    try {
        // 2^16384 is the first power of two beyond the largest finite value. Here the overflow
        // arrives as an exception, where RoundToExtended reports it in a flag.
        ExtendedOf(PowerOfTwo(16384));
    } catch (const QuadrelError& e) {
        id = e.Id();
    }
    EXPECT_EQ(id, ErrorId::Overflow);
}

TEST(Rational, RoundTripsEveryKindOfValue) {
    std::mt19937_64 random(24);
    for (int i = 0; i < 3000; ++i) {
        // Random bits: normals of every exponent, subnormals, both signs.
        const std::uint64_t mantissa = random();
        // The remainder runs from 0 to 0x7FFE and so leaves out 0x7FFF, the exponent field of
        // infinities and NaNs, which have no rational value.
        const std::uint16_t exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
        // The explicit top bit must match the exponent: clear for field 0, set for the others. The
        // random bit in that place is masked off below, since a nonzero exponent with a clear top
        // bit is not a valid number.
        const std::uint64_t leading = exponent == 0 ? 0 : 0x8000000000000000;
        const Extended x =
            ExtendedFromBits((mantissa & 0x7FFFFFFFFFFFFFFF) | leading, exponent | sign);
        // Zero is excused from the comparison by bits: -0 becomes the rational 0 and its sign
        // cannot come back.
        const Rounded r = RoundToExtended(RationalOf(x));
        ASSERT_TRUE(r.exact && !r.overflow && (SameBits(r.value, x) || x == 0))
            << static_cast<double>(x);
    }
}

TEST(Rational, RoundsAsTheHardwareDivides) {
    // A quotient of two integers below 2^63 is rounded once by the division;
    // times 2^200 it takes the long way (numerator beyond 64 bits).
    std::mt19937_64 random(28);
    for (int i = 0; i < 3000; ++i) {
        // The random shift spreads the operands over many sizes. a stays below 2^63 and may be 0;
        // b lies between 1 and 2^62, so the division is always defined. Both fit a 64-bit
        // significand and convert without rounding.
        const std::int64_t a = static_cast<std::int64_t>(random() >> (1 + random() % 60));
        const std::int64_t b = static_cast<std::int64_t>(random() >> (2 + random() % 60)) + 1;
        const Extended expected = static_cast<Extended>(a) / static_cast<Extended>(b);
        // Numerator and denominator are written directly, so the fraction may not be in lowest
        // terms. GMP's rational arithmetic expects canonical operands, hence canonicalize() before
        // q is used.
        mpq_class q(0);
        mpz_set_si(q.get_num_mpz_t(), a);
        mpz_set_si(q.get_den_mpz_t(), b);
        q.canonicalize();
        ASSERT_EQ(RoundToExtended(q).value, expected) << a << "/" << b;
        // A power of two moves the exponent alone, and the scaled quotient stays well inside the
        // normal range, so ldexp adds no rounding of its own and the expected value is still
        // rounded once.
        ASSERT_EQ(RoundToExtended(q * PowerOfTwo(200)).value, std::ldexp(expected, 200))
            << a << "/" << b;
    }
}

} // namespace
