// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewclip.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Liang-Barsky against the six faces; the comparisons include the faces.

namespace {

// Narrows [t0, t1] to the parameters of p + t*d inside the box.
bool ClipParameters(ViewVec p, ViewVec d, double& t0, double& t1) {
    for (int i = 0; i < 3; ++i) {
        const double pi = Axis(p, i);
        const double di = Axis(d, i);
        // The line runs parallel to this pair of faces: it has no crossing to divide for, and lies
        // between them along its whole length or not at all.
        if (di == 0) {
            if (pi < -1 || pi > 1) return false;
            continue;
        }
        double ta = (-1 - pi) / di;
        double tb = (1 - pi) / di;
        // With a negative di the upper face is met first: pi = 0 and di = -2 give 0.5 and -0.5,
        // swapped to enter at -0.5 and leave at 0.5.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // Equal parameters pass, which keeps a line that touches the box in one point.
        if (t0 > t1) return false;
    }
    return true;
}

ViewVec CubeVertex(int i) {
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: vertex 5 is (1, -1, 1).
    return {i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0};
}

} // namespace

bool ClipLineToCube(ViewVec p, ViewVec d, ViewVec& from, ViewVec& to) {
    // A zero d inside the box would pass all three axes and leave both parameters infinite, so the
    // ends would become NaN.
    if (d.x == 0 && d.y == 0 && d.z == 0) return false;
    double t0 = -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    if (!ClipParameters(p, d, t0, t1)) return false;
    from = p + t0 * d;
    to = p + t1 * d;
    return true;
}

bool ClipSegmentToCube(ViewVec p, ViewVec q, ViewVec& from, ViewVec& to) {
    const ViewVec d = q - p;
    double t0 = 0;
    // Starting from [0, 1] instead of the whole line keeps the result between p and q.
    double t1 = 1;
    if (!ClipParameters(p, d, t0, t1)) return false;
    from = p + t0 * d;
    to = p + t1 * d;
    return true;
}

void PlaneBasis(ViewVec n, ViewVec& u, ViewVec& w) {
    // Cross n with the axis it is least aligned with.
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const ViewVec axis = ax <= ay && ax <= az ? ViewVec{1, 0, 0}
                         : ay <= az           ? ViewVec{0, 1, 0}
                                              : ViewVec{0, 0, 1};
    // For a unit n the smallest component is at most 1/sqrt(3), so this product has a length of at
    // least about 0.8 and can be divided by it.
    u = Cross(axis, n);
    u = (1 / Length(u)) * u;
    w = Cross(n, u);
}

ViewVec CirclePoint(ViewVec c, ViewVec u, ViewVec w, double r, int i, int count) {
    const double angle = 2 * kViewPi * i / count;
    return c + r * (std::cos(angle) * u + std::sin(angle) * w);
}

int ClipPlaneToCube(ViewVec p, ViewVec n, ViewVec (&out)[kMaxPlaneVertices]) {
    const double len = Length(n);
    if (!(len > 0) || !std::isfinite(len)) return 0;
    n = (1 / len) * n;

    double f[8];
    for (int i = 0; i < 8; ++i)
        f[i] = Dot(n, CubeVertex(i) - p);

    // Vertices on the plane, then strict sign changes along the 12 edges. A
    // true section has at most six; rounding may add near-duplicates.
    ViewVec pts[20];
    // Up to 8 vertices and 12 edge points can arrive, which is the size of pts.
    int count = 0;
    for (int i = 0; i < 8; ++i) {
        if (f[i] == 0) pts[count++] = CubeVertex(i);
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            const int j = i | bit;
            // The bit is already set, so this edge was met from its other end; each edge is
            // handled once.
            if (j == i) continue;
            if ((f[i] < 0 && f[j] > 0) || (f[i] > 0 && f[j] < 0)) {
                // f is linear along the edge: the values -1 and 3 put the crossing at t = -1 / -4
                // = 0.25.
                const double t = f[i] / (f[i] - f[j]);
                const ViewVec a = CubeVertex(i);
                pts[count++] = a + t * (CubeVertex(j) - a);
            }
        }
    }

    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool dup = false;
        for (int k = 0; k < kept && !dup; ++k)
            dup = Length(pts[i] - pts[k]) <= 1e-12;
        // Compacts in place: kept never passes i, so no point is overwritten before it is read.
        if (!dup) pts[kept++] = pts[i];
    }
    kept = std::min(kept, kMaxPlaneVertices);

    // Counter-clockwise about the centroid in the plane's basis.
    ViewVec centre;
    for (int i = 0; i < kept; ++i)
        centre = centre + pts[i];
    if (kept > 0) centre = (1.0 / kept) * centre;
    ViewVec u, w;
    PlaneBasis(n, u, w);
    double angle[kMaxPlaneVertices];
    for (int i = 0; i < kept; ++i) {
        const ViewVec r = pts[i] - centre;
        angle[i] = std::atan2(Dot(r, w), Dot(r, u));
    }
    // Selection sort by angle; the points are swapped along with their angles so that the two
    // arrays keep matching.
    for (int i = 0; i < kept; ++i) {
        int best = i;
        for (int k = i + 1; k < kept; ++k) {
            if (angle[k] < angle[best]) best = k;
        }
        std::swap(angle[i], angle[best]);
        std::swap(pts[i], pts[best]);
        out[i] = pts[i];
    }
    return kept;
}
