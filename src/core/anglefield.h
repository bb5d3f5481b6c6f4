// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/angleunit.h"
#include "core/extended.h"
#include "core/fieldinput.h"

// Fields that hold an angle: their numbers are typed and shown in the angle
// unit in force, their values are kept in radians whatever the unit, so a
// change of the unit changes how an angle is shown, never the angle.

// The angle in radians of the number x in `unit`.
Extended AngleFromUnit(Extended x, AngleUnit unit);

// The number in `unit` of an angle in radians. An angle of 2^16378 radians
// or more (about 1.9e4930) has no number in degrees: QuadrelError overflow.
// Raises no floating-point flag.
Extended AngleInUnit(Extended radians, AngleUnit unit);

// Whether AngleInUnit gives the angle a number (always in radians).
bool HasAngleNumber(Extended radians, AngleUnit unit);

// The angle in radians that an angle field's text stands for (the formula
// read in `unit`, its number taken in `unit`).
Extended AngleFieldValue(const std::string& text, AngleUnit unit);

// Component `axis` (0 x, 1 y, 2 z) of a group, read lazily as
// ReadVektorInput reads each: only when flagged, the flag cleared after
// success. An angle field when isAngle.
void ReadInputComponent(const std::string& text, TVektorInput& input, int axis, AngleUnit unit,
                        bool isAngle);

// ReadValueInput, for an angle field when isAngle.
void ReadInputValue(const std::string& text, TValueInput& input, AngleUnit unit, bool isAngle);

// The text of an angle field: NumText of its number in `unit` (throws as
// AngleInUnit). The hint: AngleHint in radians, DegreeHint in degrees
// (empty for an angle without a number in degrees); never throws.
std::string AngleFieldText(Extended radians, AngleUnit unit, int precision);
std::string AngleFieldHint(Extended radians, AngleUnit unit);

// Whether the number a formula stands for may change with the angle unit:
// it uses sin, cos, tan, cot, one of their inverses, or the degree sign.
// False for a text that is no formula.
bool FormulaUsesAngleUnit(const std::string& text);
