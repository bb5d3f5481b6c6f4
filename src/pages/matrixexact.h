// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "exact/exactreal.h"
#include "exact/sign.h"

// A 3x3 matrix as the decisions see it: the numbers its fields stand for,
// row by row (exact/exactreal.h); their values are the matrix the page
// computes with. The properties of the matrix page are decided on these,
// never on computed products or determinants (det = 0, orthogonal,
// symmetric, the unit and the zero matrix, a rotation's det = 1).
struct ExactMatrix {
    ExactVec3 rows[3];

    ExactMatrix(const TMatrix& m); // the rationals of its values
    ExactMatrix(ExactVec3 r1, ExactVec3 r2, ExactVec3 r3);
    TMatrix Values() const;
};

bool MatIsOrthogonal(const ExactMatrix& a, DecisionLog* log = nullptr); // A A^T = I
bool MatIsSymmetric(const ExactMatrix& a);                              // A^T = A
bool MatIsZero(const ExactMatrix& a);
bool MatIsUnit(const ExactMatrix& a);
bool MatDetIsOne(const ExactMatrix& a, DecisionLog* log = nullptr);
// The sign of det A.
int MatDetSign(const ExactMatrix& a, DecisionLog* log = nullptr);

// det A as the page shows and computes with it: 0 when it is exactly 0;
// otherwise MatDet of the values, or where rounding made that 0, the exact
// determinant rounded (with the overflow flag where it is beyond the range).
Extended MatDetOf(const ExactMatrix& a);
