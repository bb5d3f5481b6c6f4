// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixdet.h"

#include <cmath>

#include "pages/matrix.h"

namespace {

// 8 units of 2^-64: a power of two, so scaling by it is exact.
constexpr Extended kErrorFactor = 0x1p-61L;
// A product this small may have lost bits to underflow, which the fused
// multiply-add below cannot see.
constexpr Extended kUnderflowRisk = 0x1p-16000L;
constexpr Extended kUncertainRatio = 1e-6L;

// x * y; clears `exact` when the product was rounded.
Extended Product(Extended x, Extended y, bool& exact) {
    const Extended p = x * y;
    if (x == 0 || y == 0) return p;
    if (std::fabs(p) < kUnderflowRisk || std::fma(x, y, -p) != 0) exact = false;
    return p;
}

// a + b; clears `exact` when the sum was rounded (the error term of Knuth's
// two-sum, exact in round-to-nearest).
Extended Sum(Extended a, Extended b, bool& exact) {
    const Extended s = a + b;
    const Extended bb = s - a;
    const Extended error = (a - (s - bb)) + (b - bb);
    if (error != 0) exact = false;
    return s;
}

Extended Triple(Extended x, Extended y, Extended z, bool& exact) {
    return Product(Product(x, y, exact), z, exact);
}

} // namespace

bool MatIsSingular(const ExactMatrix& a) {
    return MatDetSign(a) == 0;
}

TDetRounding MatDetRounding(TMatrix a) {
    const auto& m = a.m;
    bool exact = true;
    // The products and sums of MatDet, in its order.
    const Extended p[6] = {
        Triple(m[0][0], m[1][1], m[2][2], exact), Triple(m[1][0], m[2][1], m[0][2], exact),
        Triple(m[2][0], m[0][1], m[1][2], exact), Triple(m[0][2], m[1][1], m[2][0], exact),
        Triple(m[1][2], m[2][1], m[0][0], exact), Triple(m[2][2], m[0][1], m[1][0], exact)};
    Extended det = Sum(p[0], p[1], exact);
    det = Sum(det, p[2], exact);
    for (int i = 3; i < 6; ++i)
        det = Sum(det, -p[i], exact);

    TDetRounding r;
    r.det = det;
    if (!exact)
        for (const Extended product : p)
            r.errorBound += std::fabs(product) * kErrorFactor;
    return r;
}

bool MatDetIsUncertain(TMatrix a) {
    const TDetRounding r = MatDetRounding(a);
    if (!std::isfinite(r.det)) return false;
    return r.errorBound > kUncertainRatio * std::fabs(r.det);
}
