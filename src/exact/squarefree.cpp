// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/squarefree.h"

#include <numeric>

#include "exact/exactbudget.h"

namespace {

constexpr unsigned long kTrialLimit = 1UL << 16;
constexpr std::uint64_t kDecidedBelow = std::uint64_t{1} << 48; // kTrialLimit^3

// Takes every factor p out of rest: p^2 into square, an odd one into radicand.
void TakeFactor(mpz_class& rest, unsigned long p, mpz_class& square, std::uint64_t& radicand) {
    int count = 0;
    // Ends only for a nonzero rest, since 0 is divisible by every p; SplitSquareFree turns n <= 0
    // away first.
    while (mpz_divisible_ui_p(rest.get_mpz_t(), p) != 0) {
        mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
        ++count;
    }
    if (count == 0) return;
    for (int i = 0; i < count / 2; ++i)
        square *= p;
    if (count % 2 != 0) radicand *= p; // below kTrialLimit times a checked radicand
}

} // namespace

// For n = 72, p = 2 divides three times (square 2, radicand 2, rest 9), then p = 3 twice (square
// 6, rest 1): 72 = 6^2 * 2.
std::optional<SquareFreeSplit> SplitSquareFree(const mpz_class& n, const ExactBudget* budget) {
    if (sgn(n) <= 0) return std::nullopt;
    SquareFreeSplit split;
    split.square = 1;
    mpz_class rest = n;
    std::uint64_t radicand = 1;
    // Odd trial divisors after 2: a composite one divides nothing any more.
    for (unsigned long p = 2; p < kTrialLimit; p = p == 2 ? 3 : p + 2) {
        if (rest == 1) break;
        // Every prime below p is already divided out, so a composite rest would be at least p^2.
        if (mpz_cmp_ui(rest.get_mpz_t(), p * p) < 0) break; // rest is a prime
        // True for one odd p in 2048, which keeps the budget check rare.
        if (p % 4096 == 1) CheckBudget(budget);
        TakeFactor(rest, p, split.square, radicand);
        // Staying below 2^46 here keeps the next product with a p below 2^16 under 2^62, so
        // TakeFactor cannot overflow.
        if (radicand >= kMaxRadicand / kTrialLimit) return std::nullopt;
    }
    if (rest != 1) {
        if (!mpz_fits_ulong_p(rest.get_mpz_t()) || mpz_get_ui(rest.get_mpz_t()) >= kDecidedBelow)
            return std::nullopt;
        const std::uint64_t r = mpz_get_ui(rest.get_mpz_t());
        if (mpz_perfect_square_p(rest.get_mpz_t()) != 0) {
            mpz_class root;
            mpz_sqrt(root.get_mpz_t(), rest.get_mpz_t());
            split.square *= root;
        } else {
            // r is now a prime or two distinct ones, none of them in radicand, because each p was
            // divided out completely; the product stays square-free.
            std::uint64_t product = 0;
            if (__builtin_mul_overflow(radicand, r, &product) || product >= kMaxRadicand)
                return std::nullopt;
            radicand = product;
        }
    }
    split.radicand = radicand;
    return split;
}

std::optional<RadicandProduct> MultiplyRadicands(std::uint64_t a, std::uint64_t b) {
    // Shared primes would appear squared, so they leave the root as g: 6 and 10 give g = 2 and 3 *
    // 5 = 15, as sqrt(6) * sqrt(10) = 2 * sqrt(15).
    const std::uint64_t g = std::gcd(a, b);
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a / g, b / g, &product) || product >= kMaxRadicand)
        return std::nullopt;
    return RadicandProduct{product, g};
}
