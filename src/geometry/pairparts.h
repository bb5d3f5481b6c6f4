// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <variant>

#include "geometry/pairanalysis.h"

// Every part of a pair analysis's results (pairanalysis.h) in one order, over
// any vector type: each vector to out.Vec, each other number to out.Num,
// each presence, relation and flag to out.Int. The decimal and the exact
// results of one pair give the same sequence, so that their numbers can be
// matched (the report's exact values; the tests).

namespace pairparts {

// The sink needs three members: Vec, Num and Int. The helpers below break each record down to
// these calls.
template <class V, class Out> void Vec(Out& h, const V& v) {
    h.Vec(v);
}
template <class V, class Out> void Line(Out& h, const LineOf<V>& g) {
    Vec(h, g.a);
    Vec(h, g.b);
}
template <class V, class Out> void Plane(Out& h, const PlaneOf<V>& e) {
    Vec(h, e.a);
    Vec(h, e.b);
    Vec(h, e.c);
}
template <class V, class Out> void Sphere(Out& h, const SphereOf<V>& k) {
    Vec(h, k.m);
    h.Num(k.r);
}
template <class V, class Out> void Circle(Out& h, const CircleOf<V>& c) {
    Vec(h, c.m);
    Vec(h, c.n);
    h.Num(c.r);
}
// The flag goes first and the content follows only when present, so an empty optional adds a
// single 0. Two sequences therefore stay in step only while their flags agree.
template <class T, class Out, class F> void Opt(Out& h, const std::optional<T>& o, const F& f) {
    h.Int(o ? 1 : 0);
    if (o) f(*o);
}
template <class Out, class E> void Enum(Out& h, E e) {
    h.Int(static_cast<long>(e));
}

// Serves the whole sphere as well as each of the two caps in a plane and sphere result.
template <class V, class Out> void Add(Out& h, const SphereMeasuresOf<V>& m) {
    h.Num(m.volume);
    h.Num(m.surface);
}

template <class V, class Out>
void AddMeasures(Out& h, const std::optional<SphereMeasuresOf<V>>& m) {
    Opt(h, m, [&](const SphereMeasuresOf<V>& x) { Add(h, x); });
}

// The order of calls in these overloads is the format itself: a field added, dropped or moved
// shifts every number after it for whatever matches the sequences by position.
template <class V, class Out> void AddPair(Out& h, const PointPointPairOf<V>& r) {
    Vec(h, r.p1);
    Vec(h, r.p2);
    Enum(h, r.relation);
    h.Num(r.distance);
    Opt(h, r.midpoint, [&](const V& v) { Vec(h, v); });
    Opt(h, r.line, [&](const LineOf<V>& g) { Line(h, g); });
    Opt(h, r.mirrors, [&](const auto& m) {
        Vec(h, m.first);
        Vec(h, m.second);
    });
}

template <class V, class Out> void AddPair(Out& h, const PointLinePairOf<V>& r) {
    Vec(h, r.p);
    Line(h, r.g);
    Enum(h, r.relation);
    h.Num(r.distance);
    // One flag covers the foot, the perpendicular and the line together.
    Opt(h, r.foot, [&](const auto& f) {
        Vec(h, f.foot);
        Vec(h, f.perpendicular);
        Line(h, f.line);
    });
    Opt(h, r.triangle, [&](const TriangleOf<V>& t) {
        Vec(h, t.a);
        Vec(h, t.b);
        Vec(h, t.c);
    });
    // Written outside the optional, so the area has its place in the sequence even when there is
    // no triangle.
    h.Num(r.triangleArea);
    Opt(h, r.mirrors, [&](const auto& m) {
        Vec(h, m.first);
        Line(h, m.second);
    });
}

template <class V, class Out> void AddPair(Out& h, const PointPlanePairOf<V>& r) {
    Vec(h, r.p);
    Plane(h, r.e);
    Enum(h, r.relation);
    h.Num(r.distance);
    // Presence and value share one number: 0 means no side, and the shift by 1 keeps an enumerator
    // of value 0 apart from that, as it gives 1. Unlike Opt, this takes one place either way.
    h.Int(r.side ? 1 + static_cast<long>(*r.side) : 0);
    Vec(h, r.unitNormal);
    Vec(h, r.foot);
    Opt(h, r.mirrors, [&](const auto& m) {
        Vec(h, m.first);
        Plane(h, m.second);
    });
}

template <class V, class Out> void AddPair(Out& h, const LineLinePairOf<V>& r) {
    Line(h, r.g1);
    Line(h, r.g2);
    Enum(h, r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    Opt(h, r.cut, [&](const V& v) { Vec(h, v); });
    // Both points stand under one flag, so they are present or absent as a pair.
    Opt(h, r.nearest, [&](const PointPairOf<V>& n) {
        Vec(h, n.p1);
        Vec(h, n.p2);
    });
    // The flag arrives as 0 or 1 and is written whether or not mirrors follow.
    h.Int(r.selfMirrored);
    Opt(h, r.mirrors, [&](const auto& m) {
        Line(h, m.first);
        Line(h, m.second);
    });
}

template <class V, class Out> void AddPair(Out& h, const LinePlanePairOf<V>& r) {
    Line(h, r.g);
    Plane(h, r.e);
    Enum(h, r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    Opt(h, r.cut, [&](const V& v) { Vec(h, v); });
    h.Int(r.selfMirrored);
    Opt(h, r.mirrors, [&](const auto& m) {
        Line(h, m.first);
        Plane(h, m.second);
    });
}

template <class V, class Out> void AddPair(Out& h, const PlanePlanePairOf<V>& r) {
    Plane(h, r.e1);
    Plane(h, r.e2);
    Enum(h, r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    Opt(h, r.line, [&](const LineOf<V>& g) { Line(h, g); });
    h.Int(r.selfMirrored);
    Opt(h, r.mirrors, [&](const auto& m) {
        Plane(h, m.first);
        Plane(h, m.second);
    });
}

// The relation is a plain value here, as AnalysePK always decides it, so it goes out without the
// shift by 1 that the other sphere pairs use.
template <class V, class Out> void AddPair(Out& h, const PointSpherePairOf<V>& r) {
    Vec(h, r.p);
    Sphere(h, r.k);
    AddMeasures(h, r.measures);
    Enum(h, r.relation);
    h.Num(r.surfaceDistance);
    h.Num(r.centreDistance);
}

template <class V, class Out> void AddPair(Out& h, const LineSpherePairOf<V>& r) {
    Line(h, r.g);
    Sphere(h, r.k);
    AddMeasures(h, r.measures);
    // 0 when the relation was not asked for, otherwise the enumerator plus 1. The two points
    // follow in every case, so the sequence keeps its length.
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    Vec(h, r.points.p1);
    Vec(h, r.points.p2);
}

template <class V, class Out> void AddPair(Out& h, const PlaneSpherePairOf<V>& r) {
    Plane(h, r.e);
    Sphere(h, r.k);
    AddMeasures(h, r.measures);
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    // Circle and touch point are both written whatever the relation is; a reader has to consult
    // the relation to know which of them means something.
    Circle(h, r.circle);
    Vec(h, r.touch);
    // Five numbers follow the flag when caps are present: the disc's area, then volume and surface
    // of each cap.
    Opt(h, r.caps, [&](const auto& c) {
        h.Num(c.area);
        Add(h, c.cap1);
        Add(h, c.cap2);
    });
}

template <class V, class Out> void AddPair(Out& h, const SphereSpherePairOf<V>& r) {
    Sphere(h, r.k1);
    Sphere(h, r.k2);
    AddMeasures(h, r.measures1);
    AddMeasures(h, r.measures2);
    // Same coding as for the plane: 0 for no relation, else the enumerator plus 1. Circle, area
    // and touch point follow unconditionally.
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    Circle(h, r.circle);
    h.Num(r.circleArea);
    Vec(h, r.touch);
}

} // namespace pairparts

// The results of one pair, whichever kind.
template <class V, class Out> void PairParts(Out& out, const PairResultsOf<V>& pair) {
    // The kind leads, so sequences of different pair kinds differ from their first number. It is
    // the position in the variant, so reordering the alternatives changes it.
    out.Int(static_cast<long>(pair.index()));
    // The visitor is compiled for each alternative of the variant, so a new result type does not
    // build until it has an AddPair overload.
    std::visit([&](const auto& r) { pairparts::AddPair<V>(out, r); }, pair);
}
