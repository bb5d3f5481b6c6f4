// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies_points.h"

// Lines, planes and spheres meeting spheres; circles and caps, over any
// vector type (bodies.h). The Extended instance is bodies_spheres.cpp.

template <class V>
PointPairOf<V> PointsLineSphere(const LineOf<V>& g, const SphereOf<V>& k, LineSphereRel rel,
                                BranchTape* tape) {
    using N = NumOf<V>;
    // The point of g nearest to the centre. It is found before the switch, so the tape is used
    // alike for every relation.
    const V f = FootOnLine(k.m, g, tape);
    switch (rel) {
    case LineSphereRel::Secant:
    case LineSphereRel::ThroughCentre: {
        // w is half the chord: with r = 5 and the foot 3 away from the centre it is 4. The first
        // point returned lies from f in the direction of g.b, the second against it.
        const N w = RootOfSquareDifference(k.r, DistPP(f, k.m));
        const V e = VUnit(g.b);
        return {VAdd(f, VScale(e, w)), VSub(f, VScale(e, w))};
    }
    case LineSphereRel::Apart:
        // The closest pair: the foot on the line and the sphere point facing it. For r = 2 around
        // the origin and the foot (5,0,0) that is (2,0,0), which leaves a gap of 3.
        return {f, VAdd(k.m, VScale(VUnit(VSub(f, k.m)), k.r))};
    default:
        // A tangent touches at the foot itself, given twice.
        return {f, f};
    }
}

template <class V>
PlaneSphereOf<V> PlaneSphereMeeting(const PlaneOf<V>& e, const SphereOf<V>& k, PlaneSphereRel rel,
                                    BranchTape* tape) {
    using N = NumOf<V>;
    PlaneSphereOf<V> res;
    const N s = Abs(SignedDistPE(k.m, e, tape));
    // The distance is filled in for every relation; where the plane misses the sphere it is the
    // only result.
    res.s = s;
    // Points from the centre to the plane, whichever way the plane's own normal runs.
    const V u = VUnit(VSub(FootOnPlane(k.m, e, tape), k.m));
    switch (rel) {
    case PlaneSphereRel::Touching:
        // The foot of the centre, at distance s = r.
        res.touch = VAdd(k.m, VScale(u, s));
        break;
    case PlaneSphereRel::Circle:
        // With r = 5 and s = 3 the circle's centre lies 3 along u and its radius is 4.
        res.circle = {VAdd(k.m, VScale(u, s)), u, RootOfSquareDifference(k.r, s)};
        break;
    case PlaneSphereRel::Halves:
        // Through the centre: the great circle, its normal the plane's own
        // (the foot point gives no direction).
        res.s = 0;
        // b and c are made unit vectors first, so their lengths do not enter the cross product.
        res.circle = {k.m, VUnit(VCross(VUnit(e.b), VUnit(e.c))),
                      RootOfSquareDifference(k.r, N(0))};
        break;
    default:
        break;
    }
    return res;
}

template <class V>
SphereSphereOf<V> SphereSphereMeeting(const SphereOf<V>& k1, const SphereOf<V>& k2,
                                      SphereSphereRel rel) {
    using N = NumOf<V>;
    SphereSphereOf<V> res;
    if (rel == SphereSphereRel::Identical || rel == SphereSphereRel::ConcentricInside1 ||
        rel == SphereSphereRel::ConcentricInside2)
        return res; // one centre: no direction between them
    const N r1 = k1.r;
    const N r2 = k2.r;
    // Runs from the centre of k1 to that of k2; the return above has excluded equal centres.
    const V u = VUnit(VSub(k2.m, k1.m));
    switch (rel) {
    case SphereSphereRel::TouchingOutside:
    case SphereSphereRel::TouchingInside2:
        // Seen from k1 the contact lies towards k2, at distance r1. With r1 = 5 and r2 = 2 it is
        // the same point for d = 7 (outside) and d = 3 (k2 inside).
        res.touch = VAdd(k1.m, VScale(u, r1));
        break;
    case SphereSphereRel::TouchingInside1:
        // Here k1 is the inner sphere and the contact lies on the side away from the centre of k2.
        // For r1 = 2, r2 = 5 and d = 3 it is 2 behind the centre of k1.
        res.touch = VSub(k2.m, VScale(u, r2));
        break;
    case SphereSphereRel::Circle: {
        // Here d > |r1 - r2| >= 0, so the division is safe.
        const N d = DistPP(k1.m, k2.m);
        // The signed distance from the centre of k1 to the circle's plane along u. It is negative
        // when the plane lies behind that centre: r1 = 13, r2 = 20, d = 11 give h = -5 and the
        // circle radius 12.
        const N h = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
        res.circle = {VAdd(k1.m, VScale(u, h)), u, RootOfSquareDifference(r1, h)};
        break;
    }
    default:
        break;
    }
    return res;
}

template <class V> NumOf<V> CircleArea(const CircleOf<V>& c) {
    using N = NumOf<V>;
    return c.r * c.r * PiOf<N>();
}

template <class N> N CapVolume(const NumberArg<N>& r, const NumberArg<N>& h) {
    // r is the radius of the sphere, h the height of the cap; h = 2r gives the full 4/3 pi r^3.
    return h * PiOf<N>() * h * (3 * r - h) / 3;
}

template <class N> N CapSurface(const NumberArg<N>& rho, const NumberArg<N>& h) {
    // rho is the radius of the cap's rim. Only the curved part is counted: rho = h = r gives the
    // half sphere, 2 pi r^2.
    return (rho * rho + h * h) * PiOf<N>();
}

// The two cap functions depend on the number type alone and are therefore instantiated with
// NumOf<V>.
#define QUADREL_BODIES_SPHERES(V)                                                                  \
    template PointPairOf<V> PointsLineSphere<V>(const LineOf<V>&, const SphereOf<V>&,              \
                                                LineSphereRel, BranchTape*);                       \
    template PlaneSphereOf<V> PlaneSphereMeeting<V>(const PlaneOf<V>&, const SphereOf<V>&,         \
                                                    PlaneSphereRel, BranchTape*);                  \
    template SphereSphereOf<V> SphereSphereMeeting<V>(const SphereOf<V>&, const SphereOf<V>&,      \
                                                      SphereSphereRel);                            \
    template NumOf<V> CircleArea<V>(const CircleOf<V>&);                                           \
    template NumOf<V> CapVolume<NumOf<V>>(const NumberArg<NumOf<V>>&, const NumberArg<NumOf<V>>&); \
    template NumOf<V> CapSurface<NumOf<V>>(const NumberArg<NumOf<V>>&, const NumberArg<NumOf<V>>&);
