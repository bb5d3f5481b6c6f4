// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/closedformnumeric.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The length without the sign. Zero is treated apart because mpz_sizeinbase gives 1 for it.
long Bits(const mpz_class& z) {
    return sgn(z) == 0 ? 0 : static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2));
}

// Keeps about `bits` bits of the mid, widening the radius by what is cut.
void Trim(Enclosure& e, long bits) {
    // An enclosure stands for all numbers within (mid ± radius) * 2^exponent. Rounding the radius
    // up and adding 1 for the part cut off the mid keeps the old interval inside the new one: 1003
    // ± 5 cut to 6 bits loses 4 bits and becomes (62 ± 2) * 16, that is 960 to 1024.
    const long cut = Bits(e.mid) - bits;
    if (cut <= 0) return;
    const auto n = static_cast<mp_bitcnt_t>(cut);
    mpz_fdiv_q_2exp(e.mid.get_mpz_t(), e.mid.get_mpz_t(), n);
    mpz_cdiv_q_2exp(e.radius.get_mpz_t(), e.radius.get_mpz_t(), n);
    e.radius += 1;
    e.exponent += cut;
}

// The product of the mids is exact, and the radius bounds the cross terms of both errors: (10 ±
// 1)(20 ± 2) gives 200 ± (20 + 20 + 2), whose upper end is 11 * 22 = 242. Only Trim rounds.
Enclosure Multiply(const Enclosure& a, const Enclosure& b, long bits) {
    Enclosure r;
    r.mid = a.mid * b.mid;
    r.radius = abs(a.mid) * b.radius + abs(b.mid) * a.radius + a.radius * b.radius;
    r.exponent = a.exponent + b.exponent;
    Trim(r, bits);
    return r;
}

// 1/a for an enclosure of a positive number (mid > radius).
Enclosure Reciprocal(const Enclosure& a, long bits) {
    // The scale 2^t leaves the quotient at least about `bits` bits however long the mid is.
    const long t = 2 * Bits(a.mid) + bits;
    mpz_class one;
    mpz_setbit(one.get_mpz_t(), static_cast<mp_bitcnt_t>(t));
    Enclosure r;
    mpz_fdiv_q(r.mid.get_mpz_t(), one.get_mpz_t(), a.mid.get_mpz_t());
    // 2^t r / (m (m - r)) bounds both sides.
    const mpz_class below = a.mid * (a.mid - a.radius);
    // The bound is the distance from 2^t/m to 2^t/(m - r), the farther end; m > r keeps the
    // divisor positive. With 2^t = 1024 and 10 ± 1, the mid is 102 and the radius 12 + 1, where
    // the 1 covers the rounding down of the mid.
    const mpz_class above = one * a.radius;
    mpz_cdiv_q(r.radius.get_mpz_t(), above.get_mpz_t(), below.get_mpz_t());
    r.radius += 1;
    r.exponent = -t - a.exponent;
    Trim(r, bits);
    return r;
}

// atan(1/m) * 2^g by its series, truncated; error below 3 n + 2 for n terms.
mpz_class ArcTanOfReciprocal(unsigned long m, long g, long& terms) {
    mpz_class power;
    mpz_setbit(power.get_mpz_t(), static_cast<mp_bitcnt_t>(g));
    mpz_fdiv_q_ui(power.get_mpz_t(), power.get_mpz_t(), m);
    mpz_class sum = 0;
    mpz_class term;
    terms = 0;
    // `power` is 2^g / m^(2j+1) rounded down. It shrinks by m^2 in each round, so the loop ends
    // when the next term falls below one unit of 2^-g.
    for (unsigned long j = 0; sgn(power) != 0; ++j) {
        mpz_fdiv_q_ui(term.get_mpz_t(), power.get_mpz_t(), 2 * j + 1);
        if (j % 2 == 0)
            sum += term;
        else
            sum -= term;
        mpz_fdiv_q_ui(power.get_mpz_t(), power.get_mpz_t(), m * m);
        ++terms;
    }
    return sum;
}

// pi = 16 atan(1/5) - 4 atan(1/239).
Enclosure PiEnclosure(long bits) {
    // The 24 extra bits absorb the error of the series. For bits = 64, g is 88 and the series take
    // 19 and 6 terms, so the radius is 16 * 59 + 4 * 20 = 1024 units of 2^-88, or 2^-78.
    const long g = bits + 24;
    long n5 = 0;
    long n239 = 0;
    const mpz_class a5 = ArcTanOfReciprocal(5, g, n5);
    const mpz_class a239 = ArcTanOfReciprocal(239, g, n239);
    Enclosure pi;
    pi.mid = 16 * a5 - 4 * a239;
    // The errors add up although the series are subtracted, each scaled by its factor.
    pi.radius = 16 * (3 * n5 + 2) + 4 * (3 * n239 + 2);
    pi.exponent = -g;
    return pi;
}

