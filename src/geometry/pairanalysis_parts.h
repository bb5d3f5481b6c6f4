// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/pairanalysis.h"
#include "geometry/predicatelogic.h"
#include "geometry/predicates.h"

// The ten pair analyses behind AnalysePair, first object first, written once
// over a run (the definitions are pairanalysis_<kind>.h): each decides the
// relation and then constructs what the request asks. A run says what the
// numbers are and how a decision is taken:
//   Vector  the vector type of the constructions (geonumbers.h)
//   Body    the objects (PleBody for the decimal run)
//   decider the decider of predicatelogic.h on the bodies' decision views
//   tape    the branches: recorded by the decimal run, taken by the exact one
// The bodies are of the kinds the names say (P point, G line, E plane, K
// sphere).

// The decimal run: the decisions on the exact slots, the constructions in
// extended arithmetic, the branches recorded where a tape is given.
struct DecimalRun {
    using Vector = TVektor;
    using Body = PleBody;
    ExactDecider decider;
    BranchTape* tape = nullptr;
};

// What the decisions take of a body.
inline const ExactVec3& DecisionPoint(const PleBody& b) {
    return b.PointRef();
}
inline ExactLineRef DecisionLine(const PleBody& b) {
    return b.LineRef();
}
inline ExactPlaneRef DecisionPlane(const PleBody& b) {
    return b.PlaneRef();
}
inline ExactSphereRef DecisionSphere(const PleBody& b) {
    return b.SphereRef();
}

// A decision's outcome on the tape.
template <class R> void RecordOutcome(BranchTape& tape, const R& r) {
    tape.Record(static_cast<long>(r));
}
inline void RecordOutcome(BranchTape& tape, const PlaneCutChoice& c) {
    tape.Record(static_cast<long>(c.alongB));
    tape.Record(static_cast<long>(c.alongC));
    tape.Record(c.pointInSecond ? 1 : 0);
}
// An outcome that no decision gives (a tape that does not fit the run) is
// a disagreement.
template <class R> R TakeOutcome(BranchTape& tape) {
    if constexpr (std::is_same_v<R, PlaneCutChoice>) {
        PlaneCutChoice c;
        c.alongB = TakeOutcome<LinePlaneRel>(tape);
        c.alongC = TakeOutcome<LinePlaneRel>(tape);
        c.pointInSecond = TakeOutcome<bool>(tape);
        return c;
    } else {
        const long v = tape.Next();
        if (v < 0 || v > 255) {
            tape.Disagree();
            return R{};
        }
        return static_cast<R>(v);
    }
}

// A decision ask(decider, bodies...): the decimal run takes it (and records
// it); the exact run takes the recorded one, and asks its own numbers the
// same question: where they answer otherwise, the tape says so.
template <class Run, class Ask, class... B> auto Decide(Run& run, const Ask& ask, const B&... b) {
    if constexpr (kDecimal<typename Run::Vector>) {
        const auto r = ask(run.decider, b...);
        if (run.tape != nullptr) RecordOutcome(*run.tape, r);
        return r;
    } else {
        using R = decltype(ask(run.decider, b...));
        const R r = TakeOutcome<R>(*run.tape);
        try {
            if (ask(run.decider, b...) != r) run.tape->Disagree();
        } catch (const Undecided&) {
            // The exact values cannot tell: the decision stands.
        }
        return r;
    }
}

// The decisions the analyses ask, on two bodies each.
namespace ask {
inline constexpr auto Points = [](auto& d, const auto& x, const auto& y) {
    return decision::PointsRelation(d, DecisionPoint(x), DecisionPoint(y));
};
inline constexpr auto PointLine = [](auto& d, const auto& x, const auto& y) {
    return decision::PointLineRelation(d, DecisionPoint(x), DecisionLine(y));
};
inline constexpr auto PointPlane = [](auto& d, const auto& x, const auto& y) {
    return decision::PointPlaneRelation(d, DecisionPoint(x), DecisionPlane(y));
};
inline constexpr auto Side = [](auto& d, const auto& x, const auto& y) {
    return decision::OriginSideOf(d, DecisionPoint(x), DecisionPlane(y));
};
inline constexpr auto Lines = [](auto& d, const auto& x, const auto& y) {
    return decision::LinesRelation(d, DecisionLine(x), DecisionLine(y));
};
inline constexpr auto LinePlane = [](auto& d, const auto& x, const auto& y) {
    return decision::LinePlaneRelation(d, DecisionLine(x), DecisionPlane(y));
};
inline constexpr auto Planes = [](auto& d, const auto& x, const auto& y) {
    return decision::PlanesRelation(d, DecisionPlane(x), DecisionPlane(y));
};
inline constexpr auto PointSphere = [](auto& d, const auto& x, const auto& y) {
    return decision::PointSphereRelation(d, DecisionPoint(x), DecisionSphere(y));
};
inline constexpr auto LineSphere = [](auto& d, const auto& x, const auto& y) {
    return decision::LineSphereRelation(d, DecisionLine(x), DecisionSphere(y));
};
inline constexpr auto PlaneSphere = [](auto& d, const auto& x, const auto& y) {
    return decision::PlaneSphereRelation(d, DecisionPlane(x), DecisionSphere(y));
};
inline constexpr auto Spheres = [](auto& d, const auto& x, const auto& y) {
    return decision::SpheresRelation(d, DecisionSphere(x), DecisionSphere(y));
};
inline constexpr auto Cut = [](auto& d, const auto& x, const auto& y) {
    return decision::CutChoice(d, DecisionPlane(x), DecisionPlane(y));
};
inline constexpr auto LinesRightAngle = [](auto& d, const auto& x, const auto& y) {
    return decision::LinesPerpendicularBy(d, DecisionLine(x), DecisionLine(y));
};
inline constexpr auto AlongNormal = [](auto& d, const auto& x, const auto& y) {
    return decision::LineAlongNormal(d, DecisionLine(x), DecisionPlane(y));
};
inline constexpr auto PlanesRightAngle = [](auto& d, const auto& x, const auto& y) {
    return decision::PlanesPerpendicularBy(d, DecisionPlane(x), DecisionPlane(y));
};
} // namespace ask

