// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coordpage.h"

#include <algorithm>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/vektor.h"
#include "pages/copytext.h"

namespace {

// The three systems by position / 3.
template <class State> auto* Systems(State& s, int i) {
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
    for (int i = 0; i < 3; ++i) {
        TVektorInput& system = *Systems(s, i);
        SetFlags(system, false);
        system.typed = {};
    }
}

} // namespace

void K_FieldChanged(CoordPageState& s, int position, const std::string& text) {
    if (position < 0 || position >= kKFieldCount) return;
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

} // namespace

CoordWrite K_Texts(const CoordPageState& s, int precision, AngleUnit unit) {
    const TVektor values[3] = {s.KKar.value, s.KKug.value, s.KZyl.value};
    return TextsOf(values, precision, unit);
}

CoordWrite K_Convert(CoordPageState& s, CoordSystem from, const CoordFieldTexts& t, int precision,
                     AngleUnit unit) {
    K_ReadInputs(s, t, unit);
    const int convention = s.KKugelZ_ItemIndex;
    TVektor kar = s.KKar.value, kug = s.KKug.value, zyl = s.KZyl.value;

    const FloatErrorScope floats;
    // Spherical and cylindrical meet only through cartesian coordinates.
    switch (from) {
    case CoordSystem::kCartesian:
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
    const TVektor values[3] = {kar, kug, zyl};
    CoordWrite w = TextsOf(values, precision, unit);

    s.KKar.value = kar;
    s.KKug.value = kug;
    s.KZyl.value = zyl;
    ShownAsValues(s);
    return w;
}

CoordPictures K_Pictures(const CoordPageState& s) {
    CoordPictures pictures;
    pictures.sphereZShown = s.KKugelZ_ItemIndex == kThetaFromZ;
    pictures.sphereXYShown = !pictures.sphereZShown;
    return pictures;
}

std::optional<CoordWrite> K_ConventionChange(CoordPageState& s, int item, const CoordFieldTexts& t,
                                             int precision, AngleUnit unit) {
    if (!IsConvention(item) || item == s.KKugelZ_ItemIndex) return std::nullopt;
    K_ReadInputs(s, t, unit);

    const FloatErrorScope floats;
    const TVektor kug = item == kThetaFromZ ? CartToSphZ(SphXYToCart(s.KKug.value))
                                            : CartToSphXY(SphZToCart(s.KKug.value));
    floats.Check(kug);
    const TVektor values[3] = {s.KKar.value, kug, s.KZyl.value};
    CoordWrite w = TextsOf(values, precision, unit);

    s.KKugelZ_ItemIndex = item;
    s.KKug.value = kug;
    ShownAsValues(s);
    return w;
}

CoordUnitWrite K_AngleUnitTexts(CoordPageState& s, const CoordFieldTexts& t, AngleUnit from,
                                AngleUnit to, int precision) {
    for (int p = 0; p < kKFieldCount; ++p)
        if (kIsAngle[p])
            InField(p, [&] { ReadInputComponent(t[p], *Systems(s, p / 3), p % 3, from, true); });
    CoordUnitWrite w;
    for (int p = 0; p < kKFieldCount; ++p) {
        if (!kIsAngle[p]) continue;
        const Extended v = Component(Systems(s, p / 3)->value, p % 3);
        w.texts[p] = FieldText(v, p, precision, to);
        w.hints[p] = FieldHint(v, p, to);
    }
    return w;
}

void K_AngleUnitChanged(CoordPageState& s, const CoordFieldTexts& t) {
    for (int p = 0; p < kKFieldCount; ++p)
        if (kIsAngle[p])
            // It shows its angle anew: no typed text is its source any more.
            Systems(s, p / 3)->typed[p % 3].reset();
        else if (FormulaUsesAngleUnit(t[p]))
            K_FieldChanged(s, p, t[p]);
}

std::string K_CopyText(const CoordPageState& s, const CoordFieldTexts& t, int position,
                       int precision, AngleUnit unit) {
    const int system = std::clamp(position, 0, kKFieldCount - 1) / 3;
    const int first = 3 * system;
    return VectorCopyText(
        CopiedVektor(Systems(s, system)->value, {t[first], t[first + 1], t[first + 2]}, precision,
                     first, unit, {kIsAngle[first], kIsAngle[first + 1], kIsAngle[first + 2]}));
}
