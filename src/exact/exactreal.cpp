// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/exactreal.h"

#include <optional>
#include <utility>

#include "core/error.h"
#include "core/parser.h"
#include "core/separator.h"
#include "core/vektor.h"
#include "exact/formularational.h"
#include "exact/rational.h"
#include "exact/smallrational.h"

namespace {

// Carries three views of a number side by side: the extended value, the exact rational and the
// filter's bounded approximation. Field texts enter through ReadField, which takes value and
// rational from one translated code; the ExactOf functions start from numbers already at hand. The
// operators compute the value from values and the rational from rationals, so rounding in the
// shown value does not leak into the exact result. The rational flag survives only while the
// operands it depends on have it.
bool All(const Vec3<bool>& r) {
    return r.x && r.y && r.z;
}

// For sums and differences, where a coordinate of the result depends on the same coordinate of the
// operands alone.
Vec3<bool> Each(const Vec3<bool>& a, const Vec3<bool>& b) {
    return {a.x && b.x, a.y && b.y, a.z && b.z};
}

// For products, which share one flag: a single operand coordinate that is not rational clears all
// three.
Vec3<bool> Same(bool r) {
    return {r, r, r};
}

} // namespace

ExactReal ExactOfValue(Extended value) {
    // A finite extended value is itself a binary fraction, so its rational is exact and the filter
    // needs no allowance for rounding.
    return {value, RationalOf(value), false, BoundedExact(value)};
}

ExactVec3 ExactOfVektor(const TVektor& value) {
    return MakeExactVec3(ExactOfValue(value.x), ExactOfValue(value.y), ExactOfValue(value.z));
}

ExactReal ExactOfRational(Extended value, mpq_class q) {
    // Taken before q is moved from; inside the braces below, the move would come first and leave
    // nothing to read.
    const Bounded filter = FilterOf(q);
    return {value, std::move(q), true, filter};
}

namespace {

// The parts of a number, in an ExactReal or in a coordinate of an ExactVec3.
struct Parts {
    // References into the number, not copies: writing through them changes the ExactReal or
    // ExactVec3 they came from, which must outlive them.
    Extended& value;
    mpq_class& exact;
    bool& rational;
    Bounded& filter;
};

Parts PartsOf(ExactReal& r) {
    return {r.value, r.exact, r.rational, r.filter};
}

Parts PartsOf(ExactVec3& v, int i) {
    return {Component(v.value, i), Component(v.exact, i), Component(v.rational, i),
            Component(v.filter, i)};
}

void SetSmall(Parts out, Extended value, SmallRational q) {
    out.value = value;
    SetRational(out.exact, q);
    out.rational = true;
    out.filter = FilterOf(q);
}

// Written into the number's own rational, which keeps its storage: no
// rational is built and moved for a field.
void ReadField(const std::string& text, AngleUnit unit, Parts out) {
    // Translation and evaluation come before any write to out, so a text that is no formula throws
    // while the number is still untouched.
    const std::string code = TranslateFormula(text);
    const Extended value = EvaluateCode(code, 1, unit).v[0];
    const char sep = DecimalSeparator();
    // The small form is tried first; the general rational is evaluated only when this gives
    // nothing.
    if (const std::optional<SmallRational> s = SmallRationalOfCode(code, sep, unit))
        return SetSmall(out, value, *s);
    std::optional<mpq_class> q = RationalOfCode(code, sep, unit);
    // A formula such as sqrt(2) has no rational, so the exact binary fraction of its rounded value
    // takes the place, with the flag left false.
    mpq_class exact = q ? std::move(*q) : RationalOf(value);
    // A rational such as 1/3 has to be rounded for the filter and needs a bound, while an extended
    // value is already what the filter holds.
    out.filter = q ? FilterOf(exact) : BoundedExact(value);
    out.value = value;
    out.exact.swap(exact);
    out.rational = q.has_value();
}

} // namespace

ExactReal ExactFieldValue(const std::string& text, AngleUnit unit) {
    ExactReal r;
    ReadField(text, unit, PartsOf(r));
    return r;
}

void ExactFieldInto(const std::string& text, ExactReal& r, AngleUnit unit) {
    ReadField(text, unit, PartsOf(r));
}

void ExactFieldInto(const std::string& text, ExactVec3& v, int i, AngleUnit unit) {
    ReadField(text, unit, PartsOf(v, i));
}

