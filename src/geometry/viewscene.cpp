// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewscene.h"

#include <cmath>

#include "geometry/viewflags.h"

// The scene shows what the analysis holds, in the report's order: the view
// decides nothing of its own, so it never shows what the report does not.

namespace {

// One object of the pair with its roles and label.
struct Side {
    // A reference, so the analysis that owns the object must outlive the Side.
    const PleShape& object;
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

// Collects the items of one scene: the objects first, then the results, while mirror images wait
// in mirrors_. Finish must be called once, after everything has been added, because it appends the
// mirror images and derives the legend from the complete list.
class Builder {
public:
    ViewScene scene;

    // Unlike results and mirror images, an object is added without the Finite test, so the two
    // objects are always items 0 and 1.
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
    // For a segment, u holds the end point and not a direction.
    void Segment(ViewResult result, TVektor from, TVektor to) {
        Result(ViewShape::Segment, result, from, to);
    }
    void Circle(const TKreis& c) {
        Result(ViewShape::Circle, ViewResult::IntersectionCircle, c.m, c.n, {}, c.r);
    }

    // The mirror image of side s, kept for after the results.
    void Mirror(const Side& s, const PleShape& image) {
        ViewItem it;
        it.role = s.mirrorRole;
        it.result = ViewResult::MirrorImage;
        it.label = s.label + "´";
        Fill(it, image);
        if (Finite(it)) mirrors_.push_back(it);
    }

    // The legend gets one entry per kind of result, however many items show it: two intersection
    // points give one entry. Objects and mirror images skip this test, as each has a label of its
    // own.
    void Finish() {
        scene.items.insert(scene.items.end(), mirrors_.begin(), mirrors_.end());
        unsigned seen = 0;
        for (const ViewItem& it : scene.items) {
            if (it.result != ViewResult::None && it.result != ViewResult::MirrorImage) {
                // One bit per ViewResult value, so the values must stay below the number of bits
                // in an unsigned.
                const unsigned bit = 1u << static_cast<unsigned>(it.result);
                if (seen & bit) continue;
                seen |= bit;
            }
            scene.legend.push_back({it.role, it.shape, it.result, it.label});
        }
    }

private:
    // Copies only the fields that the kind uses. The others keep their defaults, so a leftover
    // infinity or NaN in an unused field of o cannot make Finite reject the item. kShapes is
    // indexed by o.kind and must keep the order of PleObject.
    static void Fill(ViewItem& it, const PleShape& o) {
        static const ViewShape kShapes[] = {ViewShape::Point, ViewShape::Line, ViewShape::Plane,
                                            ViewShape::Sphere};
        it.shape = kShapes[static_cast<int>(o.kind)];
        it.p = o.a;
        if (o.kind == PleObject::Line || o.kind == PleObject::Plane) it.u = o.b;
        if (o.kind == PleObject::Plane) it.v = o.c;
        if (o.kind == PleObject::Sphere) it.r = o.r;
    }

    std::vector<ViewItem> mirrors_;
};

// --- the pairs, first object first (lo, hi) ----------------------------------

class PairScene {
public:
    PairScene(Builder& b, const Side& lo, const Side& hi) : b_(b), lo_(lo), hi_(hi) {}

    void operator()(const PointPointPair& a) { Mirrors(a.mirrors); }

    void operator()(const PointLinePair& a) {
        if (a.foot) Foot(a.p, a.foot->foot);
        Mirrors(a.mirrors);
    }

    void operator()(const PointPlanePair& a) {
        // The foot is read only when the point lies off the plane; for other relations neither a
        // foot point nor a perpendicular is shown.
        if (a.relation == PointPlaneRel::Off) Foot(a.p, a.foot);
        Mirrors(a.mirrors);
    }

    void operator()(const LineLinePair& a) {
        if (a.cut) b_.Point(ViewResult::IntersectionPoint, *a.cut);
        // The nearest points appear as two foot points joined by the common perpendicular; in the
        // legend the two points share one entry.
        if (a.nearest) {
            b_.Point(ViewResult::FootPoint, a.nearest->p1);
            b_.Point(ViewResult::FootPoint, a.nearest->p2);
            b_.Segment(ViewResult::CommonPerpendicular, a.nearest->p1, a.nearest->p2);
        }
        Mirrors(a.mirrors);
    }

    void operator()(const LinePlanePair& a) {
        if (a.cut) b_.Point(ViewResult::IntersectionPoint, *a.cut);
        Mirrors(a.mirrors);
    }

