// SPDX-License-Identifier: GPL-3.0-or-later
// The vector page with the exact values on.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/realfuncs.h"
#include "pages/exactvalues.h"
#include "pages/vectorpage.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Texts3 = std::array<std::string, 3>;

// The page as a user leaves it after typing into every input field, with
// the exact values on and checked.
struct Page {
    VectorPageState s;
    VectorFieldTexts t;
    ExactCheckLog log;
    ExactMode exact;

    Page(const Texts3& a, const Texts3& b = {"0", "0", "0"}, const Texts3& c = {"0", "0", "0"},
         const std::string& cc = "0") {
        exact.on = true;
        exact.check = &log;
        t.a = a;
        t.b = b;
        t.c = c;
        t.cc = cc;
        for (int p = 0; p < 9; ++p)
            V_FieldChanged(s, p, (p < 3 ? t.a : p < 6 ? t.b : t.c)[p % 3]);
        V_FieldChanged(s, kVccPosition, t.cc);
    }
    VectorCalcResult Calc(int k) {
        V_Select(s, k);
        VectorCalcResult r = V_Calc(s, t, 5, AngleUnit::Radians, exact);
        // The widget writes the texts; their change events set the flags.
        if (r.d) t.d = *r.d;
        if (r.dd) t.dd = *r.dd;
        if (r.a) {
            t.a = *r.a;
            for (int i = 0; i < 3; ++i)
                V_FieldChanged(s, i, t.a[i]);
        }
        return r;
    }
};

std::string Joined(const Texts3& t) {
    return t[0] + ";" + t[1] + ";" + t[2];
}

using VectorExactTest = GermanTextTest;

// Each operation over exact values: the texts are the exact values rounded
// (an exact 0 is 0), the hints the exact values the decimals do not say.
TEST_F(VectorExactTest, OperationsShowTheirExactValues) {
    const struct {
        int k;
        Texts3 a, b;
        const char* cc;
        const char* texts; // d's, or the number d
        const char* hints; // d's, or the number d's
    } kCases[] = {
        {kVUnit,
         {"1", "1", "0"},
         {"0", "0", "0"},
         "0",
         "0.70711;0.70711;0",
         "sqrt(2)/2;sqrt(2)/2;"},
        {kVPlus, {"1/3", "0.1+0.2", "sin(pi)"}, {"0", "-0.3", "0"}, "0", "0.33333;0;0", "1/3;;"},
        {kVScale, {"3", "6", "1"}, {"0", "0", "0"}, "1/3", "1;2;0.33333", ";;1/3"},
        {kVDivide, {"1", "2", "3"}, {"0", "0", "0"}, "3", "0.33333;0.66667;1", "1/3;2/3;"},
        {kVCross,
         {"1", "0", "0"},
         {"0", "cos(pi/3)", "sin(pi/3)"},
         "0",
         "0;-0.86603;0.5",
         ";-sqrt(3)/2;"},
        {kVDot, {"sin(pi/6)", "cos(pi/3)", "0"}, {"1", "1", "0"}, "0", "1", ""},
        {kVLength, {"1", "1", "1"}, {"0", "0", "0"}, "0", "1.7321", "sqrt(3)"},
        {kVAngle, {"1", "sqrt(3)", "0"}, {"1", "0", "0"}, "0", "1.0472", "pi/3"},
        {kVDot, {"1", "1", "0"}, {"sqrt(2)", "0", "0"}, "0", "1.4142", "sqrt(2)"},
        // No exact value: a logarithm, and 2^0.5 (computed by the logarithm).
        {kVPlus, {"ln(2)", "2^0.5", "1"}, {"0", "0", "0"}, "0", "0.69315;1.4142;1", ";;"},
    };
    for (const auto& c : kCases) {
        Page p(c.a, c.b, {"0", "0", "0"}, c.cc);
        const VectorCalcResult r = p.Calc(c.k);
        if (VIsNumberOperation(c.k)) {
            EXPECT_EQ(*r.dd, c.texts) << c.k;
            EXPECT_EQ(*r.ddHint, c.hints) << c.k;
        } else {
            EXPECT_EQ(Joined(*r.d), c.texts) << c.k;
            EXPECT_EQ(Joined(*r.dHints), c.hints) << c.k;
        }
        EXPECT_EQ(*r.note, "") << c.k;
        EXPECT_TRUE(p.log.disagreements.empty()) << c.k << " " << p.log.disagreements[0];
    }
}

TEST_F(VectorExactTest, TheAngleLabelIsExactToo) {
    Page p({"1", "0", "0"}, {"1", "1", "0"});
    const VectorCalcResult r = p.Calc(kVAngle);
    EXPECT_EQ(*r.dd, "0.7854");
    EXPECT_EQ(*r.ddHint, "pi/4");
    EXPECT_EQ(*r.angle, "= 45\u00B0");
}

