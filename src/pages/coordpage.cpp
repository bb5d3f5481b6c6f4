// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coordpage.h"

#include <algorithm>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/vektor.h"
#include "pages/coordclosedform.h"
#include "pages/copytext.h"
#include "pages/exactvalues.h"
#include "text/alltext.h"

namespace {

// The three systems by position / 3.
template <class State> auto* Systems(State& s, int i) {
    // The element type follows the state: from a const state the pointers are to const, so one
    // helper serves reading and writing callers. The index i must be 0, 1 or 2.
    decltype(&s.KKar) systems[3] = {&s.KKar, &s.KKug, &s.KZyl};
    return systems[i];
}

// Theta and both phi are angles; their hints name multiples of Pi as angles.
constexpr bool kIsAngle[kKFieldCount] = {false, false, false, false, true,
                                         true,  false, true,  false};

TVektor SphToCart(int convention, TVektor s) {
    return convention == kThetaFromXY ? SphXYToCart(s) : SphZToCart(s);
}

TVektor CartToSph(int convention, TVektor v) {
    return convention == kThetaFromXY ? CartToSphXY(v) : CartToSphZ(v);
}

bool IsConvention(int item) {
    return item == kThetaFromZ || item == kThetaFromXY;
}

// After a conversion the fields show the values, which are in use as they are.
void ShownAsValues(CoordPageState& s) {
    // With the flags clear, the next reading takes the stored values at full precision instead of
    // evaluating the rounded texts on display. The typed texts go too, since they no longer are
    // the source of the values.
    for (int i = 0; i < 3; ++i) {
        TVektorInput& system = *Systems(s, i);
        SetFlags(system, false);
        system.typed = {};
    }
}

} // namespace

void K_FieldChanged(CoordPageState& s, int position, const std::string& text) {
    // Checked before the division: -1 / 3 is 0 and -1 % 3 is -1, so a negative position would pick
    // a real system with a component index outside it.
    if (position < 0 || position >= kKFieldCount) return;
    // Position 7, for example, gives system 2 and component 1, the phi of the cylindrical system.
    TVektorInput& system = *Systems(s, position / 3);
    ChangedFlag(system, position % 3) = true;
    system.typed[position % 3] = text;
}

CoordFieldTexts K_ShowStored(CoordPageState& s, int precision) {
    CoordFieldTexts t;
    for (int i = 0; i < 3; ++i) {
        const std::array<std::string, 3> texts = StartVektorInput(*Systems(s, i), precision);
        for (int j = 0; j < 3; ++j)
            t[3 * i + j] = texts[j];
    }
    return t;
}

void K_ReadInputs(CoordPageState& s, const CoordFieldTexts& t, AngleUnit unit) {
    // Fields are read in position order, and InField ties an error to its position. An error at
    // position 4 leaves 0 to 3 already read and 5 to 8 untouched.
    for (int p = 0; p < kKFieldCount; ++p)
        InField(p, [&] { ReadInputComponent(t[p], *Systems(s, p / 3), p % 3, unit, kIsAngle[p]); });
}

