// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/formularational.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/error.h"
#include "core/numconv.h"
#include "core/parser.h"
#include "core/separator.h"
#include "exact/rational.h"
#include "exact/smallrational.h"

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

// A number's text as ±digits * 10^scale, the digits without leading and
// trailing zeros (none for 0).
struct DecimalParts {
    std::string digits;
    long scale = 0;
    bool negative = false;
};

std::optional<DecimalParts> DecimalPartsOf(const char* p, std::size_t n, char sep) {
    NumberParts parts;
    if (!SplitNumberText(p, n, sep, parts)) return std::nullopt;
    DecimalParts d;
    for (const char* c = parts.intBegin; c != parts.intEnd; ++c)
        if (!d.digits.empty() || *c != '0') d.digits += *c;
    for (const char* c = parts.fracBegin; c != parts.fracEnd; ++c)
        if (!d.digits.empty() || *c != '0') d.digits += *c;
    d.scale = parts.exponent - static_cast<long>(parts.fracEnd - parts.fracBegin);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.scale;
    }
    d.negative = parts.negative;
    return d;
}

// 10^0 .. 10^18, the powers of ten below 2^63.
constexpr long kMaxTen = 18;
constexpr std::array<std::int64_t, kMaxTen + 1> kTens = [] {
    std::array<std::int64_t, kMaxTen + 1> tens{};
    std::int64_t ten = 1;
    for (long k = 0; k <= kMaxTen; ++k) {
        tens[k] = ten;
        if (k < kMaxTen) ten *= 10;
    }
    return tens;
}();

// The commonest numbers, [-]digits[<sep>digits] with at most 18 digits after
// the leading zeros, read directly; nothing for any other text (which the
// grammar of SplitNumberText then reads).
std::optional<SmallRational> PlainSmallNumber(const char* p, std::size_t n, char sep) {
    const char* s = p;
    const char* const end = p + n;
    const bool negative = s != end && *s == '-';
    if (negative) ++s;
    std::int64_t digits = 0;
    long length = 0;   // of digits, without leading zeros
    long fraction = 0; // digits after the separator
    bool any = false;
    bool inFraction = false;
    for (; s != end; ++s) {
        const char c = *s;
        if (c == sep && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        any = true;
        if (inFraction) ++fraction;
        if (length == 0 && c == '0') continue;
        if (++length > kMaxTen) return std::nullopt;
        digits = digits * 10 + (c - '0');
    }
    if (!any || fraction > kMaxTen) return std::nullopt;
    if (negative) digits = -digits;
    if (fraction == 0) return SmallRational{digits, 1};
    return smallrational::Reduced(digits, kTens[fraction]);
}

// A number of DecimalPartsOf where it is a small rational.
std::optional<SmallRational> SmallRationalOfParts(const DecimalParts& d) {
    if (d.digits.empty()) return SmallRational{};
    if (d.digits.size() > kMaxTen + 1 || d.scale > kMaxTen || d.scale < -kMaxTen)
        return std::nullopt;
    std::int64_t digits = 0;
    for (const char c : d.digits)
        if (!smallrational::Product(digits, 10, digits) ||
            !smallrational::Sum(digits, c - '0', digits))
            return std::nullopt;
    if (d.negative) digits = -digits;
    if (d.scale < 0) return smallrational::Reduced(digits, kTens[-d.scale]);
    std::int64_t num = 0;
    if (!smallrational::Product(digits, kTens[d.scale], num)) return std::nullopt;
    return SmallRational{num, 1};
}

// Any other number of the grammar (an exponent, a sign +, spaces, 19
// digits), apart so that the plain numbers' path stays lean.
__attribute__((noinline)) std::optional<SmallRational> OtherSmallNumber(const char* p,
                                                                        std::size_t n, char sep) {
    const std::optional<DecimalParts> d = DecimalPartsOf(p, n, sep);
    if (!d) return std::nullopt;
    return SmallRationalOfParts(*d);
}

// The same as RationalOfNumber where the number is a small rational, a plain
// one read directly: nothing otherwise.
std::optional<SmallRational> SmallRationalOfNumber(const char* p, std::size_t n, char sep) {
    if (const std::optional<SmallRational> q = PlainSmallNumber(p, n, sep)) return q;
    return OtherSmallNumber(p, n, sep);
}

} // namespace

