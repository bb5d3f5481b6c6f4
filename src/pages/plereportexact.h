// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "geometry/exactanalysis.h"
#include "geometry/pairanalysis.h"
#include "pages/exactvalues.h"

// The exact values of a geometry report's numbers: the parts of the exact
// analysis (geometry/exactanalysis.h) matched to those of the decimal one
// (geometry/pairparts.h), found by the decimal number or vector that a
// report line writes (ReportOut).
class ReportExact {
public:
    // Both analyses of one pair, kept while the report is written; nothing
    // is found when they differ in shape (which the exact run's decisions
    // rule out).
    ReportExact(const PairResults& decimal, const PairResultsOf<ClosedVec>& exact,
                const ExactMode& mode);

    // The exact value of a number or vector of the decimal analysis; nothing
    // for another one (a number the report computes itself).
    const ClosedForm* NumberOf(const Extended& x) const;
    const ClosedVec* VectorOf(const TVektor& v) const;
    const ExactMode& Mode() const { return mode_; }

private:
    std::unordered_map<const Extended*, const ClosedForm*> numbers_;
    std::unordered_map<const TVektor*, const ClosedVec*> vectors_;
    ExactMode mode_;
};

// The coordinate form n.x = d in the formula language: "x + y + z = 1",
// "sqrt(2)*x - z = 3/2"; nothing where a coefficient has no text or the
// whole is beyond kMaxExactTextLength.
std::optional<std::string> ExactCoordFormText(const ClosedVec& n, const ClosedForm& d);