Enclosure Exact(const mpz_class& z) {
    return {z, 0, 0};
}

Enclosure SquareRootEnclosure(std::uint64_t r, long bits) {
    // The root of 1 has radius 0, so a rational term brings no error from here.
    if (r == 1) return Exact(1);
    const long q = bits + 2;
    mpz_class n(static_cast<unsigned long>(r));
    // Shifting by 2q, an even count, makes the integer root equal sqrt(r) * 2^q rounded down, less
    // than 1 too small. With r = 2 and q = 3: 128 has the root 11, and 11/8 ± 1/8 contains
    // sqrt(2).
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(2 * q));
    Enclosure e;
    mpz_sqrt(e.mid.get_mpz_t(), n.get_mpz_t());
    e.radius = 1;
    e.exponent = -q;
    return e;
}

// The powers of pi of one evaluation, computed once each.
class PiPowers {
public:
    explicit PiPowers(long bits) : bits_(bits) {}

    // Positive powers grow one factor at a time from 1 and pi, and a negative power is the
    // reciprocal of its positive one. The reference is good only until the next call, which may
    // enlarge the vectors.
    const Enclosure& Of(int k) {
        if (positive_.empty()) positive_.push_back(Exact(1));
        if (positive_.size() == 1) positive_.push_back(PiEnclosure(bits_));
        const std::size_t n = static_cast<std::size_t>(std::abs(k));
        while (positive_.size() <= n)
            positive_.push_back(Multiply(positive_.back(), positive_[1], bits_));
        if (k >= 0) return positive_[n];
        // Slots passed over stay empty: asking for pi^-3 first leaves -1 and -2 to be computed
        // when they are needed.
        if (negative_.size() <= n) negative_.resize(n + 1);
        if (!negative_[n]) negative_[n] = Reciprocal(positive_[n], bits_);
        return *negative_[n];
    }

private:
    long bits_;
    std::vector<Enclosure> positive_;
    std::vector<std::optional<Enclosure>> negative_;
};

// c times an enclosure: the numerator exactly, the denominator with as many
// extra bits as it has.
Enclosure TimesRational(Enclosure e, const mpq_class& c, long bits) {
    e.mid *= c.get_num();
    e.radius *= abs(c.get_num());
    if (c.get_den() != 1) {
        // The shift gives the mid enough bits to keep more than `bits` of them after the division.
        // For 1 * 1/3 with bits = 8 it is 2 + 8 - 1 + 2 = 11, and 2048/3 gives 682 * 2^-11, which
        // Trim then shortens.
        const long extra = Bits(c.get_den()) + bits - Bits(e.mid) + 2;
        if (extra > 0) {
            mpz_mul_2exp(e.mid.get_mpz_t(), e.mid.get_mpz_t(), static_cast<mp_bitcnt_t>(extra));
            mpz_mul_2exp(e.radius.get_mpz_t(), e.radius.get_mpz_t(),
                         static_cast<mp_bitcnt_t>(extra));
            e.exponent -= extra;
        }
        mpz_fdiv_q(e.mid.get_mpz_t(), e.mid.get_mpz_t(), c.get_den_mpz_t());
        mpz_cdiv_q(e.radius.get_mpz_t(), e.radius.get_mpz_t(), c.get_den_mpz_t());
        // Covers the rounding down of the mid; the radius itself was rounded up.
        e.radius += 1;
    }
    Trim(e, bits);
    return e;
}

// Rewrites the enclosure with a lower exponent, without any rounding. `exponent` must not exceed
// e.exponent, as the shift count is unsigned.
void Shift(Enclosure& e, long exponent) {
    const auto n = static_cast<mp_bitcnt_t>(e.exponent - exponent);
    mpz_mul_2exp(e.mid.get_mpz_t(), e.mid.get_mpz_t(), n);
    mpz_mul_2exp(e.radius.get_mpz_t(), e.radius.get_mpz_t(), n);
    e.exponent = exponent;
}

// z * 2^exponent exactly, in lowest terms: 12 and -3 give 3/2.
mpq_class ScaledRational(const mpz_class& z, long exponent) {
    mpq_class q(z);
    if (exponent >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return q;
}

// The narrowest enclosure that has a sign (|mid| > radius) and at least
// `bits` bits, the precision doubled from `bits` on; nothing when not found
// within kMaxEvaluationBits.
std::optional<Enclosure> SignedEnclosure(const ClosedForm& x, long bits) {
    // More bits help when terms nearly cancel and the first mid is lost in its radius. A value of
    // 0 would never pass the test below, so the callers handle 0 before they come here.
    for (long b = bits; b <= kMaxEvaluationBits; b *= 2) {
        std::optional<Enclosure> e = Enclose(x, b);
        if (!e) return std::nullopt;
        if (mpz_cmpabs(e->mid.get_mpz_t(), e->radius.get_mpz_t()) > 0) return e;
    }
    return std::nullopt;
}

} // namespace

