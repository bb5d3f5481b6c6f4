// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

#include "core/parser.h"
#include "exact/formularational.h"
#include "exact/rational.h"
#include "exact/smallrational.h"

namespace {

// The largest numerator and denominator in use. The smallest numerator is -kMax, not INT64_MIN, so
// negating a numerator cannot overflow.
constexpr std::int64_t kMax = INT64_MAX;
const mpq_class kTwoTo63("9223372036854775808");

mpq_class Q(SmallRational s) {
    mpq_class q;
    SetRational(q, s);
    return q;
}

// GMP does not reduce a fraction when it reads one, and its equality test assumes lowest terms,
// hence the canonicalize().
mpq_class Q(const char* text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

// The rational of a small result: in lowest terms, the denominator positive,
// the numerator never INT64_MIN.
void ExpectSmall(const std::optional<SmallRational>& s, const mpq_class& q,
                 const std::string& what) {
    // Ends the helper when there is no result, as the lines below dereference s.
    ASSERT_TRUE(s.has_value()) << what;
    EXPECT_EQ(Q(*s), q) << what;
    EXPECT_GT(s->den, 0) << what;
    EXPECT_NE(s->num, INT64_MIN) << what;
    // Reduces a copy and compares denominators: a result stored as 2/4 would have the right value
    // but reduce to denominator 2, and fail here.
    mpq_class canonical = Q(*s);
    canonical.canonicalize();
    EXPECT_EQ(canonical.get_den(), mpz_class(static_cast<long>(s->den))) << what;
}

// The operation is kept as a function and runs in the loop at the end of the test, next to the
// exact result it is compared with.
struct OperationCase {
    const char* what;
    std::function<std::optional<SmallRational>()> small;
    std::optional<mpq_class> exact; // nothing: no small result
};

TEST(SmallRational, OperationsAreExactOrNothing) {
    const SmallRational max{kMax, 1};
    const SmallRational minusMax{-kMax, 1};
    const SmallRational half{1, 2};
    const SmallRational third{1, 3};
    const SmallRational tiny{1, kMax};
    // This pair brackets the limit: 2^31 * 2^31 = 2^62 still fits, while 2^32 * 2^31 = 2^63 is one
    // more than INT64_MAX.
    const SmallRational twoTo31{std::int64_t{1} << 31, 1};
    const SmallRational twoTo32{std::int64_t{1} << 32, 1};
    const OperationCase cases[] = {
        {"1/2 + 1/3", [&] { return Add(half, third); }, Q("5/6")},
        {"max + 0", [&] { return Add(max, {}); }, Q("9223372036854775807")},
        {"max + 1",
         [&] {
             return Add(max, {1, 1});
         },
         std::nullopt},
        {"-max - 1 is INT64_MIN",
         [&] {
             // -2^63 would fit a 64-bit integer, but it is kept out of the numerators, so the
             // answer is no result.
             return Subtract(minusMax, {1, 1});
         },
         std::nullopt},
        {"1/max + 1/max", [&] { return Add(tiny, tiny); }, Q("2/9223372036854775807")},
        {"1/2^62 + 1/3: the common denominator overflows",
         [&] {
             // The denominators share no factor, so the sum needs 3 * 2^62, which is more than
             // 2^63.
             return Add({1, std::int64_t{1} << 62}, third);
         },
         std::nullopt},
        {"1/10 - 1/10",
         [&] {
             // Zero has to come back as 0/1: ExpectSmall compares the denominator with the reduced
             // one, so 0/10 or 0/100 would fail.
             return Subtract({1, 10}, {1, 10});
         },
         Q("0")},
        {"2^31 * 2^31", [&] { return Multiply(twoTo31, twoTo31); }, Q("4611686018427387904")},
        {"2^32 * 2^31 is 2^63", [&] { return Multiply(twoTo32, twoTo31); }, std::nullopt},
        {"-2^32 * 2^31 is INT64_MIN", [&] { return Multiply(-twoTo32, twoTo31); }, std::nullopt},
        {"max/2 * 2/max cancels first",
         [&] {
             // Multiplying first would need kMax * 2 above and below the line. The common factors
             // have to be cancelled across the operands beforehand for 1 to come out.
             return Multiply({kMax, 2}, {2, kMax});
         },
         Q("1")},
        {"0 * 1/max", [&] { return Multiply({}, tiny); }, Q("0")},
        {"x / 0", [&] { return Divide(half, {}); }, std::nullopt},
        {"1/3 / (-2/5)",
         [&] {
             // Inverting -2/5 puts the minus sign below the line. It must move to the numerator,
             // because a denominator is always positive.
             return Divide(third, {-2, 5});
         },
         Q("-5/6")},
        {"1 / -max",
         [&] {
             return Divide({1, 1}, minusMax);
         },
         Q("-1/9223372036854775807")},
        {"2^62",
         [&] {
             return Power({2, 1}, 62);
         },
         Q("4611686018427387904")},
        {"2^63",
         [&] {
             return Power({2, 1}, 63);
         },
         std::nullopt},
        {"(-2)^63 is INT64_MIN",
         [&] {
             return Power({-2, 1}, 63);
         },
         std::nullopt},
        {"(-2)^-3",
         [&] {
             // The inverse of -8 is -1/8: as in a division, the sign ends up in the numerator.
             return Power({-2, 1}, -3);
         },
         Q("-1/8")},
        {"(2/3)^-3",
         [&] {
             return Power({2, 3}, -3);
         },
         Q("27/8")},
        {"(-1)^max",
         [&] {
             // kMax is odd, so the result is -1. Multiplying factor by factor would take about 9.2
             // * 10^18 steps, so the power must be reached in another way.
             return Power({-1, 1}, kMax);
         },
         Q("-1")},
        {"1^-max",
         [&] {
             return Power({1, 1}, -kMax);
         },
         Q("1")},
        {"0^0", [&] { return Power({}, 0); }, Q("1")},
        {"0^5", [&] { return Power({}, 5); }, Q("0")},
        {"0^-1", [&] { return Power({}, -1); }, std::nullopt},
        {"10^18",
         [&] {
             return Power({10, 1}, 18);
         },
         Q("1000000000000000000")},
        {"10^19",
         [&] {
             // 10^19 is above INT64_MAX, which is about 9.22 * 10^18; 10^18 in the case before is
             // the last power of ten that fits.
             return Power({10, 1}, 19);
         },
         std::nullopt},
        {"2^64 of a half", [&] { return Power(half, 64); }, std::nullopt},
    };
    for (const OperationCase& c : cases) {
        const std::optional<SmallRational> s = c.small();
        // The text of the second branch dereferences s, which happens only if the expectation
        // fails, and then s holds a value.
        if (c.exact)
            ExpectSmall(s, *c.exact, c.what);
        else
            EXPECT_FALSE(s.has_value()) << c.what << " = " << Q(*s);
    }
}

// Random operands of every size up to the limit: a result, when there is
// one, is exactly GMP's.
TEST(SmallRational, AgreesWithGmp) {
    std::mt19937_64 random(24);
    const auto operand = [&] {
        // Picks the size in bits first, from 1 to 63, so small and large operands are equally
        // likely. A plain 63-bit draw would almost always be huge and most results would leave the
        // range.
        const int bits = static_cast<int>(random() % 63) + 1;
        // 63 bits need a case of their own: 2^63 does not fit the signed type, so the shift
        // followed by - 1 cannot be used there.
        const std::int64_t limit = bits == 63 ? kMax : (std::int64_t{1} << bits) - 1;
        std::int64_t num = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
        // The added 1 keeps the denominator between 1 and limit. The numerator lies between 0 and
        // limit - 1 before its sign is drawn.
        const std::int64_t den =
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit)) + 1;
        if (random() % 2 != 0) num = -num;
        mpq_class q;
        mpq_set_si(q.get_mpq_t(), num, static_cast<unsigned long>(den));
        q.canonicalize();
        // Numerator and denominator are within kMax and reducing only makes them smaller, so
        // SmallOf has a value to dereference.
        return *SmallOf(q);
    };
    int results = 0;
    for (int i = 0; i < 20000; ++i) {
        const SmallRational a = operand();
        const SmallRational b = operand();
        const std::optional<SmallRational> sum = Add(a, b);
        const std::optional<SmallRational> product = Multiply(a, b);
        // b can be 0. Divide then returns nothing, and GMP's own division below, which must not
        // get a zero divisor, is skipped.
        const std::optional<SmallRational> quotient = Divide(a, b);
        if (sum) {
            ExpectSmall(sum, Q(a) + Q(b), "sum");
        }
        if (product) {
            ExpectSmall(product, Q(a) * Q(b), "product");
        }
        if (quotient) {
            ExpectSmall(quotient, Q(a) / Q(b), "quotient");
        }
        results += sum.has_value() + product.has_value() + quotient.has_value();
    }
    // Operations without a result are not compared, so this floor on the 60000 attempts keeps the
    // test from passing with next to nothing checked.
    EXPECT_GT(results, 10000);
}