ExactVec3 ExactFieldVector(const std::string& x, const std::string& y, const std::string& z,
                           AngleUnit unit) {
    return MakeExactVec3(ExactFieldValue(x, unit), ExactFieldValue(y, unit),
                         ExactFieldValue(z, unit));
}

ExactReal ExactOfText(const std::string& text, Extended value, AngleUnit unit) {
    try {
        ExactReal x = ExactFieldValue(text, unit);
        // The text counts only if it evaluates to this very value. With the text "1/3" and the
        // value 0.5 the result is 1/2, not marked rational.
        if (x.value == value) return x;
    } catch (const QuadrelError&) {
        // no formula: the value is all there is
    }
    return ExactOfValue(value);
}

ExactVec3 MakeExactVec3(const ExactReal& x, const ExactReal& y, const ExactReal& z) {
    // The order follows the fields of ExactVec3, where the filter comes before the flags; in
    // ExactReal it is the other way round.
    return {{x.value, y.value, z.value},
            {x.exact, y.exact, z.exact},
            {x.filter, y.filter, z.filter},
            {x.rational, y.rational, z.rational}};
}

ExactReal Coordinate(const ExactVec3& v, int i) {
    return {Component(v.value, i), Component(v.exact, i), Component(v.rational, i),
            Component(v.filter, i)};
}

// The rational is moved out of x, so the caller must not rely on x.exact afterwards.
void SetCoordinate(ExactVec3& v, int i, ExactReal&& x) {
    Component(v.value, i) = x.value;
    Component(v.exact, i) = std::move(x.exact);
    Component(v.filter, i) = x.filter;
    Component(v.rational, i) = x.rational;
}

ExactReal operator+(const ExactReal& a, const ExactReal& b) {
    return {a.value + b.value, a.exact + b.exact, a.rational && b.rational, a.filter + b.filter};
}

ExactReal operator-(const ExactReal& a, const ExactReal& b) {
    return {a.value - b.value, a.exact - b.exact, a.rational && b.rational, a.filter - b.filter};
}

ExactReal operator-(const ExactReal& a) {
    return {-a.value, -a.exact, a.rational, -a.filter};
}

ExactReal operator*(const ExactReal& a, const ExactReal& b) {
    return {a.value * b.value, a.exact * b.exact, a.rational && b.rational, a.filter * b.filter};
}

ExactReal operator/(const ExactReal& a, const ExactReal& b) {
    // Tested on the exact divisor and ahead of the division, because GMP answers a zero divisor
    // with a fatal signal, not an error the caller could catch.
    if (sgn(b.exact) == 0) throw QuadrelError(ErrorId::DivByZero, kMsgDivByZero);
    mpq_class q = a.exact / b.exact;
    // Bounded anew from the exact quotient instead of dividing the two filters, so the operands'
    // bounds do not add up here. It must be read before q is moved.
    Bounded filter = FilterOf(q);
    return {a.value / b.value, std::move(q), a.rational && b.rational, filter};
}

ExactVec3 operator+(const ExactVec3& a, const ExactVec3& b) {
    return {VAdd(a.value, b.value), a.exact + b.exact, a.filter + b.filter,
            Each(a.rational, b.rational)};
}

ExactVec3 operator-(const ExactVec3& a, const ExactVec3& b) {
    return {VSub(a.value, b.value), a.exact - b.exact, a.filter - b.filter,
            Each(a.rational, b.rational)};
}

ExactVec3 operator*(const ExactReal& s, const ExactVec3& v) {
    return {VScale(v.value, s.value), s.exact * v.exact, s.filter * v.filter,
            Same(s.rational && All(v.rational))};
}

// Each coordinate mixes two coordinates of both operands, so the flag is shared by all three.
ExactVec3 Cross(const ExactVec3& a, const ExactVec3& b) {
    return {VCross(a.value, b.value), Cross(a.exact, b.exact), Cross(a.filter, b.filter),
            Same(All(a.rational) && All(b.rational))};
}

// The result is a single number built from all six coordinates, so each of them must be rational
// for the flag to hold.
ExactReal Dot(const ExactVec3& a, const ExactVec3& b) {
    return {VDot(a.value, b.value), Dot(a.exact, b.exact), All(a.rational) && All(b.rational),
            Dot(a.filter, b.filter)};
}
