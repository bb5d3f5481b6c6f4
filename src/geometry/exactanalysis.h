// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/closedform.h"
#include "geometry/branchtape.h"
#include "geometry/degeneracy.h"
#include "geometry/exactops.h"
#include "geometry/pairanalysis.h"

// The pair analysis over exact values: the same algorithm as the decimal
// one (pairanalysis_<kind>.h, bodies_<kind>.h) run on closed forms
// (exact/closedform.h), so that each result is the exact value of the
// decimal one. It takes every branch the decimal run took (recorded on a
// BranchTape) and decides nothing itself; it asks each decision of its own
// numbers too, and where they would go otherwise (possible only for inputs
// that the decisions take by their extended value, sqrt(2) or pi) it says
// so: the decimal result is then affected by rounding, and no exact value
// of that calculation is to be shown.
//
// The closed forms point to the calculation's ExactBudget; an operation
// past its deadline throws ExactBudgetExceeded, which the caller catches to
// show the decimals alone.

// The slots of an object (pleobject.h) as closed forms; an unknown value
// where a field's formula has none.
struct ClosedSlots {
    ClosedVec a, b, c;
    ClosedForm k[4];
    ClosedForm r;
    // The exact values would have read the object otherwise (a coordinate
    // form's point on another axis).
    bool disagrees = false;
};

// An object as the exact run takes it: the kind and slots of the decimal
// body that the degeneracy check made.
class ClosedBody {
public:
    ClosedBody() = default; // the origin
    ClosedBody(PleObject kind, ClosedVec a, ClosedVec b, ClosedVec c, ClosedForm r);

    PleObject kind = PleObject::Point;
    ClosedVec a, b, c;
    ClosedForm r;

    ClosedLine Line() const { return {a, b}; }
    ClosedPlane Plane() const { return {a, b, c}; }
    ClosedSphere Sphere() const { return {a, r}; }
    // As the constructions take them (PleBody::ConstructionLine): where the
    // decimal body's direction lost its digits, its exact value is scaled
    // by a power of two that these values do not know, so it is unknown.
    ClosedLine ConstructionLine() const { return {a, constructionB_}; }
    ClosedPlane ConstructionPlane() const { return {a, constructionB_, constructionC_}; }

    // The construction directions unknown where those of `decimal` are not
    // its slots.
    void ConstructLike(const PleBody& decimal);

private:
    ClosedVec constructionB_, constructionC_;
};

// The object of type code `code` with the exact slots s as the degeneracy
// check `decimal` made it (its kind and the slots it kept), and whether the
// exact values would have found it of another degeneracy.
struct ClosedCheck {
    ClosedBody body;
    bool disagrees = false;
};
ClosedCheck CheckClosedObject(const ClosedSlots& s, int code, const ObjectCheck& decimal);

struct ExactPairAnalysis {
    bool swapped = false;
    // The exact values take another branch than the decimal run (or the tape
    // did not fit the run): none of them is to be shown.
    bool disagrees = false;
    PairResultsOf<ClosedVec> pair;
};

// The exact analysis of the pair whose decimal analysis AnalysePair(...,
// request, log, &tape) recorded `tape`, on the same objects as closed
// bodies (the kinds those of the decimal bodies).
ExactPairAnalysis AnalysePairExactly(const ClosedBody& x1, const ClosedBody& x2,
                                     const PairRequest& request, BranchTape& tape);
