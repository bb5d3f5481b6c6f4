// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/closedform.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "exact/closedformnumeric.h"
#include "exact/squarefree.h"

namespace {

// Orders by power of pi, then by radicand. Sqrt relies on this: among terms with one power of pi,
// the rational one comes first.
bool KeyBefore(const ClosedFormTerm& a, const ClosedFormTerm& b) {
    return a.piPower != b.piPower ? a.piPower < b.piPower : a.radicand < b.radicand;
}

// Terms with the same key differ only in their coefficient and can be added into one.
bool SameKey(const ClosedFormTerm& a, const ClosedFormTerm& b) {
    return a.piPower == b.piPower && a.radicand == b.radicand;
}

// Counts the bits of the absolute value, so the sign has no influence; 0 counts as one bit.
bool WithinBits(const mpz_class& z) {
    return static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 2)) <= kMaxCoefficientBits;
}

// FromTerms and the rational constructor turn a value that breaks these limits into Unknown, which
// keeps repeated arithmetic from growing without bound.
bool WithinLimits(const ClosedFormTerm& t) {
    return std::abs(t.piPower) <= kMaxPiPower && WithinBits(t.coefficient.get_num()) &&
           WithinBits(t.coefficient.get_den());
}

// The left operand's budget wins and the right one's is used only if the left has none, so a plain
// constant such as ClosedForm(1) does not lose the budget of its partner. The result may be null.
const ExactBudget* BudgetOf(const ClosedForm& a, const ClosedForm& b) {
    return a.Budget() != nullptr ? a.Budget() : b.Budget();
}

// An Unknown that keeps the budget, so that results combined from it still carry one.
ClosedForm UnknownWith(const ExactBudget* budget) {
    return ClosedForm::Unknown().WithBudget(budget);
}

// x with every term's coefficient multiplied by q (q != 0).
ClosedForm Scaled(const ClosedForm& x, const mpq_class& q) {
    if (!x.Known()) return x;
    std::vector<ClosedFormTerm> terms = x.Terms();
    for (ClosedFormTerm& t : terms)
        t.coefficient *= q;
    return ClosedForm::FromTerms(std::move(terms), x.Budget());
}

// x * pi^k.
ClosedForm TimesPiPower(const ClosedForm& x, int k) {
    // k may be negative. Shifting every key by the same amount keeps keys distinct, but can push a
    // power beyond the limit, and then FromTerms returns Unknown.
    if (!x.Known()) return x;
    std::vector<ClosedFormTerm> terms = x.Terms();
    for (ClosedFormTerm& t : terms)
        t.piPower += k;
    return ClosedForm::FromTerms(std::move(terms), x.Budget());
}

// The conjugate that removes one prime from the radicands of d: a divisor b
// of one radicand that divides or is prime to every other one, so that
// negating the terms whose radicand b divides is the field automorphism
// sqrt(p) -> -sqrt(p) for each prime p of b.
ClosedForm Conjugate(const ClosedForm& d) {
    // Needs at least one radicand above 1, otherwise b stays 0 and the remainder below divides by
    // it. The division loop guarantees this, as it calls only for a denominator that is not
    // rational and has no pi left.
    std::uint64_t b = 0;
    for (const ClosedFormTerm& t : d.Terms())
        if (t.radicand > 1) {
            b = t.radicand;
            break;
        }
    // Radicands 6, 10 and 15 take b from 6 to 2, where it stays as 15 is odd. So the terms with
    // sqrt(6) and sqrt(10) are negated and sqrt(15) is kept, as for sqrt(2) -> -sqrt(2).
    for (const ClosedFormTerm& t : d.Terms()) {
        const std::uint64_t g = std::gcd(b, t.radicand);
        if (g > 1) b = g;
    }
    std::vector<ClosedFormTerm> terms = d.Terms();
    for (ClosedFormTerm& t : terms)
        if (t.radicand % b == 0) t.coefficient = -t.coefficient;
    return ClosedForm::FromTerms(std::move(terms), d.Budget());
}

// Relies on q being in lowest terms: it is then a square exactly when numerator and denominator
// both are, as 9/4 with root 3/2. root is written only on success.
bool IsRationalSquare(const mpq_class& q, mpq_class& root) {
    if (sgn(q) < 0) return false;
    if (mpz_perfect_square_p(q.get_num_mpz_t()) == 0 ||
        mpz_perfect_square_p(q.get_den_mpz_t()) == 0)
        return false;
    mpz_sqrt(root.get_num_mpz_t(), q.get_num_mpz_t());
    mpz_sqrt(root.get_den_mpz_t(), q.get_den_mpz_t());
    return true;
}

} // namespace

