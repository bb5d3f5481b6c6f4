// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// A point or direction of the 3-D view in box coordinates: the visible box is
// the cube [-1, 1]^3, so doubles are precise enough and never overflow.
struct ViewVec {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline constexpr double kViewPi = 3.14159265358979323846;

inline ViewVec operator+(ViewVec a, ViewVec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline ViewVec operator-(ViewVec a, ViewVec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline ViewVec operator*(double s, ViewVec v) {
    return {s * v.x, s * v.y, s * v.z};
}
inline double Dot(ViewVec a, ViewVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline ViewVec Cross(ViewVec a, ViewVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(ViewVec v) {
    return std::sqrt(Dot(v, v));
}
// Component i of v: 0 x, 1 y, anything else z.
inline double& Axis(ViewVec& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
inline double Axis(const ViewVec& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
