#pragma once

#include <string>

#include "core/dual.h"

// The 22 function names of the formula language, in code-letter order a..v.
extern const char* const FunctionNames[22];

// Infix formula text to postfix code. Throws QuadrelError for a text that is
// not a formula.
std::string TranslateFormula(const std::string& text);

// Runs a code string on the 30-entry dual stack at variable value x.
// Throws QuadrelError (number conversion, floating-point errors, bad code).
TDual EvaluateCode(const std::string& code, Extended x);
