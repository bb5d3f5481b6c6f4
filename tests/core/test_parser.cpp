// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/error.h"
#include "core/formulafunctions.h"
#include "core/numtext.h"
#include "core/parser.h"
#include "core/realfuncs.h"
#include "core/separator.h"

namespace {

// Checks the two steps by which a formula text gets a value: TranslateFormula turns it into a
// postfix code string, and EvaluateCode runs that code on a stack and returns the value with its
// derivative with respect to x. Errors of either step arrive as QuadrelError, and the tests
// compare the exact message. The fixture sets the decimal separator to a point before each test
// and ends the override afterwards, since the setting outlives a test. Tables of cases feed short
// helpers that return a value, a message or a text.
class Parser : public ::testing::Test {
protected:
    void SetUp() override { OverrideDecimalSeparator('.'); }
    // Also undoes a comma that a test has set in place of the point from SetUp.
    void TearDown() override { OverrideDecimalSeparator(0); }
};

std::string Show(Extended x) {
    char buffer[64];
    // 21 digits separate neighbouring Extended values; sign, digits and a four-digit exponent fit
    // well into 64 characters.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
}

// Slot 0 of the TDual is the value, slot 1 the derivative. x is 1 unless a test says otherwise,
// which the tables use to reach edges: "sqrt(x-1)" is the root of 0.
Extended Value(const std::string& text, Extended x = 1) {
    return EvaluateCode(TranslateFormula(text), x).v[0];
}

// The message of the error that the text raises, or "" when it has a value.
std::string ErrorOf(const std::string& text) {
    try {
        Value(text);
    } catch (const QuadrelError& e) {
        return e.what();
    }
    return "";
}

// Fills the pattern constant itself, so a case states which message and which quoted part it
// expects, not the wording.
std::string Msg(const char* pattern, const std::string& text) {
    return FormatMessage(pattern, text);
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

struct CodeCase {
    const char* text;
    const char* code;
};

// The right operand comes first, then the left one, then the operator: "8/2" gives 2, 8, /. So
// "5-3-1" pushes 1, forms 5-3 = 2 and then 2-1. Unary minus is a multiplication by -1 around the
// whole product or power, so "-2^2" is -(2^2). Powers group to the right: "2^3^2" forms 3^2 first.
// Number texts are copied between hash signs without a check, hence "#2x#"; the evaluation refuses
// them. The degree sign, y, binds tighter than ^.
const CodeCase kCodeCases[] = {
    {"8/2", "#2##8#/"},
    {"-3", "#-1##3#*"},
    {"+3", "#3#"},
    {"2+3*4", "#4##3#*#2#+"},
    {"(2+3)*4", "#4##3##2#+*"},
    {"((2+3))", "#3##2#+"},
    {"(2)+(3)", "#3##2#+"},
    {"5-3-1", "#1##3##5#--"},
    {"1-2+3", "#3##2##1#-+"},
    {"-1+2", "#2##-1##1#*+"},
    {"-2^2", "#-1##2##2#^*"},
    {"-2*3", "#-1##3##2#**"},
    {"2^3^2", "#2##3#^#2#^"},
    {"2^3*2", "#2##3##2#^*"},
    {"8/4/2", "#2##4##8#//"},
    {"PI/2", "#2#w/"},
    {"SIN[pi/2]", "#2#w/q"},
    {"pippo", "w"},
    {"2*x+1", "#1#x#2#*+"},
    {"xy", "x"},
    {"1e-5", "#1e-5#"},
    {"2E+3", "#2e+3#"},
    {"1e-5-1", "#1##1e-5#-"},
    {"-1.5e-3*2", "#-1##2##1.5e-3#**"},
    {"1e-x", "x#1e#-"},
    {"x1e-5", "#5#x-"},
    {"sqrt(sqr(x))", "xst"},
    {"exp(1)", "#1#m"},
    {" 2 * 3 ", "#3##2#*"},
    {"2x", "#2x#"},
    {"2(3)", "#2(3)#"},
    {",5", "#,5#"},
    {"sin(x)^2", "#2#xq^"},
    {"-(1)", "#-1##1#*"},
    // The degree sign, a postfix on the operand before it.
    {"30\u00B0", "#30#y"},
    {"30 \u00B0", "#30#y"},
    {"(45/2)\u00B0", "#2##45#/y"},
    {"2*30\u00B0", "#30#y#2#*"},
    {"2^30\u00B0", "#30#y#2#^"},
    {"30\u00B0^2", "#2##30#y^"},
    {"-30\u00B0", "#-1##30#y*"},
    {"sin(30\u00B0)", "#30#yq"},
    {"sin(x)\u00B0", "xqy"},
    {"PI\u00B0", "wy"},
    {"x\u00B0", "xy"},
    {"1e-5\u00B0", "#1e-5#y"},
    {"(30\u00B0)\u00B0", "#30#yy"},
};

TEST_F(Parser, CodeStrings) {
    for (const CodeCase& c : kCodeCases)
        EXPECT_EQ(TranslateFormula(c.text), c.code) << c.text;
}

TEST_F(Parser, EveryFunctionNameHasItsLetter) {
    for (const FormulaFunction& f : kFormulaFunctions) {
        const std::string name = f.name;
        const std::string letter(1, f.code);
        EXPECT_NE(f.operation, nullptr) << name;
        EXPECT_EQ(TranslateFormula(name + "(x)"), "x" + letter) << name;
        // A compound argument makes sure that the letter lands after the whole argument, not after
        // its last operand.
        EXPECT_EQ(TranslateFormula(name + "(2*x)"), "x#2#*" + letter) << name;
    }
}

// The letters of the code format: a..v for these functions, in name order.
TEST_F(Parser, TheFunctionLettersOfTheCodeStay) {
    const char* const names[] = {"abs",    "arccos", "arccot", "arcosh", "arcsin", "arctan",
                                 "arsinh", "artanh", "cos",    "cosh",   "cot",    "coth",
                                 "exp",    "frac",   "int",    "ln",     "sin",    "sinh",
                                 "sqr",    "sqrt",   "tan",    "tanh"};
    // The names are spelled out instead of taken from kFormulaFunctions, so a function inserted
    // there can't shift the letters unnoticed. The letters after v are in use: w for Pi, x for the
    // variable, y for the degree sign.
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(TranslateFormula(std::string(names[i]) + "(x)"),
                  std::string("x") + static_cast<char>('a' + i))
            << names[i];
}

struct ValueCase {
    const char* text;
    Extended value;
    Extended tolerance; // relative; 0 = exact
};

// The tolerance 1e-18 is about nine steps of Extended at 1, which are 2^-63 each. Many cases sit
// on the edge of a domain, where the value exists although the derivative does not: with x = 1,
// "sqrt(x-1)" must give 0 instead of an error. For arcosh(1e2500) the square of the argument would
// be 1e5000, past the largest Extended, so a way through x^2 - 1 would overflow. Negative bases
// work with whole exponents: (-2)^(-1) = -0.5.
const ValueCase kValueCases[] = {
    {"2+3*4", 14, 0},
    {"(2+3)*4", 20, 0},
    {"((2+3))", 5, 0},
    {"5-3-1", 1, 0},
    {"1-2+3", 2, 0},
    {"-1+2", 1, 0},
    {"+2", 2, 0},
    {"-2^2", -4, 1e-18L},
    {"-2*3", -6, 0},
    {"8/4/2", 1, 0},
    {"2^3^2", 512, 1e-17L},
    {"2^3*2", 16, 1e-17L},
    {"PI/2", kPi / 2, 0},
    {"SIN[pi/2]", 1, 0},
    {"pippo", kPi, 0},
    {"2*pi/3", 2 * kPi / 3, 0},
    {"sqrt(2)/2", 0.707106781186547524401L, 1e-18L},
    {"sin(pi/6)+1", 1.5L, 1e-18L},
    {"2*x+1", 3, 0},
    {"x", 1, 0},
    {"exp(1)", 2.71828182845904523536L, 1e-18L},
    {"int(-2.5)", -2, 0},
    {"frac(-2.5)", -0.5L, 0},
    {"sqr(-2)", 4, 0},
    {"abs(-3)", 3, 0},
    {"1e5", 100000, 0},
    {"1e", 1, 0},
    {".", 0, 0},
    {"2 * 3", 6, 0},
    {"2*(-3)", -6, 0},
    {"arccot(2)", 0.463647609000806116214L, 1e-18L},
    {"1/3", 1.0L / 3, 0},
    {"ln(exp(2))", 2, 1e-18L},
    {"tan(pi/4)", 1, 1e-18L},
    {"cosh(0)+sinh(0)+tanh(0)", 1, 0},
    {"arcsin(0.5)*6", kPi, 1e-18L},
    {"arccos(0)", kPi / 2, 1e-18L},
    {"arctan(1)*4", kPi, 1e-18L},
    {"arsinh(0)", 0, 0},
    {"coth(1)", 1.31303528549933130364L, 1e-18L},
    {"cot(pi/4)", 1, 1e-18L},
    {"1e500/1e499", 10, 1e-18L},
    {"exp(-20000)", 0, 0},
    // A number text with an exponent and its sign is one number.
    {"1e-5", 1e-5L, 0},
    {"2E+3", 2000, 0},
    {"1.0842E-19", 1.0842E-19L, 0},
    {"-1e-5", -1e-5L, 0},
    {".5e-1", 0.05L, 0},
    {"2*1e-3", 2 * 1e-3L, 0},
    {"1e-5-1", 1e-5L - 1, 0},
    {"1e+2+1e+2", 200, 0},
    {"sqrt(4e-6)", std::sqrt(4e-6L), 0},
    {"1e-x", 0, 0},   // 1e minus x
    {"x1e-5", -4, 0}, // x (first letter) minus 5
    // Values that exist although the derivative fails there.
    {"sqrt(0)", 0, 0},
    {"sqrt(x-1)", 0, 0},
    {"abs(0)", 0, 0},
    {"abs(x-1)", 0, 0},
    {"arcsin(1)", kPi / 2, 0},
    {"arcsin(-1)", -kPi / 2, 0},
    {"arccos(x)", 0, 0},
    {"arccos(-1)", kPi, 0},
    {"arcosh(1)", 0, 0},
    {"arcosh(1e2500)", 0xb3e93f3dd691748ep-51L, 0},
    {"tanh(6000)", 1, 0},
    {"tanh(-6000)", -1, 0},
    {"arccot(1)", kPi / 4, 0},
    {"arccot(-x)", -kPi / 4, 0},
    {"0^2", 0, 0},
    {"0^0", 1, 0},
    {"(x-1)^2", 0, 0},
    {"(-2)^2", 4, 0},
    {"(-2)^3", -8, 0},
    {"(-2)^(-1)", -0.5L, 0},
    {"(-x)^x", -1, 0},
    {"sqrt(x-1)*0+1", 1, 0},
};

TEST_F(Parser, Values) {
    for (const ValueCase& c : kValueCases) {
        // Caught for each case, so that a formula with an unexpected error is reported with its
        // text and the rest still run.
        try {
            const Extended v = Value(c.text);
            // The tolerance is relative, so an expected 0 has to be met exactly whatever the
            // tolerance.
            const bool ok = c.tolerance == 0
                                ? v == c.value
                                : std::fabs(v - c.value) <= c.tolerance * std::fabs(c.value);
            EXPECT_TRUE(ok) << c.text << " = " << Show(v);
        } catch (const QuadrelError& e) {
            ADD_FAILURE() << c.text << ": " << e.what();
        }
    }
}

TEST_F(Parser, DerivativeWithRespectToX) {
    // At 0 the derivative 2x + cos(x) is 1; for x^3 at 2, below, it is 3*2^2 = 12.
    const TDual d = EvaluateCode(TranslateFormula("x*x+sin(x)"), 0);
    EXPECT_EQ(d.v[0], 0);
    EXPECT_EQ(d.v[1], 1);
    const TDual e = EvaluateCode(TranslateFormula("x^3"), 2);
    EXPECT_NEAR(static_cast<double>(e.v[1]), 12.0, 1e-15);
}

struct ErrorCase {
    std::string text;
    std::string message;
};

// Right operands run first, which decides between two errors: "1/0-0/0" reports the invalid 0/0. A
// failed derivative is no error by itself: at x = 1 "sqrt(x-1)/0" goes on with the value 0 and
// ends in 0/0. A sign after an operator isn't unary, so "2^-1" lacks an operand, while "1e-5" is
// one number. Thirty times "1+" and a 1 need 31 stack entries, one more than there are, as a
// left-grouping chain pushes its right operands before the first addition. Long quotes keep 57
// characters and add "...".
const ErrorCase kErrorCases[] = {
    // Floating-point errors: the first failing step decides.
    {"1/0", kMsgDivByZero},
    {"1/0-1/0", kMsgDivByZero},
    {"1/0-0/0", kMsgInvalidOp}, // the right operand runs first
    {"0/0-1/0", kMsgDivByZero},
    {"0/0", kMsgInvalidOp},
    {"ln(0)", kMsgDivByZero},
    {"ln(-1)", kMsgInvalidOp},
    {"cot(0)", kMsgDivByZero},
    {"coth(0)", kMsgDivByZero},
    {"exp(20000)", kMsgOverflow},
    {"exp(20000)*0", kMsgOverflow},
    {"sqrt(-1)", kMsgInvalidOp},
    {"arcsin(2)", kMsgInvalidOp},
    {"arcosh(0.5)", kMsgInvalidOp},
    {"artanh(1)", kMsgInvalidOp},
    {"artanh(-1)", kMsgInvalidOp},
    {"(-8)^(1/3)", kMsgInvalidOp},
    {"(-2)^0.5", kMsgInvalidOp},
    {"0^(-1)", kMsgDivByZero},
    {"10^5000", kMsgOverflow},
    {"arccos(-1.5)", kMsgInvalidOp},
    {"arcsin(1e3000)", kMsgOverflow},
    {"arcosh(-1)", kMsgInvalidOp},
    {"artanh(x)", kMsgDivByZero},
    {"artanh(2)", kMsgInvalidOp},
    {"artanh(x-3)", kMsgInvalidOp},
    {"arcosh(-2)", kMsgInvalidOp},
    {"sinh(-12000)", kMsgOverflow},
    {"cosh(-12000)", kMsgOverflow},
    // A derivative that failed does not hide a later error.
    {"sqrt(x-1)/0", kMsgInvalidOp},
    {"ln(0)+sqrt(x-1)", kMsgDivByZero},
    // Exponents: only a digit sequence, "e", a sign and digits are one number.
    {"1e-5.5", Msg(kMsgNotAFloat, "1e-5.5")},
    {"2^-1", Msg(kMsgMissingOperand, "2^")},
    {"3*-2", Msg(kMsgMissingOperand, "3*")},
    {"1e-", Msg(kMsgMissingOperand, "1e-")},
    {"1e4000*1e4000", kMsgOverflow},
    // Number texts.
    {"2x", Msg(kMsgNotAFloat, "2x")},
    {"2 x", Msg(kMsgNotAFloat, "2x")},
    {"2pi", Msg(kMsgNotAFloat, "2pi")},
    {"2(3)", Msg(kMsgNotAFloat, "2(3)")},
    {"1.2.3", Msg(kMsgNotAFloat, "1.2.3")},
    {"1,5", Msg(kMsgNotAFloat, "1,5")},
    {"1e4999", Msg(kMsgNotAFloat, "1e4999")},
    {"1e5000", Msg(kMsgNotAFloat, "1e5000")},
    {"1/0+2y", Msg(kMsgNotAFloat, "2y")}, // numbers are read before they are used
    // A long number is quoted by its start, as the other messages quote.
    {"1" + Repeat("0", 5000) + "x", Msg(kMsgNotAFloat, "1" + Repeat("0", 56) + "...")},
    // Texts that are not a formula.
    {"", kMsgEmptyFormula},
    {"   ", kMsgEmptyFormula},
    {"2*", Msg(kMsgMissingOperand, "2*")},
    {"*3", Msg(kMsgMissingOperand, "*3")},
    {"2*-3", Msg(kMsgMissingOperand, "2*")},
    {"--3", Msg(kMsgMissingOperand, "-")},
    {"2+", Msg(kMsgMissingOperand, "2+")},
    {"-", Msg(kMsgMissingOperand, "-")},
    {"()", Msg(kMsgEmptyParentheses, "()")},
    {"2*()", Msg(kMsgEmptyParentheses, "()")},
    {"((()))", Msg(kMsgEmptyParentheses, "()")},
    {"e", Msg(kMsgNotAFormula, "e")},
    {"exp()", Msg(kMsgMissingArgument, "exp()")},
    {"ln", Msg(kMsgMissingArgument, "ln")},
    {"sin()+1", Msg(kMsgMissingArgument, "sin()")},
    {"y", Msg(kMsgNotAFormula, "y")},
    {"tanx", Msg(kMsgNotAFormula, "tanx")},
    {"(2)(3)", Msg(kMsgNotAFormula, "(2)(3)")},
    {"(2+3", Msg(kMsgUnbalanced, "(2+3")},
    {"2+3)", Msg(kMsgUnbalanced, "2+3)")},
    {")(", Msg(kMsgUnbalanced, ")(")},
    {"sin(1)(2)", Msg(kMsgUnbalanced, "sin(1)(2)")},
    {"1#2", Msg(kMsgHashSign, "1#2")},
    {"#1#", Msg(kMsgHashSign, "#1#")},
    {Repeat("1+", 30) + "1", kMsgStackFull},
    // A degree sign after no operand, after another one, or inside an atom.
    {"30\u00B0\u00B0", Msg(kMsgMisplacedDegree, "30\u00B0\u00B0")},
    {"sin(30)\u00B0\u00B0", Msg(kMsgMisplacedDegree, "sin(30)\u00B0\u00B0")},
    {"\u00B0", Msg(kMsgMisplacedDegree, "\u00B0")},
    {"\u00B030", Msg(kMsgMisplacedDegree, "\u00B030")},
    {"2+\u00B0", Msg(kMsgMisplacedDegree, "\u00B0")},
    {"\u00B0^2", Msg(kMsgMisplacedDegree, "\u00B0")},
    {"30\u00B05", Msg(kMsgMisplacedDegree, "30\u00B05")},
    {"3\u00B0.5*2", Msg(kMsgMisplacedDegree, "3\u00B0.5")},
    {"sin\u00B0(30)", Msg(kMsgMisplacedDegree, "sin\u00B0(30)")},
    {"x\u00B0y", Msg(kMsgMisplacedDegree, "x\u00B0y")},
    {"(2)\u00B0(3)", Msg(kMsgNotAFormula, "(2)\u00B0(3)")},
};

TEST_F(Parser, Errors) {
    for (const ErrorCase& c : kErrorCases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

// Function names are recognised exactly, in any letter case; Pi and x by
// their first letter.
TEST_F(Parser, FunctionNames) {
    const std::string longName(100, 'a');
    const std::string shownName = std::string(57, 'a') + "...";
    // The quote holds the failing call in lower case, not the whole formula: "2*log(100)+1" names
    // "log(100)". An unknown name is reported ahead of bad parentheses, so "lg(1)(2)" gets another
    // message than "sin(1)(2)". The "%s" in a text must come through the message pattern
    // unchanged, and a name like that is not reported as an unknown function.
    const ErrorCase cases[] = {
        {"lg(100)", "'lg(100)' ist keine gültige Formel: unbekannte Funktion 'lg'"},
        {"LG(100)", "'lg(100)' ist keine gültige Formel: unbekannte Funktion 'lg'"},
        {"2*log(100)+1", "'log(100)' ist keine gültige Formel: unbekannte Funktion 'log'"},
        {"abc(2)", "'abc(2)' ist keine gültige Formel: unbekannte Funktion 'abc'"},
        {"Sinus(1)", "'sinus(1)' ist keine gültige Formel: unbekannte Funktion 'sinus'"},
        {"arccosh(2)", "'arccosh(2)' ist keine gültige Formel: unbekannte Funktion 'arccosh'"},
        {"exp1(2)", "'exp1(2)' ist keine gültige Formel: unbekannte Funktion 'exp1'"},
        {"si(1)", "'si(1)' ist keine gültige Formel: unbekannte Funktion 'si'"},
        {"%s(1)", Msg(kMsgNotAFormula, "%s(1)")},
        {longName + "(1)",
         "'" + shownName + "' ist keine gültige Formel: unbekannte Funktion '" + shownName + "'"},
        {"sin", Msg(kMsgMissingArgument, "sin")},
        {"tanx", Msg(kMsgNotAFormula, "tanx")},
        {"sin(1)(2)", Msg(kMsgUnbalanced, "sin(1)(2)")},
        {"lg(1)(2)", "'lg(1)(2)' ist keine gültige Formel: unbekannte Funktion 'lg'"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    const ValueCase values[] = {
        {"SIN(0)", 0, 0},       {"Cos(0)", 1, 0},  {"sInH(0)", 0, 0},
        {"ARCCOS(1)", 0, 0},    {"Sqrt(4)", 2, 0}, {"sqr(3)", 9, 0},
        {"SQRT(SQR(3))", 3, 0}, {"pi", kPi, 0},    {"PI", kPi, 0},
        {"p", kPi, 0},          {"X", 1, 0},       {"Frac(-2.5)", -0.5L, 0}};
    for (const ValueCase& c : values)
        EXPECT_EQ(Value(c.text), c.value) << c.text;
}

TEST_F(Parser, CommaAsDecimalSeparator) {
    OverrideDecimalSeparator(',');
    EXPECT_EQ(Value("0,5"), 0.5L);
    EXPECT_EQ(Value(",5"), 0.5L);
    EXPECT_EQ(Value("1,5*2"), 3);
    EXPECT_EQ(Value("2,5E-3"), 2.5e-3L);
    // The comma replaces the point and is not accepted beside it, so "0.5" is no number now.
    EXPECT_EQ(ErrorOf("0.5"), Msg(kMsgNotAFloat, "0.5"));
}

TEST_F(Parser, LimitsAreGenerous) {
    // 29 terms of a left-grouping chain fit the stack, as do 30 entries.
    EXPECT_EQ(Value(Repeat("1+", 29) + "1"), 30);
    EXPECT_EQ(Value(Repeat("2*", 29) + "2"), 1073741824.0L);
    // 200 nested parentheses and 200 nested calls.
    EXPECT_EQ(Value(Repeat("(1+", 200) + "1" + std::string(200, ')')), 201);
    // Nested calls hold one stack entry, and the "(1+" nesting above holds two, as the innermost
    // right operand is computed first; the nesting depth has a limit apart from the stack.
    EXPECT_EQ(Value(Repeat("sqr(", 200) + "1" + std::string(200, ')')), 1);
    EXPECT_EQ(Value(Repeat("(", 400) + "7" + std::string(400, ')')), 7);
    // Long texts: a balanced sum of 2048 terms, a number of 10000 digits.
    std::string sum = "1";
    // Each round doubles the terms, 2^11 = 2048, and turns a length n into 2n + 5, which ends at
    // 12283 characters. The tree is 11 levels deep, so the evaluation holds at most 12 entries,
    // against one for each term of a plain chain.
    for (int i = 0; i < 11; ++i)
        sum = "(" + sum + ")+(" + sum + ")";
    ASSERT_GT(sum.size(), 10000u);
    EXPECT_EQ(Value(sum), 2048);
    EXPECT_EQ(Value("0." + std::string(9998, '3')), 1.0L / 3);
    // Powers group to the right, so the chain is reduced from its end and its 401 operands need no
    // more than two entries at a time.
    EXPECT_EQ(Value(Repeat("1^", 400) + "1"), 1);
}

TEST_F(Parser, AdversarialTextsGetAnError) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Length is checked first: 500001 characters are too long although they also nest deeply,
    // while texts of 100000 characters are still examined. Nesting covers parentheses, calls and
    // right-grouping powers; a left-grouping chain of 49999 additions isn't nested but overfills
    // the stack. In "1/0-1-1..." the division stands leftmost and would run last, so the stack
    // fills first. In "1-1-...-1/0" it belongs to the last right operand and runs first, so the
    // division by zero is reported.
    const Case cases[] = {
        {std::string(1000000, '('), kMsgTooLong},
        {Repeat("sin(", 100000) + "1" + std::string(100000, ')'), kMsgTooLong},
        {Repeat("sin(", 5000) + "1" + std::string(5000, ')'), kMsgTooDeep},
        {std::string(20000, '(') + "1" + std::string(20000, ')'), kMsgTooDeep},
        {Repeat("1^", 20000) + "1", kMsgTooDeep},
        {Repeat("-(", 5000) + "1" + std::string(5000, ')'), kMsgTooDeep},
        {Repeat("1+", 49999) + "1", kMsgStackFull},
        {Repeat("2*", 49999) + "2", kMsgStackFull},
        {"1/0" + Repeat("-1", 33333), kMsgStackFull},
        {Repeat("1-", 100) + "1/0", kMsgDivByZero},
        {std::string(99999, '(') + "1", Msg(kMsgUnbalanced, std::string(57, '(') + "...")},
        {std::string(99999, '-') + "1", Msg(kMsgMissingOperand, std::string(57, '-') + "...")},
        {std::string(99999, '*'), Msg(kMsgMissingOperand, std::string(57, '*') + "...")},
        {std::string(100000, ' '), kMsgEmptyFormula},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text.substr(0, 40);
}

struct UnitCase {
    const char* text;
    const char* radians; // NumText at precision 18, or the message
    const char* degrees;
};

// Radians are the default and unchanged; in degrees the circular functions
// take and give degrees, exact where the value is. The degree sign means
// degrees in both units.
const UnitCase kUnitCases[] = {
    {"sin(30)", "-0.98803162409286179", "0.5"},
    {"cos(60)", "-0.952412980415156293", "0.5"},
    {"tan(45)", "1.61977519054386155", "1"},
    {"cot(45)", "0.61736962378355505", "1"},
    {"sin(180)", "-0.801152635733830478", "0"},
    {"cos(90)", "-0.448073616129170152", "0"},
    {"cot(90)", "-0.50120278338015325", "0"},
    {"sin(-30)", "0.98803162409286179", "-0.5"},
    {"cos(120)", "0.814180970526561768", "-0.5"},
    {"sin(1e20)", "-0.645251285265780844", "-0.984807753012208059"},
    {"sin(pi)", "-5.01655761266833202E-20", "0.0548036651487895309"},
    {"cos(pi/3)", "0.5", "0.999832979459129743"},
    {"arcsin(0.5)", "0.523598775598298873", "30"},
    {"arccos(0.5)", "1.04719755119659775", "60"},
    {"arccos(-1)", "3.14159265358979324", "180"},
    {"arctan(1)", "0.78539816339744831", "45"},
    {"arccot(-1)", "-0.78539816339744831", "-45"},
    {"sinh(1)", "1.17520119364380146", "1.17520119364380146"},
    {"arsinh(1)", "0.881373587019543025", "0.881373587019543025"},
    {"30\u00B0", "0.523598775598298873", "30"},
    {"(45/2)\u00B0", "0.392699081698724155", "22.5"},
    {"2*30\u00B0", "1.04719755119659775", "60"},
    {"180\u00B0", "3.14159265358979324", "180"},
    {"-30\u00B0", "-0.523598775598298873", "-30"},
    {"2^30\u00B0", "1.43753668742492538", "1073741824"},
    {"30\u00B0^2", "0.274155677808037739", "900"},
    {"-30\u00B0^2", "-0.274155677808037739", "-900"},
    {"sin(30\u00B0)", "0.5", "0.5"},
    {"pi\u00B0", "0.0548311355616075479", "3.14159265358979324"},
    {"tan(90)", "-1.99520041220824203", kMsgDivByZero},
    {"cot(180)", "0.746998814414044388", kMsgDivByZero},
    {"cot(0)", kMsgDivByZero, kMsgDivByZero},
};

// NumText at precision 18 of the value, or the message; no unit: the default.
std::string TextIn(const std::string& text, std::optional<AngleUnit> unit = std::nullopt) {
    try {
        // Translation knows no unit: the same code serves both, and the unit enters at the
        // evaluation.
        const std::string code = TranslateFormula(text);
        // Without a unit the two-argument call is used, so the default itself is tested and not a
        // copy of it.
        const TDual d = unit ? EvaluateCode(code, 1, *unit) : EvaluateCode(code, 1);
        return NumText(d.v[0], 18);
    } catch (const QuadrelError& e) {
        return e.what();
    }
}

TEST_F(Parser, BothAngleUnits) {
    for (const UnitCase& c : kUnitCases) {
        EXPECT_EQ(TextIn(c.text, AngleUnit::Radians), c.radians) << c.text;
        EXPECT_EQ(TextIn(c.text, AngleUnit::Degrees), c.degrees) << c.text;
        EXPECT_EQ(TextIn(c.text), c.radians) << c.text;
    }
    // 30 degrees in radians is the Extended nearest Pi/6 (mpmath).
    EXPECT_EQ(Value("30\u00B0"), 0x860a91c16b9b2c23p-64L);
}

// The derivative with respect to x follows the unit: Pi/180 on the circular
// functions and the degree sign, 180/Pi on their inverses.
TEST_F(Parser, DerivativeFollowsTheUnit) {
    // The factor comes from the chain rule: sin at 30 degrees has the derivative cos(30 degrees) *
    // Pi/180 = 0.866025 * 0.0174533 = 0.0151150, and arcsin at 0.5 has 1/sqrt(0.75) * 180/Pi =
    // 1.15470 * 57.2958 = 66.1595. With degrees as the unit the degree sign changes nothing, so
    // its derivative is 1; in radians it is Pi/180.
    const struct {
        const char* text;
        Extended x;
        AngleUnit unit;
        Extended value;
        Extended derivative;
    } cases[] = {
        {"sin(x)", 30, AngleUnit::Degrees, 0.5L, 0.0151149947019518154216L},
        {"tan(x)", 45, AngleUnit::Degrees, 1, 0.0349065850398865915385L},
        {"arcsin(x)", 0.5L, AngleUnit::Degrees, 30, 66.1594674506150459414L},
        {"arctan(x)", 1, AngleUnit::Degrees, 45, 28.6478897565411604384L},
        {"x\u00B0", 30, AngleUnit::Radians, 0.523598775598298873077L, 0.0174532925199432957692L},
        {"x\u00B0", 30, AngleUnit::Degrees, 30, 1},
        {"sin(x\u00B0)", 60, AngleUnit::Radians, 0.866025403784438646764L,
         0.00872664625997164788462L},
    };
    for (const auto& c : cases) {
        const TDual d = EvaluateCode(TranslateFormula(c.text), c.x, c.unit);
        EXPECT_NEAR(static_cast<double>(d.v[0]), static_cast<double>(c.value), 1e-15) << c.text;
        // Near 66 neighbouring doubles are 1.4e-14 apart, so there this bound asks for the same
        // double after the cast.
        EXPECT_NEAR(static_cast<double>(d.v[1]), static_cast<double>(c.derivative), 1e-15)
            << c.text;
    }
}

// Apart from the poles, a formula fails in degrees where it fails in
// radians, with the same message: the derivative adds no error of its own.
TEST_F(Parser, SameErrorsInBothUnits) {
    // Several texts sit where the derivative is infinite or its factor could push it out of range,
    // such as arcsin(x) at x = 1; the unit must not turn that into an error of the formula.
    const char* const texts[] = {
        "arcsin(2)",       "arccos(-1.5)", "arcsin(1e3000)", "arcsin(x)",
        "arccos(-x)",      "arccot(x)",    "arccot(0)",      "arctan(1e4932)",
        "arccot(1e-4000)", "sin(1e4932)",  "tan(x*1e4000)",  "cot(1e-4000)",
        "sin(x)/0",        "1/sin(0)",     "sqrt(sin(-x))",  "arcsin(x)*1e4932*10",
    };
    for (const char* text : texts) {
        const std::string code = TranslateFormula(text);
        // An entry stays empty when the formula has a value, so the comparison also catches a
        // failure in one unit alone.
        std::string errors[2];
        for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
            try {
                EvaluateCode(code, 1, unit);
            } catch (const QuadrelError& e) {
                errors[unit == AngleUnit::Degrees] = e.what();
            }
        }
        EXPECT_EQ(errors[1], errors[0]) << text;
    }
}

struct BadCodeCase {
    std::string code;
    std::string message;
};

TEST_F(Parser, BadCodeStrings) {
    // Codes go to EvaluateCode directly, past TranslateFormula, to cover an operator or function
    // without operands, an unclosed number, two values left at the end and unknown characters. The
    // 31st operand has no place on the stack of 30 and gets the stack message instead of the one
    // for a bad code.
    const BadCodeCase cases[] = {
        {"", Msg(kMsgBadCode, "")},
        {"+", Msg(kMsgBadCode, "+")},
        {"q", Msg(kMsgBadCode, "q")},
        {"#1", Msg(kMsgBadCode, "#1")},
        {"#1##2#", Msg(kMsgBadCode, "#1##2#")},
        {"#1#?", Msg(kMsgBadCode, "#1#?")},
        {"#1#z", Msg(kMsgBadCode, "#1#z")},
        {"y", Msg(kMsgBadCode, "y")},
        {Repeat("x", 31), kMsgStackFull},
        {Repeat("w", 31), kMsgStackFull},
    };
    for (const BadCodeCase& c : cases) {
        try {
            EvaluateCode(c.code, 1);
            // Reached when a broken code yields a value; without it that case would pass
            // unnoticed.
            ADD_FAILURE() << c.code << " has a value";
        } catch (const QuadrelError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.code;
        }
    }
    // Exactly 30 entries are available.
    EXPECT_EQ(EvaluateCode(Repeat("x", 30) + std::string(29, '+'), 1).v[0], 30);
}

} // namespace
