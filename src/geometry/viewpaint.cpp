// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewpaint.h"

#include <algorithm>
#include <cmath>

namespace {

// A projected vertex: screen position and depth, all linear along an edge.
struct Vertex {
    double x, y, d;
};

double DotRadius(const ViewPiece& p) {
    if (p.flags & kViewSupport) return kViewSupportDotRadius;
    return p.role == ViewRole::Result ? kViewResultDotRadius : kViewDotRadius;
}

ViewPrimitive Header(const ViewPiece& p) {
    ViewPrimitive q;
    q.kind = p.kind;
    q.role = p.role;
    q.flags = p.flags;
    q.count = p.count;
    q.item = p.item;
    return q;
}

ViewPrimitive Project(const ViewProjector& pr, const ViewPiece& p) {
    ViewPrimitive q = Header(p);
    double depth = 0;
    for (int i = 0; i < p.count; ++i) {
        const ViewScreenPoint s = pr.Project(p.v[i]);
        q.x[i] = s.x;
        q.y[i] = s.y;
        depth += s.depth;
    }
    q.depth = depth / p.count;
    if (p.role == ViewRole::Axis) q.depth += kViewAxisDepthBias;
    if (p.kind == ViewPaintKind::Disc)
        q.radius = p.r * pr.scale;
    else if (p.kind == ViewPaintKind::Dot) {
        q.radius = DotRadius(p);
        if (p.role == ViewRole::Result) q.depth -= kViewResultDepthBias;
    }
    return q;
}

// Splits the convex polygon `in` at depth `cut` into the part in front
// (depth <= cut) and the part behind. A cut point is computed once and goes
// into both parts, so neighbouring slabs share it exactly.
void SplitAtDepth(const Vertex* in, int n, double cut, Vertex* front, int& nf, Vertex* back,
                  int& nb) {
    nf = nb = 0;
    for (int i = 0; i < n; ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % n];
        if (a.d <= cut) front[nf++] = a;
        if (a.d >= cut) back[nb++] = a;
        if ((a.d < cut && b.d > cut) || (a.d > cut && b.d < cut)) {
            const double t = (cut - a.d) / (b.d - a.d);
            const Vertex c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), cut};
            front[nf++] = c;
            back[nb++] = c;
        }
    }
}

void AddSlab(const ViewPiece& p, const Vertex* v, int n, ViewPaintList& out) {
    if (n < 3) return;
    ViewPrimitive q = Header(p);
    q.count = static_cast<unsigned char>(n);
    double depth = 0;
    for (int i = 0; i < n; ++i) {
        q.x[i] = v[i].x;
        q.y[i] = v[i].y;
        depth += v[i].d;
    }
    q.depth = depth / n;
    out.unsorted.push_back(q);
}

// The fill of a plane as slabs between its depth cuts.
void AddSlabs(const ViewProjector& pr, const ViewPiece& p, const double* discDepths, int discs,
              ViewPaintList& out) {
    // Room for a section with two more vertices per cut than it had.
    Vertex rest[kViewMaxVertices + 2], front[kViewMaxVertices + 2], back[kViewMaxVertices + 2];
    int n = p.count;
    double lo = 0, hi = 0;
    for (int i = 0; i < n; ++i) {
        const ViewScreenPoint s = pr.Project(p.v[i]);
        rest[i] = {s.x, s.y, s.depth};
        lo = i == 0 ? s.depth : std::min(lo, s.depth);
        hi = i == 0 ? s.depth : std::max(hi, s.depth);
    }
    double cuts[kViewSlabs - 1 + 8];
    int count = 0;
    // A plane seen face-on differs in depth by rounding only: one slab.
    if (hi - lo <= 1e-6) {
        AddSlab(p, rest, n, out);
        return;
    }
    for (int k = 1; k < kViewSlabs; ++k)
        cuts[count++] = lo + (hi - lo) * k / kViewSlabs;
    for (int k = 0; k < discs; ++k) {
        if (discDepths[k] > lo && discDepths[k] < hi) cuts[count++] = discDepths[k];
    }
    // A handful of values: insertion sort.
    for (int k = 1; k < count; ++k) {
        for (int j = k; j > 0 && cuts[j - 1] > cuts[j]; --j)
            std::swap(cuts[j - 1], cuts[j]);
    }
    for (int k = 0; k < count; ++k) {
        if (!(cuts[k] > lo && cuts[k] < hi) || (k > 0 && cuts[k] == cuts[k - 1])) continue;
        int nf, nb;
        SplitAtDepth(rest, n, cuts[k], front, nf, back, nb);
        AddSlab(p, front, nf, out);
        std::copy(back, back + nb, rest);
        n = nb;
    }
    AddSlab(p, rest, n, out);
}

// The unit normal on screen to axis i that points down (or left, for an
// axis seen as vertical); straight down for an axis seen end-on.
void AxisNormal(const ViewProjector& pr, int i, double& nx, double& ny) {
    const double dx = pr.m[0][i];
    const double dy = -pr.m[2][i];
    const double len = std::hypot(dx, dy);
    if (len < 1e-9) {
        nx = 0;
        ny = 1;
        return;
    }
    nx = -dy / len;
    ny = dx / len;
    if (ny < 0 || (ny == 0 && nx > 0)) {
        nx = -nx;
        ny = -ny;
    }
}