std::optional<Enclosure> Enclose(const ClosedForm& x, long bits) {
    if (!x.Known()) return std::nullopt;
    CheckBudget(x.Budget());
    // Room for the sum's own growth and the roundings of each term.
    const long w = bits + 16 + Bits(mpz_class(static_cast<unsigned long>(x.Terms().size())));
    PiPowers pi(w);
    std::vector<Enclosure> terms;
    terms.reserve(x.Terms().size());
    long lowest = 0;
    for (const ClosedFormTerm& t : x.Terms()) {
        CheckBudget(x.Budget());
        Enclosure e = SquareRootEnclosure(t.radicand, w);
        if (t.piPower != 0) e = Multiply(e, pi.Of(t.piPower), w);
        e = TimesRational(std::move(e), t.coefficient, w);
        // The lowest exponent becomes the common one, so Shift only moves to the left and the sum
        // is exact: terms at -80 and -70 are added at -80, the second shifted by 10 bits.
        if (terms.empty() || e.exponent < lowest) lowest = e.exponent;
        terms.push_back(std::move(e));
    }
    Enclosure sum{0, 0, lowest};
    for (Enclosure& e : terms) {
        Shift(e, lowest);
        sum.mid += e.mid;
        sum.radius += e.radius;
    }
    Trim(sum, w);
    return sum;
}

std::optional<int> EvaluatedSign(const ClosedForm& x) {
    if (x.IsZero()) return 0;
    const std::optional<Enclosure> e = SignedEnclosure(x, 64);
    if (!e) return std::nullopt;
    // With |mid| > radius the whole interval lies on one side of 0, so the mid's sign is the
    // value's.
    return sgn(e->mid);
}

std::optional<Rounded> NearestExtended(const ClosedForm& x) {
    // A rational is rounded directly, since it may lie exactly halfway between two neighbours,
    // where the ends of an interval around it could go on rounding apart at any precision.
    if (const std::optional<mpq_class> q = x.Rational()) return RoundToExtended(*q);
    if (!x.Known()) return std::nullopt;
    // Irrational: never a tie, so the enclosure narrows until both of its
    // ends round alike.
    for (long b = 96; b <= kMaxEvaluationBits; b *= 2) {
        const std::optional<Enclosure> e = Enclose(x, b);
        if (!e) return std::nullopt;
        const Rounded low = RoundToExtended(ScaledRational(e->mid - e->radius, e->exponent));
        const Rounded high = RoundToExtended(ScaledRational(e->mid + e->radius, e->exponent));
        // Rounding keeps order, so when both ends round to the same number, so does everything
        // between them. The sign bit is compared as well because 0 and -0 are equal under ==.
        if (low.overflow == high.overflow && low.value == high.value &&
            std::signbit(low.value) == std::signbit(high.value))
            return Rounded{low.value, false, low.overflow};
    }
    return std::nullopt;
}

std::optional<std::string> ApproximationText(const ClosedForm& x, int digits) {
    if (!x.Known()) return std::nullopt;
    if (x.IsZero()) return std::string("0");
    // A decimal digit takes about 3.32 bits; 20 digits ask for 66 + 16 = 82 bits.
    const long bits = static_cast<long>(digits * 3.33) + 16;
    const std::optional<Enclosure> e = SignedEnclosure(x, bits);
    if (!e) return std::nullopt;
    const mpf_class f(ScaledRational(e->mid, e->exponent), static_cast<mp_bitcnt_t>(bits + 16));
    std::vector<char> text(static_cast<std::size_t>(digits) + 32);
    // One digit stands before the point, so digits - 1 follow it; `digits` must be at least 1. The
    // 32 extra characters of the buffer hold the sign, point, exponent and terminator.
    gmp_snprintf(text.data(), text.size(), "%.*Fe", digits - 1, f.get_mpf_t());
    return std::string(text.data());
}

bool AgreesWithDecimal(const ClosedForm& exact, Extended decimal) {
    // Infinity and NaN have no rational to compare, so they never agree.
    if (!exact.Known() || !std::isfinite(decimal)) return false;
    const mpq_class tolerance(1, 1000000000000); // 1e-12
    mpq_class value = 0;
    mpq_class radius = 0;
    if (!exact.IsZero()) {
        // 30 digits: about 100 bits.
        const std::optional<Enclosure> e = SignedEnclosure(exact, 104);
        if (!e) return false;
        value = ScaledRational(e->mid, e->exponent);
        radius = ScaledRational(e->radius, e->exponent);
    }
    // The tolerance is relative above 1 and absolute below: 1e-9 for a value of 1000, but 1e-12
    // for 0.001 and for 0.
    const mpq_class magnitude = abs(value) > 1 ? mpq_class(abs(value)) : mpq_class(1);
    // The difference is taken in rationals, without rounding of its own; the radius is added so
    // that the width of the enclosure does not count as disagreement.
    return abs(value - RationalOf(decimal)) <= tolerance * magnitude + radius;
}
