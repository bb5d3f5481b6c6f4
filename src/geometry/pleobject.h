// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/records.h"
#include "exact/exactreal.h"

// The exact value of a slot (exact/exactreal.h): the rational its field's
// formula denotes, the exact result of the slots it is derived from, or the
// rational of its extended value. Shared and never changed, so that a copy
// of an object copies no rationals.
using ExactVectorSlot = std::shared_ptr<const ExactVec3>;
using ExactNumberSlot = std::shared_ptr<const ExactReal>;

ExactVectorSlot MakeExactSlot(ExactVec3 v);
ExactNumberSlot MakeExactSlot(ExactReal v);
// The slot of value v when `slot` is empty or stands for another value;
// `slot` itself otherwise. A slot is taken only for the value it was made
// with, so that a value stored without its slot (restored from the
// settings, say) is the rational of that value.
ExactVectorSlot ExactSlotFor(const TVektor& v, const ExactVectorSlot& slot);
ExactNumberSlot ExactSlotFor(Extended v, const ExactNumberSlot& slot);
// The same in place: `slot` becomes the slot of v where it is not.
void KeepSlotFor(const TVektor& v, ExactVectorSlot& slot);
void KeepSlotFor(Extended v, ExactNumberSlot& slot);

// The exact values behind an object's slots; an empty one is the rational
// of its extended value.
struct PleExactValues {
    ExactVectorSlot a, b, c;
    ExactNumberSlot k[4];
    ExactNumberSlot r;
};

// One object of the geometry page: its type code (the input form it is
// entered in) and the values of its slots.
//
// Type codes: 0 point a; 1 line in parameter form (point a, direction b);
// 2 line in point form through A = a and B = a + b; 3 plane in parameter
// form (point a, directions b, c); 4 plane in point form through A = a,
// B = a + b and C = a + c; 5 plane in normal form (shown only) and 6 plane
// in coordinate form, k[0]*x + k[1]*y + k[2]*z = k[3], both with a, b, c
// the same plane in parameter form; 7 sphere of centre a and radius r.
struct PleObjectValues {
    TVektor a;
    TVektor b;
    TVektor c;
    Extended k[4] = {0, 0, 0, 0}; // coefficients a, b, c, d of the coordinate form
    Extended r = 0;
    PleExactValues exact; // what the decisions take
};

// The type code of a sphere, the last code.
inline constexpr int kPleSphereCode = 7;

// Object types as chosen in the type selectors.
enum class PleObject { Point = 0, Line = 1, Plane = 2, Sphere = 3 };

// The object type of a type code (0..7); Point for anything else.
inline PleObject PleObjectOfCode(int kind) {
    if (kind == 1 || kind == 2) return PleObject::Line;
    if (kind >= 3 && kind <= 6) return PleObject::Plane;
    if (kind == kPleSphereCode) return PleObject::Sphere;
    return PleObject::Point;
}

// The exact inputs of a decision (geometry/predicates.h): an object's exact
// slots, by reference.
struct ExactLineRef {
    const ExactVec3& a; // the line {a + t b}
    const ExactVec3& b;
};
struct ExactPlaneRef {
    const ExactVec3& a; // the plane {a + t b + s c}
    const ExactVec3& b;
    const ExactVec3& c;
};
struct ExactSphereRef {
    const ExactVec3& m;
    const ExactReal& r;
};

// An object's kind and the slots of that kind in extended numbers (the
// point a; the line through a along b; the plane through a along b and c;
// the sphere of centre a and radius r), as a construction or a picture
// takes it. The slots of another kind are 0.
struct PleShape {
    PleObject kind = PleObject::Point;
    TVektor a;
    TVektor b;
    TVektor c;
    Extended r = 0;

    PleShape() = default;
    PleShape(PleObject k, const TVektor& a, const TVektor& b, const TVektor& c, Extended r)
        : kind(k), a(a), b(b), c(c), r(r) {}
    // An object is one of the four records: each converts to it.
    PleShape(TVektor p) : a(p) {}
    PleShape(const TGerade& g) : kind(PleObject::Line), a(g.a), b(g.b) {}
    PleShape(const TEbene& e) : kind(PleObject::Plane), a(e.a), b(e.b), c(e.c) {}
    PleShape(const TKugel& k) : kind(PleObject::Sphere), a(k.m), r(k.r) {}

    TGerade Line() const { return {a, b}; }
    TEbene Plane() const { return {a, b, c}; }
    TKugel Sphere() const { return {a, r}; }
};

// An object as the pair analysis takes it, after the degeneracy check: its
// shape for the constructions and its slots exactly for the decisions.
class PleBody : public PleShape {
public:
    PleBody() = default; // the origin
    // Of a record: exactly the rationals of its values. Throws QuadrelError
    // for a value that is not finite.
    PleBody(TVektor p);
    PleBody(const TGerade& g);
    PleBody(const TEbene& e);
    PleBody(const TKugel& k);
    // An object of `kind` with the given exact slots, its values theirs; the
    // slots its kind does not use may be empty.
    PleBody(PleObject kind, ExactVectorSlot a, ExactVectorSlot b, ExactVectorSlot c,
            ExactNumberSlot r);

    const ExactVec3& PointRef() const { return Exact(exactA_); }
    ExactLineRef LineRef() const { return {Exact(exactA_), Exact(exactB_)}; }
    ExactPlaneRef PlaneRef() const { return {Exact(exactA_), Exact(exactB_), Exact(exactC_)}; }
    ExactSphereRef SphereRef() const { return {Exact(exactA_), Exact(exactR_)}; }

    // The line and the plane that the constructions take: the shape's, but a
    // direction whose largest component is subnormal or 0 (while its exact
    // value is not) has lost its digits; it is then its exact value times a
    // power of two, rounded: the same line or plane, its direction precise.
    TGerade ConstructionLine() const;
    TEbene ConstructionPlane() const;

private:
    // An empty slot stands for 0: a default body and the slots its kind does
    // not use hold none, so that copying them costs nothing.
    static const ExactVec3& Exact(const ExactVectorSlot& s) { return s ? *s : ZeroVector(); }
    static const ExactReal& Exact(const ExactNumberSlot& s) { return s ? *s : ZeroNumber(); }
    static const ExactVec3& ZeroVector();
    static const ExactReal& ZeroNumber();

    ExactVectorSlot exactA_, exactB_, exactC_;
    ExactNumberSlot exactR_;
};
