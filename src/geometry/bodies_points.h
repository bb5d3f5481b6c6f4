// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies.h"
#include "geometry/decimalops.h"

// Distances, feet of perpendiculars and reflections of and at points, over
// any vector type (bodies.h); the Extended instance is bodies_points.cpp.
// Products and sums are formed in the order of the formulas. A step that
// touches the tape is a statement of its own, so that both runs take the
// branches in one order. The operations on Extended numbers are declared
// before the templates (decimalops.h); those on exact numbers are found with
// their types (exactops.h).

template <class V> NumOf<V> DistPP(const V& p, const V& q) {
    return VLength(VSub(p, q));
}

template <class V> V FootOnLine(const V& p, const LineOf<V>& g, BranchTape* tape) {
    using N = NumOf<V>;
    const V b = Direction(g.b, tape);
    const N bb = VDot(b, b);
    // A zero direction makes the line its point a.
    const bool zero = Branch<V>(tape, [&] { return IsZeroNumber(bb); });
    const N t = zero ? N(0) : N(VDot(VSub(p, g.a), b) / bb);
    return VAdd(g.a, VScale(b, t));
}

template <class V> NumOf<V> DistPG(const V& p, const LineOf<V>& g, BranchTape* tape) {
    return VLength(VSub(FootOnLine(p, g, tape), p));
}

template <class V> LineOf<V> PerpLine(const V& p, const LineOf<V>& g, BranchTape* tape) {
    const V f = FootOnLine(p, g, tape);
    return {f, VSub(f, p)};
}

template <class V> V PlaneNormal(const PlaneOf<V>& e, BranchTape* tape) {
    const V b = Direction(e.b, tape);
    const V c = Direction(e.c, tape);
    return VCross(b, c);
}

template <class V> V FootOnPlane(const V& p, const PlaneOf<V>& e, BranchTape* tape) {
    using N = NumOf<V>;
    const V n = PlaneNormal(e, tape);
    const N nn = VDot(n, n);
    const bool none = Branch<V>(tape, [&] { return NotPositive(nn); });
    const N t = none ? N(0) : N(VDot(VSub(e.a, p), n) / nn);
    return VAdd(p, VScale(n, t));
}

template <class V> V UnitNormal(const PlaneOf<V>& e, BranchTape* tape) {
    return VUnit(PlaneNormal(e, tape));
}

template <class V> NumOf<V> SignedDistPE(const V& p, const PlaneOf<V>& e, BranchTape* tape) {
    // VUnit gives the zero vector for a zero normal, hence 0 here.
    const V u = UnitNormal(e, tape);
    return VDot(u, p) - VDot(u, e.a);
}

template <class V> V Midpoint(const V& p, const V& q) {
    return VDivScalar(VAdd(p, q), 2);
}

template <class V> LineOf<V> LineThroughPoints(const V& p, const V& q) {
    return {p, VSub(q, p)};
}

template <class V> TriangleOf<V> TrianglePoints(const V& p, const LineOf<V>& g) {
    return {p, g.a, VAdd(g.a, g.b)};
}

template <class V> NumOf<V> TriangleArea(const V& a, const V& b, const V& c) {
    return VLength(VCross(VSub(c, a), VSub(b, a))) / 2;
}

template <class V> V MirrorPointAtPoint(const V& p, const V& q) {
    return VSub(VScale(q, 2), p);
}

template <class V> V MirrorPointAtLine(const V& p, const LineOf<V>& g, BranchTape* tape) {
    return VSub(VScale(FootOnLine(p, g, tape), 2), p);
}

template <class V> V MirrorPointAtPlane(const V& p, const PlaneOf<V>& e, BranchTape* tape) {
    return VSub(VScale(FootOnPlane(p, e, tape), 2), p);
}

template <class V> LineOf<V> MirrorLineAtPoint(const LineOf<V>& g, const V& p, BranchTape* tape) {
    const V f = FootOnLine(p, g, tape);
    return {VSub(VScale(p, 2), f), g.b};
}

template <class V>
PlaneOf<V> MirrorPlaneAtPoint(const PlaneOf<V>& e, const V& p, BranchTape* tape) {
    const V f = FootOnPlane(p, e, tape);
    return {VSub(VScale(p, 2), f), e.b, e.c};
}

#define QUADREL_BODIES_POINTS(V)                                                                   \
    template NumOf<V> DistPP<V>(const V&, const V&);                                               \
    template V FootOnLine<V>(const V&, const LineOf<V>&, BranchTape*);                             \
    template NumOf<V> DistPG<V>(const V&, const LineOf<V>&, BranchTape*);                          \
    template LineOf<V> PerpLine<V>(const V&, const LineOf<V>&, BranchTape*);                       \
    template V PlaneNormal<V>(const PlaneOf<V>&, BranchTape*);                                     \
    template V FootOnPlane<V>(const V&, const PlaneOf<V>&, BranchTape*);                           \
    template V UnitNormal<V>(const PlaneOf<V>&, BranchTape*);                                      \
    template NumOf<V> SignedDistPE<V>(const V&, const PlaneOf<V>&, BranchTape*);                   \
    template V Midpoint<V>(const V&, const V&);                                                    \
    template LineOf<V> LineThroughPoints<V>(const V&, const V&);                                   \
    template TriangleOf<V> TrianglePoints<V>(const V&, const LineOf<V>&);                          \
    template NumOf<V> TriangleArea<V>(const V&, const V&, const V&);                               \
    template V MirrorPointAtPoint<V>(const V&, const V&);                                          \
    template V MirrorPointAtLine<V>(const V&, const LineOf<V>&, BranchTape*);                      \
    template V MirrorPointAtPlane<V>(const V&, const PlaneOf<V>&, BranchTape*);                    \
    template LineOf<V> MirrorLineAtPoint<V>(const LineOf<V>&, const V&, BranchTape*);              \
    template PlaneOf<V> MirrorPlaneAtPoint<V>(const PlaneOf<V>&, const V&, BranchTape*);
