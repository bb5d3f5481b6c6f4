// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrix.h"
#include "pages/matrixexact.h"

#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "core/realfuncs.h"

namespace {

// Tests the 3 x 3 matrix functions in two ways. Fixed tables and chosen numbers pin down exact
// results, including the order in which terms are added. Random integer matrices are then compared
// with a separate integer calculation, and random rotations are checked by their defining
// properties. Most comparisons are exact, and a tolerance appears only where rounding is
// unavoidable.
TMatrix Rows(Extended a11, Extended a12, Extended a13, Extended a21, Extended a22, Extended a23,
             Extended a31, Extended a32, Extended a33) {
    // The outer braces belong to the struct, the next to its array m, and then there is one pair
    // for each row.
    return TMatrix{{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}};
}

TMatrix Diag(Extended a, Extended b, Extended c) {
    return Rows(a, 0, 0, 0, b, 0, 0, 0, c);
}

// Elements are compared exactly, without a tolerance, though +0 and -0 count as equal. The message
// numbers rows and columns from 1.
void ExpectSame(const TMatrix& got, const TMatrix& want, const char* what) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(got.m[i][j], want.m[i][j]) << what << " element " << i + 1 << j + 1;
}

// Singular: the first and third rows add up to twice the second, so the determinant is 0.
const TMatrix kCounting = Rows(1, 2, 3, 4, 5, 6, 7, 8, 9);

TEST(MatrixAlgebra, ElementwiseAndScalarOperations) {
    // The 10 in the corner instead of 9 makes this matrix regular, with determinant -3.
    const TMatrix a = Rows(1, 2, 3, 4, 5, 6, 7, 8, 10);
    // Two results here are conventions of the functions: dividing by 0 or -0 returns the matrix
    // unchanged, and so does inverting a singular matrix. Callers cannot tell these from a real
    // result by the matrix alone.
    struct Case {
        const char* what;
        TMatrix got;
        TMatrix want;
    } cases[] = {
        {"A+I", MatAdd(a, UnitMatrix), Rows(2, 2, 3, 4, 6, 6, 7, 8, 11)},
        {"A-I", MatSub(a, UnitMatrix), Rows(0, 2, 3, 4, 4, 6, 7, 8, 9)},
        {"A*I", MatMul(a, UnitMatrix), a},
        {"I*A", MatMul(UnitMatrix, a), a},
        {"A*B", MatMul(kCounting, Rows(1, 0, 2, 0, 1, 0, 3, 0, 1)),
         Rows(10, 2, 5, 22, 5, 14, 34, 8, 23)},
        {"2.5*A", MatScale(Diag(2, 4, 8), 2.5L), Diag(5, 10, 20)},
        {"A/2.5", MatDivNum(Diag(2, 4, 8), 2.5L), Diag(2 / 2.5L, 4 / 2.5L, 8 / 2.5L)},
        {"A/0", MatDivNum(a, 0), a},
        {"A/-0", MatDivNum(a, -0.0L), a},
        {"A^T", MatTranspose(kCounting), Rows(1, 4, 7, 2, 5, 8, 3, 6, 9)},
        {"cofactors", MatCofactors(a), Rows(2, 2, -3, 4, -11, 6, -3, 6, -3)},
        {"inverse diag", MatInverse(Diag(2, 4, 8)), Diag(0.5, 0.25, 0.125)},
        {"inverse singular", MatInverse(kCounting), kCounting},
        {"inverse zero", MatInverse(ZeroMatrix), ZeroMatrix},
        {"inverse unit", MatInverse(UnitMatrix), UnitMatrix},
    };
    for (const auto& c : cases)
        ExpectSame(c.got, c.want, c.what);
}

