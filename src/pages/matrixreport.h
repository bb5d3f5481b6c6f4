// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/angleunit.h"
#include "core/records.h"
#include "pages/exactvalues.h"
#include "pages/matrixclosedform.h"
#include "pages/matrixexact.h"

// Text pictures of the matrix page: matrices and vectors drawn in brackets of
// "/", "\" and "|" over three lines, meant for a fixed-pitch font. Number
// texts come from NumText with `precision` significant digits, messages from
// the text table in the current language.
//
// Floating-point errors: the caller clears the flags (ClearFloatFlags) at the
// start of its handler, before reading and computing. These functions test
// them (CheckFloatFlags) after their own computations and before any number
// becomes text, so an overflow, invalid operation or division by zero of the
// caller's calculation or of the report throws QuadrelError instead of
// reaching the memo as "inf" or "nan".

// The three rows of the table of m: its element texts, each column padded on
// its own, joined by single blanks.
std::array<std::string, 3> MatrixTableRows(const TMatrix& m, int precision);

// The three components of v, padded with trailing blanks to the longest.
std::array<std::string, 3> VectorColumn(const TVektor& v, int precision);

// The values a calculation picture shows: the page's matrices, vectors and
// number after the calculation.
struct MatrixValues {
    TMatrix A, B, C;
    TVektor x, b;
    Extended d = 1;
};

// The three lines documenting operation k (a MatrixOperation, the page's
// m_Status) from the values after the calculation (for kMDeterminant, d is
// the determinant just computed). An unknown k gives no lines. The inverse
// and the solution with a singular A (MatIsSingular) are the lines "",
// "A" + message 92, "". The inverse, the solution and the determinant get a
// fourth line, the warning Txt::DetUncertain, when det A may be spoilt by
// rounding (MatDetIsUncertain). The rotation's angle is written in `unit`,
// in degrees with the degree sign. A singular A is decided on exactA, A's
// exact entries; without it on the rationals of values.A.
std::vector<std::string> MatrixReportLines(int k, const MatrixValues& values,
                                           const ExactMatrix& exactA, int precision,
                                           AngleUnit unit = AngleUnit::Radians);
std::vector<std::string> MatrixReportLines(int k, const MatrixValues& values, int precision,
                                           AngleUnit unit = AngleUnit::Radians);

// The same with the exact values on: the decisions (singular, the warning)
// taken on exactA, the numbers drawn from `shown` (the exact
// values' nearest where known), then, after the picture, the exact values of
// the matrices, vectors and numbers drawn whose decimals do not say them
// (MatrixExactLines), before the warning.
std::vector<std::string> MatrixReportLinesExact(int k, const ExactMatrix& exactA,
                                                const MatrixValues& shown,
                                                const MatrixExactValues& exact, int precision,
                                                AngleUnit unit = AngleUnit::Radians);

// The exact values of operation k's picture, in its order, each where its
// decimal text is not exact: a matrix in three lines of its rows, "C = (11/18
// ; -2/9 ; 1/18)" and below it "    (-2/9 ; 4/9 ; -1/9)" and the third; a
// vector "x = (1/3 ; 2/3 ; 0)"; a number "d = 1/3", "alpha = pi/4",
// "det(A) = 3*sqrt(2)". Nothing for a value that is unknown or whose text
// is beyond 60 characters.
std::vector<std::string> MatrixExactLines(int k, const MatrixExactValues& exact, int precision,
                                          AngleUnit unit = AngleUnit::Radians);

// The information report on m named `name` ("A", "B" or "C"): table,
// inverse, determinant, trace, properties, characteristic polynomial, and
// the warning Txt::DetUncertain last when det m may be spoilt by rounding.
// The properties and det = 0 are decided on m's exact entries (a TMatrix
// converts with the rationals of its values).
std::vector<std::string> MatrixInfoLines(const ExactMatrix& m, const std::string& name,
                                         int precision);

// The same with the exact values on, `exact` the report over m's closed
// forms (MatrixExactInfoOf; nothing: the decimals alone). Where it decides
// as the decimal report does, its numbers are shown rounded, the table of m
// and of its inverse followed by their rows in the formula language, the
// determinant, the trace and the polynomial by " (= ...)"; where it decides
// otherwise, the decimal report is followed by Txt::ExactRoundingNote.
// Each exact value shown is checked (mode), unless the warning says that
// the decimals may be spoilt.
std::vector<std::string> MatrixInfoLinesExact(const ExactMatrix& m, const std::string& name,
                                              int precision,
                                              const std::optional<MatrixExactInfo>& exact,
                                              const ExactMode& mode);
