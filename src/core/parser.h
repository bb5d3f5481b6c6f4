#pragma once

#include <string>

#include "core/dual.h"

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

// Infix formula text to postfix code. Throws QuadrelError for a text that is
// not a formula.
std::string TranslateFormula(const std::string& text);

// Runs a code string on the 30-entry dual stack at variable value x.
// Throws QuadrelError (number conversion, floating-point errors, bad code).
TDual EvaluateCode(const std::string& code, Extended x);
