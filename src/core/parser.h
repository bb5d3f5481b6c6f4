// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/angleunit.h"
#include "core/dual.h"
#include "core/formulafunctions.h"

// The code string: "#" number text "#", the function letters
// (core/formulafunctions.h), kPiCode 'w' Pi, kVariableCode 'x' the variable,
// the operators + - * / ^, and kDegreeCode for the degree sign, a postfix on
// the operand before it.

// Limits that keep every text answered quickly and the call stack small.
inline constexpr int kMaxFormulaLength = 100000; // characters of the text as typed
inline constexpr int kMaxFormulaDepth = 1000;    // nested sub-expressions and parentheses
inline constexpr int kEvaluationStackSize = 30;

// Messages of texts that are not a formula; '%s' is the text concerned (as
// normalised: blanks removed, lower case), shortened when it is long. German;
// each is raised with its ErrorId (core/error.h) for the other languages.
inline constexpr const char* kMsgEmptyFormula = "Die Formel ist leer";
inline constexpr const char* kMsgNotAFormula = "'%s' ist keine gültige Formel";
inline constexpr const char* kMsgMissingOperand =
    "'%s' ist keine gültige Formel: ein Operand fehlt";
inline constexpr const char* kMsgEmptyParentheses =
    "'%s' ist keine gültige Formel: die Klammer ist leer";
inline constexpr const char* kMsgMissingArgument =
    "'%s' ist keine gültige Formel: das Argument der Funktion fehlt";
inline constexpr const char* kMsgUnbalanced =
    "'%s' ist keine gültige Formel: die Klammern passen nicht zusammen";
// First '%s' the call, second its name.
inline constexpr const char* kMsgUnknownFunction =
    "'%s' ist keine gültige Formel: unbekannte Funktion '%s'";
inline constexpr const char* kMsgHashSign =
    "'%s' ist keine gültige Formel: das Zeichen '#' ist nicht erlaubt";
inline constexpr const char* kMsgTooLong = "Die Formel ist zu lang (mehr als 100000 Zeichen)";
inline constexpr const char* kMsgTooDeep =
    "Die Formel ist zu tief verschachtelt (mehr als 1000 Ebenen)";
inline constexpr const char* kMsgStackFull = "Die Formel braucht mehr als 30 Zwischenwerte";
inline constexpr const char* kMsgBadCode = "'%s' ist kein gültiger Formelcode";
// A degree sign that follows no operand, follows another degree sign, or
// stands inside a number or a name.
inline constexpr const char* kMsgMisplacedDegree =
    "'%s' ist keine gültige Formel: das Gradzeichen '°' steht an falscher Stelle";

// Infix formula text to postfix code. Throws QuadrelError for a text that is
// not a formula. The degree sign "°" (UTF-8) is a postfix on the operand
// just before it (a number, x, Pi, a function call or a parenthesised
// group) and binds tighter than every operator: 2^30° is 2^(30°), 30°^2 is
// (30°)^2, -30° is -(30°). It stands once: 30°° is refused, (30°)° is not.
std::string TranslateFormula(const std::string& text);

// Runs a code string on the 30-entry dual stack at variable value x.
// In degrees sin, cos, tan and cot take degrees and arcsin, arccos, arctan
// and arccot give degrees; the degree sign converts to radians in radians
// and does nothing in degrees. Throws QuadrelError (number conversion,
// floating-point errors, bad code).
TDual EvaluateCode(const std::string& code, Extended x, AngleUnit unit = AngleUnit::Radians);

// Whether the value of a code string may depend on the angle unit: it calls
// a function that differs in degrees (sin ... arccot) or holds a degree sign.
bool CodeUsesAngleUnit(const std::string& code);