TEST(SmallRational, OfGmpAndRounded) {
    struct Case {
        mpq_class q;
        bool small;
    };
    const Case cases[] = {
        {Q("9223372036854775807"), true},
        {Q("-9223372036854775807"), true},
        {Q("-9223372036854775808"), false},
        {kTwoTo63, false},
        {Q("1/9223372036854775807"), true},
        {1 / kTwoTo63, false},
        {Q("0"), true},
        {Q("-5/6"), true},
    };
    for (const Case& c : cases) {
        const std::optional<SmallRational> s = SmallOf(c.q);
        // Both conversions must draw the limit at the same place: ±(2^63 - 1) is accepted, ±2^63
        // is not, and the same bound holds for the denominator.
        EXPECT_EQ(s.has_value(), c.small) << c.q;
        EXPECT_EQ(SmallExactOf(c.q).ok, c.small) << c.q;
        if (!s) continue;
        EXPECT_EQ(Q(*s), c.q);
        // Rounded as RoundToExtended rounds the rational, to the bit.
        const Rounded a = RoundToExtended(*s);
        const Rounded b = RoundToExtended(c.q);
        EXPECT_EQ(std::memcmp(&a.value, &b.value, 10), 0) << c.q;
        EXPECT_EQ(a.exact, b.exact) << c.q;
        // The filter value made from the small form must match the one made from the rational in
        // value, error bound and failure flag, so that the choice of form does not change what the
        // filter decides.
        const Bounded fa = FilterOf(*s);
        const Bounded fb = FilterOf(c.q);
        EXPECT_TRUE(fa.v == fb.v && fa.e == fb.e && fa.failed == fb.failed) << c.q;
    }
}

