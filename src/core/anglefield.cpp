// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/anglefield.h"

#include <cmath>

#include "core/degreetrig.h"
#include "core/error.h"
#include "core/numtext.h"
#include "core/parser.h"

namespace {

// Below it an angle times 180/Pi (less than 64) stays finite.
constexpr Extended kLargestInDegrees = 0x1p16378L;

// isless is a quiet comparison: a NaN gives false without raising the invalid flag, and so do an
// infinity and the limit itself.
bool HasDegrees(Extended radians) {
    return std::isless(std::fabs(radians), kLargestInDegrees);
}

} // namespace

Extended AngleFromUnit(Extended x, AngleUnit unit) {
    return unit == AngleUnit::Degrees ? DegreesToRadians(x) : x;
}

bool HasAngleNumber(Extended radians, AngleUnit unit) {
    return unit == AngleUnit::Radians || HasDegrees(radians);
}

Extended AngleInUnit(Extended radians, AngleUnit unit) {
    // Tested before the conversion, so an angle too large for degrees throws here instead of
    // overflowing in the multiplication.
    if (!HasAngleNumber(radians, unit)) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    if (unit == AngleUnit::Radians) return radians;
    return RadiansToDegrees(radians);
}

// The unit counts twice: in degrees "arcsin(1)" evaluates to 90, which is then converted to Pi/2,
// just as a typed "90" is.
Extended AngleFieldValue(const std::string& text, AngleUnit unit) {
    return AngleFromUnit(FormulaValue(text, unit), unit);
}

void ReadInputComponent(const std::string& text, TVektorInput& input, int axis, AngleUnit unit,
                        bool isAngle) {
    // A reference, so the assignment at the end clears the flag inside input.
    bool& changed = ChangedFlag(input, axis);
    if (!changed) return;
    Component(input.value, axis) = isAngle ? AngleFieldValue(text, unit) : FormulaValue(text, unit);
    changed = false;
}

void ReadInputValue(const std::string& text, TValueInput& input, AngleUnit unit, bool isAngle) {
    if (!input.changed) return;
    input.value = isAngle ? AngleFieldValue(text, unit) : FormulaValue(text, unit);
    // Reached only if the formula did not throw; after an error the old value and the flag remain,
    // and the next call reads the text again.
    input.changed = false;
}

std::string AngleFieldText(Extended radians, AngleUnit unit, int precision) {
    return NumText(AngleInUnit(radians, unit), precision);
}

std::string AngleFieldHint(Extended radians, AngleUnit unit) {
    if (unit == AngleUnit::Radians) return AngleHint(true, radians);
    // Asked first because the conversion below has no range check of its own.
    if (!HasAngleNumber(radians, unit)) return "";
    return DegreeHint(RadiansToDegrees(radians));
}

bool FormulaUsesAngleUnit(const std::string& text) {
    try {
        // The formula is translated but not evaluated, so no number is needed for the answer.
        return CodeUsesAngleUnit(TranslateFormula(text));
    } catch (const QuadrelError&) {
        return false;
    }
}
