// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixclosedform.h"

#include <string>

#include "core/angleunit.h"
#include "exact/closedformtrig.h"
#include "pages/matrixpage.h"

namespace {

// Handed to Mat3Inverse as its test for zero, the same test by which the determinant is judged
// here before the call.
bool IsZero(const ClosedForm& x) {
    return x.IsZero();
}

bool IsZeroVector(const ClosedFormVector& v) {
    return v.x.IsZero() && v.y.IsZero() && v.z.IsZero();
}

// Exact comparison, element by element, that ends at the first difference. MatrixExactInfoOf calls
// it after AllKnown has turned away matrices with unknown elements.
bool Equal(const ClosedFormMatrix& a, const ClosedFormMatrix& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

// Each element divided by x, as MatDivNum divides.
ClosedFormMatrix Divided(const ClosedFormMatrix& a, const ClosedForm& x) {
    ClosedFormMatrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = a.m[i][j] / x;
    return c;
}

// The unit vector of the axis, as VUnit: the zero axis gives (0, 0, 0).
ClosedFormVector UnitAxis(const ClosedFormVector& v) {
    // Must come before the division below, which would otherwise divide by the length 0.
    if (IsZeroVector(v)) return {};
    const ClosedForm length = Sqrt(SquaredLength(v));
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace

ClosedFormMatrix UnknownMatrix() {
    ClosedFormMatrix u;
    // A default matrix counts as the zero matrix (MatrixExactInfoOf compares with one), so unknown
    // has to be written into each element.
    for (auto& row : u.m)
        for (ClosedForm& x : row)
            x = ClosedForm::Unknown();
    return u;
}

bool AllKnown(const ClosedFormMatrix& m) {
    for (const auto& row : m.m)
        for (const ClosedForm& x : row)
            if (!x.Known()) return false;
    return true;
}

// Starts from a copy of the inputs and overwrites just the result of operation k. When disagrees
// is set the values are not a result, and M_Calc shows its decimals instead.
MatrixExactResult MatrixExactCalc(int k, const MatrixExactValues& in,
                                  const MatrixDecisions& decimal) {
    MatrixExactResult r;
    r.values = in;
    MatrixExactValues& v = r.values;
    switch (k) {
    case kMAdd:
        v.C = Mat3Add(in.A, in.B);
        break;
    case kMSub:
        v.C = Mat3Sub(in.A, in.B);
        break;
    case kMMul:
        v.C = Mat3Mul(in.A, in.B);
        break;
    case kMScale:
        v.C = Mat3Scale(in.A, in.d);
        break;
    case kMDivide:
        // The decimal run divided: d was not 0 there.
        if (in.d.IsZero()) r.disagrees = true;
        v.C = Divided(in.A, in.d);
        break;
    case kMInverse:
    case kMSolve: {
        const ClosedForm det = Mat3Det(in.A);
        if (!det.Known()) {
            // Undecided: no exact result.
            v.C = UnknownMatrix();
            // Both C and x still hold copies of the inputs, and an old value left there would pass
            // for the result of this operation.
            v.x = UnknownVector();
            break;
        }
        // Past this test both runs agree on whether A is singular. A singular A then leaves C and
        // x as they came in, and for the others Mat3Inverse works with a determinant known not to
        // be 0.
        if (det.IsZero() != decimal.singular) {
            r.disagrees = true;
            break;
        }
        if (decimal.singular) break;
        const ClosedFormMatrix inverse = Mat3Inverse(in.A, IsZero);
        if (k == kMInverse)
            v.C = inverse;
        else
            v.x = Mat3VecMul(inverse, in.b);
        break;
    }
    case kMVecMul:
        v.b = Mat3VecMul(in.A, in.x);
        break;
    case kMRotation: {
        // Set before the tests, so that leaving early hands back an unknown C and not the one from
        // the inputs.
        v.C = UnknownMatrix();
        // Whether the axis is zero can be compared with the decimal run only when its squared
        // length is known.
        if (!SquaredLength(in.x).Known()) break;
        if (IsZeroVector(in.x) != decimal.axisZero) {
            r.disagrees = true;
            break;
        }
        v.C = Mat3Rotation(UnitAxis(in.x), ExactSin(in.d, AngleUnit::Radians),
                           ExactCos(in.d, AngleUnit::Radians));
        break;
    }
    case kMDeterminant:
        v.d = Mat3Det(in.A);
        break;
    // Other numbers return the inputs unchanged, with disagrees false.
    default:
        break;
    }
    return r;
}

// A field added to MatrixInfoDecisions has to be compared here too, or two reports that differ in
// it would count as equal.
bool operator==(const MatrixInfoDecisions& a, const MatrixInfoDecisions& b) {
    return a.singular == b.singular && a.zero == b.zero && a.unit == b.unit &&
           a.orthogonal == b.orthogonal && a.detIsOne == b.detIsOne && a.symmetric == b.symmetric &&
           a.polySigns[0] == b.polySigns[0] && a.polySigns[1] == b.polySigns[1] &&
           a.polySigns[2] == b.polySigns[2];
}

std::optional<MatrixExactInfo> MatrixExactInfoOf(const ClosedFormMatrix& m) {
    if (!AllKnown(m)) return std::nullopt;
    MatrixExactInfo info;
    info.m = m;
    info.det = Mat3Det(m);
    info.trace = Mat3Trace(m);
    info.poly = Mat3CharPoly(m);
    MatrixInfoDecisions& d = info.decisions;
    d.singular = info.det.IsZero();
    // For a singular m the inverse keeps its initial unknown elements.
    if (!d.singular) info.inverse = Mat3Inverse(m, IsZero);
    d.zero = Equal(m, ClosedFormMatrix{});
    d.unit = Equal(m, Mat3Unit<ClosedForm>());
    // Tests the columns, while MatIsOrthogonal tests the rows; for a square matrix both give the
    // same answer.
    d.orthogonal = Equal(Mat3Mul(Mat3Transpose(m), m), Mat3Unit<ClosedForm>());
    d.detIsOne = info.det == ClosedForm(1);
    d.symmetric = Equal(Mat3Transpose(m), m);
    // The order is that of polySigns. The unit matrix has det(I - k*I) = -k^3 + 3k^2 - 3k + 1, so
    // its signs are plus, minus, plus.
    const ClosedForm* coefficients[3] = {&info.poly.c2, &info.poly.c1, &info.poly.c0};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> sign = SignOf(*coefficients[i]);
        if (!sign) return std::nullopt;
        d.polySigns[i] = *sign;
    }
    return info;
}

void ShowNearest(const ExactMode& mode, const std::string& what, TMatrix& m,
                 const ClosedFormMatrix& exact) {
    // Indices are written from 1: "matrix A" with i = 0 and j = 2 becomes "matrix A(1,3)".
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            ShowNearest(mode,
                        what + "(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ")",
                        m.m[i][j], exact.m[i][j]);
}

void ShowNearest(const ExactMode& mode, const std::string& what, TVektor& v,
                 const ClosedFormVector& exact) {
    // Adds one letter to the name: "vector x." with i = 1 becomes "vector x.y".
    for (int i = 0; i < 3; ++i)
        ShowNearest(mode, what + "xyz"[i], Component(v, i), Component(exact, i));
}
