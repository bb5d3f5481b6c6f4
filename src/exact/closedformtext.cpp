// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/closedformtext.h"

#include <numeric>
#include <vector>

#include "core/numtext.h"
#include "exact/closedformnumeric.h"
#include "exact/formularational.h"

namespace {

// Writes closed forms as text in the formula language and decides whether a decimal text already
// says the same. ExactText builds a sum out of MonomialText, which joins the factors above and
// below a fraction bar, and ExactVectorText puts three such texts in parentheses. The annotations
// first print the decimal, read it back as a rational and compare; the exact text is appended when
// that comparison fails. A text that is missing or too long travels as nullopt until an annotation
// turns it into "".
std::string PiText(int k) {
    return k == 1 ? "pi" : "pi^" + std::to_string(k);
}

std::string Joined(const std::vector<std::string>& factors) {
    std::string text;
    for (const std::string& f : factors)
        text += (text.empty() ? "" : "*") + f;
    return text;
}

// |a| sqrt(r) pi^k / d for integers a != 0 and d > 0: "3*sqrt(2)/2",
// "2*pi/3", "sqrt(3)/pi", "1/(2*pi^2)".
std::string MonomialText(const mpz_class& a, const mpz_class& d, std::uint64_t r, int k) {
    std::vector<std::string> above;
    const mpz_class m = abs(a);
    // A factor 1 is left out only where something else stands above the bar: sqrt(3)/pi needs
    // none, but with r = 1 and k = -2 the text would otherwise begin with the slash.
    if (m != 1 || (r == 1 && k <= 0)) above.push_back(m.get_str());
    if (r != 1) above.push_back("sqrt(" + std::to_string(r) + ")");
    if (k > 0) above.push_back(PiText(k));
    std::vector<std::string> below;
    if (d != 1) below.push_back(d.get_str());
    if (k < 0) below.push_back(PiText(-k));
    std::string text = Joined(above);
    if (below.size() == 1) text += "/" + below.front();
    // Without the parentheses 1/2*pi^2 would be read as one half times pi^2.
    if (below.size() == 2) text += "/(" + Joined(below) + ")";
    return text;
}

std::optional<std::string> Shown(std::string text) {
    if (text.size() > kMaxExactTextLength) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> ExactText(const ClosedForm& x) {
    if (!x.Known()) return std::nullopt;
    const std::vector<ClosedFormTerm>& terms = x.Terms();
    if (terms.empty()) return std::string("0");
    // Over the common denominator, the positive terms first.
    mpz_class lcm = 1;
    for (const ClosedFormTerm& t : terms)
        mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), t.coefficient.get_den_mpz_t());
    // The digits are counted before any conversion, so a huge number is never written out. In base
    // 10 GMP may count one digit too many, so a number right at the limit can be refused.
    if (mpz_sizeinbase(lcm.get_mpz_t(), 10) > kMaxExactTextLength) return std::nullopt;
    // A single term keeps its own fraction and its sign in front, giving -1/3 where the path for
    // sums would give (-1)/3.
    if (terms.size() == 1) {
        const ClosedFormTerm& t = terms.front();
        const mpz_class& a = t.coefficient.get_num();
        if (mpz_sizeinbase(a.get_mpz_t(), 10) > kMaxExactTextLength) return std::nullopt;
        return Shown((sgn(a) < 0 ? "-" : "") +
                     MonomialText(a, t.coefficient.get_den(), t.radicand, t.piPower));
    }
    std::string sum;
    // Two passes over the same terms; a sum therefore starts with a minus, written without spaces,
    // only when no term is positive.
    for (const bool positive : {true, false}) {
        for (const ClosedFormTerm& t : terms) {
            if ((sgn(t.coefficient) > 0) != positive) continue;
            // The lcm is a multiple of each denominator, so this division leaves no remainder: 1/2
            // + sqrt(2)/3 has lcm 6 and the numerators 3 and 2, which gives (3 + 2*sqrt(2))/6.
            const mpz_class a = t.coefficient.get_num() * (lcm / t.coefficient.get_den());
            if (mpz_sizeinbase(a.get_mpz_t(), 10) > kMaxExactTextLength) return std::nullopt;
            if (sum.empty())
                sum = positive ? "" : "-";
            else
                sum += positive ? " + " : " - ";
            sum += MonomialText(a, 1, t.radicand, t.piPower);
            if (sum.size() > kMaxExactTextLength) return std::nullopt;
        }
    }
    if (lcm == 1) return Shown(std::move(sum));
    return Shown("(" + sum + ")/" + lcm.get_str());
}

std::optional<std::string> ExactVectorText(const Vec3<ClosedForm>& v) {
    std::string text = "(";
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::string> c = ExactText(Component(v, i));
        if (!c) return std::nullopt;
        text += (i == 0 ? "" : " ; ") + *c;
    }
    return Shown(text + ")");
}

std::optional<std::string> ExactDecimalText(const ClosedForm& x, int precision) {
    const std::optional<Rounded> r = NearestExtended(x);
    if (!r || r->overflow) return std::nullopt;
    return NumText(r->value, precision);
}

// The text is read back as a rational: "0" to "1" tenths such as 1/2 survive the trip, while 1/3
// cut to a few digits comes back as another number. A text that cannot be read counts as not
// exact.
bool DecimalTextIsExact(const ClosedForm& x, const std::string& decimalText) {
    const std::optional<mpq_class> q = x.Rational();
    if (!q) return false;
    const std::optional<mpq_class> d = RationalOfFormula(decimalText);
    return d && *d == *q;
}

bool DecimalTextIsExact(const ClosedForm& x, int precision) {
    // An irrational x has no exact decimal, so the costly rounding to an Extended is skipped.
    if (!x.Rational()) return false;
    const std::optional<std::string> text = ExactDecimalText(x, precision);
    return text && DecimalTextIsExact(x, *text);
}

std::string ExactAnnotation(const ClosedForm& x, int precision) {
    if (!x.Known() || DecimalTextIsExact(x, precision)) return "";
    const std::optional<std::string> text = ExactText(x);
    return text ? " (= " + *text + ")" : "";
}

// One inexact coordinate is enough to show all three. An unknown coordinate also gets past the
// first test, but then ExactVectorText has nothing and the result is "".
std::string ExactAnnotation(const Vec3<ClosedForm>& v, int precision) {
    if (DecimalTextIsExact(v.x, precision) && DecimalTextIsExact(v.y, precision) &&
        DecimalTextIsExact(v.z, precision))
        return "";
    const std::optional<std::string> text = ExactVectorText(v);
    return text ? " (= " + *text + ")" : "";
}
