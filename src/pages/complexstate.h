// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/complex.h"

// The complex page's state: the three numbers Z1, Z2, Z3 (persisted as
// Cz1 ... Cz3) and the switch of the fields' change handlers.
struct ComplexPageState {
    TComplex Cz[3] = {CZero, CZero, CZero};

    // Not persisted. The change handlers of the twelve fields act only while
    // it is true: false while the page writes its own fields, and false from
    // program start until the start-up has written them once.
    bool ComplexEditEvents = false;
};

// Part 0 Re, 1 Im, 2 r, 3 phi of a number (the order of the fields and keys).
template <class Complex> auto& ComplexPart(Complex& c, int part) {
    return part == 0 ? c.Re : part == 1 ? c.Im : part == 2 ? c.r : c.phi;
}
