// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/fieldinput.h"
#include "pages/exactvalues.h"
#include "pages/vectorclosedform.h"

// The exact companions of the page's values while the exact values are on
// (pages/exactvalues.h); not persisted.
struct VectorExactState {
    std::array<ExactCompanion, 3> a; // a as the copy of d wrote it
    std::array<ExactCompanion, 3> d; // the result vector d
    // Beside memory, vector by vector, with their sum; they hold only while
    // they have as many vectors as the memory.
    std::vector<ClosedFormVector> memory;
    ClosedFormVector memSum;
};

// The vector page's state (fields, chosen operation, memory).
struct VectorPageState {
    bool V_XACopy = false; // copy vector results into a
    int V_Status = 0;      // selected operation 0..10
    TVektorInput Va, Vb, Vc;
    TValueInput Vcc;             // the number c
    std::vector<TVektor> memory; // the vector memory (MS, M+, MC), in storing order

    // Not persisted.
    TVektorInput Vd;                   // result vector d
    TValueInput Vdd;                   // result number d
    TVektor MemSum;                    // running sum of the stored vectors
    std::vector<std::string> MemLines; // lines of Memory_ListBox, one per stored vector
    VectorExactState exact;
};
