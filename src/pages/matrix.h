// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"

// Algebra of 3x3 matrices. Operands are taken by value and every operation
// returns a new value, so a result may overwrite an operand. Evaluation orders
// are fixed (they decide the last bits of the results); nothing allocates and
// nothing fails: division by 0 and the inverse of a singular matrix return the
// operand. Floating-point flags are left for the caller to test.

inline constexpr TMatrix ZeroMatrix{};
inline constexpr TMatrix UnitMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The 2x2 matrix (m11 m12 / m21 m22).
struct TMinor {
    Extended m11 = 0;
    Extended m12 = 0;
    Extended m21 = 0;
    Extended m22 = 0;
};

// Coefficients of det(A - k*I) = -k^3 + c2*k^2 + c1*k + c0.
struct TCharPoly {
    Extended c2 = 0;
    Extended c1 = 0;
    Extended c0 = 0;
};

TMatrix MatAdd(TMatrix a, TMatrix b);
TMatrix MatSub(TMatrix a, TMatrix b);
TMatrix MatMul(TMatrix a, TMatrix b);     // c_ij = ((0 + a_i1*b_1j) + a_i2*b_2j) + a_i3*b_3j
TMatrix MatScale(TMatrix a, Extended x);  // x*A
TMatrix MatDivNum(TMatrix a, Extended x); // A/x by true division; A itself for x = 0
TMatrix MatTranspose(TMatrix a);
Extended MatDet(TMatrix a);                // rule of Sarrus
TMinor MatMinor(TMatrix a, int i, int j);  // row i, column j (1..3) deleted; out of range: zeros
Extended Det2(TMinor m);                   // m11*m22 - m12*m21
TMatrix MatCofactors(TMatrix a);           // (-1)^(i+j) * Det2(MatMinor(a, i, j))
TMatrix MatInverse(TMatrix a);             // A itself when det A = 0
TMatrix MatInverse(TMatrix a, Extended d); // with det A = d given; A itself for d = 0
TVektor MatVecMul(TMatrix a, TVektor v);   // A*v
Extended MatTrace(TMatrix a);              // (a11 + a22) + a33
TCharPoly MatCharPoly(TMatrix a);
bool MatEqual(TMatrix a, TMatrix b); // exact, element by element
// alpha in radians, about the direction of the axis (of any size; cos(alpha)
// times the unit matrix for the zero axis). The properties of a matrix are
// decided in pages/matrixexact.h.
TMatrix MatRotation(TVektor axis, Extended alpha);