TEST(MatrixAlgebra, EvaluationOrders) {
    // Sarrus term by term: 2^70 + 1 rounds to 2^70, so the sum is -1, not the exact 0.
    const Extended big = std::ldexp(1.0L, 70);
    // The three positive products give 2^70 - 2^70 + 1 = 1. Adding 2^70 swallows that 1, and
    // taking away 2^70 and then 1 leaves -1. Another order of the terms could give a different
    // result.
    EXPECT_EQ(MatDet(Rows(big, 1, 1, 1, 1, 1, -big, 1, 1)), -1);

    // The product sums start at +0: three products of -0 give +0.
    const TMatrix p = MatMul(Rows(-1, -1, -1, 0, 0, 0, 0, 0, 0), ZeroMatrix);
    // This comparison also accepts -0, so the sign is checked separately below.
    EXPECT_EQ(p.m[0][0], 0);
    EXPECT_FALSE(std::signbit(p.m[0][0]));

    // A true division, where 3/9 and 3*(1/9) differ.
    const Extended three = 3, nine = 9;
    // Makes sure that the two ways of calculating really differ in this number type. Otherwise the
    // next check would prove nothing.
    ASSERT_NE(three / nine, three * (1 / nine));
    EXPECT_EQ(MatDivNum(Diag(3, 3, 3), 9).m[0][0], three / nine);

    // The inverse multiplies the adjugate by 1/det.
    EXPECT_EQ(MatInverse(Diag(3, 3, 1)).m[0][0], (1 / nine) * three);

    // MatVecMul: (a1*x + a2*y) + a3*z; here the big terms cancel first, leaving 1.
    const TVektor v = MatVecMul(Rows(1, -1, 1, 0, 0, 0, 0, 0, 0), TVektor{big, big, 1});
    EXPECT_EQ(v.x, 1);
    // Trace: (a11 + a22) + a33.
    EXPECT_EQ(MatTrace(Diag(big, -big, 1)), 1);
    // 1 + 2^70 rounds to 2^70, which then cancels to 0. Adding the last two elements first would
    // give 1.
    EXPECT_EQ(MatTrace(Diag(1, big, -big)), 0);
}

TEST(MatrixAlgebra, DeterminantTraceAndCharPoly) {
    // The polynomial is det(A - kI) = -k^3 + c2*k^2 + c1*k + c0. So c2 is the trace, c0 the
    // determinant, and c1 the negated sum of the three principal minors. For the counting matrix
    // these are -3, -12 and -3, which gives c1 = 18.
    struct Case {
        TMatrix a;
        Extended det, trace, c2, c1, c0;
    } cases[] = {
        {UnitMatrix, 1, 3, 3, -3, 1},
        {ZeroMatrix, 0, 0, 0, 0, 0},
        {kCounting, 0, 15, 15, 18, 0},
        {Diag(2, 4, 8), 64, 14, 14, -56, 64},
        {Rows(1, 2, 3, 4, 5, 6, 7, 8, 10), -3, 16, 16, 12, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatDet(c.a), c.det);
        EXPECT_EQ(MatTrace(c.a), c.trace);
        const TCharPoly p = MatCharPoly(c.a);
        EXPECT_EQ(p.c2, c.c2);
        EXPECT_EQ(p.c1, c.c1);
        EXPECT_EQ(p.c0, c.c0);
    }
}

TEST(MatrixAlgebra, MinorsSkipOneRowAndColumn) {
    // Row and column are counted from 1. Dropping row 2 and column 3 leaves 1, 2 and 7, 8, whose
    // determinant is 8 - 14 = -6. No cofactor sign is applied.
    const TMinor m = MatMinor(kCounting, 2, 3);
    EXPECT_EQ(m.m11, 1);
    EXPECT_EQ(m.m12, 2);
    EXPECT_EQ(m.m21, 7);
    EXPECT_EQ(m.m22, 8);
    EXPECT_EQ(Det2(m), -6);
    const TMinor corner = MatMinor(kCounting, 1, 1);
    EXPECT_EQ(corner.m11, 5);
    EXPECT_EQ(corner.m22, 9);
    // Out of range gives the zero minor instead of reading outside the matrix.
    for (auto ij : {std::pair{0, 1}, std::pair{1, 4}, std::pair{-1, 2}}) {
        const TMinor z = MatMinor(kCounting, ij.first, ij.second);
        EXPECT_EQ(z.m11, 0);
        EXPECT_EQ(z.m22, 0);
    }
}

TEST(MatrixAlgebra, Rotation) {
    // Pi is rounded, so this cosine is tiny but not 0. The expected matrix must use the same value
    // for an exact comparison, and the axis of length 2 must count as its direction only.
    const Extended c = Cosine(kPi / 2);
    ASSERT_NE(c, 0);
    ExpectSame(MatRotation(TVektor{0, 0, 2}, kPi / 2), Rows(c, 1, 0, -1, c, 0, 0, 0, 1),
               "about z by Pi/2");
    // Clockwise seen from the tip of the axis: the x axis goes to the negative y axis.
    const TVektor ex = MatVecMul(MatRotation(TVektor{0, 0, 1}, kPi / 2), TVektor{1, 0, 0});
    EXPECT_EQ(ex.y, -1);
    // A zero axis has no direction, and what remains is cos(alpha) times the unit matrix. That is
    // not a rotation unless the cosine is 1 or -1.
    for (Extended alpha : {0.5L, -2.0L, 4.0L}) {
        ExpectSame(MatRotation(ZeroVektor, alpha), MatScale(UnitMatrix, Cosine(alpha)),
                   "zero axis");
    }
    ExpectSame(MatRotation(TVektor{1, 2, 3}, 0), UnitMatrix, "angle 0");
    // An axis of any size is its direction (its squares underflowed to the
    // zero axis, cos(1) times the unit matrix).
    ExpectSame(MatRotation(TVektor{1e-4940L, 0, 0}, 1), MatRotation(TVektor{1, 0, 0}, 1),
               "tiny axis");
    // The square of 1e4000 would be 1e8000, beyond the extended range, so the axis has to be
    // scaled before its length is taken.
    ExpectSame(MatRotation(TVektor{0, 1e4000L, 0}, 1), MatRotation(TVektor{0, 1, 0}, 1),
               "huge axis");
}

