// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/exactvalues.h"

#include <cstdio>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "exact/closedformformula.h"
#include "exact/closedformnumeric.h"
#include "exact/closedformtext.h"

namespace {

// The digits of a hint (AngleHint's F).
constexpr int kHintPrecision = 15;

// The search is case-sensitive: it matches the spelling of AngleHint ("Pi", "Sqrt("), not the
// lower-case "pi" and "sqrt(" of the exact texts.
bool HintFindsForm(const std::string& hint) {
    return hint.find("Pi") != std::string::npos || hint.find("Sqrt(") != std::string::npos;
}

std::string DecimalOf(Extended x) {
    char text[64];
    // 21 significant digits tell any two long doubles with a 64-bit mantissa apart, so a logged
    // decimal that differs only in its last bit still looks different. Sign, point and exponent
    // fit easily in the 64 characters.
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return text;
}

// Whether the text reads as exactly `value`, as the field reads it.
bool TextReadsAs(const std::string& text, Extended value, AngleUnit unit, bool isAngle) {
    try {
        const Extended read = isAngle ? AngleFieldValue(text, unit) : FormulaValue(text, unit);
        // Strict equality, with no tolerance: a rounded text such as "0.3333" does not stand for a
        // value of 1/3.
        return read == value;
    } catch (const QuadrelError&) {
        // Its flags are no error of the calculation.
        ClearFloatFlags();
        return false;
    }
}

// Dereferences mode.check without a test; CheckExact and CheckExactAngle return early when there
// is no log. A form that has no text is logged as "?".
void Record(const ExactMode& mode, const std::string& what, const ClosedForm& exact,
            Extended decimal) {
    mode.check->disagreements.push_back(what + ": exact " + ExactText(exact).value_or("?") + " = " +
                                        ApproximationText(exact).value_or("?") + ", decimal " +
                                        DecimalOf(decimal));
}

} // namespace

// A default companion is unknown and so holds for no text; a caller without companions can pass {}
// to FieldExact and fall through to its later steps.
bool CompanionHolds(const ExactCompanion& c, const std::string& text) {
    return c.value.Known() && c.text == text;
}

ExactCompanion CompanionOf(const ClosedForm& x, const std::string& text) {
    ExactCompanion c;
    if (!x.Known()) return c;
    c.value = x;
    // The companion outlives the calculation, while the budget is a local of RunExactPart; a
    // pointer kept here would dangle.
    c.value.WithBudget(nullptr);
    c.text = text;
    return c;
}

std::optional<Extended> NearestOf(const ClosedForm& x) {
    if (!x.Known()) return std::nullopt;
    const std::optional<Rounded> r = NearestExtended(x);
    if (!r || r->overflow) return std::nullopt;
    return r->value;
}

// There is no ExactMode here, so the caller decides whether the values are on. Without a nearest
// value, `value` keeps what the decimal reading gave it.
void TakeCompanion(const ExactCompanion& c, const std::string& text, Extended& value) {
    if (!CompanionHolds(c, text)) return;
    if (const std::optional<Extended> v = NearestOf(c.value)) value = *v;
}

ClosedForm ClosedFormOfField(const std::string& text, AngleUnit unit, bool isAngle,
                             const ExactBudget* budget) {
    const ClosedForm x = ClosedFormOfFormula(text, unit, budget);
    // Only an angle typed in degrees is converted: 60 becomes pi * 60 / 180 = pi/3. In radians the
    // formula's value is already the one kept.
    return isAngle && unit == AngleUnit::Degrees ? ExactDegreesToRadians(x) : x;
}

ClosedForm FieldExact(const ExactCompanion& c, const std::string& text, bool wasFlagged,
                      const TypedText& typed, Extended value, AngleUnit unit, bool isAngle,
                      const ExactBudget* budget) {
    if (CompanionHolds(c, text)) return WithBudgetOf(c.value, budget);
    // wasFlagged must be the flag from before the reading, since a successful reading clears it.
    if (wasFlagged) return ClosedFormOfField(text, unit, isAngle, budget);
    if (typed) return ClosedFormOfField(*typed, unit, isAngle, budget);
    // The last resort evaluates the text again and accepts it only if it gives the very value
    // kept; a rounded display thus ends as unknown instead of passing for the exact value.
    if (TextReadsAs(text, value, unit, isAngle))
        return ClosedFormOfField(text, unit, isAngle, budget);
    return ClosedForm::Unknown().WithBudget(budget);
}

// x is taken by value, so a companion passed in keeps its own copy without a budget.
ClosedForm WithBudgetOf(ClosedForm x, const ExactBudget* budget) {
    x.WithBudget(budget);
    return x;
}

void Unbudget(ClosedForm& x) {
    x.WithBudget(nullptr);
}

void Unbudget(Vec3<ClosedForm>& v) {
    for (int i = 0; i < 3; ++i)
        Unbudget(Component(v, i));
}

