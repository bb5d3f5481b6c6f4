// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/rates.h"

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "text/alltext.h"

namespace {

// The converter writes its results with this many significant digits,
// whatever the output precision of the pages is.
constexpr int kRatesPrecision = 6;

// A plain number text (no formula) as the double the conversion works on.
double ReadAmount(const std::string& text, int field) {
    return InField(field, [&] {
        const Extended v = PlainNumber(text, DecimalSeparator());
        // A number beyond the double range overflows here, before the next
        // text is read.
        return CheckedResult([v] { return static_cast<double>(v); });
    });
}

// The result text; an overflow on the way never reaches the field as "INF".
std::string ResultText(double r) {
    SettleValue(r);
    CheckFloatFlags();
    return NumText(r, kRatesPrecision);
}

std::string Convert(const std::string& amountText, int amountField, const std::string& factorText,
                    const std::string& source, const std::string& target, bool invertFactor) {
    ClearFloatFlags();
    double f = ReadAmount(factorText, kRatesFaktorField);
    if (invertFactor && f != 0) f = CheckedResult([f] { return static_cast<double>(1.0L / f); });
    const double v = ReadAmount(amountText, amountField);
    return ResultText(RatesConvert(source, target, v, f));
}

} // namespace

const Currency* FindCurrency(const std::string& code) {
    for (const Currency& c : kCurrencies) {
        if (code == c.code) return &c;
    }
    return nullptr;
}

bool IsListedCurrency(const std::string& code) {
    return FindCurrency(code) != nullptr;
}

std::optional<Txt> CurrencyNameEntry(const std::string& code) {
    const Currency* c = FindCurrency(code);
    if (c == nullptr) return std::nullopt;
    return c->name;
}

std::string CurrencyName(const std::string& code) {
    const std::optional<Txt> name = CurrencyNameEntry(code);
    return name ? LangText(*name) : std::string();
}

// EUR has the rate 1: dividing or multiplying a double by 1 is exact, so the
// euro needs no branch of its own.
double ToEuro(const std::string& code, double v) {
    const Currency* c = FindCurrency(code);
    if (c == nullptr) return 0;
    return static_cast<double>(v / c->rate);
}

double FromEuro(const std::string& code, double e) {
    const Currency* c = FindCurrency(code);
    if (c == nullptr) return 0;
    return static_cast<double>(e * c->rate);
}

double RatesConvert(const std::string& source, const std::string& target, double v, double f) {
    if (IsListedCurrency(source) && IsListedCurrency(target))
        return FromEuro(target, ToEuro(source, v));
    return static_cast<double>(static_cast<Extended>(v) * f);
}

std::string WLinksRechts(const RatesFieldTexts& t) {
    return Convert(t.links, kRatesLinksField, t.faktor, t.linksCode, t.rechtsCode, false);
}

std::string WRechtsLinks(const RatesFieldTexts& t) {
    return Convert(t.rechts, kRatesRechtsField, t.faktor, t.rechtsCode, t.linksCode, true);
}

bool RatesFactorShownAtOpening(const std::string& linksCode, const std::string& rechtsCode) {
    return !IsListedCurrency(linksCode) && !IsListedCurrency(rechtsCode);
}

bool RatesFactorShownAfterChange(const std::string& changedCode) {
    return !IsListedCurrency(changedCode);
}
