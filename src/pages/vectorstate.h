#pragma once

#include <vector>

#include "core/fieldinput.h"

// The vector page's state (fields, chosen operation, memory).
struct VectorPageState {
    bool V_XACopy = false; // copy vector results into a
    int V_Status = 0;      // selected operation 0..10
    TVektorInput Va, Vb, Vc;
    TValueInput Vcc; // the number c
    std::vector<TVektor> memory; // the vector memory (MS, M+, MC)
};
