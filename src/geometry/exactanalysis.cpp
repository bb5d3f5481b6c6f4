// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exactanalysis.h"

#include <utility>

#include "core/vektor.h"
#include "geometry/degeneracylogic.h"
#include "geometry/exactdecider.h"

// Repeats on closed forms what the decimal run has already decided. CheckClosedObject builds a
// body with the kind and slots that the decimal check kept, and AnalysePairExactly takes two such
// bodies along the branches recorded on the tape. Where the exact values would decide otherwise,
// only the disagrees flag tells. The constructor copies this->b and this->c because the parameters
// have been moved from by then.
ClosedBody::ClosedBody(PleObject kind, ClosedVec a, ClosedVec b, ClosedVec c, ClosedForm r)
    : kind(kind), a(std::move(a)), b(std::move(b)), c(std::move(c)), r(std::move(r)),
      constructionB_(this->b), constructionC_(this->c) {}

void ClosedBody::ConstructLike(const PleBody& decimal) {
    const auto unknown = [] {
        return ClosedVec{ClosedForm::Unknown(), ClosedForm::Unknown(), ClosedForm::Unknown()};
    };
    constructionB_ = VEqual(decimal.ConstructionLine().b, decimal.b) ? b : unknown();
    constructionC_ = VEqual(decimal.ConstructionPlane().c, decimal.c) ? c : unknown();
}

ClosedCheck CheckClosedObject(const ClosedSlots& s, int code, const ObjectCheck& decimal) {
    ClosedCheck check;
    check.disagrees = s.disagrees;
    const ClosedForm* k[3] = {&s.k[0], &s.k[1], &s.k[2]};
    try {
        ClosedDecider d;
        // If the decimal check said PlaneDirectionsParallel and the closed forms give None, the
        // flag is set but the body stays a line.
        if (FormOf(d, code, s.b, s.c, s.r, k).degeneracy != decimal.degeneracy)
            check.disagrees = true;
    } catch (const Undecided&) {
        // The exact values cannot tell: the check stands.
    }
    // The slots the decimal check kept.
    const PleObject kind = decimal.body.kind;
    switch (kind) {
    case PleObject::Line:
        check.body = ClosedBody(kind, s.a, IsLineAlongC(decimal.degeneracy) ? s.c : s.b, {}, {});
        break;
    case PleObject::Plane:
        check.body = ClosedBody(kind, s.a, s.b, s.c, {});
        break;
    case PleObject::Sphere:
        check.body = ClosedBody(kind, s.a, {}, {}, s.r);
        break;
    default:
        check.body = ClosedBody(kind, s.a, {}, {}, {});
        break;
    }
    // Comes last, since each assignment above replaces the whole body, construction directions
    // included.
    check.body.ConstructLike(decimal.body);
    return check;
}

ExactPairAnalysis AnalysePairExactly(const ClosedBody& x1, const ClosedBody& x2,
                                     const PairRequest& request, BranchTape& tape) {
    ExactPairAnalysis a;
    a.swapped = x1.kind > x2.kind;
    ExactRun run{ClosedDecider{}, &tape};
    a.pair = a.swapped ? AnalyseLowerFirst(x2, x1, request, run)
                       : AnalyseLowerFirst(x1, x2, request, run);
    // Entries left on the tape mean that this run asked for fewer decisions than were recorded, so
    // its path was a different one.
    a.disagrees = tape.Disagrees() || !tape.AllTaken();
    return a;
}
