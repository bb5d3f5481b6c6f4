// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <gmpxx.h>

#include "core/angleunit.h"
#include "exact/smallrational.h"

// The reader's bound: every number it builds, the result and each step, has
// a numerator and a denominator of at most this many bits. The extended range
// needs about 16500 (its smallest subnormal is 2^-16445, its decimal 1e-4950
// a denominator of 16444 bits). A formula beyond it has no rational here and
// the caller takes the exact rational of its extended value, so that no
// formula can make the reader slow or large (1.000001^1000000000).
inline constexpr long kRationalBitBudget = 20000;

// The exact value of a number of the code (the n characters at p between its
// two '#'), split by the grammar that TextToExtended reads: 0.1 = 1/10.
// Nothing where TextToExtended refuses it or beyond the budget.
std::optional<mpq_class> RationalOfNumber(const char* p, std::size_t n, char sep);

// The rational that a formula's postfix code (TranslateFormula) denotes when
// it is built only from numbers (read as decimal fractions: 0.1 = 1/10,
// 1e-5 = 1/100000, with the decimal separator `sep`), + - * /, ^ with an
// integral exponent, parentheses and signs. The code is read as EvaluateCode
// reads it in the angle unit `unit`: the same numbers accepted, the same order
// of operations; a degree sign is nothing in degrees. Nothing for a code that
// has a function, pi or x, a degree sign in radians (times pi/180), a power
// with an exponent that is not an integer, a division by zero, a number or a
// step beyond the budget, or that EvaluateCode would refuse.
std::optional<mpq_class> RationalOfCode(const std::string& code, char sep,
                                        AngleUnit unit = AngleUnit::Radians);

// The same where the rational and every step towards it are small
// rationals (smallrational.h): the commonest fields, read without GMP.
// Nothing where RationalOfCode gives nothing or a step is not small.
std::optional<SmallRational> SmallRationalOfCode(const std::string& code, char sep,
                                                 AngleUnit unit = AngleUnit::Radians);

// The same for a formula text, with the current DecimalSeparator(); nothing
// for a text that is not a formula.
std::optional<mpq_class> RationalOfFormula(const std::string& text,
                                           AngleUnit unit = AngleUnit::Radians);