ClosedForm::ClosedForm(long n) : ClosedForm(mpq_class(n)) {}

ClosedForm::ClosedForm(const mpq_class& q) {
    // Zero is stored as an empty term list, which IsRational-style tests and the cancelling in
    // FromTerms share.
    if (sgn(q) != 0) terms_.push_back({q, 1, 0});
    if (!terms_.empty() && !WithinLimits(terms_.front())) *this = Unknown();
}

// Its term list is empty just like that of zero, so Known() has to be asked before the terms are
// read.
ClosedForm ClosedForm::Unknown() {
    ClosedForm x;
    x.known_ = false;
    return x;
}

ClosedForm ClosedForm::Pi() {
    ClosedForm x;
    x.terms_.push_back({mpq_class(1), 1, 1});
    return x;
}

// For 8/27 the splits are 2^2 * 2 and 3^2 * 3, which gives radicand 6 and coefficient 2 / (3 * 3),
// that is 2/9 sqrt(6). A failed split or too large a radicand gives Unknown.
ClosedForm ClosedForm::SquareRoot(const mpq_class& q, const ExactBudget* budget) {
    if (sgn(q) == 0) return ClosedForm().WithBudget(budget);
    if (sgn(q) < 0) return UnknownWith(budget);
    // sqrt(n/d) = f1 sqrt(s1) / (f2 sqrt(s2)) = f1 sqrt(s1 s2) / (f2 s2), s1
    // and s2 prime to each other as n and d are.
    const std::optional<SquareFreeSplit> n = SplitSquareFree(q.get_num(), budget);
    if (!n) return UnknownWith(budget);
    const std::optional<SquareFreeSplit> d = SplitSquareFree(q.get_den(), budget);
    if (!d) return UnknownWith(budget);
    std::uint64_t radicand = 0;
    if (__builtin_mul_overflow(n->radicand, d->radicand, &radicand) || radicand >= kMaxRadicand)
        return UnknownWith(budget);
    mpq_class c(n->square, d->square * mpz_class(static_cast<unsigned long>(d->radicand)));
    c.canonicalize();
    return FromTerms({{c, radicand, 0}}, budget);
}

// Nothing is returned both for an irrational value and for an Unknown one, so a caller that must
// tell them apart has to ask Known() as well.
std::optional<mpq_class> ClosedForm::Rational() const {
    if (!known_) return std::nullopt;
    if (terms_.empty()) return mpq_class(0);
    if (terms_.size() == 1 && terms_.front().radicand == 1 && terms_.front().piPower == 0)
        return terms_.front().coefficient;
    return std::nullopt;
}

// Brings terms into the one form the other functions count on: sorted, one term per key, no zero
// coefficients. Sorting first puts equal keys side by side, so comparing with the last stored term
// is enough to merge them.
ClosedForm ClosedForm::FromTerms(std::vector<ClosedFormTerm> terms, const ExactBudget* budget) {
    std::sort(terms.begin(), terms.end(), KeyBefore);
    ClosedForm x;
    x.budget_ = budget;
    for (ClosedFormTerm& t : terms) {
        if (!x.terms_.empty() && SameKey(x.terms_.back(), t))
            x.terms_.back().coefficient += t.coefficient;
        else
            x.terms_.push_back(std::move(t));
        // A sum that cancelled makes room for the next key.
        if (x.terms_.size() >= 2 && sgn(x.terms_[x.terms_.size() - 2].coefficient) == 0)
            x.terms_.erase(x.terms_.end() - 2);
    }
    // The loop removes a cancelled term only when the next key arrives, so one at the very end is
    // left for this line.
    if (!x.terms_.empty() && sgn(x.terms_.back().coefficient) == 0) x.terms_.pop_back();
    // Checked after merging, so a product may have more raw terms than the limit as long as enough
    // of them combine.
    if (static_cast<int>(x.terms_.size()) > kMaxClosedFormTerms) return UnknownWith(budget);
    for (const ClosedFormTerm& t : x.terms_)
        if (!WithinLimits(t)) return UnknownWith(budget);
    return x;
}

// Comparing term by term suffices because FromTerms gives both sides the same order. An Unknown
// equals nothing, not even itself, so false does not prove that two values differ.
bool operator==(const ClosedForm& a, const ClosedForm& b) {
    if (!a.Known() || !b.Known() || a.Terms().size() != b.Terms().size()) return false;
    for (std::size_t i = 0; i < a.Terms().size(); ++i) {
        const ClosedFormTerm& s = a.Terms()[i];
        const ClosedFormTerm& t = b.Terms()[i];
        if (!SameKey(s, t) || s.coefficient != t.coefficient) return false;
    }
    return true;
}

