// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// Shared records of the system. Records are values.

struct TVektor {
    Extended x = 0;
    Extended y = 0;
    Extended z = 0;
};

inline constexpr TVektor ZeroVektor{0, 0, 0};

// Component i of v: 0 x, 1 y, anything else z.
inline Extended& Component(TVektor& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
inline Extended Component(const TVektor& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The line {a + t*b}, the plane {a + t*b + s*c} and the sphere of centre m
// and radius r, over a vector type V (TVektor here; the geometry also
// computes them over exact numbers).
template <class V> struct LineOf {
    V a;
    V b;
};
template <class V> struct PlaneOf {
    V a;
    V b;
    V c;
};
template <class V> struct SphereOf {
    V m;
    decltype(V::x) r = 0;
};

using TGerade = LineOf<TVektor>;
using TEbene = PlaneOf<TVektor>;
using TKugel = SphereOf<TVektor>;

// The plane {x : n.x = d}.
struct TKoordForm {
    TVektor n;
    Extended d = 0;
};

// A 3x3 matrix; element (i, j) with i, j = 1..3 is m[i-1][j-1] (row by row).
struct TMatrix {
    Extended m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};
