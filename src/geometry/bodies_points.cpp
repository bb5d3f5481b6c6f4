// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"
#include "geometry/bodies.h"

// Distances, feet of perpendiculars and reflections of and at points.
// Products and sums are formed in the order of the formulas.

TVektor Direction(TVektor b) {
    // Up to 2^2048 products of six components stay in range; scaling is exact,
    // and a power of two changes no rounding of a construction along b.
    return VInRange(b, 0x1p-2048L, 0x1p2048L);
}

Extended DistPP(TVektor p, TVektor q) {
    return VLength(VSub(p, q));
}

TVektor FootOnLine(TVektor p, const TGerade& g) {
    const TVektor b = Direction(g.b);
    const Extended bb = VDot(b, b);
    // A zero direction makes the line its point a.
    const Extended t = bb == 0 ? 0 : VDot(VSub(p, g.a), b) / bb;
    return VAdd(g.a, VScale(b, t));
}

Extended DistPG(TVektor p, const TGerade& g) {
    return VLength(VSub(FootOnLine(p, g), p));
}

TGerade PerpLine(TVektor p, const TGerade& g) {
    const TVektor f = FootOnLine(p, g);
    return {f, VSub(f, p)};
}

TVektor PlaneNormal(const TEbene& e) {
    return VCross(Direction(e.b), Direction(e.c));
}

TVektor FootOnPlane(TVektor p, const TEbene& e) {
    const TVektor n = PlaneNormal(e);
    const Extended nn = VDot(n, n);
    const Extended t = nn <= 0 ? 0 : VDot(VSub(e.a, p), n) / nn;
    return VAdd(p, VScale(n, t));
}

Extended SignedDistPE(TVektor p, const TEbene& e) {
    // VUnit gives the zero vector for a zero normal, hence 0 here.
    const TVektor u = UnitNormal(e);
    return VDot(u, p) - VDot(u, e.a);
}

TVektor UnitNormal(const TEbene& e) {
    return VUnit(PlaneNormal(e));
}

TVektor Midpoint(TVektor p, TVektor q) {
    return VDivScalar(VAdd(p, q), 2);
}

TGerade LineThroughPoints(TVektor p, TVektor q) {
    return {p, VSub(q, p)};
}

TTriangle TrianglePoints(TVektor p, const TGerade& g) {
    return {p, g.a, VAdd(g.a, g.b)};
}

Extended TriangleArea(TVektor a, TVektor b, TVektor c) {
    return VLength(VCross(VSub(c, a), VSub(b, a))) / 2;
}

TVektor MirrorPointAtPoint(TVektor p, TVektor q) {
    return VSub(VScale(q, 2), p);
}

TVektor MirrorPointAtLine(TVektor p, const TGerade& g) {
    return VSub(VScale(FootOnLine(p, g), 2), p);
}

TVektor MirrorPointAtPlane(TVektor p, const TEbene& e) {
    return VSub(VScale(FootOnPlane(p, e), 2), p);
}

TGerade MirrorLineAtPoint(const TGerade& g, TVektor p) {
    const TVektor f = FootOnLine(p, g);
    return {VSub(VScale(p, 2), f), g.b};
}

TEbene MirrorPlaneAtPoint(const TEbene& e, TVektor p) {
    const TVektor f = FootOnPlane(p, e);
    return {VSub(VScale(p, 2), f), e.b, e.c};
}
