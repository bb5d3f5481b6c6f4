// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixexact.h"

#include <cfenv>
#include <utility>

#include "exact/rational.h"
#include "exact/vec3.h"
#include "exact/vectorpredicates.h"
#include "pages/matrix.h"

namespace {

ExactVec3 RowOf(const TMatrix& m, int i) {
    return ExactOfVektor({m.m[i][0], m.m[i][1], m.m[i][2]});
}

// The constant 1 as a decision's input.
const ExactReal& One() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const ExactReal one = ExactOfValue(1);
    return one;
}

// r_i . r_j - d, d 1 on the diagonal and 0 off it: 0 for all pairs when
// the rows are orthonormal.
template <class T> T RowsDot(const Vec3<T>& u, const Vec3<T>& v, const T& d) {
    return T(Dot(u, v) - d);
}

// Subtracting d inside the formula turns the question det = 1 into one about a sign, which Sign
// decides.
template <class T> T DetMinus(const Vec3<T>& r1, const Vec3<T>& r2, const Vec3<T>& r3, const T& d) {
    return T(Triple(r1, r2, r3) - d);
}

template <class T> T Det(const Vec3<T>& r1, const Vec3<T>& r2, const Vec3<T>& r3) {
    return Triple(r1, r2, r3);
}

bool EntryIs(const ExactMatrix& a, int i, int j, int value) {
    return Component(a.rows[i].exact, j) == value;
}

} // namespace

ExactMatrix::ExactMatrix(const TMatrix& m) : rows{RowOf(m, 0), RowOf(m, 1), RowOf(m, 2)} {}

ExactMatrix::ExactMatrix(ExactVec3 r1, ExactVec3 r2, ExactVec3 r3)
    : rows{std::move(r1), std::move(r2), std::move(r3)} {}

TMatrix ExactMatrix::Values() const {
    TMatrix m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = Component(rows[i].value, j);
    return m;
}

bool MatIsOrthogonal(const ExactMatrix& a, DecisionLog* log) {
    // For a square matrix A^T A = I and A A^T = I say the same.
    const ExactReal zero = ExactOfValue(0);
    // The dot product is symmetric, so the six pairs with i <= j cover all nine. Built from a
    // TMatrix, a row (0.6, 0.8, 0) fails: the squares of two binary fractions other than 0 cannot
    // add up to exactly 1.
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
            if (Sign(
                    log, [](const auto&... v) { return RowsDot(v...); }, a.rows[i], a.rows[j],
                    i == j ? One() : zero) != 0)
                return false;
    return true;
}

bool MatIsSymmetric(const ExactMatrix& a) {
    // Compares the three elements above the diagonal with their mirror images, on the exact
    // numbers and not on their rounded values.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (Component(a.rows[i].exact, j) != Component(a.rows[j].exact, i)) return false;
    return true;
}

bool MatIsZero(const ExactMatrix& a) {
    for (const ExactVec3& r : a.rows)
        if (!IsZeroVector(r)) return false;
    return true;
}

bool MatIsUnit(const ExactMatrix& a) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!EntryIs(a, i, j, i == j ? 1 : 0)) return false;
    return true;
}

bool MatDetIsOne(const ExactMatrix& a, DecisionLog* log) {
    return Sign(
               log, [](const auto&... v) { return DetMinus(v...); }, a.rows[0], a.rows[1],
               a.rows[2], One()) == 0;
}

int MatDetSign(const ExactMatrix& a, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return Det(v...); }, a.rows[0], a.rows[1], a.rows[2]);
}

Extended MatDetOf(const ExactMatrix& a) {
    // Asked first, so that a rounding residue of MatDet is not returned for a determinant that is
    // exactly 0.
    if (MatDetSign(a) == 0) return 0;
    const Extended d = MatDet(a.Values());
    if (d != 0) return d;
    // Reached when rounding cancelled everything. With a11 = 1 + 2^-40, a22 = 1 - 2^-40, a12 = a21
    // = a33 = 1 and zeros elsewhere, a11*a22 rounds from 1 - 2^-80 to 1 and MatDet gives 1 - 1 =
    // 0; the exact determinant is -2^-80.
    const Rounded r = RoundToExtended(Triple(a.rows[0].exact, a.rows[1].exact, a.rows[2].exact));
    // The overflow is reported in r, so the flag that callers test has to be raised here.
    if (r.overflow) std::feraiseexcept(FE_OVERFLOW);
    return r.value;
}
