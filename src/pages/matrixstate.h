#pragma once

#include "core/records.h"

struct MatrixReportOptions {
    bool Matrix_Clear = true;
    bool Matrix_Trennstrich = true;
};

// The matrix page's stored values.
struct MatrixPageState {
    int m_Status = 0;
    TMatrix A, B, C;
    TVektor x, b;
    Extended d = 1;
    MatrixReportOptions options;
};
