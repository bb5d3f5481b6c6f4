// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewbox.h"

#include <algorithm>
#include <cmath>

#include "core/vektor.h"

// Fits a cube around the items of a scene and maps points between world and box coordinates.
// FitViewBox passes the items through AddItem into one Extent, which keeps the lowest and highest
// corner so far, and derives a centre and a single half edge from them. The mapping functions
// subtract that centre and divide by that half edge, or undo this, so both directions need the
// same box.
Extended MaxAbsComponent(const TVektor& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

TVektor ScaledDown(const TVektor& v) {
    const Extended m = MaxAbsComponent(v);
    if (!(m > 0) || !std::isfinite(m)) return ZeroVektor;
    // (3e4000, 4e4000, 0) becomes (0.75, 1, 0): the squares now add up to between 1 and 3, so a
    // length taken from them neither overflows nor vanishes.
    return {v.x / m, v.y / m, v.z / m};
}

TVektor UnitDirection(const TVektor& v) {
    return VUnit(ScaledDown(v));
}

bool InViewRange(Extended x) {
    return std::isfinite(x) && std::fabs(x) <= kViewLimit;
}

bool InViewRange(const TVektor& v) {
    return InViewRange(v.x) && InViewRange(v.y) && InViewRange(v.z);
}

namespace {

struct Extent {
    TVektor lo, hi;
    bool empty = true;

    void Add(const TVektor& p, const TVektor& reach) {
        for (int i = 0; i < 3; ++i) {
            const Extended a = Component(p, i) - Component(reach, i);
            const Extended b = Component(p, i) + Component(reach, i);
            // The first point sets both corners; comparing with the initial lo and hi would pull
            // them into the box.
            Component(lo, i) = empty ? a : std::min(Component(lo, i), a);
            Component(hi, i) = empty ? b : std::max(Component(hi, i), b);
        }
        empty = false;
    }
    void Add(const TVektor& p) { Add(p, ZeroVektor); }
};

// How far a circle of radius r about normal n reaches along each axis.
TVektor CircleReach(const TVektor& n, Extended r) {
    const TVektor u = UnitDirection(n);
    TVektor reach;
    for (int i = 0; i < 3; ++i) {
        const Extended c = Component(u, i);
        // A unit normal (0, 0, 1) gives the reach (r, r, 0). Rounding can push c * c just above 1,
        // hence the floor of 0 under the root.
        Component(reach, i) = r * std::sqrt(std::max<Extended>(0, 1 - c * c));
    }
    return reach;
}

void AddItem(Extent& ext, const ViewItem& it) {
    if (!InViewRange(it.p)) return;
    switch (it.shape) {
    case ViewShape::Sphere:
    case ViewShape::Circle: {
        const Extended r = std::fabs(it.r);
        if (!InViewRange(r)) return;
        const TVektor reach =
            it.shape == ViewShape::Sphere ? TVektor{r, r, r} : CircleReach(it.u, r);
        ext.Add(it.p, reach);
        break;
    }
    case ViewShape::Segment:
        ext.Add(it.p);
        if (InViewRange(it.u)) ext.Add(it.u);
        break;
    default: // points; lines and planes by their support point
        ext.Add(it.p);
        break;
    }
}

} // namespace

ViewBox FitViewBox(const ViewScene& scene) {
    Extent ext;
    for (const ViewItem& it : scene.items)
        AddItem(ext, it);
    ViewBox box;
    if (ext.empty) {
        box.half = 1 + kViewMargin;
        return box;
    }
    Extended e = 0;
    for (int i = 0; i < 3; ++i) {
        // The extent 2 to 6 gives the centre 1 + 3 = 4 and the half width 3 - 1 = 2; the widest
        // axis sets the edge for all three.
        Component(box.centre, i) = Component(ext.lo, i) / 2 + Component(ext.hi, i) / 2;
        e = std::max(e, Component(ext.hi, i) / 2 - Component(ext.lo, i) / 2);
    }
    const Extended c = MaxAbsComponent(box.centre);
    if (e == 0)
        e = std::max<Extended>(c, 1);
    else
        e = std::max({e, c * kViewRelativeMin, kViewMinHalf});
    box.half = e * (1 + kViewMargin);
    return box;
}

bool ToBoxCoordsExtended(const ViewBox& box, const TVektor& p, TVektor& out, Extended limit) {
    if (!InViewRange(p)) return false;
    for (int i = 0; i < 3; ++i) {
        const Extended d = Component(p, i) - Component(box.centre, i);
        // Tested before dividing, so the quotient stays within limit. On failure, out may already
        // hold the earlier axes.
        if (std::fabs(d) > limit * box.half) return false;
        Component(out, i) = d / box.half;
    }
    return true;
}

bool ToBoxCoords(const ViewBox& box, const TVektor& p, ViewVec& out, Extended limit) {
    TVektor q;
    if (!ToBoxCoordsExtended(box, p, q, limit)) return false;
    out = {static_cast<double>(q.x), static_cast<double>(q.y), static_cast<double>(q.z)};
    return true;
}

Extended FromBoxCoord(const ViewBox& box, int axis, Extended t) {
    return Component(box.centre, axis) + t * box.half;
}
