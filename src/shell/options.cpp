// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/decimaldigits.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "pages/complexpage.h"
#include "pages/coordpage.h"
#include "pages/matrixpage.h"
#include "pages/vectorpage.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

constexpr int kMaxDigits = 18;
constexpr Extended kExamplePi = 3.1415926535897932385L;
constexpr Extended kExamplePi7 = 31415926.535897932385L;

// Places outside the stored digits read as 0. Fixed relies on this on both sides: a negative index
// supplies the zeros between the separator and the first digit, an index past the end the trailing
// ones.
char DigitAt(const std::string& digits, int i) {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
}

std::string Scientific(Extended x, int p, int minExponentDigits) {
    const DecimalDigits r = RoundDigits(DecimalExpansion(x), p);
    std::string text = (std::signbit(x) && !r.digits.empty()) ? "-" : "";
    text += DigitAt(r.digits, 0);
    text += DecimalSeparator();
    for (int i = 1; i < p; ++i)
        text += DigitAt(r.digits, i);
    // The digits stand for 0.d1d2... times 10^exponent, while the text shows one digit before the
    // separator, hence the 1 less. 314 has exponent 3 and power 2. Zero has no digits and gets
    // power 0.
    const int power = r.digits.empty() ? 0 : r.exponent - 1;
    text += 'E';
    text += power < 0 ? '-' : '+';
    std::string exponent = std::to_string(power < 0 ? -power : power);
    // Only 0..3 pad the exponent; any other value leaves it as short as it is.
    if (minExponentDigits >= 0 && minExponentDigits <= 3 &&
        static_cast<int>(exponent.size()) < minExponentDigits)
        exponent.insert(0, static_cast<size_t>(minExponentDigits) - exponent.size(), '0');
    return text + exponent;
}

std::string Fixed(Extended x, int p, int decimals, bool grouped) {
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDigits) decimals = kMaxDigits;
    const DecimalDigits exact = DecimalExpansion(x);
    // Significant digits needed to reach the last decimal shown, but no more than the precision.
    // Pi has exponent 1: with p = 5, two decimals keep 3 digits (3.14), while ten decimals keep 5
    // and the rest is filled with zeros (3.1416000000). For 0.0001 with two decimals the sum is -3
    // + 2 = -1, as no digit reaches the places shown.
    const int keep = exact.digits.empty() ? 0 : std::min(p, exact.exponent + decimals);
    // The size test below uses the rounded value, because a carry can add an integer digit:
    // 99999.6 at 5 digits becomes 100000, which has 6.
    const DecimalDigits r = RoundDigits(exact, keep);
    // Too many integer digits for the precision: the general format says it better.
    if (!r.digits.empty() && r.exponent > p) return NumText(x, p);

    std::string integerPart;
    if (r.digits.empty() || r.exponent <= 0) {
        integerPart = "0";
    } else {
        for (int i = 0; i < r.exponent; ++i)
            integerPart += DigitAt(r.digits, i);
    }
    // The sign is decided after rounding, so a negative value whose digits have all been rounded
    // away does not appear as minus zero.
    std::string text = (std::signbit(x) && !r.digits.empty()) ? "-" : "";
    text += grouped ? GroupedDigits(integerPart, ThousandsSeparator()) : integerPart;
    if (decimals > 0) {
        text += DecimalSeparator();
        // The fraction begins where the integer digits end. For 0.05 the digits are "5" and the
        // exponent is -1, so two decimals read places -1 and 0 and give "05".
        const int start = r.digits.empty() ? 0 : r.exponent;
        for (int i = 0; i < decimals; ++i)
            text += r.digits.empty() ? '0' : DigitAt(r.digits, start + i);
    }
    return text;
}

} // namespace

std::string FormatNumber(Extended x, int format, int precision, int digits) {
    const int p = ClampedPrecision(precision);
    // Infinities and NaN have no decimal digits to lay out, so they must branch off before
    // Scientific and Fixed expand them.
    if (!std::isfinite(x)) return NumText(x, p);
    switch (format) {
    case kScientificFormat:
        return Scientific(x, p, digits);
    case kFixedFormat:
        return Fixed(x, p, digits, false);
    case kNumberFormat:
        return Fixed(x, p, digits, true);
    default:
        return NumText(x, p);
    }
}

