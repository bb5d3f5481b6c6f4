// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <type_traits>

#include "core/records.h"
#include "geometry/branchtape.h"

// The constructions and the pair analysis are written once over a vector
// type V: TVektor, in extended arithmetic (what the page shows), or a vector
// of exact numbers, the same algorithm over exact values. A run over
// TVektor takes its branches from its numbers and may record them on a
// BranchTape; a run over exact numbers takes the recorded ones back, and
// notes where its own numbers (when they tell) would have gone otherwise.

template <class V> using NumOf = std::remove_cv_t<decltype(V::x)>;

// A parameter of number type N that the arguments do not decide (N is
// given, or Extended): CapVolume(5, 2).
template <class N> struct NumberParam { using Type = N; };
template <class N> using NumberArg = typename NumberParam<N>::Type;

// The run in extended arithmetic.
template <class V> inline constexpr bool kDecimal = std::is_same_v<V, TVektor>;

// Pi in the number type N.
template <class N> N PiOf();

// Thrown by a decider of exact values (exactanalysis.h) for a sign that its
// numbers cannot find: that decision is not compared.
struct Undecided {};

// Whether the exact run compares a branch with its own numbers. A branch
// that only chooses how to compute (a scale, a way round a value that
// rounding lost) is followed without a comparison: either way gives the
// same exact value.
enum class BranchCheck : unsigned char { Compared, Followed };

// A branch on computed values. cond() is a bool in the decimal run and an
// optional bool in the exact run (nothing where the exact numbers cannot
// tell). Without a tape the decimal run just takes it, and the exact run
// takes its own condition (false where it cannot tell).
template <class V, class Cond>
bool Branch(BranchTape* tape, const Cond& cond, BranchCheck check = BranchCheck::Compared) {
    if constexpr (kDecimal<V>) {
        const bool taken = cond();
        if (tape != nullptr) tape->Record(taken ? 1 : 0);
        return taken;
    } else {
        if (tape == nullptr) return cond().value_or(false);
        const bool taken = tape->Next() != 0;
        if (check == BranchCheck::Compared) {
            const std::optional<bool> own = cond();
            if (own && *own != taken) tape->Disagree();
        }
        return taken;
    }
}

// The same for a choice among several ways (an int).
template <class V, class Choose>
int Choice(BranchTape* tape, const Choose& choose, BranchCheck check = BranchCheck::Compared) {
    if constexpr (kDecimal<V>) {
        const int taken = choose();
        if (tape != nullptr) tape->Record(taken);
        return taken;
    } else {
        if (tape == nullptr) return choose().value_or(0);
        const int taken = static_cast<int>(tape->Next());
        if (check == BranchCheck::Compared) {
            const std::optional<int> own = choose();
            if (own && *own != taken) tape->Disagree();
        }
        return taken;
    }
}
