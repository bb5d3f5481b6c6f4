// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"

#include <cmath>
#include <utility>

#include "core/realfuncs.h"

// Evaluation orders follow the formulas as written (left to right); no
// tolerance anywhere. Floating-point errors are left in the status flags for
// the caller to check before a result is shown.

TVektor VAdd(TVektor a, TVektor b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TVektor VSub(TVektor a, TVektor b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TVektor VScale(TVektor v, Extended s) {
    return {s * v.x, s * v.y, s * v.z};
}

TVektor VMulComp(TVektor a, TVektor b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

TVektor VDivScalar(TVektor v, Extended s) {
    if (s == 0) return ZeroVektor;
    return {v.x / s, v.y / s, v.z / s};
}

TVektor VCross(TVektor a, TVektor b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Extended VDot(TVektor a, TVektor b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Extended VTriple(TVektor a, TVektor b, TVektor c) {
    return VDot(a, VCross(b, c));
}

namespace {

Extended MaxAbs(TVektor v) {
    const Extended x = std::fabs(v.x), y = std::fabs(v.y), z = std::fabs(v.z);
    const Extended m = x > y ? x : y;
    return m > z ? m : z;
}

} // namespace

TVektor VInRange(TVektor v, Extended low, Extended high) {
    const Extended m = MaxAbs(v);
    // In range, zero, infinite or NaN: nothing to scale.
    if ((m >= low && m <= high) || m == 0 || !std::isfinite(m)) return v;
    // A power of two scales exactly: a subnormal up, a huge value down.
    const int e = std::ilogb(m);
    return {std::ldexp(v.x, -e), std::ldexp(v.y, -e), std::ldexp(v.z, -e)};
}

namespace {

// Within 2^-8000 .. 2^8000 the square of the largest component is a normal
// number; the squares of much smaller components may underflow, without
// weight beside it.
constexpr Extended kSquareLow = 0x1p-8000L;
constexpr Extended kSquareHigh = 0x1p8000L;

} // namespace

Extended VLength(TVektor v) {
    const TVektor s = VInRange(v, kSquareLow, kSquareHigh);
    const Extended l = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    if (VEqual(s, v)) return l;
    // Scaled into [1, 2) from 2^e: the length is l * 2^e, which may overflow.
    return std::ldexp(l, std::ilogb(MaxAbs(v)));
}

TVektor VUnit(TVektor v) {
    // The direction of v is that of v scaled: its components keep their bits.
    const TVektor s = VInRange(v, kSquareLow, kSquareHigh);
    return VDivScalar(s, VLength(s));
}

namespace {

Extended DistanceToZAxis(TVektor v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The angle in the xy plane; the y axis (and so the z axis) gets +-Pi/2.
Extended Phi(Extended x, Extended y) {
    if (x != 0) return std::atan2(y, x);
    return y >= 0 ? kPi / 2 : -kPi / 2;
}

} // namespace

// atan2 of sine and cosine parts is accurate at every angle, where the
// arccosine of the normalised dot product loses digits near 0 and Pi.
Extended VAngle(TVektor a, TVektor b) {
    if (VIsZero(a) || VIsZero(b)) return 0;
    // The angle does not change with the lengths: within 2^-4000 .. 2^4000
    // every product of two components is a normal number.
    const TVektor u = VInRange(a, 0x1p-4000L, 0x1p4000L);
    const TVektor v = VInRange(b, 0x1p-4000L, 0x1p4000L);
    return std::atan2(VLength(VCross(u, v)), VDot(u, v));
}

bool VEqual(TVektor a, TVektor b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool VIsZero(TVektor v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

// theta from the distances to the axis and to the plane, as for VAngle: the
// arccosine or arcsine of z / r would lose digits near the poles and the
// equator.
TVektor CartToSphZ(TVektor v) {
    const Extended r = VLength(v);
    const Extended theta = r != 0 ? std::atan2(DistanceToZAxis(v), v.z) : 0;
    return {r, theta, Phi(v.x, v.y)};
}

TVektor CartToSphXY(TVektor v) {
    const Extended r = VLength(v);
    const Extended theta = r != 0 ? std::atan2(v.z, DistanceToZAxis(v)) : 0;
    return {r, theta, Phi(v.x, v.y)};
}

TVektor CartToCyl(TVektor v) {
    return {DistanceToZAxis(v), Phi(v.x, v.y), v.z};
}

// Sine and cosine of one angle from one argument reduction.
TVektor SphZToCart(TVektor s) {
    const Extended r = s.x;
    Extended st, ct, sp, cp;
    SineCosine(s.y, st, ct);
    SineCosine(s.z, sp, cp);
    return {r * st * cp, r * st * sp, r * ct};
}

TVektor SphXYToCart(TVektor s) {
    const Extended r = s.x;
    Extended st, ct, sp, cp;
    SineCosine(s.y, st, ct);
    SineCosine(s.z, sp, cp);
    return {r * ct * cp, r * ct * sp, r * st};
}

TVektor CylToCart(TVektor c) {
    const Extended rho = c.x;
    Extended sp, cp;
    SineCosine(c.y, sp, cp);
    return {rho * cp, rho * sp, c.z};
}

TVektor SphZToCyl(TVektor s) {
    return CartToCyl(SphZToCart(s));
}

TVektor SphXYToCyl(TVektor s) {
    return CartToCyl(SphXYToCart(s));
}

TVektor CylToSphZ(TVektor c) {
    return CartToSphZ(CylToCart(c));
}

TVektor CylToSphXY(TVektor c) {
    return CartToSphXY(CylToCart(c));
}

void GaussJordan(Extended (&a)[3][3], int n, Extended (&b)[3], int m) {
    if (n < 0) n = 0;
    if (n > 3) n = 3;
    const bool withRhs = m > 0; // b holds one right-hand side
    int ipiv[3] = {0, 0, 0};
    int indxr[3] = {0, 0, 0};
    int indxc[3] = {0, 0, 0};
    // A zero pivot keeps the previous reciprocal; before the first step that
    // is 1, so an all-zero matrix becomes the identity and b stays as it is.
    Extended pivinv = 1;

    for (int step = 0; step < n; ++step) {
        Extended big = 0;
        int irow = -1;
        int icol = -1;
        for (int j = 0; j < n; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 0; k < n; ++k) {
                if (ipiv[k] != 0) continue;
                // The first candidate is taken as a fallback should no element
                // compare (NaN); otherwise ties go to the element found last.
                if (irow < 0 || std::fabs(a[j][k]) >= big) {
                    if (std::fabs(a[j][k]) >= big) big = std::fabs(a[j][k]);
                    irow = j;
                    icol = k;
                }
            }
        }
        if (irow < 0) break; // no unmarked column left; cannot happen for n <= 3

        ++ipiv[icol];
        if (irow != icol) {
            for (int l = 0; l < n; ++l)
                std::swap(a[irow][l], a[icol][l]);
            if (withRhs) std::swap(b[irow], b[icol]);
        }
        indxr[step] = irow;
        indxc[step] = icol;

        if (a[icol][icol] != 0) pivinv = 1 / a[icol][icol];
        a[icol][icol] = 1;
        for (int l = 0; l < n; ++l)
            a[icol][l] *= pivinv;
        if (withRhs) b[icol] *= pivinv;

        for (int ll = 0; ll < n; ++ll) {
            if (ll == icol) continue;
            const Extended dum = a[ll][icol];
            a[ll][icol] = 0;
            for (int l = 0; l < n; ++l)
                a[ll][l] -= a[icol][l] * dum;
            if (withRhs) b[ll] -= b[icol] * dum;
        }
    }

    for (int l = n - 1; l >= 0; --l) {
        if (indxr[l] != indxc[l]) {
            for (int k = 0; k < n; ++k)
                std::swap(a[k][indxr[l]], a[k][indxc[l]]);
        }
    }
}

namespace {

// Solves the system whose columns are c1, c2, c3 for the right-hand side r.
TVektor SolveColumns(TVektor c1, TVektor c2, TVektor c3, TVektor r) {
    Extended a[3][3] = {{c1.x, c2.x, c3.x}, {c1.y, c2.y, c3.y}, {c1.z, c2.z, c3.z}};
    Extended b[3] = {r.x, r.y, r.z};
    GaussJordan(a, 3, b, 1);
    return {b[0], b[1], b[2]};
}

TVektor Negated(TVektor v) {
    return {-v.x, -v.y, -v.z};
}

} // namespace

TVektor LineLineCut(TVektor p1, TVektor u1, TVektor p2, TVektor u2) {
    const TVektor x = SolveColumns(ZeroVektor, u1, u2, VSub(p2, p1));
    return VAdd(p1, VScale(u1, x.y));
}

TVektor LinePlaneCut(TVektor p, TVektor u, TVektor a, TVektor v1, TVektor v2) {
    const TVektor x = SolveColumns(Negated(v1), Negated(v2), u, VSub(a, p));
    return VAdd(p, VScale(u, x.z));
}

void CommonPerpendicular(TVektor p1, TVektor u1, TVektor p2, TVektor u2, TVektor& f1, TVektor& f2) {
    const TVektor n = VCross(u1, u2);
    const TVektor x = SolveColumns(u1, Negated(u2), n, VSub(p2, p1));
    const TVektor foot1 = VAdd(p1, VScale(u1, x.x));
    const TVektor foot2 = VAdd(p2, VScale(u2, x.y));
    f1 = foot1;
    f2 = foot2;
}

TKoordForm PlaneNormalForm(TVektor p, TVektor u, TVektor v) {
    const TVektor n = VCross(u, v);
    return {n, VDot(n, p)};
}

TEbene CoordToParamForm(TVektor n, Extended d) {
    const Extended a = n.x, b = n.y, c = n.z;
    if (a != 0) return {{d / a, 0, 0}, {-b / a, 1, 0}, {-c / a, 0, 1}};
    if (b != 0) return {{0, d / b, 0}, {1, 0, 0}, {0, -c / b, 1}};
    if (c != 0) return {{0, 0, d / c}, {1, 0, 0}, {0, 1, 0}};
    return {ZeroVektor, ZeroVektor, ZeroVektor};
}
