// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/errortext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/error.h"
#include "core/parser.h"
#include "support/germantexttest.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

// Checks how an error becomes a message in the current language. ErrorEntry leads from an ErrorId
// to its text entry, and LocalMessage puts the error's arguments in the places marked %s there; an
// error built from a plain text reads as it stands. ErrorOf obtains errors by evaluating faulty
// formulas, so id, pattern and arguments come from the code that throws. Their what() is the
// German text to which the German entries are held.
class ErrorTextTest : public GermanTextTest {};

// Resumes two characters after a match, just past the "%s" it has counted.
int Placeholders(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2))
        ++n;
    return n;
}

struct PatternCase {
    ErrorId id;
    const char* pattern;
};

// The German patterns of the core; the vector page's is checked with the page.
const PatternCase kCorePatterns[] = {
    {ErrorId::InvalidOp, kMsgInvalidOp},
    {ErrorId::DivByZero, kMsgDivByZero},
    {ErrorId::Overflow, kMsgOverflow},
    {ErrorId::NotAFloat, kMsgNotAFloat},
    {ErrorId::NotAnInteger, kMsgNotAnInteger},
    {ErrorId::NotADate, kMsgNotADate},
    {ErrorId::CannotWrite, kMsgCannotWrite},
    {ErrorId::FileNotFound, kMsgFileNotFound},
    {ErrorId::PrinterError, kMsgPrinterError},
    {ErrorId::EmptyFormula, kMsgEmptyFormula},
    {ErrorId::NotAFormula, kMsgNotAFormula},
    {ErrorId::MissingOperand, kMsgMissingOperand},
    {ErrorId::EmptyParentheses, kMsgEmptyParentheses},
    {ErrorId::MissingArgument, kMsgMissingArgument},
    {ErrorId::Unbalanced, kMsgUnbalanced},
    {ErrorId::UnknownFunction, kMsgUnknownFunction},
    {ErrorId::HashSign, kMsgHashSign},
    {ErrorId::TooLong, kMsgTooLong},
    {ErrorId::TooDeep, kMsgTooDeep},
    {ErrorId::StackFull, kMsgStackFull},
    {ErrorId::BadCode, kMsgBadCode},
    {ErrorId::MisplacedDegree, kMsgMisplacedDegree},
    {ErrorId::NoGuideViewer, kMsgNoGuideViewer},
    {ErrorId::NoAddressViewer, kMsgNoAddressViewer},
};

TEST_F(ErrorTextTest, EveryIdHasItsOwnEntryInAllLanguages) {
    std::set<Txt> entries;
    // Ids run from 1 to just below Count, so one added before Count is tested here at once and
    // needs its own entry.
    for (int i = 1; i < static_cast<int>(ErrorId::Count); ++i) {
        const std::optional<Txt> entry = ErrorEntry(static_cast<ErrorId>(i));
        // ASSERT, because the entry is dereferenced next and must not be empty.
        ASSERT_TRUE(entry) << i;
        EXPECT_TRUE(entries.insert(*entry).second) << i;
        const int n = static_cast<int>(*entry);
        // Error texts occupy the entries 800 to 849, which leaves room for 50 ids.
        EXPECT_GE(n, 800) << i;
        EXPECT_LT(n, 850) << i;
        const std::string& german = LangTextIn(0, *entry);
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            const std::string& text = LangTextIn(lang, *entry);
            EXPECT_FALSE(text.empty()) << i << "/" << lang;
            // Compares the number of placeholders only, not their order or what fills them.
            EXPECT_EQ(Placeholders(text), Placeholders(german)) << i << "/" << lang;
        }
    }
    EXPECT_FALSE(ErrorEntry(ErrorId::None));
    EXPECT_FALSE(ErrorEntry(ErrorId::Count));
}

TEST_F(ErrorTextTest, GermanEntriesAreTheCorePatterns) {
    // The entry is dereferenced without a test, so each id in the table must have one.
    for (const PatternCase& c : kCorePatterns)
        EXPECT_EQ(LangTextIn(0, *ErrorEntry(c.id)), c.pattern) << static_cast<int>(c.id);
}