std::optional<mpq_class> RationalOfNumber(const char* p, std::size_t n, char sep) {
    const std::optional<DecimalParts> d = DecimalPartsOf(p, n, sep);
    if (!d) return std::nullopt;
    if (const std::optional<SmallRational> s = SmallRationalOfParts(*d)) {
        mpq_class q;
        SetRational(q, *s);
        return q;
    }
    const std::string& digits = d->digits;
    const long scale = d->scale;
    mpq_class q;
    if (digits.empty()) return q;
    // The numerator has the digits and a positive scale, the denominator the
    // negative one.
    const long size = static_cast<long>(digits.size());
    if ((scale >= 0 ? size + scale : std::max(size, -scale)) > kMaxDecimalDigits)
        return std::nullopt;
    if (size <= 19) { // below 2^64
        unsigned long n = 0;
        for (const char c : digits)
            n = n * 10 + static_cast<unsigned long>(c - '0');
        mpz_set_ui(q.get_num_mpz_t(), n);
    } else {
        mpz_set_str(q.get_num_mpz_t(), digits.c_str(), 10);
    }
    if (d->negative) mpz_neg(q.get_num_mpz_t(), q.get_num_mpz_t());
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

namespace {

// Operation on small rationals: nothing where the result is not small, and
// wherever Operation gives nothing.
std::optional<SmallRational> SmallOperation(char op, SmallRational a, SmallRational b) {
    switch (op) {
    case '+':
        return Add(a, b);
    case '-':
        return Subtract(a, b);
    case '*':
        return Multiply(a, b);
    case '/':
        return Divide(a, b);
    case '^':
        if (b.den != 1) return std::nullopt;
        return Power(a, b.num);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<SmallRational> SmallRationalOfCode(const std::string& code, char sep,
                                                 AngleUnit unit) {
    // Not initialised: only the entries below size are read.
    struct Entry {
        std::int64_t num, den;
    };
    Entry stack[kEvaluationStackSize];
    int size = 0;
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    for (const char* p = begin; p != end;) {
        const char c = *p;
        if (c == '#') {
            if (size == kEvaluationStackSize) return std::nullopt;
            const char* close = static_cast<const char*>(
                std::memchr(p + 1, '#', static_cast<std::size_t>(end - p - 1)));
            if (close == nullptr) return std::nullopt;
            const std::optional<SmallRational> number =
                SmallRationalOfNumber(p + 1, static_cast<std::size_t>(close - p - 1), sep);
            if (!number) return std::nullopt;
            stack[size++] = {number->num, number->den};
            p = close + 1;
            continue;
        }
        if (c == kDegreeCode) {
            if (size == 0 || unit != AngleUnit::Degrees) return std::nullopt;
            ++p;
            continue;
        }
        if (size < 2) return std::nullopt;
        const Entry a = stack[size - 1];
        const Entry b = stack[size - 2];
        const std::optional<SmallRational> r = SmallOperation(c, {a.num, a.den}, {b.num, b.den});
        if (!r) return std::nullopt;
        --size;
        stack[size - 1] = {r->num, r->den};
        ++p;
    }
    if (size != 1) return std::nullopt;
    return SmallRational{stack[0].num, stack[0].den};
}

std::optional<mpq_class> RationalOfCode(const std::string& code, char sep, AngleUnit unit) {
    if (const std::optional<SmallRational> s = SmallRationalOfCode(code, sep, unit)) {
        mpq_class q;
        SetRational(q, *s);
        return q;
    }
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