ClosedForm ExactDegreesToRadians(const ClosedForm& degrees) {
    return ClosedForm::Pi() * degrees / ClosedForm(180);
}

ClosedForm ExactRadiansToDegrees(const ClosedForm& radians) {
    return ClosedForm(180) * radians / ClosedForm::Pi();
}

// Rounds twice, first to the nearest Extended and then to `precision` digits, so the text belongs
// to the same number that ShowNearest keeps.
std::optional<std::string> ExactFieldText(const ClosedForm& x, int precision) {
    const std::optional<Extended> v = NearestOf(x);
    if (!v) return std::nullopt;
    return NumText(*v, precision);
}

// The conversion to degrees happens on the closed form, before any rounding: pi/3 gives exactly
// 60, free of the error of a rounded pi.
std::optional<std::string> ExactAngleText(const ClosedForm& radians, AngleUnit unit,
                                          int precision) {
    return ExactFieldText(unit == AngleUnit::Degrees ? ExactRadiansToDegrees(radians) : radians,
                          precision);
}

std::string ExactHint(bool isAngle, Extended x, const ClosedForm& exact) {
    const std::string hint = AngleHint(isAngle, x);
    if (!exact.Known() || HintFindsForm(hint) || DecimalTextIsExact(exact, kHintPrecision))
        return hint;
    const std::optional<std::string> text = ExactText(exact);
    if (!text) return hint;
    // Only a sign found to be -1 adds the second form; if the turned angle has no text, the first
    // stands alone.
    if (isAngle && SignOf(exact) == -1) {
        // As the hint of a negative angle, also its equivalent in 0 .. 2 pi.
        const std::optional<std::string> turned =
            ExactText(exact + ClosedForm(2) * ClosedForm::Pi());
        if (turned) return *text + " -> " + *turned;
    }
    return *text;
}

std::string ExactAngleHint(Extended radians, const ClosedForm& exact, AngleUnit unit) {
    if (unit == AngleUnit::Radians) return ExactHint(true, radians, exact);
    // Where the exact degrees have no nearest value, the hint falls back to the decimal radians.
    if (const std::optional<Extended> degrees = NearestOf(ExactRadiansToDegrees(exact)))
        return DegreeHint(*degrees);
    return AngleFieldHint(radians, unit);
}

std::string ExactTextBeside(const ClosedForm& x, int precision) {
    if (!x.Known() || DecimalTextIsExact(x, precision)) return "";
    return ExactText(x).value_or("");
}

void CheckExact(const ExactMode& mode, const std::string& what, const ClosedForm& exact,
                Extended decimal) {
    if (mode.check == nullptr || !exact.Known()) return;
    if (!AgreesWithDecimal(exact, decimal)) Record(mode, what, exact, decimal);
}

void CheckExactAngle(const ExactMode& mode, const std::string& what, const ClosedForm& exact,
                     Extended decimal) {
    if (mode.check == nullptr || !exact.Known()) return;
    const ClosedForm turn = ClosedForm(2) * ClosedForm::Pi();
    // For example, exact pi against decimal -pi fails the first test, but pi - 2 pi = -pi agrees,
    // so nothing is logged.
    if (!AgreesWithDecimal(exact, decimal) && !AgreesWithDecimal(exact - turn, decimal) &&
        !AgreesWithDecimal(exact + turn, decimal))
        Record(mode, what, exact, decimal);
}

namespace {

bool ShowNearestBy(void (*check)(const ExactMode&, const std::string&, const ClosedForm&, Extended),
                   const ExactMode& mode, const std::string& what, Extended& value,
                   const ClosedForm& x) {
    const std::optional<Extended> nearest = NearestOf(x);
    if (!nearest) return false;
    // The check must come before the assignment; afterwards the decimal result is gone and the
    // exact value would be compared with its own rounding.
    check(mode, what, x, value);
    value = *nearest;
    return true;
}

} // namespace

bool ShowNearest(const ExactMode& mode, const std::string& what, Extended& value,
                 const ClosedForm& x) {
    return ShowNearestBy(CheckExact, mode, what, value, x);
}

bool ShowNearestAngle(const ExactMode& mode, const std::string& what, Extended& value,
                      const ClosedForm& x) {
    return ShowNearestBy(CheckExactAngle, mode, what, value, x);
}

// Only an exceeded budget is caught; other exceptions from `part` reach the caller. `part` may
// have stopped halfway, so what it wrote counts only after true, and forms that are kept must pass
// through Unbudget before `budget` goes out of scope.
bool RunExactPart(const ExactMode& mode, const std::function<void(const ExactBudget&)>& part) {
    if (!mode.on) return false;
    try {
        const ExactBudget budget(mode.limit);
        part(budget);
        return true;
    } catch (const ExactBudgetExceeded&) {
        return false;
    }
}