// The message of the error that evaluating the text raises.
QuadrelError ErrorOf(const std::string& text) {
    try {
        EvaluateCode(TranslateFormula(text), 1);
    } catch (const QuadrelError& e) {
        // Returned as a copy, since the caught object ends with the handler. Other exception types
        // pass through to the test.
        return e;
    }
    // Reached when the formula raised nothing. This error is given no ErrorId, so it does not pass
    // for the one a row expects.
    return QuadrelError("no error");
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Each formula message as raised: in German it reads as what() says, so the
// thrower paired identity and pattern.
TEST_F(ErrorTextTest, RaisedErrorsReadInGermanAsTheyStand) {
    // The long rows are built to exceed limits: 100001 digits, 2000 nested parentheses, and 31
    // ones joined by 30 plus signs.
    const struct {
        std::string text;
        ErrorId id;
    } kCases[] = {
        {"", ErrorId::EmptyFormula},
        {"y", ErrorId::NotAFormula},
        {"sin", ErrorId::MissingArgument},
        {"sin()", ErrorId::MissingArgument},
        {"1+", ErrorId::MissingOperand},
        {"()", ErrorId::EmptyParentheses},
        {"(1", ErrorId::Unbalanced},
        {"sinx(2)", ErrorId::UnknownFunction},
        {"1#2", ErrorId::HashSign},
        {"30\u00B0\u00B0", ErrorId::MisplacedDegree},
        {std::string(100001, '1'), ErrorId::TooLong},
        {std::string(2000, '(') + "1" + std::string(2000, ')'), ErrorId::TooDeep},
        {Repeat("1+", 30) + "1", ErrorId::StackFull},
        {"1.2.3", ErrorId::NotAFloat},
        {"1/0", ErrorId::DivByZero},
        {"ln(0-1)", ErrorId::InvalidOp},
        {"exp(100000)", ErrorId::Overflow},
    };
    for (const auto& c : kCases) {
        const QuadrelError e = ErrorOf(c.text);
        EXPECT_EQ(e.Id(), c.id) << c.text.substr(0, 20) << ": " << e.what();
        // LocalMessage goes by the id, what() by the pattern given when throwing; they agree only
        // if the two belong together. The test sets no language and relies on German being
        // current.
        EXPECT_EQ(LocalMessage(e), e.what()) << c.text.substr(0, 20);
    }
    try {
        // Code without its closing '#', handed straight to EvaluateCode: as a formula, a '#' is
        // already refused with HashSign.
        EvaluateCode("#1", 1);
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_EQ(e.Id(), ErrorId::BadCode);
        EXPECT_EQ(LocalMessage(e), e.what());
    }
}

TEST_F(ErrorTextTest, MessagesInTheOtherLanguages) {
    const struct {
        int lang;
        // Raised while the table is built, before the loop switches the language, so the language
        // counts when the message is read, not when the error is thrown.
        QuadrelError error;
        const char* expected;
    } kCases[] = {
        {1, ErrorOf("1+"), "'1+' is not a valid formula: an operand is missing"},
        {4, ErrorOf("1+"), "'1+' não é uma fórmula válida: falta um operando"},
        {2, ErrorOf("sinx(2)"), "'sinx(2)' no es una fórmula válida: función desconocida 'sinx'"},
        {3, ErrorOf("1/0"), "Divisione in virgola mobile per zero"},
        {1, QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {"/tmp/a.txt"}),
         "Cannot write to /tmp/a.txt"},
        // An argument's own '%s' is no placeholder.
        {1, QuadrelError(ErrorId::UnknownFunction, kMsgUnknownFunction, {"%s(1)", "%s"}),
         "'%s(1)' is not a valid formula: unknown function '%s'"},
        {1, QuadrelError("shown as it stands"), "shown as it stands"},
        {0, ErrorOf("exp(100000)"), "Gleitkommaüberlauf"},
    };
    for (const auto& c : kCases) {
        SetTextLanguage(c.lang * 1000);
        EXPECT_EQ(LocalMessage(c.error), c.expected) << c.lang;
    }
    SetTextLanguage(1234); // no language: German, as the other texts
    EXPECT_EQ(LocalMessage(ErrorOf("1/0")), "Gleitkommadivision durch Null");
}

TEST_F(ErrorTextTest, LongTextsAreShortenedAsInGerman) {
    const QuadrelError e = ErrorOf("(" + Repeat("1+", 100));
    const std::string german = e.what();
    // Takes the opening quote and the formula up to the closing quote, found as the first one
    // followed by a blank; the formula itself has neither.
    const std::string quoted = german.substr(0, german.find("' "));
    EXPECT_EQ(quoted.substr(quoted.size() - 3), "...");
    SetTextLanguage(1000);
    // The translation must quote the same shortened formula as the German, not the full 201
    // characters.
    EXPECT_EQ(LocalMessage(e), quoted + "' is not a valid formula: the parentheses do not match");
}

} // namespace