template <class Run> using VectorOf = typename Run::Vector;
template <class Run> using BodyOf = typename Run::Body;

template <class Run>
PointPointPairOf<VectorOf<Run>> AnalysePP(const BodyOf<Run>& p1, const BodyOf<Run>& p2,
                                          const PairRequest& rq, Run& run);
template <class Run>
PointLinePairOf<VectorOf<Run>> AnalysePG(const BodyOf<Run>& p, const BodyOf<Run>& g,
                                         const PairRequest& rq, Run& run);
template <class Run>
PointPlanePairOf<VectorOf<Run>> AnalysePE(const BodyOf<Run>& p, const BodyOf<Run>& e,
                                          const PairRequest& rq, Run& run);
template <class Run>
LineLinePairOf<VectorOf<Run>> AnalyseGG(const BodyOf<Run>& g1, const BodyOf<Run>& g2,
                                        const PairRequest& rq, Run& run);
template <class Run>
LinePlanePairOf<VectorOf<Run>> AnalyseGE(const BodyOf<Run>& g, const BodyOf<Run>& e,
                                         const PairRequest& rq, Run& run);
template <class Run>
PlanePlanePairOf<VectorOf<Run>> AnalyseEE(const BodyOf<Run>& e1, const BodyOf<Run>& e2,
                                          const PairRequest& rq, Run& run);
template <class Run>
PointSpherePairOf<VectorOf<Run>> AnalysePK(const BodyOf<Run>& p, const BodyOf<Run>& k,
                                           const PairRequest& rq, Run& run);
template <class Run>
LineSpherePairOf<VectorOf<Run>> AnalyseGK(const BodyOf<Run>& g, const BodyOf<Run>& k,
                                          const PairRequest& rq, Run& run);
template <class Run>
PlaneSpherePairOf<VectorOf<Run>> AnalyseEK(const BodyOf<Run>& e, const BodyOf<Run>& k,
                                           const PairRequest& rq, Run& run);
template <class Run>
SphereSpherePairOf<VectorOf<Run>> AnalyseKK(const BodyOf<Run>& k1, const BodyOf<Run>& k2,
                                            const PairRequest& rq, Run& run);

// The analysis of a pair whose first body is not of a higher kind.
template <class Run>
PairResultsOf<VectorOf<Run>> AnalyseLowerFirst(const BodyOf<Run>& lo, const BodyOf<Run>& hi,
                                               const PairRequest& rq, Run& run) {
    switch (lo.kind) {
    case PleObject::Point:
        switch (hi.kind) {
        case PleObject::Point:
            return AnalysePP(lo, hi, rq, run);
        case PleObject::Line:
            return AnalysePG(lo, hi, rq, run);
        case PleObject::Plane:
            return AnalysePE(lo, hi, rq, run);
        default:
            return AnalysePK(lo, hi, rq, run);
        }
    case PleObject::Line:
        switch (hi.kind) {
        case PleObject::Line:
            return AnalyseGG(lo, hi, rq, run);
        case PleObject::Plane:
            return AnalyseGE(lo, hi, rq, run);
        default:
            return AnalyseGK(lo, hi, rq, run);
        }
    case PleObject::Plane:
        if (hi.kind == PleObject::Plane) return AnalyseEE(lo, hi, rq, run);
        return AnalyseEK(lo, hi, rq, run);
    default:
        return AnalyseKK(lo, hi, rq, run);
    }
}

// Degrees of an angle in radians.
template <class N> N Degrees(const N& radians) {
    return radians * 180 / PiOf<N>();
}
