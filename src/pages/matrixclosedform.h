// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact part of the matrix page (pages/exactvalues.h): its operations
// and the information report over exact values, by the algebra of the
// decimal page (exact/mat3.h), with the decisions the decimal run took to
// compare.

#include <optional>

#include "core/records.h"
#include "exact/closedform.h"
#include "exact/mat3.h"
#include "pages/exactvalues.h"
#include "pages/vectorclosedform.h"

using ClosedFormMatrix = Mat3<ClosedForm>;

// A matrix whose elements are all unknown.
ClosedFormMatrix UnknownMatrix();

// The page's values over exact numbers, as MatrixValues holds them.
struct MatrixExactValues {
    ClosedFormMatrix A = UnknownMatrix(), B = UnknownMatrix(), C = UnknownMatrix();
    ClosedFormVector x = UnknownVector(), b = UnknownVector();
    ClosedForm d = ClosedForm::Unknown(); // in radians for the rotation
};

// What the decimal run decided: A is singular (MatIsSingular), the axis of
// the rotation has the length 0.
struct MatrixDecisions {
    bool singular = false;
    bool axisZero = false;
};

// Operation k (a MatrixOperation) over the exact inputs: the values after
// it (the result in C, x, b or d). disagrees when the exact values decide
// otherwise (det A = 0, the axis 0, d = 0 for the division).
struct MatrixExactResult {
    MatrixExactValues values;
    bool disagrees = false;
};
MatrixExactResult MatrixExactCalc(int k, const MatrixExactValues& in,
                                  const MatrixDecisions& decimal);

// The decisions of the information report (pages/matrixreport.h): which
// lines it writes.
struct MatrixInfoDecisions {
    bool singular = false;
    bool zero = false;
    bool unit = false;
    bool orthogonal = false;
    bool detIsOne = false;
    bool symmetric = false;
    int polySigns[3] = {0, 0, 0}; // of c2, c1, c0
};
bool operator==(const MatrixInfoDecisions& a, const MatrixInfoDecisions& b);

// The information report's numbers over the exact m, with its decisions.
struct MatrixExactInfo {
    ClosedFormMatrix m;
    ClosedFormMatrix inverse = UnknownMatrix(); // while not singular
    ClosedForm det, trace;
    CharPoly3<ClosedForm> poly;
    MatrixInfoDecisions decisions;
};

// The report over the exact m: nothing where an element is unknown or a
// sign undecided (the report then shows the decimals).
std::optional<MatrixExactInfo> MatrixExactInfoOf(const ClosedFormMatrix& m);

// ShowNearest (pages/exactvalues.h) for every element, `what` followed by
// "(i,j)" (a vector's by its coordinate's letter).
void ShowNearest(const ExactMode& mode, const std::string& what, TMatrix& m,
                 const ClosedFormMatrix& exact);
void ShowNearest(const ExactMode& mode, const std::string& what, TVektor& v,
                 const ClosedFormVector& exact);

// Whether every element is known.
bool AllKnown(const ClosedFormMatrix& m);
