// SPDX-License-Identifier: GPL-3.0-or-later
// The complex page with the exact values on.
#include <gtest/gtest.h>

#include <string>

#include "pages/complexpage.h"
#include "pages/exactvalues.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Op = ComplexOperation;

struct Page {
    ComplexPageState s;
    ExactCheckLog log;
    ExactMode exact;

    Page() {
        exact.on = true;
        exact.check = &log;
        s.ComplexEditEvents = true;
    }
    ComplexPageWrite Type(int n, int part, const std::string& text) {
        return *C_FieldChanged(s, n, part, text, 5, AngleUnit::Radians, exact);
    }
    ComplexPageWrite Operation(Op op, const std::string& power = "1") {
        return C_Operation(s, op, power, 5, AngleUnit::Radians, exact);
    }
};

// The four fields of a number: "text hint" by part, joined by ";".
std::string Shown(const ComplexPageWrite& w, int n) {
    std::string shown;
    for (int part = 0; part < 4; ++part)
        shown += (part ? ";" : "") + w.numbers[n]->texts[part].value_or("-") + " " +
                 w.numbers[n]->hints[part];
    return shown;
}

using ComplexExactTest = GermanTextTest;

// The powers whose decimals show residues: exact in both forms.
TEST_F(ComplexExactTest, PowersOfSpecialNumbersAreExact) {
    const struct {
        const char* re;
        const char* im;
        const char* power;
        const char* shown;
    } kCases[] = {
        {"0", "1", "2", "-1 -1;0 0;1 1;3.1416 Pi"},
        {"1", "1", "12", "-64 -64;0 0;64 64;3.1416 Pi"},
        {"1", "1", "2", "0 0;2 2;2 2;1.5708 Pi/2"},
        {"sqrt(3)", "1", "3", "0 0;8 8;8 8;1.5708 Pi/2"},
        {"1", "1", "-1", "0.5 0.5;-0.5 -0.5;0.70711 sqrt(2)/2;-0.7854 -Pi/4 -> 7Pi/4"},
    };
    for (const auto& c : kCases) {
        Page p;
        p.Type(0, 0, c.re);
        p.Type(0, 1, c.im);
        const ComplexPageWrite w = p.Operation(Op::Power, c.power);
        EXPECT_EQ(Shown(w, 2), c.shown) << c.re << " " << c.im << " " << c.power;
        EXPECT_EQ(*w.note, "");
        EXPECT_TRUE(p.log.disagreements.empty()) << p.log.disagreements[0];
    }
}

TEST_F(ComplexExactTest, OperationsAndTyping) {
    Page p;
    // Typed parts: the others exact, with the hints of the exact values.
    ComplexPageWrite w = p.Type(0, 0, "sqrt(3)");
    w = p.Type(0, 1, "1");
    EXPECT_EQ(Shown(w, 0), "1.7321 sqrt(3);- 1;2 2;0.5236 pi/6");
    p.Type(1, 2, "2");
    w = p.Type(1, 3, "pi/3");
    EXPECT_EQ(Shown(w, 1), "1 1;1.7321 sqrt(3);2 2;- pi/3");
    // (sqrt(3) + i) / (1 + sqrt(3) i) = (sqrt(3) - i) / 2, phi pi/6 - pi/3.
    w = p.Operation(Op::Div);
    EXPECT_EQ(Shown(w, 2), "0.86603 sqrt(3)/2;-0.5 -0.5;1 1;-0.5236 -pi/6 -> 11*pi/6");
    w = p.Operation(Op::Mult);
    EXPECT_EQ(Shown(w, 2), "0 0;4 4;4 4;1.5708 Pi/2");
    // The square root of -4, and e^(i pi).
    p.Type(0, 0, "-4");
    p.Type(0, 1, "0");
    w = p.Operation(Op::Sqrt);
    EXPECT_EQ(Shown(w, 2), "0 0;2 2;2 2;1.5708 Pi/2");
    p.Type(0, 0, "0");
    p.Type(0, 1, "pi");
    w = p.Operation(Op::Exp);
    EXPECT_EQ(Shown(w, 2), "-1 -1;0 0;1 1;3.1416 Pi");
    // No closed form: the decimals.
    w = p.Operation(Op::Sinh);
    EXPECT_EQ(w.numbers[2]->texts[0], "0");
    EXPECT_TRUE(p.log.disagreements.empty()) << p.log.disagreements[0];
}

// A number that is 0 only exactly: typed, its argument would be the
// convention's pi/2, while the decimal one is pi. The decimals with the note;
// what is computed from it has no exact value.
TEST_F(ComplexExactTest, AnotherDecisionShowsTheDecimalsWithTheNote) {
    Page p;
    p.Type(0, 0, "1");
    p.Type(1, 1, "0");
    const ComplexPageWrite typed = p.Type(1, 0, "sin(pi)");
    EXPECT_EQ(*typed.note, LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(typed.numbers[1]->texts[3], "3.1416");
    const ComplexPageWrite w = p.Operation(Op::Div);
    EXPECT_EQ(*w.note, "");
    EXPECT_EQ(w.numbers[2]->texts[0], "-1.9934E19");
    EXPECT_EQ(w.numbers[2]->hints[0], "-1.99339881490586E19");
    // Off: no note, nothing exact.
    p.exact.on = false;
    EXPECT_FALSE(p.Operation(Op::Div).note);
    EXPECT_TRUE(p.log.disagreements.empty());
}

} // namespace
