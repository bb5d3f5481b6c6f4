// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/vec3.h"

// The 3x3 matrix algebra over any number type, in the evaluation orders of
// the matrix page's Extended functions (pages/matrix.h), so that the exact
// result is that algorithm run on exact numbers: instantiated with Extended
// it gives the page's results bit for bit, with ClosedForm the exact ones.
// Every function returns by value, as in exact/vec3.h.

template <class T> struct Mat3 { T m[3][3]; };

template <class T> Mat3<T> Mat3Unit() {
    Mat3<T> u;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            u.m[i][j] = T(i == j ? 1 : 0);
    return u;
}

template <class T> Mat3<T> Mat3Add(const Mat3<T>& a, const Mat3<T>& b) {
    Mat3<T> c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = T(a.m[i][j] + b.m[i][j]);
    return c;
}

template <class T> Mat3<T> Mat3Sub(const Mat3<T>& a, const Mat3<T>& b) {
    Mat3<T> c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = T(a.m[i][j] - b.m[i][j]);
    return c;
}

// c_ij = ((0 + a_i1 b_1j) + a_i2 b_2j) + a_i3 b_3j
template <class T> Mat3<T> Mat3Mul(const Mat3<T>& a, const Mat3<T>& b) {
    Mat3<T> c;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            T s = T(0);
            for (int k = 0; k < 3; ++k)
                s = T(s + T(a.m[i][k] * b.m[k][j]));
            c.m[i][j] = s;
        }
    }
    return c;
}

template <class T> Mat3<T> Mat3Scale(const Mat3<T>& a, const T& x) {
    Mat3<T> c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = T(x * a.m[i][j]);
    return c;
}

template <class T> Mat3<T> Mat3Transpose(const Mat3<T>& a) {
    Mat3<T> t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m[i][j] = a.m[j][i];
    return t;
}

// The rule of Sarrus.
template <class T> T Mat3Det(const Mat3<T>& a) {
    const auto& m = a.m;
    T s = T(T(T(m[0][0] * m[1][1]) * m[2][2]) + T(T(m[1][0] * m[2][1]) * m[0][2]));
    s = T(s + T(T(m[2][0] * m[0][1]) * m[1][2]));
    s = T(s - T(T(m[0][2] * m[1][1]) * m[2][0]));
    s = T(s - T(T(m[1][2] * m[2][1]) * m[0][0]));
    s = T(s - T(T(m[2][2] * m[0][1]) * m[1][0]));
    return s;
}

// (-1)^(i+j) times the minor of row i and column j.
template <class T> Mat3<T> Mat3Cofactors(const Mat3<T>& a) {
    Mat3<T> c;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            T v[4];
            int n = 0;
            for (int r = 0; r < 3; ++r) {
                if (r == i) continue;
                for (int k = 0; k < 3; ++k) {
                    if (k == j) continue;
                    v[n++] = a.m[r][k];
                }
            }
            const T d = T(T(v[0] * v[3]) - T(v[1] * v[2]));
            c.m[i][j] = (i + j) % 2 == 0 ? d : T(-d);
        }
    }
    return c;
}

// The transposed cofactors times 1/det; A itself when isZero(det).
template <class T, class IsZero> Mat3<T> Mat3Inverse(const Mat3<T>& a, IsZero isZero) {
    const T d = Mat3Det(a);
    if (isZero(d)) return a;
    const T k = T(T(1) / d);
    return Mat3Scale(Mat3Transpose(Mat3Cofactors(a)), k);
}

template <class T> Vec3<T> Mat3VecMul(const Mat3<T>& a, const Vec3<T>& v) {
    Vec3<T> y;
    for (int i = 0; i < 3; ++i)
        Component(y, i) = T(T(T(a.m[i][0] * v.x) + T(a.m[i][1] * v.y)) + T(a.m[i][2] * v.z));
    return y;
}

template <class T> T Mat3Trace(const Mat3<T>& a) {
    return T(T(a.m[0][0] + a.m[1][1]) + a.m[2][2]);
}

// det(A - k I) = -k^3 + c2 k^2 + c1 k + c0.
template <class T> struct CharPoly3 {
    T c2;
    T c1;
    T c0;
};

template <class T> CharPoly3<T> Mat3CharPoly(const Mat3<T>& a) {
    const auto& m = a.m;
    const T diag = T(T(T(m[0][0] * m[1][1]) + T(m[1][1] * m[2][2])) + T(m[2][2] * m[0][0]));
    const T offd = T(T(T(m[0][2] * m[2][0]) + T(m[1][2] * m[2][1])) + T(m[0][1] * m[1][0]));
    return {Mat3Trace(a), T(T(-diag) + offd), Mat3Det(a)};
}

// The rotation about the unit axis u by the angle whose sine and cosine are
// s and c, clockwise about u as the page turns: (1 - c) u u^T + c I + s K.
template <class T> Mat3<T> Mat3Rotation(const Vec3<T>& u, const T& s, const T& c) {
    Mat3<T> n;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n.m[i][j] = T(Component(u, i) * Component(u, j));
    const Mat3<T> k{{{T(0), u.z, T(-u.y)}, {T(-u.z), T(0), u.x}, {u.y, T(-u.x), T(0)}}};
    return Mat3Add(Mat3Scale(n, T(T(1) - c)),
                   Mat3Add(Mat3Scale(Mat3Unit<T>(), c), Mat3Scale(k, s)));
}
