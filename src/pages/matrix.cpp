// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrix.h"

#include "core/realfuncs.h"
#include "core/vektor.h"

// Does arithmetic on 3 by 3 matrices held as m[row][column], from sums and products to inverse,
// characteristic polynomial and rotation. The functions take copies and return values, so they
// share no state and can be nested freely. The inverse is the transposed cofactor matrix scaled by
// the reciprocal determinant, and the polynomial reuses trace and determinant. Floating-point
// flags are neither cleared nor checked in these functions.
TMatrix MatAdd(TMatrix a, TMatrix b) {
    TMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = a.m[i][j] + b.m[i][j];
    return c;
}

TMatrix MatSub(TMatrix a, TMatrix b) {
    TMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = a.m[i][j] - b.m[i][j];
    return c;
}

TMatrix MatMul(TMatrix a, TMatrix b) {
    TMatrix c;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The leading 0 turns a product of -0 into +0.
            Extended s = 0;
            for (int k = 0; k < 3; ++k)
                s = s + a.m[i][k] * b.m[k][j];
            c.m[i][j] = s;
        }
    }
    return c;
}

TMatrix MatScale(TMatrix a, Extended x) {
    TMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = x * a.m[i][j];
    return c;
}

TMatrix MatDivNum(TMatrix a, Extended x) {
    // Division by 0 hands the matrix back unchanged and without an error, so a caller that must
    // know has to test x itself.
    if (x == 0) return a;
    TMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = a.m[i][j] / x;
    return c;
}

TMatrix MatTranspose(TMatrix a) {
    TMatrix t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m[i][j] = a.m[j][i];
    return t;
}

Extended MatDet(TMatrix a) {
    const auto& m = a.m;
    // Rule of Sarrus: three diagonal products are added, then three subtracted. For a diagonal
    // matrix 2, 3, 4 only the first is nonzero, giving 24.
    Extended s = m[0][0] * m[1][1] * m[2][2] + m[1][0] * m[2][1] * m[0][2];
    s = s + m[2][0] * m[0][1] * m[1][2];
    s = s - m[0][2] * m[1][1] * m[2][0];
    s = s - m[1][2] * m[2][1] * m[0][0];
    s = s - m[2][2] * m[0][1] * m[1][0];
    return s;
}

TMinor MatMinor(TMatrix a, int i, int j) {
    // i and j count from 1, unlike the indices of m. For i = 1, j = 2 the loops keep m[1][0],
    // m[1][2], m[2][0], m[2][2], in that order.
    if (i < 1 || i > 3 || j < 1 || j > 3) return TMinor{};
    Extended v[4] = {0, 0, 0, 0};
    int n = 0;
    for (int r = 0; r < 3; ++r) {
        if (r == i - 1) continue;
        for (int c = 0; c < 3; ++c) {
            if (c == j - 1) continue;
            v[n++] = a.m[r][c];
        }
    }
    return TMinor{v[0], v[1], v[2], v[3]};
}

Extended Det2(TMinor m) {
    return m.m11 * m.m22 - m.m12 * m.m21;
}

TMatrix MatCofactors(TMatrix a) {
    TMatrix c;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const Extended d = Det2(MatMinor(a, i, j));
            c.m[i - 1][j - 1] = (i + j) % 2 == 0 ? d : -d;
        }
    }
    return c;
}

TMatrix MatInverse(TMatrix a) {
    return MatInverse(a, MatDet(a));
}

TMatrix MatInverse(TMatrix a, Extended d) {
    // A determinant of exactly 0 returns a itself, which is not an inverse. The caller's d is used
    // as given, without comparing it with a.
    if (d == 0) return a;
    const Extended k = 1 / d;
    return MatScale(MatTranspose(MatCofactors(a)), k);
}

TVektor MatVecMul(TMatrix a, TVektor v) {
    TVektor y;
    y.x = (a.m[0][0] * v.x + a.m[0][1] * v.y) + a.m[0][2] * v.z;
    y.y = (a.m[1][0] * v.x + a.m[1][1] * v.y) + a.m[1][2] * v.z;
    y.z = (a.m[2][0] * v.x + a.m[2][1] * v.y) + a.m[2][2] * v.z;
    return y;
}

Extended MatTrace(TMatrix a) {
    return (a.m[0][0] + a.m[1][1]) + a.m[2][2];
}

TCharPoly MatCharPoly(TMatrix a) {
    const auto& m = a.m;
    const Extended diag = m[0][0] * m[1][1] + m[1][1] * m[2][2] + m[2][2] * m[0][0];
    const Extended offd = m[0][2] * m[2][0] + m[1][2] * m[2][1] + m[0][1] * m[1][0];
    TCharPoly p;
    p.c2 = MatTrace(a);
    // The signs fit x^3 = c2 x^2 + c1 x + c0 for an eigenvalue x: a diagonal matrix 1, 2, 3 gives
    // c2 = 6, c1 = -11, c0 = 6.
    p.c1 = -diag + offd;
    p.c0 = MatDet(a);
    return p;
}

bool MatEqual(TMatrix a, TMatrix b) {
    // Compares exactly, with no tolerance; a NaN makes even a matrix and its own copy unequal.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(a.m[i][j] == b.m[i][j])) return false;
    return true;
}

TMatrix MatRotation(TVektor axis, Extended alpha) {
    const TVektor u = VUnit(axis);
    TMatrix n;
    const Extended uv[3] = {u.x, u.y, u.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n.m[i][j] = uv[i] * uv[j];
    // The transpose of the usual cross-product matrix: turns clockwise about u.
    const TMatrix k{{{0, u.z, -u.y}, {-u.z, 0, u.x}, {u.y, -u.x, 0}}};
    Extended s, c;
    SineCosine(alpha, s, c);
    // Rodrigues' formula: the part along u stays, the rest turns. With u = (0, 0, 1), s = 1 and c
    // = 0, the vector (1, 0, 0) goes to (0, -1, 0).
    return MatAdd(MatScale(n, 1 - c), MatAdd(MatScale(UnitMatrix, c), MatScale(k, s)));
}
