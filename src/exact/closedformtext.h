// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "exact/closedform.h"
#include "exact/vec3.h"

// Longer exact texts are not shown: the decimal stands alone.
inline constexpr std::size_t kMaxExactTextLength = 60;

// x in the formula language, so that the parser reads it back as x:
// "-1/3", "3*sqrt(2)/2", "2*pi/3", "pi^2/4", "(1 + sqrt(5))/2",
// "(sqrt(6) - sqrt(2))/4", "sqrt(3)/pi". Only integers, so no decimal
// separator. Nothing for an unknown x or a text beyond kMaxExactTextLength.
std::optional<std::string> ExactText(const ClosedForm& x);

// "(1/3 ; 2/3 ; 0)"; nothing when a coordinate has no text or the whole is
// beyond kMaxExactTextLength.
std::optional<std::string> ExactVectorText(const Vec3<ClosedForm>& v);

// What the pages print for x: NumText of its nearest Extended. Nothing for
// an unknown x, an undecided rounding or an overflow.
std::optional<std::string> ExactDecimalText(const ClosedForm& x, int precision);

// True when a decimal text (as NumText writes it, with the current decimal
// separator) denotes x exactly, so that no exact text is to follow it.
bool DecimalTextIsExact(const ClosedForm& x, const std::string& decimalText);
bool DecimalTextIsExact(const ClosedForm& x, int precision);

// What follows a decimal text in a report: " (= exact text)" where x is
// known, its decimal text at `precision` is not exact and its exact text is
// short enough; "" otherwise. The vector's form follows the vector's text
// when any coordinate's decimal text is not exact.
std::string ExactAnnotation(const ClosedForm& x, int precision);
std::string ExactAnnotation(const Vec3<ClosedForm>& v, int precision);