TEST(SmallRational, ExactStageStopsWhereAStepLeavesTheRange) {
    const SmallExact max = SmallExactOf(Q("9223372036854775807"));
    const SmallExact half = SmallExactOf(Q("1/2"));
    // max / 2 stays within the range because only its denominator grows, so the sign is known.
    EXPECT_EQ(CertainSign(max * half), 1);
    EXPECT_EQ(CertainSign(-max * half), -1);
    EXPECT_EQ(CertainSign(half - half), 0);
    // The sum is 2^64 - 2, beyond the numerator's limit, and a step that leaves the range yields
    // no sign.
    EXPECT_FALSE(CertainSign(max + max));
    EXPECT_FALSE(CertainSign((max + max) - max)); // no sign from a step that left the range
    // The product would be 0, but 2^63 has no small form to begin with, and multiplying by 0 does
    // not make up for that.
    EXPECT_FALSE(CertainSign(SmallExactOf(kTwoTo63) * SmallExactOf(Q("0"))));
}

TEST(SmallRational, FormulaReaderFallsBackBeyondTheRange) {
    struct Case {
        const char* text;
        const char* small; // nullptr: not small
    };
    // The limit applies to the reduced value and not to the digits typed: 10^21 written out with
    // e-3 is 10^18 and fits, while 1e-19 needs the denominator 10^19 and does not. sqrt(4) has no
    // small result even though its value is 2.
    const Case cases[] = {
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", nullptr},
        {"-9223372036854775807", "-9223372036854775807"},
        {"1e18", "1000000000000000000"},
        {"1e19", nullptr},
        {"0.000000000000000001", "1/1000000000000000000"},
        {"1e-19", nullptr},
        {"123456789012345678", "123456789012345678"},
        {"1234567890123456789", "1234567890123456789"},
        {"9999999999999999999", nullptr},
        {"12345678901234567891e-1", nullptr}, // 20 digits
        {"1000000000000000000000e-3", "1000000000000000000"},
        {"0.1+0.2", "3/10"},
        {"2^62*2", nullptr},
        {"sqrt(4)", nullptr},
    };
    for (const Case& c : cases) {
        // Both readers get the same translated code and the same separator, so a difference
        // between them comes from the reading itself.
        const std::string code = TranslateFormula(c.text);
        const std::optional<SmallRational> s = SmallRationalOfCode(code, '.');
        EXPECT_EQ(s.has_value(), c.small != nullptr) << c.text;
        if (s) {
            EXPECT_EQ(Q(*s), Q(c.small)) << c.text;
        }
        // The reader gives the same rational either way.
        const std::optional<mpq_class> q = RationalOfCode(code, '.');
        // Where no small value is expected there is no reference to compare with, so the rational
        // reader goes unchecked for those texts.
        if (c.small) {
            EXPECT_EQ(q, Q(c.small)) << c.text;
        }
    }
}

} // namespace
