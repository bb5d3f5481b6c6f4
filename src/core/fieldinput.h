// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "core/records.h"

// A field's typed text: the text its last change gave it (typed, or written
// by the program with its change event), kept while that text is the source
// of the field's value, so that it survives a restart. Empty: the field
// shows its value (as at a start from a file without texts).
using TypedText = std::optional<std::string>;

// The stored value of a group of three edit fields, with one changed flag
// per field (true: the text changed since it was last read).
struct TVektorInput {
    bool changedX = false;
    bool changedY = false;
    bool changedZ = false;
    TVektor value;
    std::array<TypedText, 3> typed{}; // x, y, z
};

// The stored value of one edit field.
struct TValueInput {
    bool changed = false;
    Extended value = 0;
    TypedText typed{};
};

// The changed flag of field i of the group: 0 x, 1 y, anything else z.
inline bool& ChangedFlag(TVektorInput& v, int i) {
    return i == 0 ? v.changedX : i == 1 ? v.changedY : v.changedZ;
}

inline void SetFlags(TVektorInput& v, bool changed) {
    v.changedX = v.changedY = v.changedZ = changed;
}

inline bool AnyFlag(const TVektorInput& v) {
    return v.changedX || v.changedY || v.changedZ;
}

// The number a field's text stands for (formula evaluated at x = 1, its
// angles in `unit`).
Extended FormulaValue(const std::string& text, AngleUnit unit = AngleUnit::Radians);

// Evaluate only flagged fields, x then y then z, clearing each flag after
// success. On an error the failing field keeps its flag and value, later ones
// are not read, and the error propagates.
void ReadVektorInput(const std::string& textX, const std::string& textY, const std::string& textZ,
                     TVektorInput& input, AngleUnit unit = AngleUnit::Radians);
void ReadValueInput(const std::string& text, TValueInput& input,
                    AngleUnit unit = AngleUnit::Radians);

// The same, with an error naming its field (InField, core/error.h): the
// group's fields are numbered first, first + 1, first + 2.
void ReadVektorFields(const std::array<std::string, 3>& texts, TVektorInput& input, int first,
                      AngleUnit unit = AngleUnit::Radians);
void ReadValueField(const std::string& text, TValueInput& input, int field,
                    AngleUnit unit = AngleUnit::Radians);

// The texts that the writers put into the fields (or labels).
std::array<std::string, 3> VektorInputTexts(const TVektor& v, int precision);
std::string ValueInputText(Extended value, int precision);

// Start-up of a field from the settings: with a typed text, the field is to
// show it, and its changed flag is set when the text reads as a formula, so
// that the next reading takes it as it would have before the restart; a
// text that no longer reads leaves the flag clear, and the stored value is
// in use until the field is edited. Without a typed text the flag is
// cleared: the stored value is in use, not its rounded text. Returns the
// typed text, or nothing when the field is to show its value.
const TypedText& StartField(const TypedText& typed, bool& changed);

// The same for every field of a group or a single field, with the texts to
// show: the typed ones, the value's (NumText) for the others.
std::array<std::string, 3> StartVektorInput(TVektorInput& input, int precision);
std::string StartValueInput(TValueInput& input, int precision);
