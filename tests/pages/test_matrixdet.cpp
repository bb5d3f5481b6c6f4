// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixdet.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/separator.h"
#include "exact/exactreal.h"
#include "pages/matrix.h"

namespace {

TMatrix Rows(Extended a11, Extended a12, Extended a13, Extended a21, Extended a22, Extended a23,
             Extended a31, Extended a32, Extended a33) {
    return TMatrix{{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}};
}

// 1 + 1E-9 as stored: the exact determinant of this matrix is (a - 1)^2,
// and a - 1 is exact.
const Extended kNear = 1.000000001L;
const TMatrix kNearlySingular = Rows(1, 1, 1, 1, kNear, 1, 1, 1, kNear);

TEST(MatrixDet, SingularAndUncertain) {
    struct Case {
        const char* what;
        TMatrix m;
        bool singular;
        bool exact; // the evaluation was exact: no error bound
        bool uncertain;
    } cases[] = {
        {"unit", UnitMatrix, false, true, false},
        {"counting 1..9", Rows(1, 2, 3, 4, 5, 6, 7, 8, 9), true, true, false},
        {"badly scaled, exact", Rows(1, 0, 0, 0, 1, 0, 0, 0, 1e-19L), false, true, false},
        {"nearly singular", kNearlySingular, false, false, true},
        // The rounded decimals 0.1 .. 0.9 (the fields' decimals are singular,
        // below): their computed 0 comes out of rounded products.
        {"decimal 0.1..0.9", Rows(0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L), false,
         false, true},
        {"decimal, well conditioned", Rows(0.1L, 0, 0, 0, 0.2L, 0, 0, 0.3L, 0.3L), false, false,
         false},
        {"zero", ZeroMatrix, true, true, false},
    };
    for (const Case& c : cases) {
        const TDetRounding r = MatDetRounding(c.m);
        EXPECT_EQ(r.det, MatDet(c.m)) << c.what; // the same operations as MatDet
        EXPECT_EQ(r.errorBound == 0, c.exact) << c.what;
        EXPECT_EQ(MatIsSingular(c.m), c.singular) << c.what;
        EXPECT_EQ(MatDetIsUncertain(c.m), c.uncertain) << c.what;
    }
}

// det = 0 is decided on the numbers the fields stand for.
TEST(MatrixDet, SingularExactly) {
    OverrideDecimalSeparator('.');
    const auto row = [](const char* x, const char* y, const char* z) {
        return ExactFieldVector(x, y, z);
    };
    const ExactMatrix decimals(row("0.1", "0.2", "0.3"), row("0.4", "0.5", "0.6"),
                               row("0.7", "0.8", "0.9"));
    EXPECT_TRUE(MatIsSingular(decimals));
    EXPECT_EQ(MatDetOf(decimals), 0);
    // Not singular by 2^-70: MatDet of the rounded values is 0, the shown
    // determinant the exact one.
    const ExactMatrix near(row("1", "1", "0"), row("1", "1+1/2^70", "0"), row("0", "0", "1"));
    EXPECT_EQ(MatDet(near.Values()), 0);
    EXPECT_FALSE(MatIsSingular(near));
    EXPECT_EQ(MatDetOf(near), 0x1p-70L);
    OverrideDecimalSeparator(0);
}

TEST(MatrixDet, BoundCoversTheError) {
    const TDetRounding r = MatDetRounding(kNearlySingular);
    const Extended exact = (kNear - 1) * (kNear - 1);
    EXPECT_NE(r.det, exact); // 16 % off: 1.19E-18 for 1E-18
    EXPECT_LE(std::fabs(r.det - exact), r.errorBound);
    EXPECT_GT(r.errorBound, 1e-6L * std::fabs(r.det));
}

} // namespace
