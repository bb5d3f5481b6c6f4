// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact values beside the decimals (setting Format/ExactValues): what
// the pages share to compute them. A page computes its decimal result as
// always; with the values on it then computes the same algorithm over the
// exact values of its inputs (exact/closedform.h), compares the decisions
// the two runs took, and shows the exact results rounded (so an exact 0
// prints as 0) where they are known and the decisions agree. With the
// values off nothing of this runs.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/angleunit.h"
#include "core/extended.h"
#include "core/fieldinput.h"
#include "exact/closedform.h"
#include "exact/exactbudget.h"
#include "exact/vec3.h"

// The disagreements found by the self-check: an exact value shown that does
// not agree with its decimal result (AgreesWithDecimal).
struct ExactCheckLog {
    std::vector<std::string> disagreements;
};

// How a page treats exact values: off (the decimals only), or on with the
// time limit of the exact part of one calculation, and optionally the check
// of every exact value shown against its decimal result.
struct ExactMode {
    bool on = false;
    ExactCheckLog* check = nullptr;
    std::chrono::milliseconds limit = kExactTimeLimit;
};

// The exact value of a number the page wrote into a field, with the text it
// wrote: it stands for the field's value while the field shows that text
// (a result copied into an input carries its exact value, not that of its
// rounded text). Kept without a budget.
struct ExactCompanion {
    ClosedForm value = ClosedForm::Unknown();
    std::string text;
};

// A companion that holds exactly when the field's text is the one written.
bool CompanionHolds(const ExactCompanion& c, const std::string& text);
// The companion of a value written as `text`; unknown when x is.
ExactCompanion CompanionOf(const ClosedForm& x, const std::string& text);

// The value a field shows and keeps for the exact x: its nearest Extended;
// nothing for an unknown x, an undecided rounding or an overflow.
std::optional<Extended> NearestOf(const ClosedForm& x);

// With the values on, a field whose companion holds takes the companion's
// nearest value (it is what the page wrote, not the rounded text).
void TakeCompanion(const ExactCompanion& c, const std::string& text, Extended& value);

// The exact value that a field's text stands for, read as the field reads
// it: the formula in `unit`, for an angle field (isAngle) taken in `unit`
// and kept in radians. Unknown for a text that is no formula.
ClosedForm ClosedFormOfField(const std::string& text, AngleUnit unit, bool isAngle,
                             const ExactBudget* budget);

// The exact value of a field after its decimal reading, whose value is now
// `value`: the companion while it holds; else the text's when the field was
// read from it just now (wasFlagged); else its typed text's, the source of
// its value; else the text's when the text reads as exactly that value (a
// field that shows its initial or stored value, "0"); else unknown.
ClosedForm FieldExact(const ExactCompanion& c, const std::string& text, bool wasFlagged,
                      const TypedText& typed, Extended value, AngleUnit unit, bool isAngle,
                      const ExactBudget* budget);

// x as the budget's: the values read for one calculation point to its budget.
ClosedForm WithBudgetOf(ClosedForm x, const ExactBudget* budget);
// The results of a calculation's exact part leave it without the budget,
// which ends with it.
void Unbudget(ClosedForm& x);
void Unbudget(Vec3<ClosedForm>& v);

// pi * x / 180 and 180 * x / pi.
ClosedForm ExactDegreesToRadians(const ClosedForm& degrees);
ClosedForm ExactRadiansToDegrees(const ClosedForm& radians);

// The text of a number field for the exact x (NumText of its nearest), of
// an angle field in `unit` (x in radians); nothing where x has no nearest.
std::optional<std::string> ExactFieldText(const ClosedForm& x, int precision);
std::optional<std::string> ExactAngleText(const ClosedForm& radians, AngleUnit unit, int precision);

// The hint of a field that shows x, exactly `exact` where known: AngleHint
// (isAngle as there) where it finds a form (a multiple of Pi, a square root)
// or where its decimal is exact; otherwise the exact text ("sqrt(2)",
// "2*pi/3", "-1/3"; a negative angle also in 0 .. 2 pi: "-pi/3 -> 5*pi/3").
std::string ExactHint(bool isAngle, Extended x, const ClosedForm& exact);
// The hint of an angle field in `unit`: as ExactHint in radians, DegreeHint
// of the exact degrees in degrees.
std::string ExactAngleHint(Extended radians, const ClosedForm& exact, AngleUnit unit);

// The exact text of x where its decimal text at `precision` is not exact
// ("" otherwise, and for an unknown x or a text beyond 60 characters).
std::string ExactTextBeside(const ClosedForm& x, int precision);

// The self-check: with a log, records `what` when the exact value shown
// does not agree with the decimal result it replaces. An angle agrees with
// one that differs from it by a whole turn (the same angle on either side
// of the cut of the argument).
void CheckExact(const ExactMode& mode, const std::string& what, const ClosedForm& exact,
                Extended decimal);
void CheckExactAngle(const ExactMode& mode, const std::string& what, const ClosedForm& exact,
                     Extended decimal);

// Where x is known: the decimal result `value` checked against it, then
// replaced by its nearest (what is shown and kept). Whether it was.
bool ShowNearest(const ExactMode& mode, const std::string& what, Extended& value,
                 const ClosedForm& x);
// The same for an angle (CheckExactAngle).
bool ShowNearestAngle(const ExactMode& mode, const std::string& what, Extended& value,
                      const ClosedForm& x);

// Runs the exact part of a calculation with a budget of mode.limit: false,
// and nothing to show, when the values are off or the budget ran out.
bool RunExactPart(const ExactMode& mode, const std::function<void(const ExactBudget&)>& part);
