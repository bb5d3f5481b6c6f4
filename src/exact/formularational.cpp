// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/formularational.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/error.h"
#include "core/numconv.h"
#include "core/parser.h"
#include "core/separator.h"
#include "exact/rational.h"

namespace {

// A decimal of this many digits and powers of ten stays within the budget
// (10^k < 2^(3.33 k)).
constexpr long kMaxDecimalDigits = kRationalBitBudget * 3 / 10;

bool WithinBudget(const mpz_class& z) {
    return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2)) <= kRationalBitBudget;
}

bool WithinBudget(const mpq_class& q) {
    return WithinBudget(q.get_num()) && WithinBudget(q.get_den());
}

} // namespace

std::optional<mpq_class> RationalOfNumber(const char* p, std::size_t n, char sep) {
    NumberParts parts;
    if (!SplitNumberText(p, n, sep, parts)) return std::nullopt;
    std::string digits; // without leading zeros
    for (const char* d = parts.intBegin; d != parts.intEnd; ++d)
        if (!digits.empty() || *d != '0') digits += *d;
    for (const char* d = parts.fracBegin; d != parts.fracEnd; ++d)
        if (!digits.empty() || *d != '0') digits += *d;
    long scale = parts.exponent - static_cast<long>(parts.fracEnd - parts.fracBegin);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    mpq_class q;
    if (digits.empty()) return q;
    // The numerator has the digits and a positive scale, the denominator the
    // negative one.
    const long size = static_cast<long>(digits.size());
    if ((scale >= 0 ? size + scale : std::max(size, -scale)) > kMaxDecimalDigits)
        return std::nullopt;
    if (size <= 19) { // below 2^64
        unsigned long n = 0;
        for (const char d : digits)
            n = n * 10 + static_cast<unsigned long>(d - '0');
        mpz_set_ui(q.get_num_mpz_t(), n);
    } else {
        mpz_set_str(q.get_num_mpz_t(), digits.c_str(), 10);
    }
    if (parts.negative) mpz_neg(q.get_num_mpz_t(), q.get_num_mpz_t());
    if (scale != 0) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
        if (scale > 0) {
            q.get_num() *= power;
        } else {
            q.get_den() = power;
            q.canonicalize();
        }
    }
    // |q| < 10^(size + scale), so beyond the range (1.19e4932) only above
    // 10^4932: there TextToExtended refuses what rounds to infinity.
    if (size + scale > 4932 && RoundToExtended(q).overflow) return std::nullopt;
    return q;
}

namespace {

// base^exponent as Power reads it: an exponent 0 or a base 1 give 1, a base
// 0 gives 0 for a positive exponent; only integral exponents here.
std::optional<mpq_class> PowerValue(const mpq_class& base, const mpq_class& exponent) {
    if (exponent.get_den() != 1) return std::nullopt;
    const mpz_class& n = exponent.get_num();
    if (sgn(n) == 0 || base == 1) return mpq_class(1);
    if (sgn(base) == 0) {
        if (sgn(n) < 0) return std::nullopt; // the division by zero
        return mpq_class(0);
    }
    if (base == -1) return mpq_class(mpz_odd_p(n.get_mpz_t()) ? -1 : 1);
    // |base| has a numerator or a denominator of at least 2: the result has
    // at least |n| (bits - 1) bits in it.
    const long bits = static_cast<long>(
        std::max(mpz_sizeinbase(base.get_num_mpz_t(), 2), mpz_sizeinbase(base.get_den_mpz_t(), 2)));
    if (mpz_cmpabs_ui(n.get_mpz_t(), kRationalBitBudget) > 0) return std::nullopt;
    const unsigned long k = mpz_get_ui(n.get_mpz_t()); // |n|
    if (static_cast<long>(k) * (bits - 1) > kRationalBitBudget) return std::nullopt;
    mpq_class r;
    mpz_pow_ui(r.get_num_mpz_t(), base.get_num_mpz_t(), k);
    mpz_pow_ui(r.get_den_mpz_t(), base.get_den_mpz_t(), k);
    if (sgn(n) < 0) mpq_inv(r.get_mpq_t(), r.get_mpq_t());
    return r;
}

// a op b, the operands as EvaluateCode takes them (a the upper one).
std::optional<mpq_class> Operation(char op, const mpq_class& a, const mpq_class& b) {
    switch (op) {
    case '+':
        return mpq_class(a + b);
    case '-':
        return mpq_class(a - b);
    case '*':
        return mpq_class(a * b);
    case '/':
        if (sgn(b) == 0) return std::nullopt;
        return mpq_class(a / b);
    case '^':
        return PowerValue(a, b);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<mpq_class> RationalOfCode(const std::string& code, char sep, AngleUnit unit) {
    std::vector<mpq_class> stack;
    stack.reserve(8);
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    for (const char* p = begin; p != end;) {
        const char c = *p;
        if (c == '#') {
            if (stack.size() == static_cast<std::size_t>(kEvaluationStackSize)) return std::nullopt;
            const char* close = static_cast<const char*>(
                std::memchr(p + 1, '#', static_cast<std::size_t>(end - p - 1)));
            if (close == nullptr) return std::nullopt;
            std::optional<mpq_class> number =
                RationalOfNumber(p + 1, static_cast<std::size_t>(close - p - 1), sep);
            if (!number) return std::nullopt;
            stack.push_back(std::move(*number));
            p = close + 1;
            continue;
        }
        if (c == kDegreeCode) {
            if (stack.empty() || unit != AngleUnit::Degrees) return std::nullopt;
            ++p;
            continue;
        }
        // A function, pi or x: no rational of the formula's own; any other
        // character EvaluateCode refuses.
        if (stack.size() < 2) return std::nullopt;
        std::optional<mpq_class> r = Operation(c, stack[stack.size() - 1], stack[stack.size() - 2]);
        if (!r || !WithinBudget(*r)) return std::nullopt;
        stack.pop_back();
        stack.back() = std::move(*r);
        ++p;
    }
    if (stack.size() != 1) return std::nullopt;
    return std::move(stack.front());
}

std::optional<mpq_class> RationalOfFormula(const std::string& text, AngleUnit unit) {
    std::string code;
    try {
        code = TranslateFormula(text);
    } catch (const QuadrelError&) {
        return std::nullopt;
    }
    return RationalOfCode(code, DecimalSeparator(), unit);
}
