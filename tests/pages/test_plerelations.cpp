// SPDX-License-Identifier: GPL-3.0-or-later
// A generated table of object pairs whose relation is known by construction,
// from random small integers and from the same integers as decimals (tenths),
// in every input form: each report must state that relation and nothing that
// contradicts it (no distance where there is none, no point of intersection
// of parallel objects), and its touching and intersection points must be the
// constructed ones.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "exact/sign.h"
#include "pages/geometryfields.h"
#include "pages/plereport.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Ints = std::array<long, 3>;

Ints Add(const Ints& a, const Ints& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Ints Sub(const Ints& a, const Ints& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Ints Times(long s, const Ints& a) {
    return {s * a[0], s * a[1], s * a[2]};
}
Ints Cross(const Ints& a, const Ints& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
long Dot(const Ints& a, const Ints& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
bool IsZero(const Ints& a) {
    return a == Ints{0, 0, 0};
}

// Vectors of integral length: (x, y, z) with x^2 + y^2 + z^2 = length^2.
struct Pythagorean {
    Ints v;
    long length;
};
const Pythagorean kPythagorean[] = {{{0, 3, 4}, 5},  {{1, 2, 2}, 3},   {{2, 3, 6}, 7},
                                    {{1, 4, 8}, 9},  {{4, 4, 7}, 9},   {{2, 6, 9}, 11},
                                    {{6, 6, 7}, 11}, {{3, 4, 12}, 13}, {{0, 5, 12}, 13}};

// The draws of the table, from a fixed seed (mt19937 is the same everywhere).
class Draw {
public:
    long Int(long lo, long hi) {
        return lo + static_cast<long>(random_() % static_cast<unsigned long>(hi - lo + 1));
    }
    long NonZeroInt(long lo, long hi) {
        for (;;)
            if (const long k = Int(lo, hi); k != 0) return k;
    }
    Ints Vec(long lo = -9, long hi = 9) { return {Int(lo, hi), Int(lo, hi), Int(lo, hi)}; }
    Ints NonZero() {
        for (;;)
            if (const Ints v = Vec(); !IsZero(v)) return v;
    }
    // A vector not parallel to u.
    Ints Across(const Ints& u) {
        for (;;)
            if (const Ints v = NonZero(); !IsZero(Cross(u, v))) return v;
    }
    // A vector of integral length, its coordinates permuted and signed.
    Pythagorean Integral() {
        const Pythagorean& p = kPythagorean[Int(0, std::size(kPythagorean) - 1)];
        const long k = Int(0, 2);
        Ints v = {p.v[k], p.v[(k + 1) % 3], p.v[(k + 2) % 3]};
        for (long& x : v)
            if (Int(0, 1) == 1) x = -x;
        return {v, p.length};
    }
    bool Coin() { return Int(0, 1) == 1; }

private:
    std::mt19937 random_{24};
};

// An object in integer units: a point a, a line (a, b), a plane (a, b, c) or
// a sphere (a, r).
struct Shape {
    PleObject kind = PleObject::Point;
    Ints a{}, b{}, c{};
    long r = 0;
};

Shape PointShape(const Ints& a) {
    return {PleObject::Point, a, {}, {}, 0};
}
Shape LineShape(const Ints& a, const Ints& b) {
    return {PleObject::Line, a, b, {}, 0};
}
Shape PlaneShape(const Ints& a, const Ints& b, const Ints& c) {
    return {PleObject::Plane, a, b, c, 0};
}
Shape SphereShape(const Ints& m, long r) {
    return {PleObject::Sphere, m, {}, {}, r};
}

// The text of k / 10^digits as the user types it: "12", "-0.7", "0.25".
std::string Text(long k, int digits) {
    if (digits == 0) return std::to_string(k);
    long unit = 1;
    for (int i = 0; i < digits; ++i)
        unit *= 10;
    const long a = std::labs(k);
    std::string fraction = std::to_string(a % unit);
    fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
    return (k < 0 ? "-" : "") + std::to_string(a / unit) + "." + fraction;
}

std::array<std::string, 3> Texts(const Ints& v, int digits) {
    return {Text(v[0], digits), Text(v[1], digits), Text(v[2], digits)};
}

// The edits of one object in one of its input forms (form: 0 parameter form,
// 1 point form, 2 coordinate form). The decimal variant takes every length
// in tenths, so that the pair keeps its relation: coordinates and radii as
// k/10, coefficients as k/10 with the right side as k/100.
struct Entered {
    int code = 0;
    PleObjectTexts texts;
};

Entered Enter(const Shape& s, int form, bool decimal) {
    const int digits = decimal ? 1 : 0;
    Entered e;
    PleObjectTexts& t = e.texts;
    t.a = Texts(s.a, digits);
    t.b = t.c = Texts({0, 0, 0}, 0);
    t.k = {"0", "0", "0", "0"};
    t.r = "1";
    switch (s.kind) {
    case PleObject::Point:
        e.code = 0;
        break;
    case PleObject::Line:
        e.code = form == 0 ? 1 : 2;
        t.b = Texts(form == 0 ? s.b : Add(s.a, s.b), digits);
        break;
    case PleObject::Plane:
        if (form == 2) {
            const Ints n = Cross(s.b, s.c);
            e.code = 6;
            t.k = {Text(n[0], digits), Text(n[1], digits), Text(n[2], digits),
                   Text(Dot(n, s.a), 2 * digits)};
        } else {
            e.code = form == 0 ? 3 : 4;
            t.b = Texts(form == 0 ? s.b : Add(s.a, s.b), digits);
            t.c = Texts(form == 0 ? s.c : Add(s.a, s.c), digits);
        }
        break;
    case PleObject::Sphere:
        e.code = kPleSphereCode;
        t.r = Text(s.r, digits);
        t.kug = LangText(Txt::Radius1);
        break;
    }
    return e;
}

// What the report of a pair must say: a line starting with each of `must`
// (the first of them stating the relation), no line starting with any of
// `mustNot`; with `distance` a distance line that is not 0; with `point` the
// first `must` line ends in that point (in the shapes' units, to the five
// digits of the report).
struct Expect {
    std::vector<std::string> must;
    std::vector<std::string> mustNot;
    bool distance = false;
    bool hasPoint = false;
    std::array<double, 3> point{};
};

struct Case {
    Shape s1, s2;
    Expect expect;
};

// The three numbers of a vector text "(x ;y ;z)".
bool ParseVector(const std::string& text, std::array<double, 3>& v) {
    const char* p = text.c_str();
    if (*p != '(') return false;
    ++p;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        v[i] = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
        while (*p == ' ' || *p == ';' || *p == ')')
            ++p;
    }
    return true;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Empty when the lines say what the case expects; otherwise why not.
std::string Misjudged(const Expect& x, const std::vector<std::string>& lines, double scale) {
    for (std::size_t i = 0; i < x.must.size(); ++i) {
        bool found = false;
        for (const std::string& l : lines) {
            if (!StartsWith(l, x.must[i])) continue;
            found = true;
            if (i != 0 || !x.hasPoint) continue;
            std::array<double, 3> v{};
            if (!ParseVector(l.substr(x.must[i].size()), v)) return "no point in: " + l;
            for (int j = 0; j < 3; ++j)
                if (std::fabs(v[j] - x.point[j] * scale) > 1e-4 * (1 + std::fabs(v[j])))
                    return "wrong point: " + l;
        }
        if (!found) return "missing: " + x.must[i];
    }
    for (const std::string& start : x.mustNot)
        for (const std::string& l : lines)
            if (StartsWith(l, start)) return "wrong line: " + l;
    if (x.distance) {
        const std::string start = LangText(Txt::Distance);
        bool found = false;
        for (const std::string& l : lines)
            if (StartsWith(l, start)) {
                found = true;
                if (l == start + "0") return "zero distance";
            }
        if (!found) return "no distance";
    }
    return "";
}

// The starts of the report lines that state a relation, or a result that
// only some relations have, by pair kind.
struct Starts {
    std::string distance = LangText(Txt::Distance);
    std::string cut = LangText(Txt::IntersectionPoint);
    // point and plane
    std::string pointOnPlane = "P" + LangText(Txt::LiesOn) + "E";
    std::string foot = LangText(Txt::FootOfPerpendicular);
    std::string normal = LangText(Txt::NormalVector);
    // point and line
    std::string pointOnLine = "P" + LangText(Txt::LiesOn) + "G.";
    std::string footOnLine = LangText(Txt::FootPoint);
    // line and plane
    std::string lineInPlane = "G" + LangText(Txt::LiesOn) + "E.";
    std::string lineParallel = LangText(Txt::LinePlaneParallel);
    // planes
    std::string planesIdentical = "E1 = E2";
    std::string planesParallel = LangText(Txt::PlanesParallel);
    std::string cutLine = LangText(Txt::IntersectionLine);
    // lines
    std::string linesIdentical = "G1 = G2";
    std::string linesParallel = LangText(Txt::LinesParallel);
    std::string linesSkew = LangText(Txt::LinesSkew);
    // point and sphere
    std::string onSphere = LangText(Txt::PointOnSphere);
    std::string inSphere = LangText(Txt::PointInsideSphere);
    std::string outSphere = LangText(Txt::PointOutsideSphere);
    std::string centre = LangText(Txt::PointIsCentre);
    // line and sphere
    std::string lineTouches = LangText(Txt::LineTouchesSphereAt);
    std::string secant = LangText(Txt::IntersectionPoints);
    std::string lineMisses = LangText(Txt::LineMissesSphere);
    std::string throughCentre = LangText(Txt::LineThroughCentre);
    // plane and sphere
    std::string planeTouches = LangText(Txt::PlaneAndSphere) + LangText(Txt::TouchAt);
    std::string circle = LangText(Txt::IntersectionCircle);
    std::string planeMisses = LangText(Txt::PlaneAndSphere) + LangText(Txt::DoNotIntersect);
    std::string halves = LangText(Txt::PlaneHalvesSphere);
    // spheres
    std::string k = LangText(Txt::SphereLetter);
    std::string spheresIdentical = k + "1 = " + k + "2";
    std::string concentric = k + "1" + LangText(Txt::LiesCentredInside);
    std::string nested = k + "1" + LangText(Txt::LiesInside);
    std::string touchOutside = LangText(Txt::TwoSpheres) + LangText(Txt::TouchAt);
    std::string touchInside =
        k + "1 " + LangText(Txt::Touches) + k + "2 " + LangText(Txt::FromInsideAt);
    std::string apart = LangText(Txt::TwoSpheres) + LangText(Txt::DoNotIntersect);
};

// The expectation that `must` is there and every other start of `all` is not.
Expect Stating(const std::vector<std::string>& all, const std::vector<std::string>& must,
               bool distance = false) {
    Expect x{must, {}, distance};
    for (const std::string& s : all) {
        bool in = false;
        for (const std::string& m : must)
            in = in || m == s;
        if (!in) x.mustNot.push_back(s);
    }
    return x;
}

Expect AtPoint(Expect x, const std::array<double, 3>& p) {
    x.hasPoint = true;
    x.point = p;
    return x;
}

std::array<double, 3> Point(const Ints& p) {
    return {double(p[0]), double(p[1]), double(p[2])};
}

// --- the relations, each built from draws -----------------------------------

// A plane through a with directions b, c (b x c != 0).
Shape RandomPlane(Draw& d) {
    const Ints b = d.NonZero();
    return PlaneShape(d.Vec(), b, d.Across(b));
}

Ints InPlane(Draw& d, const Shape& e) {
    return Add(e.a, Add(Times(d.Int(-3, 3), e.b), Times(d.Int(-3, 3), e.c)));
}

// A direction along the plane, not 0.
Ints AlongPlane(Draw& d, const Shape& e) {
    for (;;) {
        const Ints v = Add(Times(d.Int(-3, 3), e.b), Times(d.Int(-3, 3), e.c));
        if (!IsZero(v)) return v;
    }
}

// A vector off the plane's directions: n.w != 0.
Ints OffPlane(Draw& d, const Shape& e) {
    const Ints n = Cross(e.b, e.c);
    for (;;)
        if (const Ints w = d.NonZero(); Dot(n, w) != 0) return w;
}

// The same plane through other points and directions.
Shape SamePlaneAs(Draw& d, const Shape& e) {
    for (;;) {
        const Ints b = AlongPlane(d, e);
        const Ints c = AlongPlane(d, e);
        if (!IsZero(Cross(b, c))) return PlaneShape(InPlane(d, e), b, c);
    }
}

// on: 1 on the plane, 0 off it.
Case PointAndPlane(Draw& d, const Starts& s, int on) {
    const Shape e = RandomPlane(d);
    const Ints p = InPlane(d, e);
    if (on) return {PointShape(p), e, {{s.pointOnPlane}, {s.normal, s.foot, s.distance}}};
    return {PointShape(Add(p, OffPlane(d, e))), e, {{s.foot}, {s.pointOnPlane}, true}};
}

// 0 in the plane, 1 parallel, 2 crossing.
Case LineAndPlane(Draw& d, const Starts& s, int relation) {
    const std::vector<std::string> all = {s.lineInPlane, s.lineParallel, s.cut, s.distance};
    const Shape e = RandomPlane(d);
    const Ints x = InPlane(d, e);
    if (relation == 0) return {LineShape(x, AlongPlane(d, e)), e, Stating(all, {s.lineInPlane})};
    if (relation == 1)
        return {LineShape(Add(x, OffPlane(d, e)), AlongPlane(d, e)), e,
                Stating(all, {s.lineParallel, s.distance}, true)};
    const Ints dir = OffPlane(d, e);
    return {LineShape(Add(x, Times(d.Int(-3, 3), dir)), dir), e,
            AtPoint(Stating(all, {s.cut}), Point(x))};
}

// 0 identical, 1 parallel, 2 crossing.
Case TwoPlanes(Draw& d, const Starts& s, int relation) {
    const std::vector<std::string> all = {s.planesIdentical, s.planesParallel, s.cutLine,
                                          s.distance};
    const Shape e = RandomPlane(d);
    Shape f = SamePlaneAs(d, e);
    if (relation == 0) return {e, f, Stating(all, {s.planesIdentical})};
    if (relation == 1) {
        f.a = Add(f.a, OffPlane(d, e));
        return {e, f, Stating(all, {s.planesParallel, s.distance}, true)};
    }
    for (;;) {
        f = RandomPlane(d);
        if (!IsZero(Cross(Cross(e.b, e.c), Cross(f.b, f.c))))
            return {e, f, Stating(all, {s.cutLine})};
    }
}

// on: 1 on the line, 0 off it.
Case PointAndLine(Draw& d, const Starts& s, int on) {
    const Shape g = LineShape(d.Vec(), d.NonZero());
    if (on)
        return {PointShape(Add(g.a, Times(d.Int(-3, 3), g.b))),
                g,
                {{s.pointOnLine}, {s.footOnLine, s.distance}}};
    return {PointShape(Add(g.a, d.Across(g.b))), g, {{s.footOnLine}, {s.pointOnLine}, true}};
}

// 0 identical, 1 parallel, 2 intersecting, 3 skew.
Case TwoLines(Draw& d, const Starts& s, int relation) {
    const std::vector<std::string> all = {s.linesIdentical, s.linesParallel, s.cut, s.linesSkew,
                                          s.distance};
    const Shape g = LineShape(d.Vec(), d.NonZero());
    const Ints along = Times(d.NonZeroInt(-3, 3), g.b);
    switch (relation) {
    case 0:
        return {g, LineShape(Add(g.a, Times(d.Int(-3, 3), g.b)), along),
                Stating(all, {s.linesIdentical})};
    case 1:
        return {g, LineShape(Add(g.a, d.Across(g.b)), along),
                Stating(all, {s.linesParallel, s.distance}, true)};
    case 2: {
        const Ints x = Add(g.a, Times(d.Int(-3, 3), g.b));
        const Ints b2 = d.Across(g.b);
        return {g, LineShape(Add(x, Times(d.Int(-3, 3), b2)), b2),
                AtPoint(Stating(all, {s.cut}), Point(x))};
    }
    default: {
        const Ints b2 = d.Across(g.b);
        for (;;) {
            const Ints a2 = d.Vec();
            if (Dot(Sub(a2, g.a), Cross(g.b, b2)) != 0)
                return {g, LineShape(a2, b2), Stating(all, {s.linesSkew, s.distance}, true)};
        }
    }
    }
}

// side: 0 on the sphere, 1 inside, -1 outside.
Case PointAndSphere(Draw& d, const Starts& s, int side) {
    const std::vector<std::string> all = {s.onSphere, s.inSphere, s.outSphere, s.centre};
    const Ints m = d.Vec();
    if (side == 0) {
        const Pythagorean p = d.Integral();
        return {PointShape(Add(m, p.v)), SphereShape(m, p.length), Stating(all, {s.onSphere})};
    }
    for (;;) {
        const Ints v = d.NonZero();
        const long r = d.Int(1, 16);
        const long diff = r * r - Dot(v, v);
        if (diff != 0 && (diff > 0) == (side > 0))
            return {PointShape(Add(m, v)), SphereShape(m, r),
                    Stating(all, {side > 0 ? s.inSphere : s.outSphere})};
    }
}

// The line through f along v x w and the sphere about f + v of radius
// |v| + change: tangent at f for change 0, secant for > 0, apart for < 0.
Case LineAndSphere(Draw& d, const Starts& s, int change) {
    const std::vector<std::string> all = {s.lineTouches, s.secant, s.lineMisses, s.throughCentre};
    const Pythagorean p = d.Integral();
    const Ints dir = Cross(p.v, d.Across(p.v));
    const Ints f = d.Vec();
    const Shape g = LineShape(Add(f, Times(d.Int(-3, 3), dir)), dir);
    const Shape k = SphereShape(Add(f, p.v), p.length + change);
    if (change == 0) return {g, k, AtPoint(Stating(all, {s.lineTouches}), Point(f))};
    return {g, k, Stating(all, {change > 0 ? s.secant : s.lineMisses})};
}

// The plane through f along v x w1 and v x w2 and the sphere about f + v of
// radius |v| + change, as LineAndSphere.
Case PlaneAndSphere(Draw& d, const Starts& s, int change) {
    const std::vector<std::string> all = {s.planeTouches, s.circle, s.planeMisses, s.halves};
    const Pythagorean p = d.Integral();
    const Ints f = d.Vec();
    for (;;) {
        const Ints b = Cross(p.v, d.Across(p.v));
        const Ints c = Cross(p.v, d.Across(p.v));
        if (IsZero(Cross(b, c))) continue;
        const Ints a = Add(f, Add(Times(d.Int(-2, 2), b), Times(d.Int(-2, 2), c)));
        const Shape e = PlaneShape(a, b, c);
        const Shape k = SphereShape(Add(f, p.v), p.length + change);
        if (change == 0) return {e, k, AtPoint(Stating(all, {s.planeTouches}), Point(f))};
        return {e, k, Stating(all, {change > 0 ? s.circle : s.planeMisses})};
    }
}

const int kTouchOutside = 0, kTouchInside = 1, kConcentric = 2, kIdenticalSpheres = 3, kCutting = 4;

// K1 about m and K2 about m + v, |v| = L (or about m, for the concentric and
// identical ones).
Case TwoSpheres(Draw& d, const Starts& s, int relation) {
    const std::vector<std::string> all = {
        s.spheresIdentical, s.concentric, s.nested, s.touchOutside,
        s.touchInside,      s.apart,      s.circle};
    const Pythagorean p = d.Integral();
    const Ints m = d.Vec();
    const Ints m2 = Add(m, p.v);
    const double l = double(p.length);
    if (relation == kTouchOutside || relation == kTouchInside) {
        // From outside with r2 = L - r1 at m + v r1 / L; K1 inside K2 with
        // r2 = r1 + L at m2 - v r2 / L.
        const bool outside = relation == kTouchOutside;
        const long r1 = outside ? d.Int(1, p.length - 1) : d.Int(1, 9);
        const long r2 = outside ? p.length - r1 : r1 + p.length;
        std::array<double, 3> t{};
        for (int i = 0; i < 3; ++i)
            t[i] = outside ? double(m[i]) + double(p.v[i]) * double(r1) / l
                           : double(m2[i]) - double(p.v[i]) * double(r2) / l;
        return {SphereShape(m, r1), SphereShape(m2, r2),
                AtPoint(Stating(all, {outside ? s.touchOutside : s.touchInside}), t)};
    }
    const long r1 = d.Int(1, 9);
    if (relation == kConcentric)
        return {SphereShape(m, r1), SphereShape(m, r1 + d.Int(1, 9)), Stating(all, {s.concentric})};
    if (relation == kIdenticalSpheres)
        return {SphereShape(m, r1), SphereShape(m, r1), Stating(all, {s.spheresIdentical})};
    for (;;) { // |r1 - r2| < L < r1 + r2
        const long a = d.Int(1, 16);
        const long b = d.Int(1, 16);
        if (std::labs(a - b) < p.length && p.length < a + b)
            return {SphereShape(m, a), SphereShape(m2, b), Stating(all, {s.circle})};
    }
}

struct Relation {
    const char* name;
    Case (*build)(Draw&, const Starts&, int);
    int which;
};

const Relation kRelations[] = {
    {"point on plane", PointAndPlane, 1},
    {"point off plane", PointAndPlane, 0},
    {"line in plane", LineAndPlane, 0},
    {"line parallel to plane", LineAndPlane, 1},
    {"line crossing plane", LineAndPlane, 2},
    {"identical planes", TwoPlanes, 0},
    {"parallel planes", TwoPlanes, 1},
    {"crossing planes", TwoPlanes, 2},
    {"point on line", PointAndLine, 1},
    {"point off line", PointAndLine, 0},
    {"identical lines", TwoLines, 0},
    {"parallel lines", TwoLines, 1},
    {"intersecting lines", TwoLines, 2},
    {"skew lines", TwoLines, 3},
    {"point on sphere", PointAndSphere, 0},
    {"point inside sphere", PointAndSphere, 1},
    {"point outside sphere", PointAndSphere, -1},
    {"line tangent to sphere", LineAndSphere, 0},
    {"line secant to sphere", LineAndSphere, 1},
    {"line missing sphere", LineAndSphere, -1},
    {"plane tangent to sphere", PlaneAndSphere, 0},
    {"plane cutting sphere", PlaneAndSphere, 1},
    {"plane missing sphere", PlaneAndSphere, -1},
    {"spheres touching outside", TwoSpheres, kTouchOutside},
    {"spheres touching inside", TwoSpheres, kTouchInside},
    {"concentric spheres", TwoSpheres, kConcentric},
    {"identical spheres", TwoSpheres, kIdenticalSpheres},
    {"cutting spheres", TwoSpheres, kCutting},
};

constexpr int kIntegerCases = 200; // per relation; and as many again in decimals
constexpr int kDecimalCases = 100;

// The report of the pair as the page writes it (all options on, 5 digits):
// the edits read, then the report, its decisions counted in `log`.
std::vector<std::string> Report(const Entered& e1, const Entered& e2, DecisionLog& log) {
    GeometryPageState s;
    s.objects[0].typeCode = e1.code;
    s.objects[1].typeCode = e2.code;
    const PleObjectTexts* texts[2] = {&e1.texts, &e2.texts};
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field) {
            const PleObjectTexts& t = *texts[object];
            PleFieldChanged(s, object, field,
                            field < kPleCoefficientField ? VectorGroup(t, field / 3)[field % 3]
                            : field < kPleRadiusField    ? t.k[field - kPleCoefficientField]
                                                         : t.r);
        }
    ReadPLEValues(s, {e1.texts, e2.texts}, e1.code, e2.code, true);
    std::vector<std::string> lines;
    ReportObjectPair(s.options, 5, ValuesOf(s.objects[0]), e1.code, ValuesOf(s.objects[1]), e2.code,
                     lines, &log);
    return lines;
}

using PleRelationTable = GermanTextTest;

// Every filtered sign is also computed exactly (Checked): the filters never
// disagree with exact arithmetic, and the decimal boundary cases, which no
// filter can decide, reach it.
TEST_F(PleRelationTable, EveryReportStatesTheKnownRelation) {
    Draw d;
    const Starts starts;
    DecisionLog integers, decimals;
    integers.mode = decimals.mode = DecisionLog::Mode::Checked;
    for (const Relation& rel : kRelations) {
        int wrong = 0;
        std::string first;
        for (int i = 0; i < kIntegerCases + kDecimalCases; ++i) {
            const bool decimal = i >= kIntegerCases;
            const Case c = rel.build(d, starts, rel.which);
            // Any input forms; objects of two kinds in either order.
            const int form = d.Int(0, 2);
            const bool swap = d.Coin() && c.s1.kind != c.s2.kind;
            const Entered e1 = Enter(c.s1, form, decimal);
            const Entered e2 = Enter(c.s2, d.Int(0, 2), decimal);
            DecisionLog& log = decimal ? decimals : integers;
            const std::vector<std::string> lines = swap ? Report(e2, e1, log) : Report(e1, e2, log);
            const std::string why = Misjudged(c.expect, lines, decimal ? 0.1 : 1);
            if (why.empty()) continue;
            if (++wrong == 1) {
                first = why + " (" + (decimal ? "decimal" : "integer") + "):";
                for (const std::string& l : lines)
                    first += "\n  " + l;
            }
        }
        EXPECT_EQ(wrong, 0) << rel.name << ": " << wrong << " of " << kIntegerCases + kDecimalCases
                            << " misjudged; first: " << first;
    }
    EXPECT_EQ(integers.disagreements, 0);
    EXPECT_EQ(decimals.disagreements, 0);
    // Decimals on the boundary need the exact rationals: the comparison
    // covers both paths.
    EXPECT_GT(decimals.byExact, 0);
    EXPECT_GT(decimals.byFilter, 0);
}

} // namespace
