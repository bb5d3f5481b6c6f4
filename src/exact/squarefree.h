// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include <gmpxx.h>

class ExactBudget;

// The largest square-free part that a square root keeps (below 2^62, so that
// the product of two such parts is checked in 64-bit arithmetic).
inline constexpr std::uint64_t kMaxRadicand = std::uint64_t{1} << 62;

// n = square^2 * radicand with radicand square-free.
struct SquareFreeSplit {
    mpz_class square;
    std::uint64_t radicand = 1;
};

// The split of n > 0, found by trial division up to 2^16: what is left then
// has no prime factor below 2^16, so below 2^48 it is 1, a prime, the square
// of one or the product of two distinct ones. Nothing when the rest is larger
// (the split is then unknown) or the radicand reaches kMaxRadicand.
std::optional<SquareFreeSplit> SplitSquareFree(const mpz_class& n,
                                               const ExactBudget* budget = nullptr);

// a * b / gcd(a, b)^2 for square-free a and b (square-free again), with the
// gcd; nothing when the product reaches kMaxRadicand.
struct RadicandProduct {
    std::uint64_t radicand = 1;
    std::uint64_t gcd = 1;
};
std::optional<RadicandProduct> MultiplyRadicands(std::uint64_t a, std::uint64_t b);
