// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/rational.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/error.h"

static_assert(sizeof(unsigned long) == 8, "GMP's unsigned long must hold a 64-bit mantissa");

namespace {

// The x87 format: a 64-bit mantissa with its leading bit, a 15-bit exponent
// biased by 16383; the subnormals share the exponent of the smallest normal.
constexpr long kBias = 16383;
constexpr long kMaxExponent = 16383;         // of the largest finite value, 2^16383 * 1.99...
constexpr long kMinUlpExponent = -16445;     // the smallest subnormal is 2^-16445
constexpr long kMaxUlpExponent = 16383 - 63; // the ulp of the largest binade

Extended Infinity(int sign) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    return sign < 0 ? -inf : inf;
}

} // namespace

mpq_class RationalOf(Extended x) {
    if (std::isnan(x)) throw QuadrelError(ErrorId::InvalidOp, kMsgInvalidOp);
    if (std::isinf(x)) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::memcpy(&signAndExponent, bytes + sizeof mantissa, sizeof signAndExponent);
    mpq_class q;
    if (mantissa == 0) return q;
    const long biased = signAndExponent & 0x7FFF;
    long exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    const int zeros = __builtin_ctzll(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    mpz_set_ui(q.get_num_mpz_t(), static_cast<unsigned long>(mantissa));
    if (exponent >= 0)
        mpz_mul_2exp(q.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
    if ((signAndExponent & 0x8000) != 0) q = -q;
    return q;
}

Rounded RoundToExtended(const mpq_class& q) {
    const int sign = sgn(q);
    if (sign == 0) return {0, true, false};
    // Numerator and denominator below 2^64 are Extended numbers: one division
    // rounds their quotient correctly, within the range. It is exact just
    // when the denominator (in lowest terms) is a power of two.
    if (mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 64 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 64) {
        const std::uint64_t num = mpz_get_ui(q.get_num_mpz_t());
        const std::uint64_t den = mpz_get_ui(q.get_den_mpz_t());
        const Extended v = static_cast<Extended>(num) / static_cast<Extended>(den);
        return {sign < 0 ? -v : v, (den & (den - 1)) == 0, false};
    }
    const mpz_class n = abs(q.get_num());
    const mpz_class& d = q.get_den();
    // 2^(bits(n) - bits(d) - 1) < |q| < 2^(bits(n) - bits(d) + 1).
    long exponent = static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2));
    if (exponent > kMaxExponent + 1) return {Infinity(sign), false, true};
    if (exponent < kMinUlpExponent - 2) return {sign < 0 ? -0.0L : 0.0L, false, false};
    // Now exactly 2^exponent <= |q| < 2^(exponent + 1).
    mpz_class t;
    if (exponent >= 0) {
        mpz_mul_2exp(t.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
        if (n < t) --exponent;
    } else {
        mpz_mul_2exp(t.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
        if (t < d) --exponent;
    }
    if (exponent > kMaxExponent) return {Infinity(sign), false, true};

    // |q| / 2^ulp = quotient + remainder / divisor, the quotient below 2^64.
    long ulp = exponent - 63 < kMinUlpExponent ? kMinUlpExponent : exponent - 63;
    mpz_class dividend = n;
    mpz_class divisor = d;
    if (ulp >= 0)
        mpz_mul_2exp(divisor.get_mpz_t(), divisor.get_mpz_t(), static_cast<mp_bitcnt_t>(ulp));
    else
        mpz_mul_2exp(dividend.get_mpz_t(), dividend.get_mpz_t(), static_cast<mp_bitcnt_t>(-ulp));
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                divisor.get_mpz_t());
    const bool exact = sgn(remainder) == 0;
    mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    const int half = cmp(remainder, divisor);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) { // rounded up to 2^64
        mpz_fdiv_q_2exp(quotient.get_mpz_t(), quotient.get_mpz_t(), 1);
        ++ulp;
    }
    if (ulp > kMaxUlpExponent) return {Infinity(sign), false, true};
    const std::uint64_t mantissa = mpz_get_ui(quotient.get_mpz_t());
    // A mantissa without its leading bit is a subnormal (or 0), at the
    // smallest exponent.
    const bool normal = (mantissa >> 63) != 0;
    const long biased = normal ? ulp + 63 + kBias : 0;
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>(biased | (sign < 0 ? 0x8000 : 0));
    return {ExtendedFromBits(mantissa, signAndExponent), exact, false};
}

Extended ExtendedOf(const mpq_class& q) {
    const Rounded r = RoundToExtended(q);
    if (r.overflow) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    return r.value;
}

Bounded FilterOf(const mpq_class& q) {
    const Rounded r = RoundToExtended(q);
    if (r.overflow) return {0, 0, true};
    return BoundedRounded(r.value, r.exact);
}
