// SPDX-License-Identifier: GPL-3.0-or-later
// The pair analysis over exact values: the decimal run records its branches,
// the exact run follows them with closed forms and gives the textbook's
// answers; where the exact values would decide otherwise it says so.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "exact/closedformformula.h"
#include "exact/closedformtext.h"
#include "geometry/exactanalysis.h"
#include "geometry/pairparts.h"
#include "support/exactagreement.h"
#include "support/pairtable.h"
#include "support/separatorguard.h"

namespace {

// An object twice: as the page reads it (the decimal body with the
// rationals its formulas denote) and as closed forms.
struct Both {
    PleBody body;
    ClosedBody closed;
};

struct Texts {
    const char* x;
    const char* y;
    const char* z;
};

ExactVec3 Decimal(const Texts& t) {
    return ExactFieldVector(t.x, t.y, t.z);
}

ClosedVec Closed(const Texts& t) {
    return {ClosedFormOfFormula(t.x), ClosedFormOfFormula(t.y), ClosedFormOfFormula(t.z)};
}

Both Make(PleObject kind, const ExactVec3& a, const ExactVec3& b, const ExactVec3& c, const char* r,
          ClosedBody closed) {
    const bool line = kind == PleObject::Line || kind == PleObject::Plane;
    Both o{PleBody(kind, MakeExactSlot(a), line ? MakeExactSlot(b) : nullptr,
                   kind == PleObject::Plane ? MakeExactSlot(c) : nullptr,
                   kind == PleObject::Sphere ? MakeExactSlot(ExactFieldValue(r)) : nullptr),
           std::move(closed)};
    o.closed.ConstructLike(o.body);
    return o;
}

Both Point(Texts a) {
    return Make(PleObject::Point, Decimal(a), {}, {}, nullptr,
                ClosedBody(PleObject::Point, Closed(a), {}, {}, {}));
}

Both Line(Texts a, Texts b) {
    return Make(PleObject::Line, Decimal(a), Decimal(b), {}, nullptr,
                ClosedBody(PleObject::Line, Closed(a), Closed(b), {}, {}));
}

Both Plane(Texts a, Texts b, Texts c) {
    return Make(PleObject::Plane, Decimal(a), Decimal(b), Decimal(c), nullptr,
                ClosedBody(PleObject::Plane, Closed(a), Closed(b), Closed(c), {}));
}

// The plane through three points, as the point form stores it: a = A,
// b = B - A, c = C - A, each exactly.
Both PlaneThrough(Texts a, Texts b, Texts c) {
    const ExactVec3 da = Decimal(a);
    const ClosedVec xa = Closed(a);
    return Make(PleObject::Plane, da, Decimal(b) - da, Decimal(c) - da, nullptr,
                ClosedBody(PleObject::Plane, xa, Closed(b) - xa, Closed(c) - xa, {}));
}

Both Sphere(Texts m, const char* r) {
    return Make(PleObject::Sphere, Decimal(m), {}, {}, r,
                ClosedBody(PleObject::Sphere, Closed(m), {}, {}, ClosedFormOfFormula(r)));
}

struct Analysed {
    PairAnalysis decimal;
    ExactPairAnalysis exact;
};

Analysed Analyse(const Both& o1, const Both& o2, const PairRequest& rq = {}) {
    BranchTape tape;
    Analysed a{AnalysePair(o1.body, o2.body, rq, nullptr, &tape), {}};
    a.exact = AnalysePairExactly(o1.closed, o2.closed, rq, tape);
    return a;
}

template <class Pair> const PairResultsOf<ClosedVec>& Results(const Analysed& a) {
    EXPECT_FALSE(a.exact.disagrees);
    EXPECT_TRUE(std::holds_alternative<Pair>(a.exact.pair));
    return a.exact.pair;
}

std::string Text(const ClosedForm& x) {
    return ExactText(x).value_or("(none)");
}

std::string Text(const ClosedVec& v) {
    return ExactVectorText(v).value_or("(none)");
}

using ClosedPG = PointLinePairOf<ClosedVec>;
using ClosedPE = PointPlanePairOf<ClosedVec>;
using ClosedGG = LineLinePairOf<ClosedVec>;
using ClosedEK = PlaneSpherePairOf<ClosedVec>;

class ExactValues : public ::testing::Test {
protected:
    SeparatorGuard dot{'.'};
};

// The foot of the perpendicular from P(0 | 3 | 0) to the line through the
// origin along (1, 1, 0), and the distance d = 3*sqrt(2)/2.
TEST_F(ExactValues, FootAndDistanceOfAPointAndALine) {
    const Analysed a = Analyse(Point({"0", "3", "0"}), Line({"0", "0", "0"}, {"1", "1", "0"}));
    const ClosedPG& r = std::get<ClosedPG>(Results<ClosedPG>(a));
    ASSERT_TRUE(r.foot);
    EXPECT_EQ(Text(r.foot->foot), "(3/2 ; 3/2 ; 0)");
    EXPECT_EQ(Text(r.foot->perpendicular), "(3/2 ; -3/2 ; 0)");
    EXPECT_EQ(Text(r.distance), "3*sqrt(2)/2");
    EXPECT_TRUE(
        ExactAgreesWithDecimal(r.distance, std::get<PointLinePair>(a.decimal.pair).distance));
    EXPECT_EQ(Text(r.triangleArea), "3/2");
    ASSERT_TRUE(r.mirrors);
    EXPECT_EQ(Text(r.mirrors->first), "(3 ; 0 ; 0)");
    EXPECT_EQ(Text(r.mirrors->second.a), "(-3/2 ; 9/2 ; 0)");
}

// Lines through the origin along (1, 2, 0) and through (0, 5/3, 0) along
// (1, -3, 0) meet in S(1/3 | 2/3 | 0) at 45 degrees.
TEST_F(ExactValues, LinesMeetInThirds) {
    const Analysed a =
        Analyse(Line({"0", "0", "0"}, {"1", "2", "0"}), Line({"0", "5/3", "0"}, {"1", "-3", "0"}));
    const ClosedGG& r = std::get<ClosedGG>(Results<ClosedGG>(a));
    ASSERT_TRUE(r.cut);
    EXPECT_EQ(Text(*r.cut), "(1/3 ; 2/3 ; 0)");
    EXPECT_EQ(Text(r.angle), "pi/4");
    EXPECT_EQ(Text(r.angleDegrees), "45");
    ASSERT_TRUE(r.mirrors);
    const LineLinePair& d = std::get<LineLinePair>(a.decimal.pair);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ExactAgreesWithDecimal(Component(r.mirrors->first.b, i),
                                           Component(d.mirrors->first.b, i)));
        EXPECT_TRUE(ExactAgreesWithDecimal(Component(r.mirrors->second.a, i),
                                           Component(d.mirrors->second.a, i)));
    }
}