TEST(MatrixAlgebra, Predicates) {
    // The next number above 1. A single element off by this last bit must already fail the
    // orthogonality test, as it allows no tolerance.
    const Extended oneUp = std::nextafter(1.0L, 2.0L);
    struct Case {
        const char* what;
        TMatrix a;
        bool orthogonal, symmetric;
    } cases[] = {
        {"quarter turn", Rows(0, -1, 0, 1, 0, 0, 0, 0, 1), true, false},
        {"diag(2,3,4)", Diag(2, 3, 4), false, true},
        {"diag(1,-1,1)", Diag(1, -1, 1), true, true},
        {"unit", UnitMatrix, true, true},
        {"zero", ZeroMatrix, false, true},
        {"last bit off", Rows(0, -1, 0, 1, 0, 0, 0, 0, oneUp), false, false},
        {"counting", kCounting, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatIsOrthogonal(c.a), c.orthogonal) << c.what;
        EXPECT_EQ(MatIsSymmetric(c.a), c.symmetric) << c.what;
    }
    EXPECT_TRUE(MatEqual(kCounting, kCounting));
    EXPECT_TRUE(MatEqual(Diag(0, 0, 0), Diag(-0.0L, 0, -0.0L)));
    // Only the very last element is changed, so the comparison has to reach the end of the matrix
    // to notice it.
    TMatrix last = kCounting;
    last.m[2][2] = 9.5L;
    EXPECT_FALSE(MatEqual(kCounting, last));
}

// Independent exact arithmetic: determinants by cofactor expansion along the
// first column in 128-bit integers.
using Int = __int128;
struct IntMatrix {
    Int m[3][3];
};

Int IntDet(const IntMatrix& a) {
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[1][0] * (m[0][1] * m[2][2] - m[0][2] * m[2][1]) +
           m[2][0] * (m[0][1] * m[1][2] - m[0][2] * m[1][1]);
}

// Cofactor (i, j) as a determinant with row i replaced by the unit row e_j.
Int IntCofactor(const IntMatrix& a, int i, int j) {
    IntMatrix r = a;
    // Expanding the determinant along the replaced row leaves just the term of column j, which is
    // the cofactor with its sign.
    for (int c = 0; c < 3; ++c)
        r.m[i][c] = c == j ? 1 : 0;
    return IntDet(r);
}

// The value of det(A - kI) at an integer k.
Int IntCharValue(const IntMatrix& a, Int k) {
    IntMatrix r = a;
    for (int i = 0; i < 3; ++i)
        r.m[i][i] -= k;
    return IntDet(r);
}

bool IsPowerOfTwo(Int v) {
    if (v < 0) v = -v;
    // v & (v - 1) clears the lowest set bit, so it is 0 just for a single bit: 8 & 7 = 0. Zero
    // itself is excluded by the first test.
    return v > 0 && (v & (v - 1)) == 0;
}

