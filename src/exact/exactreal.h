// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <gmpxx.h>

#include "core/angleunit.h"
#include "core/records.h"
#include "exact/bounded.h"
#include "exact/vec3.h"

// A number as the decisions see it: the extended value that the program
// shows and constructs with, the exact rational that every decision uses,
// and that rational as the filter sees it (its nearest Extended with the
// bound of that rounding).
struct ExactReal {
    Extended value = 0;
    mpq_class exact;
    // exact is the rational the formula denotes (or, for a derived number,
    // the exact result of such); false: the exact rational of an extended
    // value (sqrt(2), pi) or derived from one.
    bool rational = false;
    Bounded filter;
};

// The same for a vector, coordinate by coordinate; kept as three vectors so
// that a predicate takes each view without copying.
struct ExactVec3 {
    TVektor value;
    Vec3<mpq_class> exact;
    Vec3<Bounded> filter;
    Vec3<bool> rational{false, false, false};
};

// An extended value taken as it is (not rational).
ExactReal ExactOfValue(Extended value);
ExactVec3 ExactOfVektor(const TVektor& value);

// The value the parser computed for a formula that denotes q.
ExactReal ExactOfRational(Extended value, mpq_class q);

// A field's text: the parser's value (as FormulaValue: x = 1, in the angle
// unit `unit`) and, where the formula denotes one, its rational
// (RationalOfCode on the same code). Throws the parser's QuadrelError for a
// text that is no formula.
ExactReal ExactFieldValue(const std::string& text, AngleUnit unit = AngleUnit::Radians);
// The same into r, or into coordinate i of v; for a text that is no
// formula they are left as they were.
void ExactFieldInto(const std::string& text, ExactReal& r, AngleUnit unit = AngleUnit::Radians);
void ExactFieldInto(const std::string& text, ExactVec3& v, int i,
                    AngleUnit unit = AngleUnit::Radians);
ExactVec3 ExactFieldVector(const std::string& x, const std::string& y, const std::string& z,
                           AngleUnit unit = AngleUnit::Radians);

// A number as a field's text stands for it when its value is known: as
// ExactFieldValue where value is the parser's value of the text, else the
// rational of value (a text that is no formula, or another value).
ExactReal ExactOfText(const std::string& text, Extended value, AngleUnit unit = AngleUnit::Radians);

ExactVec3 MakeExactVec3(const ExactReal& x, const ExactReal& y, const ExactReal& z);
ExactReal Coordinate(const ExactVec3& v, int i); // 0 x, 1 y, anything else z
void SetCoordinate(ExactVec3& v, int i, ExactReal&& x);

// Derived numbers: value from the values by the core's extended arithmetic
// (VSub, VCross, ...), exact from the exact ones, rational where all
// operands are, and the filter's bound carried along.
ExactReal operator+(const ExactReal& a, const ExactReal& b);
ExactReal operator-(const ExactReal& a, const ExactReal& b);
ExactReal operator-(const ExactReal& a);
ExactReal operator*(const ExactReal& a, const ExactReal& b);
// Throws QuadrelError kMsgDivByZero when b is exactly 0.
ExactReal operator/(const ExactReal& a, const ExactReal& b);

ExactVec3 operator+(const ExactVec3& a, const ExactVec3& b);
ExactVec3 operator-(const ExactVec3& a, const ExactVec3& b);
ExactVec3 operator*(const ExactReal& s, const ExactVec3& v);
ExactVec3 Cross(const ExactVec3& a, const ExactVec3& b);
ExactReal Dot(const ExactVec3& a, const ExactVec3& b);
