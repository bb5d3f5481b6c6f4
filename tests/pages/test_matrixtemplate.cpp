// SPDX-License-Identifier: GPL-3.0-or-later
// The template of the matrix algebra (exact/mat3.h) runs the page's
// algorithm: over Extended it gives the page's results bit for bit, so that
// its exact results are those of the same algorithm.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/trigfuncs.h"
#include "core/vektor.h"
#include "exact/mat3.h"
#include "pages/matrix.h"

namespace {

// Copies entry by entry without arithmetic, so both algorithms start from identical values.
Mat3<Extended> Of(const TMatrix& a) {
    Mat3<Extended> m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = a.m[i][j];
    return m;
}

// Comparing with == alone would let 0 and -0 pass as equal, hence the sign bit. A NaN is never the
// same as anything, so it fails the test.
bool Same(Extended a, Extended b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

void ExpectSame(const Mat3<Extended>& got, const TMatrix& want, const char* what) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(Same(got.m[i][j], want.m[i][j])) << what << " " << i << j;
}

TEST(MatrixTemplateTest, ExtendedInstanceIsThePagesAlgorithm) {
    // The fixed seed fixes the generator's sequence, so a failure can be repeated.
    std::mt19937 random(28);
    std::uniform_real_distribution<double> entry(-10, 10);
    std::uniform_int_distribution<int> small(-4, 4);
    // Mat3Inverse is handed its test for a singular matrix. Over Extended this is the plain
    // comparison with 0.
    const auto isZero = [](Extended d) { return d == 0; };
    for (int n = 0; n < 200; ++n) {
        TMatrix a;
        TMatrix b;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Integers (with exact zeros and singular matrices) and thirds.
                a.m[i][j] = n % 2 == 0 ? small(random) : Extended(small(random)) / 3;
                b.m[i][j] = entry(random);
            }
        }
        const Mat3<Extended> ta = Of(a);
        const Mat3<Extended> tb = Of(b);
        ExpectSame(Mat3Inverse(ta, isZero), MatInverse(a), "inverse");
        ExpectSame(Mat3Mul(ta, tb), MatMul(a, b), "product");
        ExpectSame(Mat3Cofactors(tb), MatCofactors(b), "cofactors");
        EXPECT_TRUE(Same(Mat3Det(tb), MatDet(b)));
        const TCharPoly p = MatCharPoly(b);
        const CharPoly3<Extended> q = Mat3CharPoly(tb);
        EXPECT_TRUE(Same(q.c2, p.c2) && Same(q.c1, p.c1) && Same(q.c0, p.c0));
        // The vector and the angle below are taken from b, so they need no further draws.
        const TVektor v{b.m[0][0], b.m[1][1], b.m[2][2]};
        const TVektor w = MatVecMul(a, v);
        const Vec3<Extended> tw = Mat3VecMul(ta, Vec3<Extended>{v.x, v.y, v.z});
        EXPECT_TRUE(Same(tw.x, w.x) && Same(tw.y, w.y) && Same(tw.z, w.z));
        const Extended alpha = b.m[0][1];
        // MatRotation takes the raw axis and the angle, whereas Mat3Rotation expects a unit axis
        // with sine and cosine ready. They are prepared here with VUnit and SineCosine, and a
        // deviation in the last bit would fail the comparison.
        const TVektor u = VUnit(v);
        Extended s = 0;
        Extended c = 0;
        SineCosine(alpha, s, c);
        ExpectSame(Mat3Rotation(Vec3<Extended>{u.x, u.y, u.z}, s, c), MatRotation(v, alpha),
                   "rotation");
    }
}

} // namespace
