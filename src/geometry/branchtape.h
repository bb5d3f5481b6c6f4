// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The branches one calculation took, so that the same algorithm run over
// exact numbers follows them: the decimal run records each outcome (a
// decision, a guard of a construction, a choice of scale), the exact run
// takes them back in the same order and notes where its own numbers would
// have gone the other way. It never decides itself.
class BranchTape {
public:
    void Record(long outcome) { outcomes_.push_back(outcome); }

    // The next recorded outcome; a run that asks for more than was recorded
    // did not follow the decimal one, which counts as going another way.
    long Next() {
        if (next_ < outcomes_.size()) return outcomes_[next_++];
        disagrees_ = true;
        return 0;
    }

    // The exact values would have taken another branch.
    void Disagree() { disagrees_ = true; }
    bool Disagrees() const { return disagrees_; }
    // Every recorded outcome was taken back.
    bool AllTaken() const { return next_ == outcomes_.size(); }
    std::size_t Size() const { return outcomes_.size(); }

private:
    std::vector<long> outcomes_;
    std::size_t next_ = 0;
    bool disagrees_ = false;
};