    void operator()(const PlanePlanePair& a) {
        if (a.line) b_.Result(ViewShape::Line, ViewResult::IntersectionLine, a.line->a, a.line->b);
        Mirrors(a.mirrors);
    }

    void operator()(const PointSpherePair&) {} // nothing to show but the objects

    // An empty relation adds nothing, so the scene then shows the objects alone. The relation also
    // decides how a.points is read: one touching point in p1, the two ends of the perpendicular,
    // or two intersection points.
    void operator()(const LineSpherePair& a) {
        if (!a.relation) return;
        switch (*a.relation) {
        case LineSphereRel::Tangent:
            b_.Point(ViewResult::TouchingPoint, a.points.p1);
            break;
        case LineSphereRel::Apart:
            b_.Point(ViewResult::NearestPoint, a.points.p1);
            b_.Point(ViewResult::NearestPoint, a.points.p2);
            b_.Segment(ViewResult::Perpendicular, a.points.p1, a.points.p2);
            break;
        default: // secant, or through the centre
            b_.Point(ViewResult::IntersectionPoint, a.points.p1);
            b_.Point(ViewResult::IntersectionPoint, a.points.p2);
            break;
        }
    }

    void operator()(const PlaneSpherePair& a) {
        // Both relations in which the plane cuts the sphere draw a.circle; a relation that is
        // neither these nor Touching adds nothing.
        if (a.relation == PlaneSphereRel::Circle || a.relation == PlaneSphereRel::Halves)
            b_.Circle(a.circle);
        else if (a.relation == PlaneSphereRel::Touching)
            b_.Point(ViewResult::TouchingPoint, a.touch);
    }

    void operator()(const SphereSpherePair& a) {
        if (!a.relation) return;
        switch (*a.relation) {
        case SphereSphereRel::Circle:
            b_.Circle(a.circle);
            break;
        case SphereSphereRel::TouchingOutside:
        case SphereSphereRel::TouchingInside1:
        case SphereSphereRel::TouchingInside2:
            b_.Point(ViewResult::TouchingPoint, a.touch);
            break;
        default:
            break;
        }
    }

private:
    void Foot(TVektor p, TVektor f) {
        b_.Point(ViewResult::FootPoint, f);
        b_.Segment(ViewResult::Perpendicular, p, f);
    }

    // A template because the type of the mirror images may differ from pair to pair; it needs only
    // the members first and second. The first image belongs to lo_ and the second to hi_, and an
    // empty optional adds none.
    template <class M> void Mirrors(const std::optional<M>& m) {
        if (!m) return;
        b_.Mirror(lo_, m->first);
        b_.Mirror(hi_, m->second);
    }

    Builder& b_;
    const Side& lo_;
    const Side& hi_;
};

std::string Letter(const PleShape& o, const std::string& sphereLetter) {
    static const char* const kLetters[3] = {"P", "G", "E"};
    // The sphere is tested first because kLetters has no entry for it.
    return o.kind == PleObject::Sphere ? sphereLetter : kLetters[static_cast<int>(o.kind)];
}

} // namespace

PairRequest ViewRequest(bool mirror) {
    PairRequest rq;
    rq.relation = true;
    rq.distances = true;
    rq.extras = false;
    rq.mirrors = mirror;
    return rq;
}

// Objects are added and numbered in the caller's order, while the pair has its own order (lo, hi);
// swapped links the two. For a plane given first and a point second the labels are E1 and P2; with
// swapped set, lo is P2, so the pair's first mirror image is labelled P2´.
ViewScene ViewSceneOf(const PairAnalysis& analysis, const std::string& sphereLetter) {
    const PleBody& o1 = analysis.objects[0];
    const PleBody& o2 = analysis.objects[1];
    const Side s1{o1, ViewRole::Object1, ViewRole::Mirror1, Letter(o1, sphereLetter) + "1"};
    const Side s2{o2, ViewRole::Object2, ViewRole::Mirror2, Letter(o2, sphereLetter) + "2"};
    Builder b;
    b.Object(s1);
    b.Object(s2);
    std::visit(PairScene(b, analysis.swapped ? s2 : s1, analysis.swapped ? s1 : s2), analysis.pair);
    b.Finish();
    return b.scene;
}

ViewScene BuildViewScene(const PleBody& o1, const PleBody& o2, const ViewSceneOptions& opt) {
    // Declared before the analysis runs, so that it is alive during the whole computation and is
    // destroyed only after the scene has been built.
    const KeepFloatFlags keep;
    return ViewSceneOf(AnalysePair(o1, o2, ViewRequest(opt.mirror)), opt.sphereLetter);
}
