// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"

// Vector algebra. All functions are pure; operands are taken by value.

TVektor VAdd(TVektor a, TVektor b);
TVektor VSub(TVektor a, TVektor b);
TVektor VScale(TVektor v, Extended s);
TVektor VMulComp(TVektor a, TVektor b);
TVektor VDivScalar(TVektor v, Extended s); // ZeroVektor for s = 0
TVektor VCross(TVektor a, TVektor b);
Extended VDot(TVektor a, TVektor b);
Extended VTriple(TVektor a, TVektor b, TVektor c);
// Length, unit vector and angle of vectors of any finite size: a vector whose
// squares would overflow or underflow is scaled by a power of two first.
Extended VLength(TVektor v);
TVektor VUnit(TVektor v);              // ZeroVektor for the zero vector
Extended VAngle(TVektor a, TVektor b); // radians, 0..Pi; 0 with a zero vector
// v itself when its largest component is 0, not finite or within
// [low, high]; otherwise v times the power of two (exact) that brings that
// component into [1, 2). For directions, whose size is no matter.
TVektor VInRange(TVektor v, Extended low, Extended high);
bool VEqual(TVektor a, TVektor b); // exact
bool VIsZero(TVektor v);           // all three components are 0 (also -0)

// Coordinate conversions; spherical (r, theta, phi), cylindrical (rho, phi, z).
TVektor CartToSphZ(TVektor v);
TVektor CartToSphXY(TVektor v);
TVektor CartToCyl(TVektor v);
TVektor SphZToCart(TVektor s);
TVektor SphXYToCart(TVektor s);
TVektor CylToCart(TVektor c);
TVektor SphZToCyl(TVektor s);
TVektor SphXYToCyl(TVektor s);
TVektor CylToSphZ(TVektor c);
TVektor CylToSphXY(TVektor c);

// Gauss-Jordan elimination with full pivoting, in place: a becomes its
// inverse and b the solution of a*x = b. n <= 3 unknowns, m = 1 right-hand
// side. Element (i, j), 1-based, is a[i-1][j-1]. Never fails.
void GaussJordan(Extended (&a)[3][3], int n, Extended (&b)[3], int m);

TVektor LineLineCut(TVektor p1, TVektor u1, TVektor p2, TVektor u2);
TVektor LinePlaneCut(TVektor p, TVektor u, TVektor a, TVektor v1, TVektor v2);
void CommonPerpendicular(TVektor p1, TVektor u1, TVektor p2, TVektor u2, TVektor& f1, TVektor& f2);
TKoordForm PlaneNormalForm(TVektor p, TVektor u, TVektor v); // n = u x v, d = n.p
TEbene CoordToParamForm(TVektor n, Extended d);              // point a, directions b, c