namespace {

std::string FieldText(Extended v, int position, int precision, AngleUnit unit) {
    return kIsAngle[position] ? AngleFieldText(v, unit, precision) : NumText(v, precision);
}

std::string FieldHint(Extended v, int position, AngleUnit unit) {
    return kIsAngle[position] ? AngleFieldHint(v, unit) : AngleHint(false, v);
}

// The texts of the three systems, made before any of them is stored.
CoordWrite TextsOf(const TVektor (&values)[3], int precision, AngleUnit unit) {
    CoordWrite w;
    for (int p = 0; p < kKFieldCount; ++p) {
        const Extended v = Component(values[p / 3], p % 3);
        w.texts[p] = FieldText(v, p, precision, unit);
        w.hints[p] = FieldHint(v, p, unit);
    }
    return w;
}

// The changed flags of the nine fields before a reading.
std::array<bool, kKFieldCount> FlagsOf(CoordPageState& s) {
    // A snapshot rather than a live view: callers take it before K_ReadInputs, and the exact run
    // afterwards still needs to know which fields had been changed.
    std::array<bool, kKFieldCount> f{};
    for (int p = 0; p < kKFieldCount; ++p)
        f[p] = ChangedFlag(*Systems(s, p / 3), p % 3);
    return f;
}

// With the exact values on, a written value whose field still shows it
// takes its exact value's nearest.
void TakeCompanions(CoordPageState& s, const CoordFieldTexts& t) {
    // Runs after the reading, so that the stored components it passes along are the current ones.
    for (int p = 0; p < kKFieldCount; ++p)
        TakeCompanion(s.exact[p], t[p], Component(Systems(s, p / 3)->value, p % 3));
}

ClosedForm FieldExactAt(CoordPageState& s, const CoordFieldTexts& t,
                        const std::array<bool, kKFieldCount>& flags, int p, AngleUnit unit,
                        const ExactBudget* budget) {
    // Combines the snapshot of the flags with the state as it is after the reading: companion,
    // typed text and stored value all belong to position p.
    const TVektorInput& system = *Systems(s, p / 3);
    return FieldExact(s.exact[p], t[p], flags[p], system.typed[p % 3],
                      Component(system.value, p % 3), unit, kIsAngle[p], budget);
}

ClosedFormVector SystemExact(CoordPageState& s, const CoordFieldTexts& t,
                             const std::array<bool, kKFieldCount>& flags, int system,
                             AngleUnit unit, const ExactBudget* budget) {
    ClosedFormVector v;
    for (int i = 0; i < 3; ++i)
        Component(v, i) = FieldExactAt(s, t, flags, 3 * system + i, unit, budget);
    return v;
}

// Whether the exact point decides as the decimal one did, in the decisions
// the conversion took: the origin for theta, the z axis for phi.
bool SameDecisions(const TVektor& decimal, const ClosedFormVector& exact, bool theta) {
    const std::optional<CoordDecisions> e = ExactCoordDecisions(exact);
    if (!e) return true; // nothing exact to show that could differ
    const CoordDecisions d = DecimalCoordDecisions(decimal);
    // The origin matters only when theta was computed from the cartesian point. If a tiny decimal
    // x belongs to an exact 0, onAxis differs, the two runs took phi by different rules and their
    // results must not be mixed.
    return e->onAxis == d.onAxis && (!theta || e->origin == d.origin);
}

// The write of the three systems with their exact values where known: the
// values kept as the exact values' nearest (checked against the decimal
// ones), the texts and hints of those, and the companions.
CoordWrite ShowExact(CoordPageState& s, TVektor (&values)[3], const ClosedFormVector (&e)[3],
                     int precision, AngleUnit unit, const ExactMode& mode) {
    // Starts from the decimal texts, so a component without a usable exact value keeps its decimal
    // text and hint.
    CoordWrite w = TextsOf(values, precision, unit);
    for (int p = 0; p < kKFieldCount; ++p) {
        // A reference into the caller's array: the nearest value put here is what Shown stores
        // afterwards, so this function has to run before the values go into the state.
        Extended& v = Component(values[p / 3], p % 3);
        const ClosedForm& x = Component(e[p / 3], p % 3);
        const std::string what = "coordinate field " + std::to_string(p);
        if (!(kIsAngle[p] ? ShowNearestAngle(mode, what, v, x) : ShowNearest(mode, what, v, x)))
            continue;
        const std::optional<std::string> text =
            kIsAngle[p] ? ExactAngleText(x, unit, precision) : ExactFieldText(x, precision);
        // Without an exact text the field falls back to the decimal text of v, made again because
        // v may have changed since TextsOf.
        w.texts[p] = text.value_or(FieldText(v, p, precision, unit));
        w.hints[p] = kIsAngle[p] ? ExactAngleHint(v, x, unit) : ExactHint(false, v, x);
    }
    // A second loop, because a companion is tied to the text its field shows and the loop above
    // may still replace that text.
    for (int p = 0; p < kKFieldCount; ++p)
        s.exact[p] = CompanionOf(Component(e[p / 3], p % 3), w.texts[p]);
    return w;
}

// The end of a conversion: the three systems stored and shown, with their
// exact values where known and deciding alike, else the decimals (and the
// note where the exact values decide otherwise).
CoordWrite Shown(CoordPageState& s, TVektor (&values)[3], const ClosedFormVector (&e)[3],
                 bool known, bool agree, int precision, AngleUnit unit, const ExactMode& exact) {
    CoordWrite w;
    if (known && agree) {
        w = ShowExact(s, values, e, precision, unit, exact);
    } else {
        w = TextsOf(values, precision, unit);
        // The old companions belong to values that are about to be replaced, so they are dropped
        // with them.
        if (exact.on) s.exact = {};
    }
    // With the exact values on, the note is set even when empty, which differs from no note at all
    // when they are off.
    if (exact.on) w.note = known && !agree ? LangText(Txt::ExactRoundingNote) : "";
    // The first change of the stored values after the reading. What can fail in the decimal
    // conversion has been checked by the callers before this point.
    s.KKar.value = values[0];
    s.KKug.value = values[1];
    s.KZyl.value = values[2];
    ShownAsValues(s);
    return w;
}

// The exact values outlive the lambda that is handed the budget, so they are detached from it
// before that lambda ends.
void Unbudget(ClosedFormVector (&e)[3]) {
    for (ClosedFormVector& v : e)
        ::Unbudget(v);
}

} // namespace

