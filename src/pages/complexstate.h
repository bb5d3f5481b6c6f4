// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/complex.h"
#include "pages/complexclosedform.h"

// The text the user typed into one field of a number, while that field
// shows it: typing into another field of the number rewrites this one, and
// so does every button that writes the number, so a number has at most one.
// The text is the source of its part's value when it can be read; otherwise
// the field is marked and the part keeps its value.
struct ComplexTypedText {
    int part = -1; // 0 Re, 1 Im, 2 r, 3 phi; -1: no field holds a typed text
    std::string text;
};

// The complex page's state: the three numbers Z1, Z2, Z3 (persisted as
// Cz1 ... Cz3), their typed texts and the exponent's text (persisted in keys
// of our own), and the switch of the fields' change handlers.
struct ComplexPageState {
    TComplex Cz[3] = {CZero, CZero, CZero};
    std::array<ComplexTypedText, 3> typed;
    // CPower_Edit's text once the user changed it; empty: the initial "1".
    std::optional<std::string> powerText;

    // Not persisted. The change handlers of the twelve fields act only while
    // it is true: false while the page writes its own fields, and false from
    // program start until the start-up has written them once.
    bool ComplexEditEvents = false;
    // The exact values of the numbers' parts while the exact values are on
    // (pages/exactvalues.h); each number's decimal parts are then their
    // nearest where known.
    std::array<ComplexExactParts, 3> exact;
};

// Part 0 Re, 1 Im, 2 r, 3 phi of a number (the order of the fields and keys).
template <class Complex> auto& ComplexPart(Complex& c, int part) {
    return part == 0 ? c.Re : part == 1 ? c.Im : part == 2 ? c.r : c.phi;
}
