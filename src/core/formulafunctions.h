// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>

#include "core/dual.h"

// The functions of the formula language, one row each. The postfix code
// writes a call as the code of its argument followed by the row's code
// letter; the letters a..v of the first 22 functions are those of the code
// format and stay as they are. A new function is a new row (in name order,
// with a letter no other row or code character takes) and its operation in
// core/dual.h (and its form in degrees where it takes or gives an angle).

using DualFunction = void (*)(const TDual& u, TDual& r);

struct FormulaFunction {
    const char* name; // as typed, in lower case: the parser lower-cases the text
    char code;
    DualFunction operation;
    // The operation when angles are in degrees, for the functions that take
    // or give an angle; nullptr: the same in both units.
    DualFunction inDegrees = nullptr;
};

// The letters of the code that are no function.
inline constexpr char kPiCode = 'w';
inline constexpr char kVariableCode = 'x';
inline constexpr char kDegreeCode = 'y'; // the degree sign, a postfix

// In name order: the parser looks a name up by binary search.
inline constexpr FormulaFunction kFormulaFunctions[] = {
    {"abs", 'a', DualAbs},
    {"arccos", 'b', DualArcCos, DualArcCosDeg},
    {"arccot", 'c', DualArcCot, DualArcCotDeg},
    {"arcosh", 'd', DualArCosh},
    {"arcsin", 'e', DualArcSin, DualArcSinDeg},
    {"arctan", 'f', DualArcTan, DualArcTanDeg},
    {"arsinh", 'g', DualArSinh},
    {"artanh", 'h', DualArTanh},
    {"cos", 'i', DualCos, DualCosDeg},
    {"cosh", 'j', DualCosh},
    {"cot", 'k', DualCot, DualCotDeg},
    {"coth", 'l', DualCoth},
    {"exp", 'm', DualExp},
    {"frac", 'n', DualFrac},
    {"int", 'o', DualInt},
    {"ln", 'p', DualLn},
    {"sin", 'q', DualSin, DualSinDeg},
    {"sinh", 'r', DualSinh},
    {"sqr", 's', DualSqr},
    {"sqrt", 't', DualSqrt},
    {"tan", 'u', DualTan, DualTanDeg},
    {"tanh", 'v', DualTanh},
};

inline constexpr int kFormulaFunctionCount = static_cast<int>(std::size(kFormulaFunctions));

namespace formula_functions {

constexpr bool IsLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A function's code: a letter that is not one of the other codes.
constexpr bool IsFunctionCode(char c) {
    return (IsLowerLetter(c) || (c >= 'A' && c <= 'Z')) && c != kPiCode && c != kVariableCode &&
           c != kDegreeCode;
}

constexpr bool NameBefore(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

// A row's operation is checked by the parser's tests: sanitizer builds
// refuse comparing function addresses in a constant expression.
constexpr bool NamesValid() {
    for (const FormulaFunction& f : kFormulaFunctions) {
        if (f.name[0] == '\0') return false;
        for (const char* p = f.name; *p != '\0'; ++p)
            if (!IsLowerLetter(*p)) return false;
    }
    return true;
}

constexpr bool InNameOrder() {
    for (int i = 1; i < kFormulaFunctionCount; ++i)
        if (!NameBefore(kFormulaFunctions[i - 1].name, kFormulaFunctions[i].name)) return false;
    return true;
}

constexpr bool CodesValidAndDistinct() {
    for (int i = 0; i < kFormulaFunctionCount; ++i) {
        if (!IsFunctionCode(kFormulaFunctions[i].code)) return false;
        for (int j = 0; j < i; ++j)
            if (kFormulaFunctions[j].code == kFormulaFunctions[i].code) return false;
    }
    return true;
}

} // namespace formula_functions

static_assert(formula_functions::NamesValid(), "a function name is lower-case letters");
static_assert(formula_functions::InNameOrder(), "the rows are in name order, each name once");
static_assert(formula_functions::CodesValidAndDistinct(),
              "each row has a letter of its own, not pi's 'w', the variable's 'x' or the "
              "degree sign's 'y'");
