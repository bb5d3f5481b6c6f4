// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four fields of a complex number (Re, Im, r, phi) and the number they
// show: reading one typed field, the texts and hints to write, and the check
// of a number loaded from the settings file.

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "core/complex.h"

// The part of a field: 0 Re, 1 Im, 2 r, 3 phi.
inline constexpr int kCPartCount = 4;
// `which` of a writer that leaves no field out (a button's result).
inline constexpr int kCAllParts = 5;

// ReadComplexInput: old, with part `which` the value of `text` read as a
// formula like every other field (FormulaValue, in `unit`; phi an angle
// field in `unit`, core/anglefield.h), then synchronised: from the
// cartesian parts for which 0 or 1, from the polar ones for 2 or 3; any other
// which returns old. A text that cannot be read (an incomplete one such as
// "-" or "", or one whose evaluation fails) throws its QuadrelError. The
// synchronisation tests no float flags: the caller checks them before the
// result is stored.
TComplex ReadComplexInput(const std::string& text, int which, const TComplex& old,
                          AngleUnit unit = AngleUnit::Radians);

// What WriteComplexInput writes into the four fields of a number.
struct ComplexFieldWrite {
    // By part; empty for the field being typed in, which is never rewritten.
    std::array<std::optional<std::string>, kCPartCount> texts;
    // Every field's hint: AngleHint of its part (an angle for phi only; in
    // degrees DegreeHint).
    std::array<std::string, kCPartCount> hints;
    // By part: why the field's text is not the value in use (the message in
    // the user's language); empty: the field shows the number in force. A
    // marked field shows the reason instead of its hint.
    std::array<std::string, kCPartCount> marks;
};

// The texts (NumText with `precision`, phi in `unit`) and hints of c's
// fields, leaving out field `which` (0..3); kCAllParts (or any other value)
// writes all four. The widget writes them with the change handlers off
// (ComplexEditEvents). Throws as AngleInUnit for a phi without a number in
// degrees.
ComplexFieldWrite WriteComplexInput(const TComplex& c, int which, int precision,
                                    AngleUnit unit = AngleUnit::Radians);

// A number as the settings file gave it, four parts stored separately as
// rounded decimal texts (15 significant digits). They agree when r >= 0 and
// the cartesian parts recomputed from r and phi (ComplexSync from the polar
// parts, so exactly 0 and +-r at phi = +-Pi/2) differ from the stored ones by
// at most ComplexStoredTolerance(r, phi).
bool ComplexStoredPartsAgree(const TComplex& c);

// 1e-13 * r * clamp(|phi|, 1, 1e6). Rounding each part to 15 digits moves
// r*cos(phi) - Re by at most about 1.5e-14 * r * max(1, |phi|), so the
// factor leaves a margin of six. An argument is trusted up to 1e6 radians
// only: beyond, its rounding alone turns the angle by more than the margin.
Extended ComplexStoredTolerance(Extended r, Extended phi);

// The number the page takes from the settings file: c as read when its parts
// agree (an unreduced argument included); otherwise synchronised from its
// cartesian parts. A number whose modulus does not fit becomes 0. Leaves
// float flags it raises set, but never hands back an infinity or a NaN.
TComplex ComplexFromStored(const TComplex& c);
