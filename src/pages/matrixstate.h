// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/fieldinput.h"
#include "core/records.h"
#include "exact/exactreal.h"
#include "pages/exactvalues.h"
#include "pages/reportlines.h"

// The exact companions of the values the page wrote, while the exact values
// are on (pages/exactvalues.h); not persisted. Element (i, j) at [i-1][j-1].
struct MatrixExactState {
    std::array<std::array<ExactCompanion, 3>, 3> A; // A as the copy of C wrote it
    std::array<std::array<ExactCompanion, 3>, 3> C; // the result C
    std::array<ExactCompanion, 3> x, b;             // the solution, the product
    ExactCompanion d; // the determinant, or the angle shown anew in another unit
};

struct MatrixReportOptions {
    bool Matrix_Clear = true;
    bool Matrix_Trennstrich = true;
};

// The stored value of the nine fields of a matrix, with one changed flag per
// field; element (i, j) and its flag at [i-1][j-1].
struct TMatrixInput {
    TMatrix value;
    bool changed[3][3] = {{false, false, false}, {false, false, false}, {false, false, false}};
    std::array<std::array<TypedText, 3>, 3> typed{}; // as the changed flags
    // Beside each value, the number its field stands for (the reading keeps
    // it); an element whose value was stored otherwise (computed, restored
    // from the settings) is the rational of its value.
    ExactReal exact[3][3];
};

// The matrix page's state: its fields, the chosen operation, the report.
struct MatrixPageState {
    int m_Status = 0; // selected operation (the pressed tool button's image index)
    TMatrixInput A, B;
    TMatrixInput C; // the result; written to the settings file, never read back
    TVektorInput x, b;
    TValueInput d{false, 1, {}};
    MatrixReportOptions options;

    // Not persisted.
    ReportLines report; // the lines of Matrix_Memo
    MatrixExactState exact;
};