CoordWrite K_Texts(const CoordPageState& s, int precision, AngleUnit unit) {
    const TVektor values[3] = {s.KKar.value, s.KKug.value, s.KZyl.value};
    return TextsOf(values, precision, unit);
}

CoordWrite K_Convert(CoordPageState& s, CoordSystem from, const CoordFieldTexts& t, int precision,
                     AngleUnit unit, const ExactMode& exact) {
    // Has to precede K_ReadInputs; see FlagsOf.
    const std::array<bool, kKFieldCount> flags = FlagsOf(s);
    K_ReadInputs(s, t, unit);
    if (exact.on) TakeCompanions(s, t);
    const int convention = s.KKugelZ_ItemIndex;
    // The conversion works on copies, so an error raised by the check below leaves the state with
    // the values just read and the flags not yet cleared by Shown.
    TVektor kar = s.KKar.value, kug = s.KKug.value, zyl = s.KZyl.value;

    // Opened before the arithmetic whose floating-point errors floats.Check reports.
    const FloatErrorScope floats;
    // Spherical and cylindrical meet only through cartesian coordinates.
    switch (from) {
    case CoordSystem::kCartesian:
        // The pressed system keeps its own values; the other two are derived from it, through kar
        // where it is not the source.
        kug = CartToSph(convention, kar);
        zyl = CartToCyl(kar);
        break;
    case CoordSystem::kSpherical:
        kar = SphToCart(convention, kug);
        zyl = CartToCyl(kar);
        break;
    case CoordSystem::kCylindrical:
        kar = CylToCart(zyl);
        kug = CartToSph(convention, kar);
        break;
    }
    floats.Check(kar, kug, zyl);
    TVektor values[3] = {kar, kug, zyl};

    // The same conversion over the exact values of the fields.
    ClosedFormVector e[3];
    bool agree = true;
    // The lambda mirrors the switch above with e[0], e[1] and e[2] for kar, kug and zyl. Both
    // switches must follow the same path, or the exact values would describe another conversion
    // than the decimal ones.
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        for (int i = 0; i < 3; ++i)
            e[i] = SystemExact(s, t, flags, i, unit, &budget);
        switch (from) {
        case CoordSystem::kCartesian:
            e[1] = ExactCartToSph(convention, e[0]);
            e[2] = ExactCartToCyl(e[0]);
            break;
        case CoordSystem::kSpherical:
            e[0] = ExactSphToCart(convention, e[1]);
            e[2] = ExactCartToCyl(e[0]);
            break;
        case CoordSystem::kCylindrical:
            e[0] = ExactCylToCart(e[2]);
            e[1] = ExactCartToSph(convention, e[0]);
            break;
        }
        // Starting from spherical coordinates, theta is an input and is not recomputed, so a
        // different answer about the origin does no harm there; phi of the cylindrical system
        // still depends on the axis.
        agree = SameDecisions(kar, e[0], from != CoordSystem::kSpherical);
        Unbudget(e);
    });
    return Shown(s, values, e, known, agree, precision, unit, exact);
}

CoordPictures K_Pictures(const CoordPageState& s) {
    CoordPictures pictures;
    pictures.sphereZShown = s.KKugelZ_ItemIndex == kThetaFromZ;
    pictures.sphereXYShown = !pictures.sphereZShown;
    return pictures;
}

