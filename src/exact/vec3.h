// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 3-vector over any number type, so that a predicate's polynomial is
// written once and evaluated both in the filter's bounded extended numbers
// and in exact rationals. Every function returns T or Vec3<T> by value: with
// gmpxx, an `auto` result would be an expression that refers to temporaries.

template <class T> struct Vec3 {
    T x;
    T y;
    T z;
};

template <class T> Vec3<T> operator+(const Vec3<T>& a, const Vec3<T>& b) {
    return {T(a.x + b.x), T(a.y + b.y), T(a.z + b.z)};
}

template <class T> Vec3<T> operator-(const Vec3<T>& a, const Vec3<T>& b) {
    return {T(a.x - b.x), T(a.y - b.y), T(a.z - b.z)};
}

template <class T> Vec3<T> operator-(const Vec3<T>& a) {
    return {T(-a.x), T(-a.y), T(-a.z)};
}

template <class T> Vec3<T> operator*(const T& s, const Vec3<T>& v) {
    return {T(s * v.x), T(s * v.y), T(s * v.z)};
}

template <class T> T Dot(const Vec3<T>& a, const Vec3<T>& b) {
    return T(T(a.x * b.x) + T(a.y * b.y) + T(a.z * b.z));
}

template <class T> Vec3<T> Cross(const Vec3<T>& a, const Vec3<T>& b) {
    return {T(T(a.y * b.z) - T(a.z * b.y)), T(T(a.z * b.x) - T(a.x * b.z)),
            T(T(a.x * b.y) - T(a.y * b.x))};
}

// a · (b × c)
template <class T> T Triple(const Vec3<T>& a, const Vec3<T>& b, const Vec3<T>& c) {
    return Dot(a, Cross(b, c));
}

template <class T> T SquaredLength(const Vec3<T>& v) {
    return Dot(v, v);
}

template <class T> T Square(const T& x) {
    return T(x * x);
}

// Component i: 0 x, 1 y, anything else z.
template <class T> const T& Component(const Vec3<T>& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
template <class T> T& Component(Vec3<T>& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