ClosedForm operator+(const ClosedForm& a, const ClosedForm& b) {
    const ExactBudget* budget = BudgetOf(a, b);
    if (!a.Known() || !b.Known()) return UnknownWith(budget);
    CheckBudget(budget);
    std::vector<ClosedFormTerm> terms;
    terms.reserve(a.Terms().size() + b.Terms().size());
    terms.insert(terms.end(), a.Terms().begin(), a.Terms().end());
    terms.insert(terms.end(), b.Terms().begin(), b.Terms().end());
    return ClosedForm::FromTerms(std::move(terms), budget);
}

ClosedForm operator-(const ClosedForm& a) {
    if (!a.Known()) return a;
    std::vector<ClosedFormTerm> terms = a.Terms();
    for (ClosedFormTerm& t : terms)
        t.coefficient = -t.coefficient;
    return ClosedForm::FromTerms(std::move(terms), a.Budget());
}

ClosedForm operator-(const ClosedForm& a, const ClosedForm& b) {
    return a + -b;
}

// Multiplies each term by each, with sqrt(r) sqrt(s) = g sqrt(r s / g^2) for g = gcd(r, s):
// sqrt(6) sqrt(10) becomes 2 sqrt(15). FromTerms then merges the equal keys.
ClosedForm operator*(const ClosedForm& a, const ClosedForm& b) {
    const ExactBudget* budget = BudgetOf(a, b);
    if (!a.Known() || !b.Known()) return UnknownWith(budget);
    CheckBudget(budget);
    std::vector<ClosedFormTerm> terms;
    terms.reserve(a.Terms().size() * b.Terms().size());
    int count = 0;
    for (const ClosedFormTerm& s : a.Terms()) {
        for (const ClosedFormTerm& t : b.Terms()) {
            // Long products look at the budget again after every 256 pairs, not just at the start.
            if (++count % 256 == 0) CheckBudget(budget);
            const std::optional<RadicandProduct> r = MultiplyRadicands(s.radicand, t.radicand);
            if (!r) return UnknownWith(budget);
            ClosedFormTerm p{s.coefficient * t.coefficient, r->radicand, s.piPower + t.piPower};
            if (r->gcd != 1) p.coefficient *= mpz_class(static_cast<unsigned long>(r->gcd));
            terms.push_back(std::move(p));
        }
    }
    return ClosedForm::FromTerms(std::move(terms), budget);
}

// Makes the denominator rational by multiplying both sides with conjugates. For 1 / (1 + sqrt(2))
// the conjugate is 1 - sqrt(2), the denominator becomes -1 and the result -1 + sqrt(2).
ClosedForm operator/(const ClosedForm& a, const ClosedForm& b) {
    const ExactBudget* budget = BudgetOf(a, b);
    if (!a.Known() || !b.Known() || b.IsZero()) return UnknownWith(budget);
    CheckBudget(budget);
    // b = pi^k d with d algebraic; several powers of pi have no inverse here.
    const int k = b.Terms().front().piPower;
    for (const ClosedFormTerm& t : b.Terms())
        if (t.piPower != k) return UnknownWith(budget);
    ClosedForm num = TimesPiPower(a, -k).WithBudget(budget);
    ClosedForm den = TimesPiPower(b, -k).WithBudget(budget);
    // Each conjugate takes one prime out of the denominator's radicands.
    while (den.Known() && !den.Rational()) {
        // c must be taken once and applied to both, or the quotient would change. The product den
        // * c no longer contains the primes of b, so the loop ends; exceeding a limit ends it too,
        // through Unknown.
        const ClosedForm c = Conjugate(den);
        num = num * c;
        den = den * c;
    }
    if (!num.Known() || !den.Known()) return UnknownWith(budget);
    return Scaled(num, 1 / *den.Rational()).WithBudget(budget);
}

// The result is complete before it is assigned, so a and b may be the same object; this holds for
// the other compound operators as well.
ClosedForm& operator+=(ClosedForm& a, const ClosedForm& b) {
    return a = a + b;
}

ClosedForm& operator-=(ClosedForm& a, const ClosedForm& b) {
    return a = a - b;
}

ClosedForm& operator*=(ClosedForm& a, const ClosedForm& b) {
    return a = a * b;
}

