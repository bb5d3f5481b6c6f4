// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <stdexcept>

// The time that the exact part of one calculation may take; beyond it the
// page shows the decimals alone.
inline constexpr std::chrono::milliseconds kExactTimeLimit{50};

// Thrown by the closed-form arithmetic once its budget's deadline has passed.
class ExactBudgetExceeded : public std::runtime_error {
public:
    ExactBudgetExceeded() : std::runtime_error("the exact values took too long") {}
};

// A deadline for the exact part of one calculation: the page creates one,
// hands it to the values it reads, and every operation on them (and the
// long loops inside one) checks it. Not copied into the values: they point
// to it, so it must outlive them while they are computed with.
class ExactBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit ExactBudget(Clock::duration limit = kExactTimeLimit)
        : deadline_(Clock::now() + limit) {}

    // Throws ExactBudgetExceeded after the deadline.
    void Check() const {
        if (Clock::now() > deadline_) throw ExactBudgetExceeded();
    }

private:
    Clock::time_point deadline_;
};

// Check on an optional budget: no budget, no deadline.
inline void CheckBudget(const ExactBudget* budget) {
    if (budget != nullptr) budget->Check();
}
