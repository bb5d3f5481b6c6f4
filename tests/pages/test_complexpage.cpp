// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexpage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error.h"
#include "core/fieldinput.h"
#include "core/separator.h"
#include "support/complexexpect.h"
#include "support/errorof.h"

namespace {

using Op = ComplexOperation;
constexpr Extended kHalfPi = kPi / 2;

// GoogleTest builds a new fixture object for each test, so s starts fresh every time; the decimal
// separator is global and has to be set and released by hand.
class ComplexPageTest : public ::testing::Test {
protected:
    // Typed and expected texts use the point whatever the system's locale is. The edit events must
    // be on, because C_FieldChanged returns nothing while they are off.
    void SetUp() override {
        OverrideDecimalSeparator('.');
        s.ComplexEditEvents = true;
    }
    void TearDown() override { OverrideDecimalSeparator(0); }

    ComplexPageState s;
};

// Builds a number whose modulus and argument follow from Re and Im, so its four parts agree from
// the start.
TComplex S(Extended re, Extended im) {
    return ComplexFromCartesian(re, im);
}

// The texts written into a number's four fields, "Re;Im;r;phi" ("-" for a
// field left alone), "none" when the number is not written.
std::string Texts(const ComplexFieldWrite& w) {
    // Fields are joined in the order of the parts: "3;-;5;0.9273" means that Re, r and phi are
    // written and the Im field is not touched.
    std::string t;
    for (int part = 0; part < 4; ++part)
        t += (part ? ";" : "") + w.texts[part].value_or("-");
    return t;
}

// The index counts from 0, so n = 2 stands for Z3.
std::string Texts(const ComplexPageWrite& w, int n) {
    return w.numbers[n] ? Texts(*w.numbers[n]) : "none";
}

// Expected texts come from the same formatter the page's fields use, so a comparison shows that
// all four fields are written for the right number, not that the formatting is right.
std::string AllTexts(const TComplex& z) {
    return Texts(WriteComplexInput(z, kCAllParts, 5));
}

// Every operation on Z1 = 0.5 + 0.25i, Z2 = 2 - i: Z3 is the library's
// value, all four of its fields are written, and the status names it.
TEST_F(ComplexPageTest, OperationsWriteZ3AndTheirStatus) {
    // Neither operand is 0, 1, -1, i or -i, so no row runs into one of the refusals tested further
    // down.
    const TComplex z1 = S(0.5L, 0.25L), z2 = S(2, -1);
    const struct {
        Op op;
        TComplex want;
        const char* status;
    } kCases[] = {
        {Op::Plus, CAdd(z1, z2), "Z1+Z2=Z3"},
        {Op::Minus, CSub(z1, z2), "Z1-Z2=Z3"},
        {Op::Mult, CMul(z1, z2), "Z1*Z2=Z3"},
        {Op::Div, CDiv(z1, z2), "Z1/Z2=Z3"},
        {Op::Kehrwert, CDiv(COne, z1), "1/(Z1)=Z3"},
        {Op::Ln, CLn(z1), "Ln(Z1)=Z3"},
        {Op::Exp, CExp(z1), "Exp(Z1)=Z3"},
        {Op::Sqrt, CSqrt(z1), "Sqrt(Z1)=Z3"},
        {Op::Sin, CSin(z1), "Sin(Z1)=Z3"},
        {Op::Cos, CCos(z1), "Cos(Z1)=Z3"},
        {Op::Tan, CTan(z1), "Tan(Z1)=Z3"},
        {Op::CoTan, CCot(z1), "CoTan(Z1)=Z3"},
        {Op::Sinh, CSinh(z1), "Sinh(Z1)=Z3"},
        {Op::Cosh, CCosh(z1), "Cosh(Z1)=Z3"},
        {Op::Tanh, CTanh(z1), "Tanh(Z1)=Z3"},
        {Op::Coth, CCoth(z1), "CoTanh(Z1)=Z3"},
        {Op::ArcSin, CArcSin(z1), "ArcSin(Z1)=Z3"},
        {Op::ArcCos, CArcCos(z1), "ArcCos(Z1)=Z3"},
        {Op::ArcTan, CArcTan(z1), "ArcTan(Z1)=Z3"},
        {Op::ArcCot, CArcCot(z1), "ArcCot(Z1)=Z3"},
        {Op::ArSinh, CArSinh(z1), "ArcSinh(Z1)=Z3"},
        {Op::ArCosh, CArCosh(z1), "ArcCosh(Z1)=Z3"},
        {Op::ArTanh, CArTanh(z1), "ArTanh(Z1)=Z3"},
        {Op::ArCoth, CArCoth(z1), "ArCoth(Z1)=Z3"},
        {Op::Power, CPowReal(z1, 2.5L), "Power(Z1,2.5)=Z3"},
    };
    // A new operation without a row here stops the build. Only the number of rows is compared, so
    // a doubled row could still hide a forgotten one.
    static_assert(sizeof kCases / sizeof kCases[0] == kCOperationCount);
    for (const auto& c : kCases) {
        s.Cz[0] = z1;
        s.Cz[1] = z2;
        // Clearing Z3 keeps the result of the row before from passing as this one's.
        s.Cz[2] = CZero;
        // The exponent text goes to every operation, but only the status of Power shows it.
        const ComplexPageWrite w = C_Operation(s, c.op, "2.5", 5);
        ExpectSame(s.Cz[2], c.want, c.status);
        ExpectSame(s.Cz[0], z1, c.status);
        EXPECT_EQ(w.status.value_or("none"), c.status);
        EXPECT_FALSE(w.numbers[0] || w.numbers[1]) << c.status;
        EXPECT_EQ(Texts(w, 2), AllTexts(c.want)) << c.status;
    }
}

// The refused operations: only the status text, Z3 as it was. The library's
// stand-ins at singular arguments are refused as "Ln(0)=?" is.
TEST_F(ComplexPageTest, RefusedOperations) {
    const TComplex pole = S(kHalfPi, 0); // cos 2x + cosh 2y = 0 exactly
    const struct {
        Op op;
        TComplex z1, z2;
        const char* status;
    } kCases[] = {
        {Op::Div, COne, CZero, "Z1/0 ?"},
        {Op::Div, CZero, CZero, "Z1/0 ?"},
        {Op::Kehrwert, CZero, COne, "1/0=?"},
        {Op::Ln, CZero, COne, "Ln(0)=?"},
        {Op::ArcCot, CZero, COne, "ArcCot(0)=?"},
        {Op::ArcCot, CI, COne, "ArcCot(i)=?"},
        {Op::ArcCot, CMinusI, COne, "ArcCot(-i)=?"},
        {Op::ArcTan, CI, COne, "ArcTan(i)=?"},
        {Op::ArcTan, S(0, -1), COne, "ArcTan(-i)=?"},
        {Op::ArTanh, COne, COne, "ArTanh(1)=?"},
        {Op::ArTanh, S(-1, 0), COne, "ArTanh(-1)=?"},
        {Op::ArCoth, COne, COne, "ArCoth(1)=?"},
        {Op::ArCoth, S(-1, 0), COne, "ArCoth(-1)=?"},
        {Op::Tan, pole, COne, "Tan(Z1)=?"},
        {Op::Tan, S(-3 * kHalfPi, 0), COne, "Tan(Z1)=?"},
        {Op::CoTan, CZero, COne, "CoTan(0)=?"},
        {Op::CoTan, pole, COne, "CoTan(Z1)=?"},
        {Op::Coth, CZero, COne, "CoTanh(0)=?"},
    };
    // A value unlike the operands, so a write to Z3 would be noticed.
    const TComplex z3 = S(7, 8);
    for (const auto& c : kCases) {
        // The predicate is asked directly first, then the same row goes through C_Operation, so
        // the two cannot drift apart.
        EXPECT_EQ(ComplexRefusal(c.op, c.z1, c.z2).value_or("none"), c.status);
        s.Cz[0] = c.z1;
        s.Cz[1] = c.z2;
        s.Cz[2] = z3;
        const ComplexPageWrite w = C_Operation(s, c.op, "1", 5);
        EXPECT_EQ(w.status.value_or("none"), c.status);
        for (int n = 0; n < 3; ++n)
            EXPECT_FALSE(w.numbers[n]) << c.status;
        ExpectSame(s.Cz[2], z3, c.status);
    }
    // Beside them the operations are carried out.
    const struct {
        // A refusal needs the exact singular point, not its neighbourhood: a divisor of 1e-300
        // counts as nonzero, and 1 + 1e-18i is not 1. For Tan at Pi/2 + 1e-5i the denominator cos
        // 2x + cosh 2y is about 2e-10, small but not zero.
        Op op;
        TComplex z1, z2;
    } kAllowed[] = {
        {Op::Div, CZero, S(1e-300L, 0)},  {Op::Kehrwert, S(0, 1e-300L), COne},
        {Op::ArTanh, S(1, 1e-18L), COne}, {Op::ArCoth, S(0.5L, 0), COne},
        {Op::ArcCot, S(0, 2), COne},      {Op::Tan, S(kHalfPi, 1e-5L), COne},
        {Op::CoTan, S(1, 0), COne},       {Op::Coth, S(0, 1), COne},
    };
    for (const auto& c : kAllowed)
        EXPECT_FALSE(ComplexRefusal(c.op, c.z1, c.z2)) << static_cast<int>(c.op);
}

// ArcCos on the page gives the principal value: real part in 0 ... Pi.
TEST_F(ComplexPageTest, ArcCosIsThePrincipalValue) {
    // The first two rows are z and -z, whose values must add up to Pi: 1.0001 + 2.1414 gives
    // 3.1416 up to rounding, and the imaginary parts cancel.
    const struct {
        TComplex z1;
        const char* texts;
    } kCases[] = {
        {S(2, -3), "1.0001;1.9834;2.2213;1.1037"},
        {S(-2, 3), "2.1414;-1.9834;2.9188;-0.7471"},
        {S(0.5L, 0), "1.0472;0;1.0472;0"},
        {S(-1, 0), "3.1416;0;3.1416;0"},
    };
    for (const auto& c : kCases) {
        s.Cz[0] = c.z1;
        const ComplexPageWrite w = C_Operation(s, Op::ArcCos, "1", 5);
        EXPECT_EQ(Texts(w, 2), c.texts);
        EXPECT_GE(s.Cz[2].Re, 0);
        EXPECT_LE(s.Cz[2].Re, kPi);
    }
}

// The exponent is a formula like every other field; one that cannot be
// evaluated gives its message, and Z3 and the status text stay.
TEST_F(ComplexPageTest, PowerExponent) {
    const struct {
        const char* text;
        Extended p;
        const char* status; // nullptr: the message instead
        const char* message;
    } kCases[] = {
        {"1/2", 0.5L, "Power(Z1,0.5)=Z3", ""},
        {"1/3", 1.0L / 3, "Power(Z1,0.33333)=Z3", ""},
        {"-2", -2, "Power(Z1,-2)=Z3", ""},
        {"2^3", 8, "Power(Z1,8)=Z3", ""},
        {"abc", 0, nullptr, "'abc' ist keine gültige Formel"},
        {"2,5", 0, nullptr, "'2,5' ist kein gültiger Gleitkommawert"},
        {"1/0", 0, nullptr, kMsgDivByZero},
    };
    const TComplex z1 = S(-8, 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        s.Cz[0] = z1;
        s.Cz[2] = S(7, 8);
        if (c.status == nullptr) {
            EXPECT_EQ(ErrorOf([&] { C_Operation(s, Op::Power, c.text, 5); }), c.message);
            ExpectSame(s.Cz[2], S(7, 8), c.text);
            continue;
        }
        const ComplexPageWrite w = C_Operation(s, Op::Power, c.text, 5);
        EXPECT_EQ(w.status.value_or("none"), c.status);
        ExpectSame(s.Cz[2], CPowReal(z1, c.p), c.text);
    }
}

// An error writes nothing and keeps Z3; the caller keeps the status text.
TEST_F(ComplexPageTest, ErrorsLeaveEverything) {
    // The extended type ends near 1.19e4932. Exp(20000) is about 1e8686, the hyperbolic functions
    // at 12000 reach about 1e5211, and the square of 1e3000 is 1e6000, so each of these overflows
    // although its operand fits.
    const struct {
        Op op;
        TComplex z1;
        const char* power;
        const char* message;
    } kCases[] = {
        {Op::Exp, S(20000, 0), "1", kMsgOverflow},
        {Op::Sinh, S(-12000, 1), "1", kMsgOverflow},
        {Op::Cosh, S(12000, 0), "1", kMsgOverflow},
        {Op::Sin, S(0, 12000), "1", kMsgOverflow},
        {Op::Power, CZero, "-1", kMsgDivByZero},
        {Op::Power, S(1e3000L, 0), "2", kMsgOverflow},
        {Op::Mult, S(1e3000L, 1e3000L), "1", kMsgOverflow},
    };
    for (const auto& c : kCases) {
        s.Cz[0] = c.z1;
        // Z2 matters only to the Mult row, which thereby squares its operand; the other operations
        // here read Z1 alone.
        s.Cz[1] = c.z1;
        s.Cz[2] = S(7, 8);
        // ErrorOf turns the thrown error into its message, so a call that throws nothing fails the
        // comparison too.
        EXPECT_EQ(ErrorOf([&] { C_Operation(s, c.op, c.power, 5); }), c.message)
            << static_cast<int>(c.op);
        ExpectSame(s.Cz[2], S(7, 8), std::to_string(static_cast<int>(c.op)));
    }
}

// A modulus typed negative: the operations take the number the cartesian
// parts show, so the polar formulas give its value, not a stand-in.
TEST_F(ComplexPageTest, NegativeTypedModulus) {
    // The typed modulus stays -2 with argument 0. Taken as it stands it would put a negative
    // number into the logarithm, so the operations need the form 2 with argument Pi.
    s.Cz[1] = ComplexFromPolar(-2, 0); // shows Re -2
    s.Cz[0] = S(4, 0);
    EXPECT_EQ(C_Operation(s, Op::Div, "1", 5).status.value_or(""), "Z1/Z2=Z3");
    // The polar quotient: phi = 0 - Pi, Im the sine of the extended Pi.
    EXPECT_EQ(AllTexts(s.Cz[2]), "-2;1.0033E-19;2;-3.1416");
    // The reciprocal has modulus 0.5 and argument -Pi; its Im is 0.5 * 5.0166E-20 = 2.5083E-20,
    // because the stored Pi is not exactly the mathematical one.
    s.Cz[0] = ComplexFromPolar(-2, 0);
    EXPECT_EQ(C_Operation(s, Op::Kehrwert, "1", 5).status.value_or(""), "1/(Z1)=Z3");
    EXPECT_EQ(AllTexts(s.Cz[2]), "-0.5;2.5083E-20;0.5;-3.1416");
    // Z1 is still -2, so the result is ln 2 + Pi i, whose modulus is 3.2172.
    EXPECT_EQ(C_Operation(s, Op::Ln, "1", 5).status.value_or(""), "Ln(Z1)=Z3");
    EXPECT_EQ(AllTexts(s.Cz[2]), "0.69315;3.1416;3.2172;1.3536");
}

TEST_F(ComplexPageTest, Typing) {
    std::optional<ComplexPageWrite> w = C_FieldChanged(s, 0, 0, "3", 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(Texts(*w, 0), "-;0;3;0");
    w = C_FieldChanged(s, 0, 1, "4", 5);
    EXPECT_EQ(Texts(*w, 0), "3;-;5;0.9273");
    EXPECT_EQ(w->status.value_or("none"), "");
    EXPECT_FALSE(w->numbers[1] || w->numbers[2]);
    // "-": the part stays 4 until a number can be read; the field is marked
    // with the reason meanwhile, the other three show the number in force.
    w = C_FieldChanged(s, 0, 1, "-", 5);
    EXPECT_EQ(Texts(*w, 0), "3;-;5;0.9273");
    EXPECT_EQ(w->numbers[0]->marks[1], "'-' ist keine gültige Formel: ein Operand fehlt");
    EXPECT_EQ(s.Cz[0].Im, 4);
    w = C_FieldChanged(s, 0, 1, "-4", 5);
    EXPECT_EQ(Texts(*w, 0), "3;-;5;-0.9273");
    EXPECT_EQ(w->numbers[0]->marks[1], "");
    // A formula, as in every field.
    w = C_FieldChanged(s, 0, 1, "-2*2", 5);
    EXPECT_EQ(s.Cz[0].Im, -4);
    EXPECT_EQ(w->numbers[0]->marks[1], "");
    // Polar input into Z3 keeps the typed argument.
    w = C_FieldChanged(s, 2, 2, "2", 5);
    EXPECT_EQ(Texts(*w, 2), "2;0;-;0");
    w = C_FieldChanged(s, 2, 3, "7", 5);
    EXPECT_EQ(Texts(*w, 2), "1.5078;1.314;2;-");
    EXPECT_EQ(s.Cz[2].phi, 7);
    // While the page writes, the handlers do nothing.
    s.ComplexEditEvents = false;
    EXPECT_FALSE(C_FieldChanged(s, 0, 0, "9", 5));
    EXPECT_EQ(s.Cz[0].Re, 3);
    // An overflow of the modulus: nothing stored, no error box; the field is
    // marked with the message and the others show the number in force.
    s.ComplexEditEvents = true;
    C_FieldChanged(s, 1, 0, "1e4932", 5);
    C_FieldChanged(s, 1, 1, "1e493", 5);
    w = C_FieldChanged(s, 1, 1, "1e4932", 5);
    EXPECT_EQ(w->numbers[1]->marks[1], kMsgOverflow);
    EXPECT_EQ(Texts(*w, 1), "1E4932;-;1E4932;1E-4439");
    EXPECT_EQ(s.Cz[1].Im, 1e493L);
    // The typed texts, one per number: the last field typed into.
    EXPECT_EQ(s.typed[0].part, 1);
    EXPECT_EQ(s.typed[0].text, "-2*2");
    EXPECT_EQ(s.typed[1].text, "1e4932");
    EXPECT_EQ(s.typed[2].part, 3);
}

// A number's typed text lives as long as its field shows it: a button that
// writes the number drops it. At start-up it is read again as typing does.
TEST_F(ComplexPageTest, TypedTexts) {
    C_FieldChanged(s, 0, 0, "pi", 5);
    C_FieldChanged(s, 1, 3, "pi/2", 5);
    C_FieldChanged(s, 2, 0, "2", 5);
    C_Operation(s, Op::Plus, "1", 5);
    EXPECT_EQ(s.typed[0].part, 0);
    EXPECT_EQ(s.typed[2].part, -1);
    C_Copy(s, 0, 1, 5);
    EXPECT_EQ(s.typed[1].part, -1);
    C_Conjugate(s, 0, 5);
    EXPECT_EQ(s.typed[0].part, -1);

    // Start-up: Z1's text gives the exact value, Z2's cannot be read (shown
    // marked, the number as stored), Z3 has none.
    ComplexPageState start;
    start.Cz[0] = S(3.14159265358979L, 1);
    start.typed[0] = {0, "pi"};
    start.Cz[1] = S(5, 0);
    start.typed[1] = {1, "2*"};
    const ComplexPageWrite w = C_Startup(start, 5);
    EXPECT_TRUE(start.ComplexEditEvents);
    ExpectSame(start.Cz[0], S(kPi, 1), "from the text");
    EXPECT_EQ(Texts(w, 0), "pi;1;3.2969;0.30817");
    EXPECT_EQ(w.numbers[0]->marks[0], "");
    ExpectSame(start.Cz[1], S(5, 0), "as stored");
    EXPECT_EQ(Texts(w, 1), "5;2*;5;0");
    EXPECT_EQ(w.numbers[1]->marks[1], "'2*' ist keine gültige Formel: ein Operand fehlt");
    EXPECT_EQ(Texts(w, 2), "0;0;0;0");
}

// Enter ends the entry: the typed field shows the number as it was read,
// an unreadable text the part in force.
TEST_F(ComplexPageTest, EnterShowsTheNumberInAllFourFields) {
    C_FieldChanged(s, 1, 0, "3.50", 5);
    C_FieldChanged(s, 1, 1, "-", 5);
    const ComplexPageWrite w = C_FieldEntered(s, 1, 5);
    EXPECT_EQ(Texts(w, 1), "3.5;0;3.5;0");
    EXPECT_EQ(Texts(w, 0), "none");
    EXPECT_FALSE(w.status);
}

// C_Copy takes the source index before the target index, so 1, 0 copies Z2 into Z1, while the
// status names the target first.
TEST_F(ComplexPageTest, CopyResetConjugate) {
    const TComplex unreduced = ComplexFromPolar(1, 7);
    s.Cz[0] = S(1, 2);
    s.Cz[1] = unreduced;
    s.Cz[2] = S(-3, 0);
    ComplexPageWrite w = C_Copy(s, 1, 0, 5);
    EXPECT_EQ(w.status.value_or(""), "Z1=Z2");
    ExpectSame(s.Cz[0], unreduced, "copy keeps phi");
    EXPECT_EQ(Texts(w, 0), "0.7539;0.65699;1;7");
    EXPECT_FALSE(w.numbers[1] || w.numbers[2]);
    EXPECT_EQ(C_Copy(s, 2, 0, 5).status.value_or(""), "Z1=Z3");
    ExpectSame(s.Cz[0], s.Cz[2], "Z1<---Z3");
    EXPECT_EQ(C_Copy(s, 0, 1, 5).status.value_or(""), "Z2=Z1");
    // Z1 received Z3 just before, so comparing Z2 with Z3 proves the copy from Z1.
    ExpectSame(s.Cz[1], s.Cz[2], "Z1--->Z2");

    const struct {
        ComplexResetValue value;
        TComplex z;
        const char* status;
    } kResets[] = {
        {ComplexResetValue::Zero, CZero, "Z1=Z2=Z3=0"},
        {ComplexResetValue::One, COne, "Z1=Z2=Z3=1"},
        {ComplexResetValue::I, CI, "Z1=Z2=Z3=i"},
    };
    for (const auto& c : kResets) {
        w = C_Reset(s, c.value, 5);
        EXPECT_EQ(w.status.value_or(""), c.status);
        for (int n = 0; n < 3; ++n) {
            ExpectSame(s.Cz[n], c.z, c.status);
            EXPECT_EQ(Texts(w, n), AllTexts(c.z));
        }
    }

    // The conjugate changes its own number only, and no status text.
    w = C_Conjugate(s, 1, 5);
    // No status at all, so the line keeps its text, unlike typing, which empties it.
    EXPECT_FALSE(w.status);
    // The last reset left i in all three numbers, hence -i here.
    EXPECT_EQ(Texts(w, 1), "0;-1;1;-1.5708");
    EXPECT_FALSE(w.numbers[0] || w.numbers[2]);
    ExpectSame(s.Cz[0], CI, "Z1 unchanged");
    ExpectSame(s.Cz[1], CMinusI, "Z2 conjugated");
}

// The start-up takes the stored numbers by the settings rule and writes all.
TEST_F(ComplexPageTest, Startup) {
    // Starts with the events off, so the check after C_Startup shows that the call itself turns
    // them on.
    s.ComplexEditEvents = false;
    s.Cz[0] = {1, 0, -2, 0};               // parts of different numbers
    s.Cz[1] = ComplexFromPolar(1, 7);      // consistent, unreduced
    s.Cz[2] = {0, 2, 2, 1.5707963267949L}; // consistent, Pi/2 rounded
    const ComplexPageWrite w = C_Startup(s, 5);
    EXPECT_TRUE(s.ComplexEditEvents);
    EXPECT_FALSE(w.status);
    // Re = 1 contradicts the modulus -2, so the number is rebuilt from Re and Im. The other two
    // agree within rounding and keep their argument digit for digit.
    ExpectSame(s.Cz[0], COne, "mended");
    EXPECT_EQ(s.Cz[1].phi, 7);
    EXPECT_EQ(s.Cz[2].phi, 1.5707963267949L);
    EXPECT_EQ(Texts(w, 0), "1;0;1;0");
    EXPECT_EQ(Texts(w, 1), "0.7539;0.65699;1;7");
    EXPECT_EQ(Texts(w, 2), "0;2;2;1.5708");
}

// In degrees every write shows phi in degrees; a stored argument too large
// for degrees is mended from Re and Im at the start; a change of the unit
// writes all twelve fields anew.
TEST_F(ComplexPageTest, Degrees) {
    s.Cz[0] = S(0, 1);
    ComplexPageWrite w = C_Copy(s, 0, 1, 5, AngleUnit::Degrees);
    EXPECT_EQ(Texts(w, 1), "0;1;1;90");
    w = *C_FieldChanged(s, 1, 3, "180", 5, AngleUnit::Degrees);
    EXPECT_EQ(Texts(w, 1), "-1;-5.0166E-20;1;-");
    EXPECT_EQ(s.Cz[1].phi, kPi);
    C_FieldChanged(s, 0, 0, "cos(60)", 5, AngleUnit::Degrees);
    EXPECT_EQ(s.Cz[0].Re, 0.5L);

    // Back to radians: the phi typed in degrees keeps its angle and is shown
    // anew; Re's formula is read again as it reads now.
    w = C_AngleUnitChange(s, AngleUnit::Degrees, AngleUnit::Radians, 5);
    EXPECT_EQ(Texts(w, 1), "-1;-5.0166E-20;1;3.1416");
    EXPECT_EQ(s.typed[1].part, -1);
    EXPECT_EQ(Texts(w, 0), "-;1;1.381;2.3318");
    EXPECT_EQ(s.Cz[0].Re, FormulaValue("cos(60)"));
    EXPECT_EQ(s.typed[0].text, "cos(60)");

    const TComplex huge = ComplexFromPolar(1, 0x1p16380L); // its parts agree
    s.Cz[2] = huge;
    C_Startup(s, 5);
    EXPECT_EQ(s.Cz[2].phi, huge.phi);
    C_Startup(s, 5, AngleUnit::Degrees);
    ExpectSame(s.Cz[2], ComplexFromCartesian(huge.Re, huge.Im), "mended");
}

} // namespace
