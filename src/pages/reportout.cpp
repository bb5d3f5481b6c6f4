// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/reportout.h"

#include <cmath>

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/vektor.h"
#include "exact/closedformtext.h"
#include "geometry/viewflags.h"
#include "pages/plereportexact.h"

namespace {

// The flags are tested before the value itself, so an error pending from earlier arithmetic is
// raised even when x is finite.
Extended Checked(Extended x) {
    SettleValue(x);
    CheckFloatFlags();
    // A NaN or infinity that came in without raising a flag is still an error.
    if (std::isnan(x)) throw QuadrelError(ErrorId::InvalidOp, kMsgInvalidOp);
    if (std::isinf(x)) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    return x;
}

// The result is a new vector with an address of its own, so exact values must be looked up with
// the original v.
TVektor Checked(const TVektor& v) {
    return {Checked(v.x), Checked(v.y), Checked(v.z)};
}

std::string What(Extended decimal, int precision) {
    return "geometry report " + NumText(decimal, precision);
}

// x shown as the nearest of its exact value e, checked against it. The
// exact work leaves the floating-point flags as they were: they speak of
// the decimals only.
Extended Shown(const ExactMode& mode, Extended x, const ClosedForm& e, int precision) {
    const KeepFloatFlags keep;
    // x is a local copy: the value to show may replace it while the number in the analysis stays
    // as it was.
    ShowNearest(mode, What(x, precision), x, e);
    return x;
}

template <class X> std::string Annotation(const X& e, int precision) {
    const KeepFloatFlags keep;
    return ExactAnnotation(e, precision);
}

TVektor Shown(const ExactMode& mode, const TVektor& v, const ClosedVec& e, int precision) {
    return {Shown(mode, v.x, e.x, precision), Shown(mode, v.y, e.y, precision),
            Shown(mode, v.z, e.z, precision)};
}

} // namespace

std::string ReportOut::Num(const Extended& x) const {
    const Extended v = Checked(x);
    // Looked up with x, the caller's own object; the address of v is in no map. Callers must pass
    // the analysis's number itself.
    const ClosedForm* e = exact_ != nullptr ? exact_->NumberOf(x) : nullptr;
    if (e == nullptr) return NumText(v, precision_);
    return NumText(Shown(exact_->Mode(), v, *e, precision_), precision_) +
           Annotation(*e, precision_);
}

std::string ReportOut::Vec(const TVektor& v) const {
    const TVektor c = Checked(v);
    const ClosedVec* e = exact_ != nullptr ? exact_->VectorOf(v) : nullptr;
    if (e == nullptr) return VektorText(c, precision_);
    return VektorText(Shown(exact_->Mode(), c, *e, precision_), precision_) +
           Annotation(*e, precision_);
}

// As LineText, PlaneText and SphereText write them, part by part.
std::string ReportOut::Line(const TGerade& g) const {
    return "x= " + Vec(g.a) + " + t * " + Vec(g.b);
}

std::string ReportOut::Plane(const TEbene& e) const {
    return "x= " + Vec(e.a) + " + t * " + Vec(e.b) + " + s * " + Vec(e.c);
}

std::string ReportOut::Sphere(const TKugel& k) const {
    return "m = " + Vec(k.m) + "; r = " + Num(k.r);
}

// Writes decimals only, without a lookup; CoordOf falls back to it.
std::string ReportOut::Coord(const TKoordForm& k) const {
    return CoordFormText(Checked(k.n), Checked(k.d), precision_);
}

std::string ReportOut::CoordOf(const TEbene& e) const {
    // The normal form is computed here, so its numbers are not parts of the analysis and have no
    // exact partners. These are derived from the plane's three vectors instead, and all three must
    // be found.
    const TKoordForm k = PlaneNormalForm(e.a, e.b, e.c);
    const ClosedVec* a = exact_ != nullptr ? exact_->VectorOf(e.a) : nullptr;
    const ClosedVec* b = exact_ != nullptr ? exact_->VectorOf(e.b) : nullptr;
    const ClosedVec* c = exact_ != nullptr ? exact_->VectorOf(e.c) : nullptr;
    if (a == nullptr || b == nullptr || c == nullptr) return Coord(k);
    // The same form over the exact values: n = b x c, d = n.a.
    const ClosedVec n = Cross(*b, *c);
    // With a = (0, 0, 2), b = (1, 0, 0) and c = (0, 1, 0), n is (0, 0, 1) and d is 2, the plane z
    // = 2.
    const ClosedForm d = Dot(n, *a);
    const ExactMode& mode = exact_->Mode();
    const TVektor shownN = Shown(mode, Checked(k.n), n, precision_);
    const Extended shownD = Shown(mode, Checked(k.d), d, precision_);
    std::string text = CoordFormText(shownN, shownD, precision_);
    // Holds until the return, so the exact work below leaves the flags alone; the decimals above
    // have been checked by then.
    const KeepFloatFlags keep;
    // One inexact number among the four is enough for the suffix. n = (0, 0, 1) with d = 1/3 gets
    // " (= z = 1/3)", while d = 2 gets none. Where no form can be written, the decimal text stands
    // alone.
    bool exact = DecimalTextIsExact(d, precision_);
    for (int i = 0; i < 3; ++i)
        exact = exact && DecimalTextIsExact(Component(n, i), precision_);
    if (!exact)
        if (const std::optional<std::string> form = ExactCoordFormText(n, d))
            text += " (= " + *form + ")";
    return text;
}

void ReportOut::Add(const std::string& line) {
    // Checked before the append, so a line whose arithmetic failed is not added.
    CheckFloatFlags();
    memo_.push_back(line);
}

void ReportOut::StartResults() const {
    // These are the flags handed to the constructor, not the current ones, so formatting the input
    // lines in between does not affect them.
    if (analysisErrors_ != 0) RaiseFloatError(analysisErrors_);
}
