// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The currency converter without widgets: the fixed euro rates, the
// conversion on doubles, and the texts the RatesForm writes. The window only
// moves texts between its controls and these functions.

#include <array>
#include <optional>
#include <string>

#include "core/extended.h"
#include "text/textnames.h"

// One currency: `rate` national units are 1 EUR. The rate is an extended
// literal, the nearest extended value to the decimal rate, so that the
// extended multiplication or division carries no error of the rate's own
// beyond 2^-64 and the narrowed double is (nearly always) the correctly
// rounded exact conversion. A double rate would add its own error of up to
// 2^-53 and make the extended arithmetic pointless (1 ESP to EUR would miss
// the nearest double).
struct Currency {
    const char* code;
    Extended rate;
    Txt name; // the currency's name in the text table
};

// The eleven national currencies and the euro (rate 1: no conversion).
inline constexpr std::array<Currency, 12> kCurrencies = {{
    {"DEM", 1.95583L, Txt::DemName},
    {"FRF", 6.55957L, Txt::FrfName},
    {"BEF", 40.3399L, Txt::BefName},
    {"LUF", 40.3399L, Txt::LufName},
    {"NLG", 2.20371L, Txt::NlgName},
    {"ESP", 166.386L, Txt::EspName},
    {"PTE", 200.482L, Txt::PteName},
    {"ITL", 1936.27L, Txt::ItlName},
    {"ATS", 13.7603L, Txt::AtsName},
    {"IEP", 0.787564L, Txt::IepName},
    {"FIM", 5.94573L, Txt::FimName},
    {"EUR", 1.0L, Txt::EurName},
}};

// The table row of a listed code (exact, case-sensitive match); nullptr for
// every other text ("dem", "none", " ", "").
const Currency* FindCurrency(const std::string& code);
bool IsListedCurrency(const std::string& code);

// The name entry of a listed code; empty for an unlisted one (its label
// shows the empty text).
std::optional<Txt> CurrencyNameEntry(const std::string& code);

// The text of the label under a code: the name of a listed code in the
// current language, "" for an unlisted one.
std::string CurrencyName(const std::string& code);

// v / rate (extended, narrowed); v for EUR; 0 for an unlisted code.
double ToEuro(const std::string& code, double v);
// e * rate (extended, narrowed); e for EUR; 0 for an unlisted code.
double FromEuro(const std::string& code, double e);
// Both codes listed: FromEuro(target, ToEuro(source, v)); otherwise v * f
// (extended, narrowed). An overflow leaves an infinity; the text functions
// below turn it into the error.
double RatesConvert(const std::string& source, const std::string& target, double v, double f);

// The texts of the converter's controls.
struct RatesFieldTexts {
    std::string links;      // WLinks_Edit: the left amount
    std::string rechts;     // WRechts_Edit: the right amount
    std::string faktor;     // WFaktor_Edit: read in both directions, also when hidden
    std::string linksCode;  // WLinks_ComboBox
    std::string rechtsCode; // WRechts_ComboBox
};

// The fields by the numbers an error names them with (QuadrelError::Field).
inline constexpr int kRatesLinksField = 0;  // WLinks_Edit
inline constexpr int kRatesRechtsField = 1; // WRechts_Edit
inline constexpr int kRatesFaktorField = 2; // WFaktor_Edit

// WLinksRechts_ButtonClick: the new text of WRechts_Edit. The factor is read
// first, then the left amount: plain numbers with DecimalSeparator(), no
// formulas. The result is NumText with 6 significant digits. A text that is
// not a number throws QuadrelError(kMsgNotAFloat with the text), an amount
// beyond the double range the floating-point error, each naming its field;
// an overflow of the result throws the floating-point error. Nothing is to
// be written then.
std::string WLinksRechts(const RatesFieldTexts& t);

// WRechtsLinks_ButtonClick: the new text of WLinks_Edit; the factor is
// inverted (f := 1/f when f is not 0), the right amount converted from the
// right code to the left one. Errors as above.
std::string WRechtsLinks(const RatesFieldTexts& t);

// Visibility of WUmrechnungsfaktor_Label and WFaktor_Edit at opening
// (RatesMainTxtInit): neither stored code is listed.
bool RatesFactorShownAtOpening(const std::string& linksCode, const std::string& rechtsCode);

// ... after a code change of one side: that side's new code is unlisted (the
// other side plays no part).
bool RatesFactorShownAfterChange(const std::string& changedCode);
