// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/angleunit.h"
#include "exact/closedform.h"

// The closed form that a formula's postfix code (TranslateFormula) denotes,
// read as EvaluateCode reads it in the angle unit `unit` (call it on a code
// that EvaluateCode accepted). Known when the formula is built from
// - numbers, read as decimal fractions (0.1 = 1/10) with the separator `sep`,
//   and pi;
// - + - * /, and ^ with an integral exponent, or with a fractional one where
//   the base is a rational whose root is rational (4^0.5 = 2, 8^(1/3) = 2;
//   2^0.5 is not sqrt(2) here but unknown, as the decimal path computes it
//   by the logarithm);
// - sqrt, sqr and abs of such values (exact/closedform.h says which roots);
// - sin, cos, tan and cot at multiples of pi/12 (15 degrees), arcsin,
//   arccos, arctan and arccot at their values (exact/closedformtrig.h);
// - the degree sign: pi/180 in radians, nothing in degrees.
// Anything else (x, ln, exp, the hyperbolic functions, int, frac) makes the
// value unknown, and so every value computed from it. The value points to
// `budget`, and reading checks it (ExactBudgetExceeded).
ClosedForm ClosedFormOfCode(const std::string& code, char sep, AngleUnit unit,
                            const ExactBudget* budget = nullptr);

// The same for a formula text, with the current DecimalSeparator(); unknown
// for a text that is not a formula.
ClosedForm ClosedFormOfFormula(const std::string& text, AngleUnit unit = AngleUnit::Radians,
                               const ExactBudget* budget = nullptr);
