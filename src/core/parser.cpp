// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/formulafunctions.h"
#include "core/fpcheck.h"
#include "core/numconv.h"
#include "core/realfuncs.h"
#include "core/separator.h"

namespace {

// The degree sign, U+00B0 in UTF-8.
constexpr const char* kDegreeSign = "\xC2\xB0";
constexpr int kDegreeSignLength = 2;

// A message quotes the part [begin, end) of text, shortened and with whole
// UTF-8 characters (ShortenedForMessage).
[[noreturn]] void Fail(ErrorId id, const char* pattern, std::string_view text, std::size_t begin,
                       std::size_t end) {
    throw QuadrelError(id, pattern, {ShortenedForMessage(text, begin, end)});
}

[[noreturn]] void Fail(ErrorId id, const char* pattern, std::string_view text) {
    Fail(id, pattern, text, 0, text.size());
}

// What is already known about the operators at depth 0 of a range; it lets
// the search for the split operator stop early, so that long chains cost
// linear rather than quadratic time.
enum class Known {
    Nothing,    // any operator may occur
    NoAddition, // no "+" or "-"
    OnlyPower,  // no "+", "-", "*" or "/"
    NoOperator, // an atom
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberStart(char c) {
    return IsDigit(c) || c == '.' || c == ',';
}

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The code letter of an exact function name, or 0.
char FunctionCode(const char* name, std::size_t n) {
    const std::string_view wanted(name, n);
    const auto* const end = std::end(kFormulaFunctions);
    const auto* const it = std::lower_bound(
        std::begin(kFormulaFunctions), end, wanted,
        [](const FormulaFunction& f, std::string_view b) { return std::string_view(f.name) < b; });
    return it != end && wanted == it->name ? it->code : '\0';
}

// A function call found by Atom: its code letter and where its argument starts.
struct Call {
    char code = 0;
    int argStart = 0;
};

class Translator {
public:
    Translator(const std::string& s, const int* match, std::string& out)
        : s_(s), match_(match), out_(out) {}

    // Appends the code of s_[lo, hi), a non-empty range with balanced
    // parentheses. Only right operands recurse: the left operand of a chain,
    // the operand of a sign and the argument of a function continue in the
    // loop, their operator characters waiting in `pending` (in reverse order).
    void Expression(int lo, int hi, Known known, int depth) {
        if (depth > kMaxFormulaDepth) throw QuadrelError(ErrorId::TooDeep, kMsgTooDeep);
        std::string pending;
        for (;;) {
            while (s_[lo] == '(' && match_[lo] == hi - 1) {
                if (hi - lo == 2) Fail(ErrorId::EmptyParentheses, kMsgEmptyParentheses, lo, hi);
                Deeper(depth);
                ++lo;
                --hi;
                known = Known::Nothing;
            }
            const int b = known == Known::NoOperator ? -1 : SplitPosition(lo, hi, known);
            if (b < 0 && EndsWithDegreeSign(lo, hi)) {
                // A postfix on the operand before it, which must be there
                // and not be a degree sign itself.
                if (hi - lo == kDegreeSignLength || EndsWithDegreeSign(lo, hi - kDegreeSignLength))
                    FailMisplacedDegree(lo, hi);
                Deeper(depth);
                pending += kDegreeCode;
                hi -= kDegreeSignLength;
                known = Known::NoOperator;
                continue;
            }
            if (b < 0) {
                const Call call = Atom(lo, hi);
                if (call.code == 0) break;
                Deeper(depth);
                pending += call.code;
                lo = call.argStart;
                --hi;
                known = Known::Nothing;
                continue;
            }
            const char op = s_[b];
            if (b == lo && (op == '+' || op == '-')) {
                // A sign applies to the rest, which has no "+" or "-" at depth 0.
                if (hi - lo == 1) Fail(ErrorId::MissingOperand, kMsgMissingOperand, lo, hi);
                Deeper(depth);
                if (op == '-') {
                    out_ += "#-1#";
                    pending += '*';
                }
                ++lo;
                known = Known::NoAddition;
                continue;
            }
            if (b == lo || b == hi - 1) Fail(ErrorId::MissingOperand, kMsgMissingOperand, lo, hi);
            Known right = Known::OnlyPower;
            if (op == '+' || op == '-') {
                right = Known::NoAddition;
                known = Known::Nothing;
            } else if (op == '*' || op == '/') {
                known = Known::NoAddition;
            } else {
                known = Known::NoOperator;
            }
            Expression(b + 1, hi, right, depth + 1);
            pending += op;
            hi = b;
        }
        out_.append(pending.rbegin(), pending.rend());
    }

private:
    [[noreturn]] void Fail(ErrorId id, const char* pattern, int lo, int hi) const {
        ::Fail(id, pattern, s_, static_cast<std::size_t>(lo), static_cast<std::size_t>(hi));
    }

    // A degree sign inside an atom, before it, or after another one.
    [[noreturn]] void FailMisplacedDegree(int lo, int hi) const {
        Fail(ErrorId::MisplacedDegree, kMsgMisplacedDegree, lo, hi);
    }

