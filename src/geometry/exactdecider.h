// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "geometry/exactanalysis.h"
#include "geometry/pairanalysis_parts.h"

// The exact run of the pair analysis (pairanalysis_parts.h): its numbers are
// closed forms, its bodies ClosedBody, and its decider asks the decisions of
// predicatelogic.h of the exact values, throwing Undecided where they cannot
// tell (an unknown value, a sign the evaluation does not find).

struct ClosedDecider {
    template <class Poly, class... In> int Sign(const Poly& poly, const In&... in) const {
        return Told(SignOf(poly(in...)));
    }
    template <class Poly, class... In> bool Zero(const Poly& poly, const In&... in) const {
        return Told(VIsZero(poly(in...)));
    }
    int SignOfNumber(const ClosedForm& r) const { return Told(SignOf(r)); }
    int Compare(const ClosedForm& a, const ClosedForm& b) const { return Told(::Compare(a, b)); }
    bool Equal(const ClosedVec& p, const ClosedVec& q) const { return Told(VEqual(p, q)); }
    bool ZeroVector(const ClosedVec& v) const { return Told(VIsZero(v)); }

private:
    template <class T> static T Told(const std::optional<T>& t) {
        if (!t) throw Undecided();
        return *t;
    }
};

struct ExactRun {
    using Vector = ClosedVec;
    using Body = ClosedBody;
    ClosedDecider decider;
    BranchTape* tape = nullptr;
};

inline const ClosedVec& DecisionPoint(const ClosedBody& b) {
    return b.a;
}
inline ClosedLine DecisionLine(const ClosedBody& b) {
    return b.Line();
}
inline ClosedPlane DecisionPlane(const ClosedBody& b) {
    return b.Plane();
}
inline ClosedSphere DecisionSphere(const ClosedBody& b) {
    return b.Sphere();
}
