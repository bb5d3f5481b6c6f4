// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewscene.h"

#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/viewflags.h"

// The pair is taken as the report takes it: the lower kind first, with the
// same routines and the same case decisions, so the picture never shows what
// the report does not compute.

ViewObject ViewObjectOfBody(int bodyKind, TVektor a, TVektor b, TVektor c, Extended r) {
    switch (bodyKind) {
    case 1:
        return TGerade{a, b};
    case 2:
        return TGerade{a, c};
    case 3:
        return TEbene{a, b, c};
    case 4:
        return TKugel{a, r};
    default:
        return a;
    }
}

namespace {

// One object of the pair with its roles and label.
struct Side {
    const ViewObject& object;
    ViewRole role;
    ViewRole mirrorRole;
    std::string label;
};

bool Finite(const TVektor& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const ViewItem& it) {
    return Finite(it.p) && Finite(it.u) && Finite(it.v) && std::isfinite(it.r);
}

class Builder {
public:
    explicit Builder(bool mirror) : mirror_(mirror) {}

    ViewScene scene;

    void Object(const Side& s) {
        ViewItem it;
        it.role = s.role;
        it.label = s.label;
        Fill(it, s.object);
        scene.items.push_back(it);
    }

    // A result; left out when any of its numbers is infinite or NaN.
    void Result(ViewShape shape, ViewResult result, TVektor p, TVektor u = {}, TVektor v = {},
                Extended r = 0) {
        ViewItem it;
        it.shape = shape;
        it.result = result;
        it.p = p;
        it.u = u;
        it.v = v;
        it.r = r;
        if (Finite(it)) scene.items.push_back(it);
    }
    void Point(ViewResult result, TVektor p) { Result(ViewShape::Point, result, p); }
    void Segment(ViewResult result, TVektor from, TVektor to) {
        Result(ViewShape::Segment, result, from, to);
    }
    void Circle(const TKreis& c) {
        Result(ViewShape::Circle, ViewResult::IntersectionCircle, c.m, c.n, {}, c.r);
    }

    // The mirror image of side s, kept for after the results.
    void Mirror(const Side& s, const ViewObject& image) {
        if (!mirror_) return;
        ViewItem it;
        it.role = s.mirrorRole;
        it.result = ViewResult::MirrorImage;
        it.label = s.label + "´";
        Fill(it, image);
        if (Finite(it)) mirrors_.push_back(it);
    }

    void Finish() {
        scene.items.insert(scene.items.end(), mirrors_.begin(), mirrors_.end());
        unsigned seen = 0;
        for (const ViewItem& it : scene.items) {
            if (it.result != ViewResult::None && it.result != ViewResult::MirrorImage) {
                const unsigned bit = 1u << static_cast<unsigned>(it.result);
                if (seen & bit) continue;
                seen |= bit;
            }
            scene.legend.push_back({it.role, it.shape, it.result, it.label});
        }
    }

private:
    static void Fill(ViewItem& it, const ViewObject& o) {
        if (const TGerade* g = std::get_if<TGerade>(&o)) {
            it.shape = ViewShape::Line;
            it.p = g->a;
            it.u = g->b;
        } else if (const TEbene* e = std::get_if<TEbene>(&o)) {
            it.shape = ViewShape::Plane;
            it.p = e->a;
            it.u = e->b;
            it.v = e->c;
        } else if (const TKugel* k = std::get_if<TKugel>(&o)) {
            it.shape = ViewShape::Sphere;
            it.p = k->m;
            it.r = k->r;
        } else {
            it.shape = ViewShape::Point;
            it.p = std::get<TVektor>(o);
        }
    }

