// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/rates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "support/errorof.h"
#include "support/separatorguard.h"
#include "text/alltext.h"

namespace {

// 1 unit to EUR must be the double nearest to the exact 1 / rate (computed
// with exact rational arithmetic); a double rate misses it for ESP and ATS.
TEST(Rates, OneUnitToEuroIsTheNearestDouble) {
    // Codes must match exactly: "dem" in lower case is as unknown as "none", and an unknown code
    // yields 0 rather than an error.
    const struct {
        const char* code;
        double euro;
    } cases[] = {
        {"DEM", 0.5112918811962185},
        {"FRF", 0.1524490172374104},
        {"BEF", 0.02478935247732394},
        {"LUF", 0.02478935247732394},
        {"NLG", 0.4537802160901389},
        {"ESP", 0.0060101210438378225},
        {"PTE", 0.00498797897068066},
        {"ITL", 0.0005164568990894864},
        {"ATS", 0.07267283416785972},
        {"IEP", 1.2697380784291816},
        {"FIM", 0.16818792646151104},
        {"EUR", 1.0},
        {"dem", 0.0},
        {"none", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToEuro(c.code, 1.0), c.euro) << c.code;
}

TEST(Rates, ConvertOnDoubles) {
    const struct {
        const char *source, *target;
        // The value is v and the factor f. With one side unlisted the result is v * f whichever
        // side it is, so 3 with factor 2 gives 6 and with factor 0 gives 0.
        double v, f, expected;
    } cases[] = {
        {"EUR", "ESP", 1, 0, 166.386}, // the rate narrowed to the nearest double
        {"ESP", "EUR", 166.386, 0, 1}, // and exactly back
        {"EUR", "EUR", 0.1, 7, 0.1},   // the factor only counts for an unlisted side
        {"none", "EUR", 3, 2, 6},      {"EUR", "none", 3, 0.5, 1.5}, {"dem", "EUR", 3, 2, 6},
        {"none", "EUR", 3, 0, 0},      {"DEM", "", 1, 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RatesConvert(c.source, c.target, c.v, c.f), c.expected)
            << c.source << " -> " << c.target;
    EXPECT_EQ(FromEuro("none", 5), 0);
}

struct ConversionCase {
    char sep;
    // The texts stand in the order left, right, factor, left code, right code.
    RatesFieldTexts t;
    const char* leftToRight; // new WRechts_Edit text
    const char* rightToLeft; // new WLinks_Edit text
};

// Results show six significant digits, so a trip there and back can drift: 1 DEM is shown as
// 3,35385 FRF, and that text converts back to 0,999999. With factor 0.5, 3 becomes 1.5 and 6 goes
// back to 6 / 0.5 = 12. A factor of 0 gives 0 in both directions, without a division error.
const ConversionCase kConversions[] = {
    {',', {"1", "0", "1", "DEM", "EUR"}, "0,511292", "0"},
    {'.', {"1", "0", "1", "DEM", "EUR"}, "0.511292", "0"},
    {',', {"100", "51,1292", "1", "DEM", "EUR"}, "51,1292", "100"},
    {',', {"1", "3,35385", "1", "DEM", "FRF"}, "3,35385", "0,999999"},
    {',', {"1", "166,386", "1", "EUR", "ESP"}, "166,386", "1"},
    {',', {"166,386", "1", "1", "ESP", "EUR"}, "1", "166,386"},
    {',', {"  2,5", "-3", "0", "ITL", "EUR"}, "0,00129114", "-5808,81"}, // blanks and a sign
    // An unlisted side multiplies by the factor, and by 1/f from right to left.
    {',', {"3", "6", "2", "none", "EUR"}, "6", "3"},
    {',', {"3", "6", "2", "EUR", "none"}, "6", "3"},
    {',', {"3", "6", "2", "dem", "EUR"}, "6", "3"},
    {'.', {"3", "6", "0.5", " ", "FRF"}, "1.5", "12"},
    {',', {"3", "6", "0", "none", "EUR"}, "0", "0"},
    {'.', {"1e20", "1e-9", "1", "EUR", "IEP"}, "7.87564E19", "1.26974E-9"},
};

TEST(Rates, WindowConversions) {
    for (const ConversionCase& c : kConversions) {
        SeparatorGuard guard(c.sep);
        const std::string where = c.t.links + " " + c.t.linksCode + " / " + c.t.rechts + " " +
                                  c.t.rechtsCode + " f " + c.t.faktor;
        EXPECT_EQ(WLinksRechts(c.t), c.leftToRight) << where;
        EXPECT_EQ(WRechtsLinks(c.t), c.rightToLeft) << where;
    }
}

// Bad texts: the factor is read first and in both directions, also for two
// listed codes (where it is hidden); no formulas; nothing beyond the double
// range reaches the field.
TEST(Rates, WindowConversionErrors) {
    // A column holds either the converted text or the error message. "x", "y", "z" complains about
    // 'z', which shows that the factor is read first. Factor 1e-320 still works from left to
    // right, but its reciprocal 1e320 exceeds the double range.
    const struct {
        RatesFieldTexts t;
        const char* leftToRight;
        const char* rightToLeft;
    } cases[] = {
        {{"1", "1", "abc", "DEM", "EUR"},
         "'abc' ist kein gültiger Gleitkommawert",
         "'abc' ist kein gültiger Gleitkommawert"},
        {{"1", "1", "", "DEM", "EUR"},
         "'' ist kein gültiger Gleitkommawert",
         "'' ist kein gültiger Gleitkommawert"},
        {{"2*3", "1,5", "1", "DEM", "EUR"},
         "'2*3' ist kein gültiger Gleitkommawert",
         "'1,5' ist kein gültiger Gleitkommawert"},
        {{"x", "y", "z", "none", "EUR"},
         "'z' ist kein gültiger Gleitkommawert",
         "'z' ist kein gültiger Gleitkommawert"},
        {{"1e400", "1e308", "1", "EUR", "ITL"}, "Gleitkommaüberlauf", "5.16457E304"},
        // a long text is quoted by its start
        {{"1", "1", std::string(5000, '9'), "DEM", "EUR"},
         "'999999999999999999999999999999999999999999999999999999999...' ist kein gültiger "
         "Gleitkommawert",
         "'999999999999999999999999999999999999999999999999999999999...' ist kein gültiger "
         "Gleitkommawert"},
        {{"1", "1", "1e-320", "none", "EUR"}, "9.99989E-321", "Gleitkommaüberlauf"},
    };
    // With "." as separator, "1,5" is no number, which the third case relies on.
    SeparatorGuard guard('.');
    for (const auto& c : cases) {
        // Folds an error into the returned string, so one comparison covers success and failure.
        const auto message = [](std::string (*convert)(const RatesFieldTexts&),
                                const RatesFieldTexts& t) {
            try {
                return convert(t);
            } catch (const QuadrelError& e) {
                return std::string(e.what());
            }
        };
        EXPECT_EQ(message(WLinksRechts, c.t), c.leftToRight) << c.t.links;
        EXPECT_EQ(message(WRechtsLinks, c.t), c.rightToLeft) << c.t.rechts;
    }
}

// The error of a field names it; the overflow of a result names none.
TEST(Rates, WindowConversionErrorsNameTheirField) {
    SeparatorGuard guard('.');
    const RatesFieldTexts badFactor{"1", "1", "abc", "DEM", "EUR"};
    EXPECT_EQ(FieldOf([&] { WLinksRechts(badFactor); }), kRatesFaktorField);
    const RatesFieldTexts badAmounts{"2*3", "1e400", "1", "DEM", "EUR"};
    EXPECT_EQ(FieldOf([&] { WLinksRechts(badAmounts); }), kRatesLinksField);
    EXPECT_EQ(FieldOf([&] { WRechtsLinks(badAmounts); }), kRatesRechtsField);
    const RatesFieldTexts tinyFactor{"1", "1", "1e-320", "none", "EUR"};
    EXPECT_EQ(FieldOf([&] { WRechtsLinks(tinyFactor); }), -1);
}

TEST(Rates, FactorVisibilityAndNames) {
    const struct {
        const char *links, *rechts;
        bool atOpening;
    } opening[] = {
        {"ESP", "ATS", false},  {"DEM", "EUR", false}, {"none", "EUR", false},
        {"EUR", "none", false}, {"none", " ", true},   {"dem", "none", true},
        {"", "", true},
    };
    for (const auto& c : opening)
        EXPECT_EQ(RatesFactorShownAtOpening(c.links, c.rechts), c.atOpening)
            << c.links << "/" << c.rechts;

    // The label under a code: its name in the current language, or nothing.
    AllTextInit();
    const struct {
        const char* code;
        bool shownAfterChange;
        const char* german;
        const char* spanish;
    } codes[] = {
        {"DEM", false, "Deutsche Mark", "Marco alemán"},
        {"LUF", false, "Luxemburgische Franc", "Franco luxemburgués"},
        {"ATS", false, "Östereichische Schilling", "Chelín austriaco"},
        {"FIM", false, "Finnische Mark", "Marco finlandés"},
        {"EUR", false, "Euro", "Euro"},
        {"dem", true, "", ""},
        {"none", true, "", ""},
        {" ", true, "", ""},
        {"DEM ", true, "", ""},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(RatesFactorShownAfterChange(c.code), c.shownAfterChange) << c.code;
        EXPECT_EQ(CurrencyNameEntry(c.code).has_value(), !c.shownAfterChange) << c.code;
        SetTextLanguage(0);
        EXPECT_EQ(CurrencyName(c.code), c.german) << c.code;
        SetTextLanguage(2000);
        EXPECT_EQ(CurrencyName(c.code), c.spanish) << c.code;
    }
    SetTextLanguage(0);
}

} // namespace