void AddTicks(const ViewGeometry& g, const ViewProjector& pr, ViewPaintList& out) {
    double nx[3], ny[3];
    for (int i = 0; i < 3; ++i)
        AxisNormal(pr, i, nx[i], ny[i]);
    for (const ViewTick& t : g.ticks) {
        const ViewScreenPoint s = pr.Project(t.at);
        const double ax = nx[t.axis], ay = ny[t.axis];
        ViewPrimitive q;
        q.kind = ViewPaintKind::Segment;
        q.role = ViewRole::Axis;
        q.flags = kViewTick;
        q.count = 2;
        q.x[0] = s.x - kViewTickLength * ax;
        q.y[0] = s.y - kViewTickLength * ay;
        q.x[1] = s.x + kViewTickLength * ax;
        q.y[1] = s.y + kViewTickLength * ay;
        q.depth = s.depth + kViewAxisDepthBias;
        out.unsorted.push_back(q);
        if (t.text < 0) continue;
        ViewText label;
        label.x = s.x + kViewTickLabelGap * ax;
        label.y = s.y + kViewTickLabelGap * ay;
        label.text = t.text;
        label.centred = true;
        label.kind = ViewLabelKind::Tick;
        label.ax = s.x;
        label.ay = s.y;
        label.gap = kViewTickLabelGap;
        label.nx = ax;
        label.ny = ay;
        out.labels.push_back(label);
    }
}

void AddLabels(const ViewGeometry& g, const ViewProjector& pr, ViewPaintList& out) {
    for (const ViewAnchor& a : g.labels) {
        const ViewScreenPoint s = pr.Project(a.at);
        // Up and to the right, beyond a sphere's outline.
        const double off = kViewLabelGap + a.r * pr.scale * std::sqrt(0.5);
        ViewText label;
        label.x = a.centred ? s.x : s.x + off;
        label.y = a.centred ? s.y : s.y - off;
        label.text = a.text;
        label.role = a.role;
        label.item = a.item;
        label.centred = a.centred;
        label.kind = a.centred ? ViewLabelKind::OnAxis : ViewLabelKind::Beside;
        label.ax = s.x;
        label.ay = s.y;
        label.gap = a.centred ? kViewLabelGap : off;
        out.labels.push_back(label);
    }
}

// A dashed segment that continues the one before it (same item, its start
// where that one ends) starts its pattern where that one's left off: a line
// is cut into pieces, and a pattern begun anew on each short piece would
// show as a solid line.
void ChainDashes(const ViewPiece& p, const ViewPiece* before, ViewPrimitive& q,
                 const ViewPrimitive* previous) {
    if (p.kind != ViewPaintKind::Segment || !(p.flags & kViewDashed)) return;
    if (before == nullptr || previous == nullptr || before->kind != ViewPaintKind::Segment ||
        !(before->flags & kViewDashed) || before->item != p.item)
        return;
    const ViewVec gap = p.v[0] - before->v[1];
    if (Length(gap) > 1e-9) return;
    q.dash = previous->dash +
             std::hypot(previous->x[1] - previous->x[0], previous->y[1] - previous->y[0]);
}

} // namespace

void PaintView(const ViewGeometry& g, const ViewCamera& c, double width, double height,
               ViewPaintList& out) {
    const ViewProjector pr = MakeViewProjector(c, width, height);
    out.unsorted.clear();
    out.labels.clear();
    double discDepths[8];
    int discs = 0;
    const ViewPiece* before = nullptr; // the piece made just before, and its primitive
    for (const ViewPiece& p : g.pieces) {
        if (p.kind == ViewPaintKind::Polygon) continue;
        ViewPrimitive q = Project(pr, p);
        ChainDashes(p, before, q, before ? &out.unsorted.back() : nullptr);
        before = &p;
        out.unsorted.push_back(q);
        if (p.kind == ViewPaintKind::Disc && discs < 8)
            discDepths[discs++] = out.unsorted.back().depth;
    }
    for (const ViewPiece& p : g.pieces) {
        if (p.kind == ViewPaintKind::Polygon) AddSlabs(pr, p, discDepths, discs, out);
    }
    AddTicks(g, pr, out);
    AddLabels(g, pr, out);

    out.keys.clear();
    for (size_t i = 0; i < out.unsorted.size(); ++i) {
        const double d = out.unsorted[i].depth;
        out.keys.push_back({std::isfinite(d) ? d : 0, static_cast<int>(i)});
    }
    // Far to near; equal depths in the order they were made.
    std::sort(out.keys.begin(), out.keys.end(), [](const ViewDepthKey& a, const ViewDepthKey& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
    });
    out.primitives.clear();
    for (const ViewDepthKey& k : out.keys)
        out.primitives.push_back(out.unsorted[static_cast<size_t>(k.index)]);
}
