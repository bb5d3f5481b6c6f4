// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/angleunit.h"
#include "core/extended.h"
#include "pages/geometrystate.h"
#include "pages/matrixstate.h"
#include "shell/appstate.h"
#include "text/textnames.h"

// The logic of the options dialog: number formats of its example line, the
// label and enabling rules, the language names, and what OK stores.

// FloatFormat / PendingFormat values.
inline constexpr int kGeneralFormat = 0;
inline constexpr int kScientificFormat = 1;
inline constexpr int kFixedFormat = 2;
inline constexpr int kNumberFormat = 3;

// What the Default button puts into the dialog.
inline constexpr int kDefaultFormat = kGeneralFormat;
inline constexpr int kDefaultPrecision = 5;
inline constexpr int kDefaultDigits = 1;

// x in one of the four formats with `precision` significant digits (counted
// as 2..18) and `digits`: minimum exponent digits (scientific) or decimals
// (fixed-point, number). An unknown format counts as general.
std::string FormatNumber(Extended x, int format, int precision, int digits);

// The example line: pi and pi * 10^7 in the format, four blanks between.
std::string ExampleLine(int format, int precision, int digits);

// The names of the four formats, in format order.
inline constexpr Txt kFormatNames[4] = {Txt::GeneralFormat, Txt::ScientificFormat, Txt::FixedFormat,
                                        Txt::NumberFormat};

// Text entry of the digits label: the exponent digits for the general and
// scientific formats, the decimals for the others.
Txt DigitsLabelEntry(int format);

// A separator line only makes sense while the report is not cleared.
inline bool TrennstrichEnabled(bool clear) {
    return !clear;
}

// The format whose name (kFormatNames, current language) is `text`;
// `pending` when the text names none.
int FormatFromText(const std::string& text, int pending);

// LangOffset for a name of the options dialog's language list (a native or
// other name of text/languages.h); any other name is German.
int LangOffsetFromName(const std::string& name);

// LangOffset of language number `index` (a row of text/languages.h, the
// first-start dialog's item); German for any other number.
int LangOffsetOfIndex(int index);

// The integer a number field stands for: optional leading blanks, an optional
// sign and decimal digits, within the int range; 0 for any other text.
int NumberFromText(const std::string& text);

// The items of AngleUnit_RadioGroup, in unit order (0 radians, 1 degrees).
inline constexpr Txt kAngleUnitNames[2] = {Txt::RadiansItem, Txt::DegreesItem};

// The unit of radio item `item`; radians for any other item.
AngleUnit AngleUnitOfItem(int item);
inline int ItemOfAngleUnit(AngleUnit unit) {
    return static_cast<int>(unit);
}

// The status label: "RAD" or "DEG" (its entry); a click gives the other unit.
Txt AngleUnitLabelEntry(AngleUnit unit);
AngleUnit OtherAngleUnit(AngleUnit unit);

// The exact values on or off: the pages forget the exact companions of
// their values, so that none survives a time without them.
void SwitchExactValues(AppState& state, bool on);

// How the pages treat exact values now (pages/exactvalues.h).
ExactMode ExactModeOf(AppState& state);

// Everything the dialog edits except the language.
struct OptionsValues {
    int PendingFormat = kGeneralFormat;
    int CalcPrecision = kDefaultPrecision;
    int CalcDigits = kDefaultDigits;
    AngleUnit angleUnit = AngleUnit::Radians;
    bool ExactValues = false;
    PleReportOptions ple;
    MatrixReportOptions matrix;
    bool KeepHistory = true;
};

OptionsValues OptionsFromState(const AppState& state);

// OK: stores the values as they are (no range check; a disabled check box
// counts with its ticked state). A new angle unit is stored too: the caller
// shows the pages' angles in it (their pending edits were typed in the old).
void CommitOptions(const OptionsValues& values, AppState& state);