std::optional<CoordWrite> K_ConventionChange(CoordPageState& s, int item, const CoordFieldTexts& t,
                                             int precision, AngleUnit unit,
                                             const ExactMode& exact) {
    // Beyond this line the item is valid and differs from the stored one, which lets the code
    // below take the old convention to be the other of the two.
    if (!IsConvention(item) || item == s.KKugelZ_ItemIndex) return std::nullopt;
    const std::array<bool, kKFieldCount> flags = FlagsOf(s);
    K_ReadInputs(s, t, unit);
    if (exact.on) TakeCompanions(s, t);

    const FloatErrorScope floats;
    // The spherical values are still in the old convention, hence the crossed names: a new item
    // kThetaFromZ is read with SphXYToCart. For item 1, r = 2 and theta = 0 give the point (0, 0,
    // 2), whose theta from the xy plane is pi/2.
    const TVektor cart = item == kThetaFromZ ? SphXYToCart(s.KKug.value) : SphZToCart(s.KKug.value);
    const TVektor kug = item == kThetaFromZ ? CartToSphZ(cart) : CartToSphXY(cart);
    floats.Check(kug);
    // The cartesian and cylindrical values go through as read; the point itself does not move.
    TVektor values[3] = {s.KKar.value, kug, s.KZyl.value};

    ClosedFormVector e[3];
    bool agree = true;
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        // Only e[1] is converted, but all nine are needed, since Shown writes the three systems
        // together.
        for (int i = 0; i < 3; ++i)
            e[i] = SystemExact(s, t, flags, i, unit, &budget);
        // 1 - item is the old convention, as the two constants are 0 and 1.
        const ClosedFormVector point = ExactSphToCart(1 - item, e[1]);
        e[1] = ExactCartToSph(item, point);
        agree = SameDecisions(cart, point, true);
        Unbudget(e);
    });
    // Stored after the reading and the check, either of which may throw, and together with the
    // values that are expressed in it.
    s.KKugelZ_ItemIndex = item;
    return Shown(s, values, e, known, agree, precision, unit, exact);
}

CoordUnitWrite K_AngleUnitTexts(CoordPageState& s, const CoordFieldTexts& t, AngleUnit from,
                                AngleUnit to, int precision, const ExactMode& exact) {
    const std::array<bool, kKFieldCount> flags = FlagsOf(s);
    // The pending texts were typed under the old unit, so they are read in `from`. The stored
    // radians then do not depend on the unit.
    for (int p = 0; p < kKFieldCount; ++p)
        if (kIsAngle[p])
            InField(p, [&] { ReadInputComponent(t[p], *Systems(s, p / 3), p % 3, from, true); });
    CoordUnitWrite w;
    for (int p = 0; p < kKFieldCount; ++p) {
        // The entries of the other fields stay without a value, which tells the caller to leave
        // those fields alone.
        if (!kIsAngle[p]) continue;
        const Extended v = Component(Systems(s, p / 3)->value, p % 3);
        w.texts[p] = FieldText(v, p, precision, to);
        w.hints[p] = FieldHint(v, p, to);
        if (!exact.on) continue;
        // The angle shown anew keeps its exact value.
        ClosedForm angle = ClosedForm::Unknown();
        // If the exact part yields nothing, angle stays Unknown and the decimal text set above
        // remains.
        RunExactPart(exact, [&](const ExactBudget& budget) {
            angle = FieldExactAt(s, t, flags, p, from, &budget);
            ::Unbudget(angle);
        });
        if (const std::optional<std::string> text = ExactAngleText(angle, to, precision)) {
            w.texts[p] = *text;
            w.hints[p] = ExactAngleHint(v, angle, to);
        }
        // Made from the final text, after a possible exact text has replaced the decimal one.
        s.exact[p] = CompanionOf(angle, *w.texts[p]);
    }
    return w;
}

// To be called after K_AngleUnitTexts has succeeded: it drops typed angle texts, which must have
// been read into the stored values by then.
void K_AngleUnitChanged(CoordPageState& s, const CoordFieldTexts& t) {
    for (int p = 0; p < kKFieldCount; ++p)
        if (kIsAngle[p])
            // It shows its angle anew: no typed text is its source any more.
            Systems(s, p / 3)->typed[p % 3].reset();
        else if (FormulaUsesAngleUnit(t[p]))
            K_FieldChanged(s, p, t[p]);
}

void K_ForgetExact(CoordPageState& s) {
    s.exact = {};
}

std::string K_CopyText(const CoordPageState& s, const CoordFieldTexts& t, int position,
                       int precision, AngleUnit unit) {
    // Positions outside the fields are drawn to the nearest one: -1 copies the cartesian system,
    // 12 the cylindrical one.
    const int system = std::clamp(position, 0, kKFieldCount - 1) / 3;
    // The first position of the group: 7 gives system 2 and first 6, so the texts and angle marks
    // of 6, 7 and 8 are passed on and an error names the right field.
    const int first = 3 * system;
    return VectorCopyText(
        CopiedVektor(Systems(s, system)->value, {t[first], t[first + 1], t[first + 2]}, precision,
                     first, unit, {kIsAngle[first], kIsAngle[first + 1], kIsAngle[first + 2]}));
}