    // The last "+" or "-" at depth 0, else the last "*" or "/", else the
    // first "^"; -1 when there is none. Parenthesised parts are skipped.
    int SplitPosition(int lo, int hi, Known known) const {
        if (known == Known::OnlyPower) {
            for (int i = lo; i < hi; ++i) {
                const char c = s_[i];
                if (c == '(')
                    i = match_[i];
                else if (c == '^')
                    return i;
            }
            return -1;
        }
        int lastProduct = -1;
        int firstPower = -1;
        for (int i = hi - 1; i >= lo; --i) {
            const char c = s_[i];
            switch (c) {
            case ')':
                i = match_[i];
                break;
            case '+':
            case '-':
                if (known == Known::Nothing && !IsExponentSign(lo, hi, i)) return i;
                break;
            case '*':
            case '/':
                if (known == Known::NoAddition) return i;
                if (lastProduct < 0) lastProduct = i;
                break;
            case '^':
                firstPower = i;
                break;
            default:
                break;
            }
        }
        return lastProduct >= 0 ? lastProduct : firstPower;
    }

    // The sign at i belongs to a number text such as 1e-5 or 2.5E+3: "e"
    // before it, a digit after it, and before the "e" digits (with
    // separators) that do not follow a letter.
    bool IsExponentSign(int lo, int hi, int i) const {
        if (i - 2 < lo || i + 1 >= hi || s_[i - 1] != 'e' || !IsDigit(s_[i + 1])) return false;
        bool digit = false;
        int j = i - 2;
        for (; j >= lo && IsNumberStart(s_[j]); --j)
            digit = digit || IsDigit(s_[j]);
        return digit && (j < lo || !IsLetter(s_[j]));
    }

    bool EndsWithDegreeSign(int lo, int hi) const {
        return hi - lo >= kDegreeSignLength &&
               s_.compare(static_cast<std::size_t>(hi - kDegreeSignLength), kDegreeSignLength,
                          kDegreeSign) == 0;
    }

    bool HasDegreeSign(int lo, int hi) const {
        const std::string_view part(s_.data() + lo, static_cast<std::size_t>(hi - lo));
        return part.find(kDegreeSign) != std::string_view::npos;
    }

    // Appends the code of a number, x or Pi and returns no call; for a
    // function call returns its code letter and the start of its argument,
    // which runs to the closing parenthesis at hi - 1.
    Call Atom(int lo, int hi) {
        const char c = s_[lo];
        if (IsNumberStart(c)) {
            if (HasDegreeSign(lo, hi)) FailMisplacedDegree(lo, hi);
            out_ += '#';
            out_.append(s_, static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
            out_ += '#';
            return {};
        }
        // x and Pi are recognised by their first letter alone.
        if (c == 'x' || c == 'p') {
            if (HasDegreeSign(lo, hi)) FailMisplacedDegree(lo, hi);
            out_ += c == 'x' ? kVariableCode : kPiCode;
            return {};
        }
        if (!IsLetter(c)) {
            if (HasDegreeSign(lo, std::min(hi, lo + kDegreeSignLength)))
                FailMisplacedDegree(lo, hi);
            Fail(ErrorId::NotAFormula, kMsgNotAFormula, lo, hi);
        }
        int open = lo;
        while (open < hi && s_[open] != '(')
            ++open;
        if (HasDegreeSign(lo, open)) FailMisplacedDegree(lo, hi);
        const std::size_t nameLength = static_cast<std::size_t>(open - lo);
        const char code = FunctionCode(s_.data() + lo, nameLength);
        if (open == hi) {
            if (code != 0) Fail(ErrorId::MissingArgument, kMsgMissingArgument, lo, hi);
            Fail(ErrorId::NotAFormula, kMsgNotAFormula, lo, hi);
        }
        if (code == 0) {
            throw QuadrelError(
                ErrorId::UnknownFunction, kMsgUnknownFunction,
                {ShortenedForMessage(s_, lo, hi), ShortenedForMessage(s_, lo, lo + nameLength)});
        }
        if (match_[open] != hi - 1) Fail(ErrorId::Unbalanced, kMsgUnbalanced, lo, hi);
        if (open + 1 == hi - 1) Fail(ErrorId::MissingArgument, kMsgMissingArgument, lo, hi);
        return {code, open + 1};
    }

    static void Deeper(int& depth) {
        if (++depth > kMaxFormulaDepth) throw QuadrelError(ErrorId::TooDeep, kMsgTooDeep);
    }

    const std::string& s_;
    const int* match_;
    std::string& out_;
};

// Blanks removed, capitals to lower case, brackets to parentheses.
std::string Normalised(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z')
            s += static_cast<char>(c - 'A' + 'a');
        else if (c == '[')
            s += '(';
        else if (c == ']')
            s += ')';
        else
            s += c;
    }
    return s;
}

// Pairs every parenthesis with its partner; false when they do not balance.
// Open parentheses are chained through their own slots while unmatched.
bool MatchParentheses(const std::string& s, int* match) {
    int open = -1;
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        if (s[i] == '(') {
            match[i] = open;
            open = i;
        } else if (s[i] == ')') {
            if (open < 0) return false;
            const int j = open;
            open = match[j];
            match[j] = i;
            match[i] = j;
        }
    }
    return open < 0;
}

using BinaryOp = void (*)(const TDual&, const TDual&, TDual&);

// The operation of each code character in radians or in degrees; null for a
// character that is no function. Built at start-up, not as constants:
// sanitizer builds refuse comparing function addresses in a constant
// expression.
using FunctionTable = std::array<DualFunction, 256>;

FunctionTable FunctionsOfCodes(bool degrees) {
    FunctionTable table{};
    for (const FormulaFunction& f : kFormulaFunctions)
        table[static_cast<unsigned char>(f.code)] =
            degrees && f.inDegrees != nullptr ? f.inDegrees : f.operation;
    return table;
}

// Made on first use, so that no other start-up code can find them empty.
const FunctionTable& FunctionsIn(bool degrees) {
    static const FunctionTable inRadians = FunctionsOfCodes(false);
    static const FunctionTable inDegrees = FunctionsOfCodes(true);
    return degrees ? inDegrees : inRadians;
}

[[noreturn]] void BadCode(const std::string& code) {
    Fail(ErrorId::BadCode, kMsgBadCode, code);
}

} // namespace