std::string ExampleLine(int format, int precision, int digits) {
    // The second number makes limits visible: at precision 5 its eight integer digits exceed the
    // precision, so the fixed-point and number formats show it in the general one.
    return FormatNumber(kExamplePi, format, precision, digits) + "    " +
           FormatNumber(kExamplePi7, format, precision, digits);
}

Txt DigitsLabelEntry(int format) {
    return format == kFixedFormat || format == kNumberFormat ? Txt::DecimalsLabel
                                                             : Txt::ExponentDigitsLabel;
}

int FormatFromText(const std::string& text, int pending) {
    // The names are looked up in the language current at the call. A text taken from a list filled
    // in another language may match none and then leaves `pending` in force.
    for (int f = kGeneralFormat; f <= kNumberFormat; ++f)
        if (text == LangText(kFormatNames[f])) return f;
    return pending;
}

int LangOffsetFromName(const std::string& name) {
    // otherName may be null and is tested before the comparison, since a std::string must not be
    // compared with a null pointer.
    for (const Language& language : kLanguages)
        if (name == language.nativeName || (language.otherName && name == language.otherName))
            return language.offset;
    return 0;
}

int LangOffsetOfIndex(int index) {
    return index >= 0 && index < kLanguageCount ? kLanguages[index].offset : 0;
}

int NumberFromText(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Nothing but blanks, or a sign without digits, counts as no number.
    if (i == text.size()) return 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // One more than INT_MAX is let through because -2147483648 needs it; the range test after
        // the sign refuses it for positive numbers. Testing after each digit also keeps `value`
        // from overflowing, however long the text is.
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

AngleUnit AngleUnitOfItem(int item) {
    return item == ItemOfAngleUnit(AngleUnit::Degrees) ? AngleUnit::Degrees : AngleUnit::Radians;
}

Txt AngleUnitLabelEntry(AngleUnit unit) {
    return unit == AngleUnit::Degrees ? Txt::DegreesLabel : Txt::RadiansLabel;
}

AngleUnit OtherAngleUnit(AngleUnit unit) {
    return unit == AngleUnit::Degrees ? AngleUnit::Radians : AngleUnit::Degrees;
}

void SwitchExactValues(AppState& state, bool on) {
    // Without a change the companions stay, so pressing OK with this option untouched does not
    // discard them.
    if (state.format.ExactValues == on) return;
    state.format.ExactValues = on;
    V_ForgetExact(state.vector);
    M_ForgetExact(state.matrix);
    K_ForgetExact(state.coord);
    C_ForgetExact(state.complex);
}

ExactMode ExactModeOf(AppState& state) {
    ExactMode mode;
    mode.on = state.format.ExactValues;
    // The pointer leads into the state, which must therefore outlive the returned mode.
    if (state.exactCheck.on) mode.check = &state.exactCheck.log;
    return mode;
}

// The result is a copy: edits to it reach the state only through CommitOptions, and a new option
// has to be added to both functions.
OptionsValues OptionsFromState(const AppState& state) {
    OptionsValues v;
    v.PendingFormat = state.format.FloatFormat;
    v.CalcPrecision = state.format.CalcPrecision;
    v.CalcDigits = state.format.CalcDigits;
    v.angleUnit = state.format.angleUnit;
    v.ExactValues = state.format.ExactValues;
    v.ple = state.geometry.options;
    v.matrix = state.matrix.options;
    v.KeepHistory = state.history.KeepHistory;
    return v;
}

void CommitOptions(const OptionsValues& values, AppState& state) {
    state.format.FloatFormat = values.PendingFormat;
    state.format.CalcPrecision = values.CalcPrecision;
    state.format.CalcDigits = values.CalcDigits;
    state.format.angleUnit = values.angleUnit;
    // Must not be a plain assignment, nor follow one: SwitchExactValues compares with the stored
    // flag, and finding it already equal it would return without making the pages forget.
    SwitchExactValues(state, values.ExactValues);
    state.geometry.options = values.ple;
    state.matrix.options = values.matrix;
    state.history.KeepHistory = values.KeepHistory;
}
