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

// The line {a + t*b}.
struct TGerade {
    TVektor a;
    TVektor b;
};

// The plane {a + t*b + s*c}.
struct TEbene {
    TVektor a;
    TVektor b;
    TVektor c;
};

// The sphere of centre m and radius r.
struct TKugel {
    TVektor m;
    Extended r = 0;
};

// The plane {x : n.x = d}.
struct TKoordForm {
    TVektor n;
    Extended d = 0;
};

// A 3x3 matrix; element (i, j) with i, j = 1..3 is m[i-1][j-1] (row by row).
struct TMatrix {
    Extended m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};