// The result is kept as the exact value's nearest, and a copy into a
// carries the exact value, not that of its rounded text.
TEST_F(VectorExactTest, ResultsAndCopiesKeepTheirExactValues) {
    Page p({"1", "2", "1"}, {"0", "0", "0"}, {"0", "0", "0"}, "3");
    V_Select(p.s, kVCopyXA);
    p.Calc(kVDivide);
    EXPECT_EQ(Joined(p.t.a), "0.33333;0.66667;0.33333");
    EXPECT_EQ(p.s.Va.value.x, 1.0L / 3);
    // a / 3 again: 1/9, 2/9, 1/9 exactly, not 0.33333 / 3.
    const VectorCalcResult r = p.Calc(kVDivide);
    EXPECT_EQ(Joined(*r.dHints), "1/9;2/9;1/9");
    EXPECT_EQ(p.s.Vd.value.y, 2.0L / 9);
    EXPECT_TRUE(p.log.disagreements.empty());
}

// Where the exact values decide otherwise than the decimals (sin(pi) is not
// 0 in extended), the decimals stand alone with the note.
TEST_F(VectorExactTest, AnotherDecisionShowsTheDecimalsWithTheNote) {
    Page unit({"sin(pi)", "0", "0"});
    VectorCalcResult r = unit.Calc(kVUnit);
    EXPECT_EQ(Joined(*r.d), "-1;0;0");
    EXPECT_EQ(*r.note, LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(Joined(*r.dHints), ";;");
    Page divide({"1", "1", "1"}, {"0", "0", "0"}, {"0", "0", "0"}, "sin(pi)");
    r = divide.Calc(kVDivide);
    EXPECT_EQ(*r.note, LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(r.d->at(0), "-1.9934E19");
}

// A formula whose exact part exceeds the budget falls back to the decimals.
TEST_F(VectorExactTest, APathologicalInputFallsBackToTheDecimals) {
    const std::string s = "(1+sqrt(2)+sqrt(3)+sqrt(5)+sqrt(7)+sqrt(11)+sqrt(13))";
    std::string slow = s + "^1000/" + s + "^999";
    for (int k = 1; k < 12; ++k)
        slow += "+" + s + "^" + std::to_string(1000 + k) + "/" + s + "^" + std::to_string(999 - k);
    Page p({slow, "1/3", "0"});
    const VectorCalcResult r = p.Calc(kVPlus);
    Page off({slow, "1/3", "0"});
    off.exact.on = false;
    const VectorCalcResult decimals = off.Calc(kVPlus);
    EXPECT_EQ(*r.d, *decimals.d);
    EXPECT_EQ(Joined(*r.dHints), ";;");
    EXPECT_EQ(*r.note, "");
    EXPECT_FALSE(decimals.dHints || decimals.note);
}

// The memory's sum, mean and deviation over exact values.
TEST_F(VectorExactTest, TheMemoryStatisticsAreExact) {
    Page p({"1", "2", "3"});
    V_MS(p.s, p.t, 5, AngleUnit::Radians, p.exact);
    p.t.a = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i)
        V_FieldChanged(p.s, i, p.t.a[i]);
    VectorMemoryResult r = V_MPlus(p.s, p.t, 5, AngleUnit::Radians, p.exact);
    EXPECT_EQ(Joined(r.stats.dev), "1.4142;0;1.4142");
    EXPECT_EQ(Joined(r.stats.devHints), "sqrt(2);;sqrt(2)");
    // Thirds sum to 1 exactly.
    p.t.a = {"1/3", "0.1", "0"};
    for (int i = 0; i < 3; ++i)
        V_FieldChanged(p.s, i, p.t.a[i]);
    V_MS(p.s, p.t, 5, AngleUnit::Radians, p.exact);
    V_MPlus(p.s, p.t, 5, AngleUnit::Radians, p.exact);
    r = V_MPlus(p.s, p.t, 5, AngleUnit::Radians, p.exact);
    EXPECT_EQ(Joined(r.stats.sum), "1;0.3;0");
    EXPECT_EQ(p.s.MemSum.x, 1);
    EXPECT_EQ(Joined(r.stats.meanHints), "1/3;;");
    EXPECT_TRUE(p.log.disagreements.empty());
    // A memory from the last run has no exact values.
    V_RestoreMemory(p.s, p.s.memory, p.s.MemLines, 5);
    EXPECT_EQ(Joined(VectorStatistics(p.s, 5, p.exact).meanHints), ";;");
}

} // namespace