ClosedForm& operator/=(ClosedForm& a, const ClosedForm& b) {
    return a = a / b;
}

ClosedForm Square(const ClosedForm& x) {
    return x * x;
}

ClosedForm IntegralPower(const ClosedForm& x, long n) {
    const ExactBudget* budget = x.Budget();
    if (!x.Known()) return x;
    // Comes before the test for zero, so 0^0 is 1; a negative power of zero is Unknown.
    if (n == 0) return ClosedForm(1).WithBudget(budget);
    if (x.IsZero()) return n > 0 ? x : UnknownWith(budget);
    const std::optional<mpq_class> q = x.Rational();
    if (q && (*q == 1 || *q == -1))
        return ClosedForm(*q == 1 || n % 2 == 0 ? 1 : -1).WithBudget(budget);
    // Any other value has a coefficient of at least |n| / 2 bits in its n-th
    // power, or a power of pi beyond the limit.
    const unsigned long m =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    if (m > 2 * static_cast<unsigned long>(kMaxCoefficientBits) + 2) return UnknownWith(budget);
    ClosedForm result(1);
    result.WithBudget(budget);
    ClosedForm base = x;
    // Square and multiply: n = 5 takes x, skips x^2 and multiplies by x^4. The loop leaves before
    // another squaring, which would be wasted work on the largest numbers.
    for (unsigned long e = m;;) {
        if (e % 2 != 0) result = result * base;
        e /= 2;
        if (e == 0 || !result.Known()) break;
        base = base * base;
    }
    return n < 0 ? ClosedForm(1).WithBudget(budget) / result : result;
}

ClosedForm Sqrt(const ClosedForm& x) {
    const ExactBudget* budget = x.Budget();
    if (!x.Known() || x.IsZero()) return x;
    // The sign must be proved first; a negative value and an undecided one both give Unknown.
    const std::optional<int> sign = SignOf(x);
    if (!sign || *sign < 0) return UnknownWith(budget);
    const std::vector<ClosedFormTerm>& terms = x.Terms();
    const int k = terms.front().piPower;
    for (const ClosedFormTerm& t : terms)
        if (t.piPower != k) return UnknownWith(budget);
    // Only an even power of pi can be halved; pi itself has no root in this form.
    if (k % 2 != 0) return UnknownWith(budget);
    ClosedForm root;
    if (terms.size() == 1 && terms.front().radicand == 1) {
        root = ClosedForm::SquareRoot(terms.front().coefficient, budget);
    } else if (terms.size() == 2 && terms.front().radicand == 1) {
        // sqrt(a + b sqrt(r)) = sqrt((a + d)/2) + sgn(b) sqrt((a - d)/2)
        // with d^2 = a^2 - b^2 r.
        const mpq_class& a = terms[0].coefficient;
        const mpq_class& b = terms[1].coefficient;
        const mpq_class d2 =
            a * a - b * b * mpq_class(mpz_class(static_cast<unsigned long>(terms[1].radicand)));
        mpq_class d;
        if (!IsRationalSquare(d2, d)) return UnknownWith(budget);
        const ClosedForm p = ClosedForm::SquareRoot(mpq_class((a + d) / 2), budget);
        // Not a negative argument: x > 0 together with d^2 >= 0 implies a > 0, and d is below a
        // because b is not 0.
        const ClosedForm m = ClosedForm::SquareRoot(mpq_class((a - d) / 2), budget);
        root = sgn(b) > 0 ? p + m : p - m;
    } else {
        // A lone sqrt(2), a sum without a rational term and sums of three or more terms end here,
        // even where a closed root exists.
        return UnknownWith(budget);
    }
    return TimesPiPower(root, k / 2).WithBudget(budget);
}

// Needs the sign, so a known x whose sign stays undecided gives Unknown.
ClosedForm Abs(const ClosedForm& x) {
    const std::optional<int> sign = SignOf(x);
    if (!sign) return UnknownWith(x.Budget());
    return *sign < 0 ? -x : x;
}

std::optional<int> SignOf(const ClosedForm& x) {
    if (!x.Known()) return std::nullopt;
    if (x.Terms().empty()) return 0;
    // Square roots and powers of pi are positive, so the coefficient alone decides.
    if (x.Terms().size() == 1) return sgn(x.Terms().front().coefficient);
    return EvaluatedSign(x);
}

// Equal values cancel to an empty sum and give an exact 0. No value means the order is undecided,
// not that the two are equal.
std::optional<int> Compare(const ClosedForm& a, const ClosedForm& b) {
    return SignOf(a - b);
}
