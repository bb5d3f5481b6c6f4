// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewgeometry.h"

#include <algorithm>
#include <cmath>

#include "core/vektor.h"
#include "geometry/viewflags.h"
#include "geometry/viewticks.h"

namespace {

// Turns the items of a scene into drawable pieces, labels and ticks in box coordinates.
// BuildViewGeometry gives each item to GeometryBuilder::Item, which stores its index, role and
// flags and branches on its shape. The shape methods map the item into the box, clip lines,
// segments and planes to the cube, and append to the shared result g. Pieces and item labels copy
// the stored state, so it has to be set before a shape method runs. Axes comes last and sets that
// state to its own values.
inline constexpr int kAxisPieces = 16;
inline constexpr int kOutlinePieces = 4; // per edge of a plane's polygon
inline constexpr int kAxisIntervals = 5;
inline constexpr double kAxisNameAt = 1.08; // box units along the axis

ViewVec ToView(const TVektor& v) {
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

bool InCube(ViewVec v) {
    const double lim = 1 + 1e-9; // rounding of points fitted to the very edge
    return std::fabs(v.x) <= lim && std::fabs(v.y) <= lim && std::fabs(v.z) <= lim;
}

class GeometryBuilder {
public:
    GeometryBuilder(const ViewScene& scene, const ViewBox& box) : scene_(scene) {
        g.box = box;
        // The axis names take the indices 0 to 2, so Axes can use an axis number as a text index;
        // Text appends from 3 on.
        g.texts = {"x", "y", "z"};
    }

    ViewGeometry g;

    void Item(int index) {
        const ViewItem& it = scene_.items[static_cast<size_t>(index)];
        item_ = index;
        role_ = it.role;
        // Piece combines these flags with its own, so the whole mirror image is dashed, whatever
        // its shape.
        flags_ = it.result == ViewResult::MirrorImage ? kViewDashed : 0;
        // Only objects, not results, show the support point and direction of a line.
        const bool object = it.result == ViewResult::None;
        switch (it.shape) {
        case ViewShape::Point:
            PointItem(it.p, it.label);
            break;
        case ViewShape::Line:
            LineItem(it.p, it.u, it.label, object);
            break;
        case ViewShape::Plane:
            PlaneItem(it, object);
            break;
        case ViewShape::Sphere:
            SphereItem(it);
            break;
        case ViewShape::Segment:
            SegmentItem(it);
            break;
        case ViewShape::Circle:
            CircleItem(it);
            break;
        }
    }

    void Axes();

private:
    ViewPiece Piece(ViewPaintKind kind, unsigned char extraFlags = 0) const {
        ViewPiece p;
        p.kind = kind;
        p.role = role_;
        p.flags = static_cast<unsigned char>(flags_ | extraFlags);
        p.item = item_;
        // Number of points used in v; PlaneItem replaces it for a polygon.
        p.count = kind == ViewPaintKind::Segment ? 2 : 1;
        return p;
    }

    int Text(const std::string& s) {
        g.texts.push_back(s);
        // An index stays valid when the vector grows, which a pointer to the string would not.
        return static_cast<int>(g.texts.size()) - 1;
    }

    void Label(const std::string& label, ViewVec at, double r = 0) {
        if (label.empty()) return;
        ViewAnchor a;
        a.at = at;
        a.r = r;
        a.text = Text(label);
        a.role = role_;
        a.item = item_;
        g.labels.push_back(a);
    }

    void Dot(ViewVec at, unsigned char extraFlags = 0) {
        ViewPiece p = Piece(ViewPaintKind::Dot, extraFlags);
        p.v[0] = at;
        g.pieces.push_back(p);
    }

    // The segment from a to b in `pieces` parts; the last may carry extra flags.
    void Pieces(ViewVec a, ViewVec b, int pieces, unsigned char lastFlags = 0) {
        for (int i = 0; i < pieces; ++i) {
            ViewPiece p = Piece(ViewPaintKind::Segment, i == pieces - 1 ? lastFlags : 0);
            // The end of one part and the start of the next come from the same expression, so
            // neighbouring parts meet without a gap. Four parts run from 0 to 0.25, 0.25 to 0.5
            // and so on.
            p.v[0] = a + (static_cast<double>(i) / pieces) * (b - a);
            p.v[1] = a + (static_cast<double>(i + 1) / pieces) * (b - a);
            g.pieces.push_back(p);
        }
    }

    void PointItem(const TVektor& p, const std::string& label) {
        ViewVec at;
        // A point outside the cube is dropped together with its label.
        if (!ToBoxCoords(g.box, p, at) || !InCube(at)) return;
        Dot(at);
        Label(label, at);
    }

    // The line (a, b); an object shows its support point and direction too.
    void LineItem(const TVektor& a, const TVektor& b, const std::string& label, bool object) {
        const TVektor du = UnitDirection(b);
        // Without a direction only the point a is left; PlaneItem also relies on this when both
        // its directions are zero.
        if (VIsZero(du)) {
            PointItem(a, label);
            return;
        }
        TVektor q;
        if (!ToBoxCoordsExtended(g.box, a, q)) return;
        const ViewVec support = ToView(q);
        // Clip from the point nearest the centre: small numbers, same line.
        const ViewVec d = ToView(du);
        // Subtracts the part of q along the line: q = (1000, 0.5, 0) with du = (1, 0, 0) gives (0,
        // 0.5, 0). This happens in Extended, before the conversion to double could round away the
        // small part.
        const ViewVec base = ToView(VSub(q, VScale(du, VDot(q, du))));
        ViewVec from, to;
        if (!ClipLineToCube(base, d, from, to) || Length(to - from) == 0) return;
        Pieces(from, to, kViewLinePieces);
        Label(label, from + 0.9 * (to - from));
        // The line can cross the cube while its support point lies outside; then it gets neither
        // arrow nor support dot.
        if (!object || !InCube(support)) return;
        ViewVec s0, s1;
        // The arrow is cut off at the faces, and its length is zero when the support point lies on
        // a face and d points outward.
        if (ClipSegmentToCube(support, support + kViewArrowLength * d, s0, s1) &&
            Length(s1 - s0) > 0)
            Pieces(s0, s1, 1, kViewArrow);
        Dot(support, kViewSupport);
    }

    void PlaneItem(const ViewItem& it, bool object) {
        // Both directions are scaled first so that the products of huge components cannot
        // overflow; only the direction of n matters here.
        const TVektor n = VCross(ScaledDown(it.u), ScaledDown(it.v));
        if (VIsZero(n)) {
            // Parallel directions span a line, zero directions a point.
            LineItem(it.p, VIsZero(it.u) ? it.v : it.u, it.label, object);
            return;
        }
        const TVektor nu = UnitDirection(n);
        TVektor q;
        if (!ToBoxCoordsExtended(g.box, it.p, q)) return;
        // The point of the plane nearest the box centre: q = (5, 7, 0.5) with nu = (0, 0, 1) gives
        // (0, 0, 0.5). It replaces a support point that may be far away.
        const ViewVec base = ToView(VScale(nu, VDot(nu, q)));
        ViewVec pts[kMaxPlaneVertices];
        const int count = ClipPlaneToCube(base, ToView(nu), pts);
        if (count == 0) return;
        ViewVec centre;
        for (int i = 0; i < count; ++i)
            centre = centre + pts[i];
        centre = (1.0 / count) * centre;
        // The plane touches the cube in a corner only; centre then equals that corner, and so does
        // the label position below.
        if (count == 1) {
            Dot(pts[0]);
        } else if (count == 2) {
            Pieces(pts[0], pts[1], kViewSegmentPieces); // touches an edge only
        } else {
            // The fill is cut into depth slabs per frame; the outline is
            // drawn as segments, so that the slabs need no outline of their own.
            ViewPiece p = Piece(ViewPaintKind::Polygon, kViewFill);
            p.count = static_cast<unsigned char>(count);
            std::copy(pts, pts + count, p.v);
            g.pieces.push_back(p);
            // The modulo joins the last vertex to the first and closes the outline.
            for (int i = 0; i < count; ++i)
                Pieces(pts[i], pts[(i + 1) % count], kOutlinePieces);
        }
        Label(it.label, centre + 0.8 * (pts[0] - centre));
    }

    // The size of radius r in box units; false when out of range.
    bool BoxRadius(Extended r, double& rb) const {
        r = std::fabs(r);
        // The same reach of 1e6 box units as the default limit of ToBoxCoords; checked in
        // Extended, so the quotient fits a double.
        if (!InViewRange(r) || r > 1e6L * g.box.half) return false;
        rb = static_cast<double>(r / g.box.half);
        return true;
    }

    void SphereItem(const ViewItem& it) {
        ViewVec c;
        double rb;
        if (!ToBoxCoords(g.box, it.p, c) || !BoxRadius(it.r, rb)) return;
        // Also reached by a radius so small against the box that it becomes zero as a double.
        if (rb == 0) {
            PointItem(it.p, it.label);
            return;
        }
        // The disc is not clipped to the cube: the centre and radius only have to pass the range
        // checks above.
        ViewPiece p = Piece(ViewPaintKind::Disc, kViewFill | kViewOutline);
        p.v[0] = c;
        p.r = rb;
        g.pieces.push_back(p);
        Label(it.label, c, rb);
    }

    void SegmentItem(const ViewItem& it) {
        ViewVec a, b, from, to;
        // One end out of range drops the whole segment, even if part of it would cross the cube.
        if (!ToBoxCoords(g.box, it.p, a) || !ToBoxCoords(g.box, it.u, b)) return;
        if (!ClipSegmentToCube(a, b, from, to) || Length(to - from) == 0) return;
        Pieces(from, to, kViewSegmentPieces);
    }

    void CircleItem(const ViewItem& it) {
        ViewVec c;
        double rb;
        if (!ToBoxCoords(g.box, it.p, c) || !BoxRadius(it.r, rb)) return;
        const TVektor nu = UnitDirection(it.u);
        if (rb == 0 || VIsZero(nu)) {
            Dot(c);
            return;
        }
        ViewVec u, w;
        PlaneBasis(ToView(nu), u, w);
        // Each point is carried over as the start of the next piece, so neighbours share it
        // exactly. The last index gives a full turn, which closes the circle up to rounding.
        ViewVec prev = CirclePoint(c, u, w, rb, 0, kViewCirclePieces);
        for (int i = 1; i <= kViewCirclePieces; ++i) {
            const ViewVec next = CirclePoint(c, u, w, rb, i, kViewCirclePieces);
            Pieces(prev, next, 1);
            prev = next;
        }
    }

    const ViewScene& scene_;
    int item_ = -1;
    ViewRole role_ = ViewRole::Axis;
    unsigned char flags_ = 0;
};

// Axes through the origin, or through the point of the box nearest to it,
// with ticks at nice steps of the world coordinates.
void GeometryBuilder::Axes() {
    item_ = -1;
    role_ = ViewRole::Axis;
    flags_ = 0;
    const ViewBox& box = g.box;
    ViewVec o;
    bool originInside = true;
    for (int i = 0; i < 3; ++i) {
        // The world origin relative to the box centre.
        const Extended d = -Component(box.centre, i);
        if (std::fabs(d) > box.half) originInside = false;
        // Clamped on each axis separately: half = 4 gives -0.5 for the centre 2, but -1 for the
        // centre 10, where the axes run along the face nearest the origin.
        Axis(o, i) =
            std::fabs(d) >= box.half ? (d < 0 ? -1.0 : 1.0) : static_cast<double>(d / box.half);
    }
    for (int i = 0; i < 3; ++i) {
        ViewVec a = o, b = o, name = o;
        // Only coordinate i is replaced, so the axis runs through o from face to face.
        Axis(a, i) = -1;
        Axis(b, i) = 1;
        Axis(name, i) = kAxisNameAt;
        Pieces(a, b, kAxisPieces, kViewArrow);
        ViewAnchor label;
        label.at = name;
        label.text = i;
        label.centred = true;
        g.labels.push_back(label);

        const Extended c = Component(box.centre, i);
        for (const ViewTickValue& t : AxisTicks(c - box.half, c + box.half, kAxisIntervals)) {
            ViewTick tick;
            tick.at = o;
            // World back to box: with c = 10 and half = 4, a tick at 12 lands at 0.5.
            Axis(tick.at, i) = static_cast<double>((t.value - c) / box.half);
            tick.axis = i;
            // With the origin in the box all three axes have a tick at 0 in the same place; -1
            // leaves these without a text, and one shared "0" is added after the loop. Otherwise
            // each axis writes its own.
            tick.text = originInside && t.value == 0 ? -1 : Text(t.text);
            g.ticks.push_back(tick);
        }
    }
    if (originInside) {
        ViewAnchor zero;
        zero.at = o;
        zero.text = Text("0");
        g.labels.push_back(zero);
    }
}

} // namespace

ViewGeometry BuildViewGeometry(const ViewScene& scene, const ViewBox& box) {
    // Declared before the builder and so destroyed after it: the flags are restored once all
    // arithmetic here is done.
    const KeepFloatFlags keep;
    GeometryBuilder b(scene, box);
    for (size_t i = 0; i < scene.items.size(); ++i)
        b.Item(static_cast<int>(i));
    b.Axes();
    return b.g;
}