// The plane through A(1 | 0 | 0), B(0 | 1 | 0), C(0 | 0 | 1), x + y + z = 1,
// and the origin: its foot, distance, normal and mirror image.
TEST_F(ExactValues, PlaneThroughThreePoints) {
    const Analysed a = Analyse(Point({"0", "0", "0"}),
                               PlaneThrough({"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}));
    const ClosedPE& r = std::get<ClosedPE>(Results<ClosedPE>(a));
    EXPECT_EQ(Text(r.foot), "(1/3 ; 1/3 ; 1/3)");
    EXPECT_EQ(Text(r.distance), "sqrt(3)/3");
    EXPECT_EQ(Text(r.unitNormal), "(sqrt(3)/3 ; sqrt(3)/3 ; sqrt(3)/3)");
    ASSERT_TRUE(r.mirrors);
    EXPECT_EQ(Text(r.mirrors->first), "(2/3 ; 2/3 ; 2/3)");
}

// The plane z = 0 cuts the sphere of centre (0 | 0 | 3) and radius 5 in the
// circle of radius 4; the caps and the sphere's measures are multiples of pi.
TEST_F(ExactValues, CircleOfAPlaneAndASphere) {
    const Both plane = Plane({"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"});
    const Analysed a = Analyse(plane, Sphere({"0", "0", "3"}, "5"));
    const ClosedEK& r = std::get<ClosedEK>(Results<ClosedEK>(a));
    EXPECT_EQ(Text(r.circle.m), "(0 ; 0 ; 0)");
    EXPECT_EQ(Text(r.circle.r), "4");
    EXPECT_EQ(Text(r.circle.n), "(0 ; 0 ; -1)");
    ASSERT_TRUE(r.measures);
    EXPECT_EQ(Text(r.measures->volume), "500*pi/3");
    EXPECT_EQ(Text(r.measures->surface), "100*pi");
    ASSERT_TRUE(r.caps);
    EXPECT_EQ(Text(r.caps->area), "16*pi");
    EXPECT_EQ(Text(r.caps->cap1.volume), "52*pi/3");
    EXPECT_EQ(Text(r.caps->cap1.surface), "20*pi");
    EXPECT_EQ(Text(r.caps->cap2.volume), "448*pi/3");
    EXPECT_EQ(Text(r.caps->cap2.surface), "80*pi");
    // A circle of radius sqrt(3): from the sphere of centre (0 | 0 | 1) and radius 2.
    const Analysed b = Analyse(plane, Sphere({"0", "0", "1"}, "2"));
    const ClosedEK& s = std::get<ClosedEK>(Results<ClosedEK>(b));
    EXPECT_EQ(Text(s.circle.r), "sqrt(3)");
    ASSERT_TRUE(s.caps);
    EXPECT_EQ(Text(s.caps->area), "3*pi");
}

// A value outside the closed forms (ln 2) leaves everything computed from it
// without an exact value; what is not computed from it stays exact.
TEST_F(ExactValues, AnInexactInputLeavesItsResultsDecimal) {
    const Analysed a = Analyse(Point({"0", "ln(2)", "0"}), Line({"0", "0", "0"}, {"1", "0", "0"}));
    const ClosedPG& r = std::get<ClosedPG>(Results<ClosedPG>(a));
    ASSERT_TRUE(r.foot);
    EXPECT_FALSE(r.distance.Known());
    EXPECT_EQ(Text(r.foot->foot), "(none)");
    ASSERT_TRUE(r.mirrors);
    EXPECT_EQ(Text(r.mirrors->second.b), "(1 ; 0 ; 0)");
}

// The point (sqrt(2) | 2 | 0) lies on the plane through the origin along
// (1, sqrt(2), 0) and (0, 0, 1) (t = sqrt(2)), but the decisions take sqrt(2)
// by its extended value and find it off, at a distance of about 1e-19: the
// exact values would decide otherwise.
TEST_F(ExactValues, ExactValuesThatWouldDecideOtherwise) {
    const Both plane = Plane({"0", "0", "0"}, {"1", "sqrt(2)", "0"}, {"0", "0", "1"});
    const Analysed a = Analyse(Point({"sqrt(2)", "2", "0"}), plane);
    EXPECT_EQ(std::get<PointPlanePair>(a.decimal.pair).relation, PointPlaneRel::Off);
    EXPECT_TRUE(a.exact.disagrees);
    // A point off the plane, also exactly: no disagreement.
    EXPECT_FALSE(Analyse(Point({"sqrt(2)", "3", "0"}), plane).exact.disagrees);
    // Directions (1, sqrt(2), 0) and (sqrt(2), 2, 0) are parallel, but not
    // by their extended values: the decimal check takes a plane.
    ClosedSlots s;
    s.a = Closed({"0", "0", "0"});
    s.b = Closed({"1", "sqrt(2)", "0"});
    s.c = Closed({"sqrt(2)", "2", "0"});
    PleObjectValues o;
    o.exact.a = MakeExactSlot(Decimal({"0", "0", "0"}));
    o.exact.b = MakeExactSlot(Decimal({"1", "sqrt(2)", "0"}));
    o.exact.c = MakeExactSlot(Decimal({"sqrt(2)", "2", "0"}));
    o.a = o.exact.a->value;
    o.b = o.exact.b->value;
    o.c = o.exact.c->value;
    const ObjectCheck decimal = CheckObject(o, 3);
    EXPECT_EQ(decimal.degeneracy, Degeneracy::None);
    const ClosedCheck exact = CheckClosedObject(s, 3, decimal);
    EXPECT_TRUE(exact.disagrees);
    EXPECT_EQ(exact.body.kind, PleObject::Plane);
}

// The budget of the calculation: past its deadline the exact part stops.
TEST_F(ExactValues, TheBudgetStopsTheExactPart) {
    const ExactBudget spent(std::chrono::nanoseconds(-1));
    Both p = Point({"1/3", "3", "0"});
    p.closed.a.x.WithBudget(&spent);
    const Both g = Line({"0", "0", "0"}, {"1", "1", "0"});
    BranchTape tape;
    AnalysePair(p.body, g.body, {}, nullptr, &tape);
    EXPECT_THROW(AnalysePairExactly(p.closed, g.closed, {}, tape), ExactBudgetExceeded);
}

// A tape recorded for another pair does not fit: the exact run says so.
TEST_F(ExactValues, ATapeOfAnotherPairDisagrees) {
    const Both p = Point({"0", "3", "0"});
    const Both g = Line({"0", "0", "0"}, {"1", "1", "0"});
    const Both e = Plane({"0", "0", "0"}, {"1", "sqrt(2)", "0"}, {"0", "0", "1"});
    BranchTape tape;
    AnalysePair(p.body, g.body, {}, nullptr, &tape);
    EXPECT_TRUE(AnalysePairExactly(g.closed, e.closed, {}, tape).disagrees);
}

// Collects the numbers of the results, and the rest (presences, relations).
template <class N> struct Collected {
    std::vector<N> numbers;
    std::vector<long> rest;
    void Num(const N& x) { numbers.push_back(x); }
    void Int(long v) { rest.push_back(v); }
    template <class V> void Vec(const V& v) {
        Num(v.x);
        Num(v.y);
        Num(v.z);
    }
};

// The closed body of a decimal body whose slots are rationals.
ClosedBody ClosedOf(const PleBody& b) {
    const auto vec = [](const ExactVec3& v) {
        return ClosedVec{ClosedForm(v.exact.x), ClosedForm(v.exact.y), ClosedForm(v.exact.z)};
    };
    const bool line = b.kind == PleObject::Line || b.kind == PleObject::Plane;
    ClosedBody c(b.kind, vec(b.PointRef()), line ? vec(b.LineRef().b) : ClosedVec{},
                 b.kind == PleObject::Plane ? vec(b.PlaneRef().c) : ClosedVec{},
                 b.kind == PleObject::Sphere ? ClosedForm(b.SphereRef().r.exact) : ClosedForm());
    c.ConstructLike(b);
    return c;
}

// On the generated tables of rational pairs the exact run takes every
// branch as the decimal one, has the same results, and each exact value
// agrees with its decimal one.
TEST_F(ExactValues, TablesAgreeWithTheDecimalResults) {
    const PleObject kinds[] = {PleObject::Point, PleObject::Line, PleObject::Plane,
                               PleObject::Sphere};
    long known = 0;
    long numbers = 0;
    for (const Draw draw : {Draw::SmallIntegers, Draw::ExactThirds, Draw::Units}) {
        for (const PleObject k1 : kinds) {
            for (const PleObject k2 : kinds) {
                PairObjects objects(draw, 280u + 7u * static_cast<unsigned>(k1) +
                                              31u * static_cast<unsigned>(k2));
                for (int n = 0; n < 40; ++n) {
                    const PleBody o1 = objects.Of(k1);
                    const PleBody o2 = objects.Of(k2);
                    for (const PairRequest& rq : Requests()) {
                        SCOPED_TRACE(testing::Message() << "request " << rq.relation << rq.distances
                                                        << rq.extras << rq.mirrors);
                        BranchTape tape;
                        const PairAnalysis d = AnalysePair(o1, o2, rq, nullptr, &tape);
                        const ExactPairAnalysis x =
                            AnalysePairExactly(ClosedOf(o1), ClosedOf(o2), rq, tape);
                        ASSERT_FALSE(x.disagrees);
                        Collected<Extended> dn;
                        Collected<ClosedForm> xn;
                        PairParts<TVektor>(dn, d.pair);
                        PairParts<ClosedVec>(xn, x.pair);
                        ASSERT_EQ(dn.rest, xn.rest);
                        ASSERT_EQ(dn.numbers.size(), xn.numbers.size());
                        for (std::size_t i = 0; i < dn.numbers.size(); ++i) {
                            ++numbers;
                            if (!xn.numbers[i].Known()) continue;
                            ++known;
                            EXPECT_TRUE(ExactAgreesWithDecimal(xn.numbers[i], dn.numbers[i]))
                                << static_cast<int>(k1) << static_cast<int>(k2) << " case " << n
                                << " number " << i << " draw " << static_cast<int>(draw);
                        }
                    }
                }
            }
        }
    }
    // Most of them are closed forms (the others are angles and roots of sums).
    EXPECT_GT(known, numbers * 3 / 4);
}

} // namespace
