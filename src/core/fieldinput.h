// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/angleunit.h"
#include "core/records.h"

// The stored value of a group of three edit fields, with one changed flag
// per field (true: the text changed since it was last read).
struct TVektorInput {
    bool changedX = false;
    bool changedY = false;
    bool changedZ = false;
    TVektor value;
};

// The stored value of one edit field.
struct TValueInput {
    bool changed = false;
    Extended value = 0;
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