std::string TranslateFormula(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(kMaxFormulaLength))
        throw QuadrelError(ErrorId::TooLong, kMsgTooLong);
    const std::string s = Normalised(text);
    if (s.find('#') != std::string::npos) Fail(ErrorId::HashSign, kMsgHashSign, s);
    if (s.empty()) throw QuadrelError(ErrorId::EmptyFormula, kMsgEmptyFormula);

    // Short formulas, the common case, need no allocation for the pairing.
    constexpr std::size_t kSmall = 128;
    int smallMatch[kSmall];
    std::vector<int> largeMatch;
    int* match = smallMatch;
    if (s.size() > kSmall) {
        largeMatch.resize(s.size());
        match = largeMatch.data();
    }
    if (!MatchParentheses(s, match)) Fail(ErrorId::Unbalanced, kMsgUnbalanced, s);

    std::string code;
    code.reserve(2 * s.size() + 8);
    Translator(s, match, code).Expression(0, static_cast<int>(s.size()), Known::Nothing, 1);
    return code;
}

TDual EvaluateCode(const std::string& code, Extended x, AngleUnit unit) {
    const bool degrees = unit == AngleUnit::Degrees;
    const FunctionTable& functions = FunctionsIn(degrees);
    ClearFloatFlags();
    TDual stack[kEvaluationStackSize];
    TDual scratch;
    int count = 0;
    char sep = 0;
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    for (const char* p = begin; p != end;) {
        const char c = *p;
        if (c == '#' || c == kPiCode || c == kVariableCode) {
            if (count == kEvaluationStackSize)
                throw QuadrelError(ErrorId::StackFull, kMsgStackFull);
            if (c == '#') {
                const char* close = static_cast<const char*>(
                    std::memchr(p + 1, '#', static_cast<std::size_t>(end - p - 1)));
                if (close == nullptr) BadCode(code);
                if (sep == 0) sep = DecimalSeparator();
                Extended value = 0;
                const std::size_t n = static_cast<std::size_t>(close - p - 1);
                if (!TextToExtended(p + 1, n, sep, value))
                    throw QuadrelError(ErrorId::NotAFloat, kMsgNotAFloat,
                                       {ShortenedForMessage({p + 1, n})});
                stack[count++] = DualConstant(value);
                p = close + 1;
                continue;
            }
            stack[count++] = c == kPiCode ? DualConstant(kPi) : DualVariable(x);
        } else if (const DualFunction function = functions[static_cast<unsigned char>(c)]) {
            if (count < 1) BadCode(code);
            function(stack[count - 1], scratch);
            stack[count - 1] = scratch;
        } else if (c == kDegreeCode) {
            if (count < 1) BadCode(code);
            if (!degrees) {
                DualDegreesToRadians(stack[count - 1], scratch);
                stack[count - 1] = scratch;
            }
        } else {
            BinaryOp op = nullptr;
            switch (c) {
            case '+':
                op = DualAdd;
                break;
            case '-':
                op = DualSub;
                break;
            case '*':
                op = DualMul;
                break;
            case '/':
                op = DualDiv;
                break;
            case '^':
                op = DualPower;
                break;
            default:
                BadCode(code);
            }
            if (count < 2) BadCode(code);
            op(stack[count - 1], stack[count - 2], scratch);
            --count;
            stack[count - 1] = scratch;
        }
        ++p;
    }
    if (count != 1) BadCode(code);
    return stack[0];
}

bool CodeUsesAngleUnit(const std::string& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '#') {
            // A number's text may hold letters (1e5): skip to its end.
            i = code.find('#', i + 1);
            if (i == std::string::npos) return false;
        } else if (c == kDegreeCode || FunctionsIn(true)[u] != FunctionsIn(false)[u]) {
            return true;
        }
    }
    return false;
}