    bool mirror_;
    std::vector<ViewItem> mirrors_;
};

// --- the pairs, lower kind first (lo, hi) ------------------------------------

void PairPP(Builder& b, const Side& lo, const Side& hi) {
    const TVektor p1 = std::get<TVektor>(lo.object);
    const TVektor p2 = std::get<TVektor>(hi.object);
    if (DistPP(p1, p2) == 0) return;
    b.Mirror(lo, MirrorPointAtPoint(p1, p2));
    b.Mirror(hi, MirrorPointAtPoint(p2, p1));
}

void PairPG(Builder& b, const Side& lo, const Side& hi) {
    const TVektor p = std::get<TVektor>(lo.object);
    const TGerade& g = std::get<TGerade>(hi.object);
    // A point on the line is its own foot and mirror image: nothing to show.
    if (DistPG(p, g) == 0) return;
    const TVektor f = FootOnLine(p, g);
    b.Point(ViewResult::FootPoint, f);
    b.Segment(ViewResult::Perpendicular, p, f);
    b.Mirror(lo, MirrorPointAtLine(p, g));
    b.Mirror(hi, MirrorLineAtPoint(g, p));
}

void PairPE(Builder& b, const Side& lo, const Side& hi) {
    const TVektor p = std::get<TVektor>(lo.object);
    const TEbene& e = std::get<TEbene>(hi.object);
    if (SignedDistPE(p, e) == 0) return;
    const TVektor f = FootOnPlane(p, e);
    b.Point(ViewResult::FootPoint, f);
    b.Segment(ViewResult::Perpendicular, p, f);
    b.Mirror(lo, MirrorPointAtPlane(p, e));
    b.Mirror(hi, MirrorPlaneAtPoint(e, p));
}

void PairGG(Builder& b, const Side& lo, const Side& hi) {
    const TGerade& g1 = std::get<TGerade>(lo.object);
    const TGerade& g2 = std::get<TGerade>(hi.object);
    const TRelation rel = RelLineLine(g1, g2);
    if (rel.code == 0) return;
    if (rel.code == 2) b.Point(ViewResult::IntersectionPoint, LineLineCut(g1.a, g1.b, g2.a, g2.b));
    if (rel.code == 3) {
        TVektor n1, n2;
        CommonPerpendicular(g1.a, g1.b, g2.a, g2.b, n1, n2);
        b.Point(ViewResult::FootPoint, n1);
        b.Point(ViewResult::FootPoint, n2);
        b.Segment(ViewResult::CommonPerpendicular, n1, n2);
    }
    // Perpendicular intersecting lines are their own mirror images.
    if (rel.code == 2 && AngleLineLine(g1, g2) == kPi / 2) return;
    b.Mirror(lo, MirrorLineAtLine(g1, g2, rel.code));
    b.Mirror(hi, MirrorLineAtLine(g2, g1, rel.code));
}

void PairGE(Builder& b, const Side& lo, const Side& hi) {
    const TGerade& g = std::get<TGerade>(lo.object);
    const TEbene& e = std::get<TEbene>(hi.object);
    const TRelation rel = RelLinePlane(g, e);
    if (rel.code == 0) return;
    if (rel.code == 2) {
        b.Point(ViewResult::IntersectionPoint, LinePlaneCut(g.a, g.b, e.a, e.b, e.c));
        if (AngleLinePlane(g, e) == kPi / 2) return;
    }
    b.Mirror(lo, MirrorLineAtPlane(g, e, rel.code));
    b.Mirror(hi, MirrorPlaneAtLine(e, g, rel.code));
}

void PairEE(Builder& b, const Side& lo, const Side& hi) {
    const TEbene& e1 = std::get<TEbene>(lo.object);
    const TEbene& e2 = std::get<TEbene>(hi.object);
    const TRelation rel = RelPlanePlane(e1, e2);
    if (rel.code == 0) return;
    if (rel.code == 2) {
        const TGerade g = IntersectPlanePlane(e1, e2);
        b.Result(ViewShape::Line, ViewResult::IntersectionLine, g.a, g.b);
    }
    if (AnglePlanePlane(e1, e2) == kPi / 2) return;
    b.Mirror(lo, MirrorPlaneAtPlane(e1, e2, rel.code));
    b.Mirror(hi, MirrorPlaneAtPlane(e2, e1, rel.code));
}

void PairGK(Builder& b, const Side& lo, const Side& hi) {
    const TGerade& g = std::get<TGerade>(lo.object);
    const TKugel& k = std::get<TKugel>(hi.object);
    const int code = RelLineSphere(g, k).code;
    const TPointPair x = PointsLineSphere(g, k, code);
    switch (code) {
    case 0:
        b.Point(ViewResult::TouchingPoint, x.p1);
        break;
    case 2:
        b.Point(ViewResult::NearestPoint, x.p1);
        b.Point(ViewResult::NearestPoint, x.p2);
        b.Segment(ViewResult::Perpendicular, x.p1, x.p2);
        break;
    default: // secant, or through the centre
        b.Point(ViewResult::IntersectionPoint, x.p1);
        b.Point(ViewResult::IntersectionPoint, x.p2);
        break;
    }
}

void PairEK(Builder& b, const Side& lo, const Side& hi) {
    const TEbene& e = std::get<TEbene>(lo.object);
    const TPlaneSphere ps = CirclePlaneSphere(e, std::get<TKugel>(hi.object));
    if (ps.kind == PlaneSphereCase::Circle || ps.kind == PlaneSphereCase::Halves)
        b.Circle(ps.circle);
    else if (ps.kind == PlaneSphereCase::Touching)
        b.Point(ViewResult::TouchingPoint, ps.touch);
}

void PairKK(Builder& b, const Side& lo, const Side& hi) {
    const TSphereSphere ss =
        CircleSphereSphere(std::get<TKugel>(lo.object), std::get<TKugel>(hi.object));
    switch (ss.kind) {
    case SphereSphereCase::Circle:
        b.Circle(ss.circle);
        break;
    case SphereSphereCase::TouchingOutside:
    case SphereSphereCase::TouchingInside1:
    case SphereSphereCase::TouchingInside2:
        b.Point(ViewResult::TouchingPoint, ss.touch);
        break;
    default:
        break;
    }
}

using PairFunction = void (*)(Builder&, const Side&, const Side&);

// By (lower kind, higher kind): 0 point, 1 line, 2 plane, 3 sphere. A point
// and a sphere have no result to show.
PairFunction PairOf(std::size_t lo, std::size_t hi) {
    static const PairFunction kPairs[4][4] = {
        {PairPP, PairPG, PairPE, nullptr},
        {nullptr, PairGG, PairGE, PairGK},
        {nullptr, nullptr, PairEE, PairEK},
        {nullptr, nullptr, nullptr, PairKK},
    };
    return kPairs[lo][hi];
}

std::string Letter(const ViewObject& o, const ViewSceneOptions& opt) {
    static const char* const kLetters[3] = {"P", "G", "E"};
    return o.index() < 3 ? kLetters[o.index()] : opt.sphereLetter;
}

} // namespace

ViewScene BuildViewScene(const ViewObject& o1, const ViewObject& o2, const ViewSceneOptions& opt) {
    const KeepFloatFlags keep;
    const Side s1{o1, ViewRole::Object1, ViewRole::Mirror1, Letter(o1, opt) + "1"};
    const Side s2{o2, ViewRole::Object2, ViewRole::Mirror2, Letter(o2, opt) + "2"};
    Builder b(opt.mirror);
    b.Object(s1);
    b.Object(s2);
    const bool swap = o1.index() > o2.index();
    const Side& lo = swap ? s2 : s1;
    const Side& hi = swap ? s1 : s2;
    if (const PairFunction f = PairOf(lo.object.index(), hi.object.index())) f(b, lo, hi);
    b.Finish();
    return b.scene;
}
