// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fieldinput.h"

#include "core/error.h"
#include "core/numtext.h"
#include "core/parser.h"

// Turns the texts of edit fields into stored numbers and back. A text is translated to code and
// evaluated at x = 1; the readers do this for flagged fields only, so an untouched field keeps its
// stored value instead of the rounded text on show. The start functions prepare the same flags
// from the typed texts, which decides what the next reading evaluates.
Extended FormulaValue(const std::string& text, AngleUnit unit) {
    return EvaluateCode(TranslateFormula(text), 1, unit).v[0];
}

namespace {

// The flag is cleared only after the value has been stored, so a failing
// field keeps both its flag and its old value.
void ReadField(const std::string& text, bool& changed, Extended& value, AngleUnit unit) {
    if (!changed) return;
    value = FormulaValue(text, unit);
    changed = false;
}

} // namespace

void ReadVektorInput(const std::string& textX, const std::string& textY, const std::string& textZ,
                     TVektorInput& input, AngleUnit unit) {
    // A group is not read as a whole: if y fails, x already holds its new value.
    ReadField(textX, input.changedX, input.value.x, unit);
    ReadField(textY, input.changedY, input.value.y, unit);
    ReadField(textZ, input.changedZ, input.value.z, unit);
}

void ReadValueInput(const std::string& text, TValueInput& input, AngleUnit unit) {
    ReadField(text, input.changed, input.value, unit);
}

void ReadVektorFields(const std::array<std::string, 3>& texts, TVektorInput& input, int first,
                      AngleUnit unit) {
    Extended* values[3] = {&input.value.x, &input.value.y, &input.value.z};
    // Each field has its own InField call, so the error carries first + i of the field that
    // failed.
    for (int i = 0; i < 3; ++i)
        InField(first + i, [&] { ReadField(texts[i], ChangedFlag(input, i), *values[i], unit); });
}

void ReadValueField(const std::string& text, TValueInput& input, int field, AngleUnit unit) {
    InField(field, [&] { ReadField(text, input.changed, input.value, unit); });
}

std::array<std::string, 3> VektorInputTexts(const TVektor& v, int precision) {
    return {NumText(v.x, precision), NumText(v.y, precision), NumText(v.z, precision)};
}

std::string ValueInputText(Extended value, int precision) {
    return NumText(value, precision);
}

const TypedText& StartField(const TypedText& typed, bool& changed) {
    changed = false;
    if (typed) {
        try {
            // A trial run whose value is dropped. Errors of other types than QuadrelError pass
            // through to the caller.
            FormulaValue(*typed);
            changed = true;
        } catch (const QuadrelError&) {
            // shown as it is; the stored value stays in use
        }
    }
    // This is the caller's own object, not a copy, so it must outlive the use of the result.
    return typed;
}

std::array<std::string, 3> StartVektorInput(TVektorInput& input, int precision) {
    std::array<std::string, 3> texts = VektorInputTexts(input.value, precision);
    for (int i = 0; i < 3; ++i)
        if (const TypedText& typed = StartField(input.typed[i], ChangedFlag(input, i)))
            texts[i] = *typed;
    return texts;
}

std::string StartValueInput(TValueInput& input, int precision) {
    const TypedText& typed = StartField(input.typed, input.changed);
    // A typed text is shown even when it cannot be read; input.value then stays in use behind it.
    return typed ? *typed : ValueInputText(input.value, precision);
}
