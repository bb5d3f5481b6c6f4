// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole vector, matrix or complex number as one text and back: what the
// pages' "copy in full" puts on the clipboard, in a form their fields read
// back, and what a paste into a group's first field spreads over the group.

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "core/complex.h"
#include "core/records.h"

// The significant digits of a copied number: all an Extended carries.
inline constexpr int kCopyDigits = 18;

// One number: NumText with kCopyDigits digits (the decimal separator of
// DecimalSeparator, so that "; " keeps the components apart).
std::string NumberCopyText(Extended x);
// "(x; y; z)".
std::string VectorCopyText(const TVektor& v);
// The rows as vectors, one a line: "(a11; a12; a13)\n(a21; ...)\n(a31; ...)".
std::string MatrixCopyText(const TMatrix& m);
// "Re + Imi" or, for a negative imaginary part, "Re - |Im|i": "3 + 4i",
// "3 - 4i", "0 + 1i".
std::string ComplexCopyText(const TComplex& z);

// The component texts of a pasted "(x; y; z)": blanks (and line ends) around
// the text and its components dropped, no component empty. Nothing for any
// other text.
std::optional<std::array<std::string, 3>> PastedVector(const std::string& text);
// The element texts, row by row, of three such lines (empty lines around
// them dropped). Nothing for any other text.
std::optional<std::array<std::string, 9>> PastedMatrix(const std::string& text);

// The number a field is copied with: the stored value while the field shows
// it (its text is the stored value's text at `precision`), so that a result
// is copied at full precision; else the value of the text the user put
// there, read as the field reads it (QuadrelError when it cannot be, naming
// `field`). An angle field (isAngle) shows and copies its angle in `unit`,
// as it keeps it in radians.
Extended CopiedValue(Extended stored, const std::string& text, int precision, int field,
                     AngleUnit unit = AngleUnit::Radians, bool isAngle = false);
// The same for a group of three fields numbered first, first + 1, first + 2.
TVektor CopiedVektor(const TVektor& stored, const std::array<std::string, 3>& texts, int precision,
                     int first, AngleUnit unit = AngleUnit::Radians,
                     const std::array<bool, 3>& isAngle = {});
