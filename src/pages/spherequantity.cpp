// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/spherequantity.h"

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "geometry/sphereformulas.h"
#include "pages/geometryfields.h"
#include "text/alltext.h"

namespace {

// The volume and surface items of each selector.
constexpr Txt kVolumeEntry[2] = {Txt::Volume1, Txt::Volume2};
constexpr Txt kSurfaceEntry[2] = {Txt::Surface1, Txt::Surface2};

// The cube root of x where it is a rational times a power of pi.
ClosedForm CubeRoot(const ClosedForm& x) {
    // One term at most can have a root of this form; a sum such as 1 + pi gives unknown. The
    // failing exits keep the budget of x, so the result goes on under the same one.
    if (!x.Known() || x.Terms().size() > 1) return ClosedForm::Unknown().WithBudget(x.Budget());
    if (x.IsZero()) return x;
    // Zero has returned above, so this first term belongs to a nonzero value.
    const ClosedFormTerm& t = x.Terms()[0];
    // The radicand must be 1 and the power of pi a multiple of 3, negative ones included. A volume
    // of 36 pi arrives as 27 and passes; a volume of 36 arrives as 27 / pi, with power -1, and is
    // unknown.
    if (t.radicand != 1 || t.piPower % 3 != 0) return ClosedForm::Unknown().WithBudget(x.Budget());
    mpz_class num, den;
    // mpz_root returns nonzero only for an exact root. The fraction is in lowest terms, so it is a
    // cube exactly when both parts are: 8/27 gives 2/3, while 8/9 fails on the denominator.
    const bool exact = mpz_root(num.get_mpz_t(), t.coefficient.get_num_mpz_t(), 3) != 0 &&
                       mpz_root(den.get_mpz_t(), t.coefficient.get_den_mpz_t(), 3) != 0;
    if (!exact) return ClosedForm::Unknown().WithBudget(x.Budget());
    // Roots of coprime numbers are coprime, so the new fraction needs no reduction.
    return ClosedForm::FromTerms({{mpq_class(num, den), 1, t.piPower / 3}}, x.Budget());
}

} // namespace

std::string SphereQuantityText(Extended r, int index, int precision) {
    if (index != 1 && index != 2) return NumText(r, precision);
    // Flags left by earlier arithmetic would otherwise be blamed on this quantity.
    ClearFloatFlags();
    const Extended q =
        CheckedResult([&] { return index == 1 ? SphereVolume(r) : SphereSurface(r); });
    return NumText(q, precision);
}

// The selector is recognised by its text in the current language, and object indexes the two entry
// tables, so it must be 0 or 1. The float flags are not cleared here; PleKugEnter does that before
// it converts.
Extended RadiusOfQuantity(Extended v, const std::string& selectorText, int object) {
    const bool volume = selectorText == LangText(kVolumeEntry[object]);
    const bool surface = !volume && selectorText == LangText(kSurfaceEntry[object]);
    if (!volume && !surface) return v;
    return CheckedResult([&] { return volume ? RadiusFromVolume(v) : RadiusFromSurface(v); });
}

ClosedForm ClosedRadiusOfQuantity(const ClosedForm& v, const std::string& selectorText,
                                  int object) {
    // A surface of 16 pi divided by 4 pi is 4, so its radius is 2; a volume of 36 pi times 3 over
    // 4 pi is 27, so its radius is 3.
    const ClosedForm fourPi = ClosedForm(4) * ClosedForm::Pi();
    if (selectorText == LangText(kVolumeEntry[object])) return CubeRoot(ClosedForm(3) * v / fourPi);
    if (selectorText == LangText(kSurfaceEntry[object])) return Sqrt(v / fourPi);
    return v;
}

ExactReal ExactRadiusOfQuantity(const ExactReal& v, const std::string& selectorText, int object) {
    ExactReal r = v;
    ToRadiusOfQuantity(r, selectorText, object);
    return r;
}

void ToRadiusOfQuantity(ExactReal& v, const std::string& selectorText, int object) {
    // The conversion runs before v is touched, so an exception leaves v unchanged.
    const Extended r = RadiusOfQuantity(v.value, selectorText, object);
    const bool radius = selectorText != LangText(kVolumeEntry[object]) &&
                        selectorText != LangText(kSurfaceEntry[object]);
    if (!radius) v = ExactOfValue(r);
}

void PleKugEnter(GeometryPageState& s, int object, const std::string& selectorText,
                 const std::string& radiusText) {
    PleObjectState& o = s.objects[object];
    o.kugEnterText = selectorText;
    if (!o.r.changed) return;
    ClearFloatFlags();
    // Reading and conversion finish in a local before the slot is written; an exception therefore
    // skips all three assignments below, though the selector text is already stored.
    const ExactReal r = InField(PleFieldNumber(object, kPleRadiusField), [&] {
        const Extended v = PlainNumber(radiusText, DecimalSeparator());
        return ExactRadiusOfQuantity(ExactOfText(radiusText, v), o.kugEnterText, object);
    });
    o.r.value = r.value;
    o.exact.r = MakeExactSlot(r);
    o.r.changed = false;
}

std::string PleKugChange(GeometryPageState& s, int object, int index, int precision) {
    PleObjectState& o = s.objects[object];
    // The text first: when it cannot be computed the state stays as it was.
    std::string text = SphereQuantityText(o.r.value, index, precision);
    o.kugIndex = index;
    // The edit shows the stored radius's quantity now.
    o.r.changed = false;
    o.r.typed.reset();
    return text;
}

SphereQuantityShown SphereShownQuantity(GeometryPageState& s, int object, int precision) {
    PleObjectState& o = s.objects[object];
    try {
        return {o.kugIndex, SphereQuantityText(o.r.value, o.kugIndex, precision)};
    } catch (const QuadrelError&) {
        // A typed text of that quantity no longer means what the edit shows.
        o.kugIndex = 0;
        o.r.typed.reset();
        // Index 0 formats the radius without computing a volume or surface, so the overflow just
        // caught cannot recur.
        return {0, SphereQuantityText(o.r.value, 0, precision)};
    }
}