TEST(MatrixAlgebra, RandomIntegerMatricesAgreeWithExactArithmetic) {
    // A fixed seed gives the same matrices in every run, so a failure can be repeated from the
    // matrix number in the trace.
    std::mt19937 gen(20240607u);
    // For range 2 the remainder is 0 to 4 and the result -2 to 2. The cast comes before the
    // subtraction because the generator's numbers are unsigned and would wrap around below 0.
    auto next = [&gen](int range) { return static_cast<int>(gen() % (2 * range + 1)) - range; };
    int singular = 0;
    for (int n = 0; n < 400; ++n) {
        // Small entries make singular matrices common enough to be tested too.
        const int range = n % 4 == 0 ? 2 : 50;
        IntMatrix ia{}, ib{};
        TMatrix a, b;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                ia.m[i][j] = next(range);
                ib.m[i][j] = next(range);
                a.m[i][j] = static_cast<Extended>(ia.m[i][j]);
                b.m[i][j] = static_cast<Extended>(ib.m[i][j]);
            }
        }
        const Int v[3] = {next(1000), next(1000), next(1000)};
        SCOPED_TRACE("matrix number " + std::to_string(n));

        const Int det = IntDet(ia);
        EXPECT_EQ(MatDet(a), static_cast<Extended>(det));

        const TCharPoly p = MatCharPoly(a);
        // Three values determine the unknown coefficients: (p(1) + p(-1)) / 2 = c2 + c0 and (p(1)
        // - p(-1)) / 2 = c1 - 1. Both sums are even, so the integer divisions lose nothing.
        const Int p0 = IntCharValue(ia, 0), p1 = IntCharValue(ia, 1), pm1 = IntCharValue(ia, -1);
        EXPECT_EQ(p.c0, static_cast<Extended>(p0));
        EXPECT_EQ(p.c2, static_cast<Extended>((p1 + pm1) / 2 - p0));
        EXPECT_EQ(p.c1, static_cast<Extended>((p1 - pm1) / 2 + 1));

        const TMatrix prod = MatMul(a, b);
        const TVektor av =
            MatVecMul(a, TVektor{static_cast<Extended>(v[0]), static_cast<Extended>(v[1]),
                                 static_cast<Extended>(v[2])});
        const Extended avc[3] = {av.x, av.y, av.z};
        for (int i = 0; i < 3; ++i) {
            Int s = 0;
            for (int k = 0; k < 3; ++k)
                s += ia.m[i][k] * v[k];
            EXPECT_EQ(avc[i], static_cast<Extended>(s));
            for (int j = 0; j < 3; ++j) {
                Int c = 0;
                for (int k = 0; k < 3; ++k)
                    c += ia.m[i][k] * ib.m[k][j];
                EXPECT_EQ(prod.m[i][j], static_cast<Extended>(c));
            }
        }

        const TMatrix inv = MatInverse(a);
        // A singular matrix comes back unchanged. The continue also keeps the division by det
        // below from meeting 0.
        if (det == 0) {
            ++singular;
            ExpectSame(inv, a, "singular");
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // (A^-1)_ij = C_ji / det
                const Int num = IntCofactor(ia, j, i);
                const Extended want = static_cast<Extended>(num) / static_cast<Extended>(det);
                // If det is a power of two, 1/det is exact and so is the product with it.
                // Otherwise the reciprocal and the product are both rounded, and the result may
                // differ from a single division in the last bits.
                if (num == 0 || IsPowerOfTwo(det))
                    EXPECT_EQ(inv.m[i][j], want);
                else
                    EXPECT_LE(std::fabs(inv.m[i][j] - want), 1e-15L * std::fabs(want));
            }
        }
    }
    // Guards the test itself: if too few singular matrices came up, that branch would hardly have
    // been tried.
    EXPECT_GT(singular, 3);
}

TEST(MatrixAlgebra, RandomRotationsAreRotations) {
    std::mt19937 gen(7u);
    // The generator gives 32 bits, so dividing by 2^32 gives a number from 0 up to but not
    // including 1, which is then stretched to -1 up to 1.
    auto unit = [&gen] { return static_cast<Extended>(gen()) / 4294967296.0L * 2 - 1; };
    for (int n = 0; n < 200; ++n) {
        const TVektor axis{unit(), unit(), unit()};
        // Angles from -7 to 7 cover more than a full turn in both directions, as 2*Pi is about
        // 6.28.
        const Extended alpha = unit() * 7;
        const TMatrix r = MatRotation(axis, alpha);
        // Orthogonality alone would also admit reflections, whose determinant is -1, so the
        // determinant is checked as well. The casts are there because EXPECT_NEAR compares
        // doubles.
        EXPECT_NEAR(static_cast<double>(MatDet(r)), 1.0, 1e-15);
        const TMatrix rtr = MatMul(MatTranspose(r), r);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(static_cast<double>(rtr.m[i][j]), i == j ? 1.0 : 0.0, 1e-15);
        // The axis stays fixed.
        const Extended len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        // Scaled to length 1, so that the fixed tolerance means the same for short and long axes.
        const TVektor u{axis.x / len, axis.y / len, axis.z / len};
        const TVektor ru = MatVecMul(r, u);
        EXPECT_NEAR(static_cast<double>(ru.x), static_cast<double>(u.x), 1e-15);
        EXPECT_NEAR(static_cast<double>(ru.y), static_cast<double>(u.y), 1e-15);
        EXPECT_NEAR(static_cast<double>(ru.z), static_cast<double>(u.z), 1e-15);
    }
}

} // namespace
