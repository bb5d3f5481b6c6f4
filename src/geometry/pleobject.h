// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"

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

// An object as the pair analysis takes it, after the degeneracy check: its
// kind and the slots of that kind (the point a; the line through a along b;
// the plane through a along b and c; the sphere of centre a and radius r).
// The slots of another kind are 0.
struct PleBody {
    PleObject kind = PleObject::Point;
    TVektor a;
    TVektor b;
    TVektor c;
    Extended r = 0;

    PleBody() = default;
    // An object is one of the four records: each converts to it.
    PleBody(TVektor p) : a(p) {}
    PleBody(const TGerade& g) : kind(PleObject::Line), a(g.a), b(g.b) {}
    PleBody(const TEbene& e) : kind(PleObject::Plane), a(e.a), b(e.b), c(e.c) {}
    PleBody(const TKugel& k) : kind(PleObject::Sphere), a(k.m), r(k.r) {}

    TGerade Line() const { return {a, b}; }
    TEbene Plane() const { return {a, b, c}; }
    TKugel Sphere() const { return {a, r}; }
};
