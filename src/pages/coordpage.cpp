// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coordpage.h"

#include <algorithm>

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

} // namespace

void K_FieldChanged(CoordPageState& s, int position) {
    if (position < 0 || position >= kKFieldCount) return;
    ChangedFlag(*Systems(s, position / 3), position % 3) = true;
}

void K_ReadInputs(CoordPageState& s, const CoordFieldTexts& t) {
    for (int i = 0; i < 3; ++i)
        ReadVektorFields({t[3 * i], t[3 * i + 1], t[3 * i + 2]}, *Systems(s, i), 3 * i);
}

CoordWrite K_Texts(const CoordPageState& s, int precision) {
    const TVektor values[3] = {s.KKar.value, s.KKug.value, s.KZyl.value};
    CoordWrite w;
    for (int p = 0; p < kKFieldCount; ++p) {
        const Extended v = Component(values[p / 3], p % 3);
        w.texts[p] = NumText(v, precision);
        w.hints[p] = AngleHint(kIsAngle[p], v);
    }
    return w;
}

CoordWrite K_Convert(CoordPageState& s, CoordSystem from, const CoordFieldTexts& t, int precision) {
    K_ReadInputs(s, t);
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

    s.KKar.value = kar;
    s.KKug.value = kug;
    s.KZyl.value = zyl;
    for (int i = 0; i < 3; ++i)
        SetFlags(*Systems(s, i), false);
    return K_Texts(s, precision);
}

CoordPictures K_Pictures(const CoordPageState& s) {
    CoordPictures pictures;
    pictures.sphereZShown = s.KKugelZ_ItemIndex == kThetaFromZ;
    pictures.sphereXYShown = !pictures.sphereZShown;
    return pictures;
}

std::optional<CoordWrite> K_ConventionChange(CoordPageState& s, int item, const CoordFieldTexts& t,
                                             int precision) {
    if (!IsConvention(item) || item == s.KKugelZ_ItemIndex) return std::nullopt;
    K_ReadInputs(s, t);

    const FloatErrorScope floats;
    const TVektor kug = item == kThetaFromZ ? CartToSphZ(SphXYToCart(s.KKug.value))
                                            : CartToSphXY(SphZToCart(s.KKug.value));
    floats.Check(kug);

    s.KKugelZ_ItemIndex = item;
    s.KKug.value = kug;
    for (int i = 0; i < 3; ++i)
        SetFlags(*Systems(s, i), false);
    return K_Texts(s, precision);
}

std::string K_CopyText(const CoordPageState& s, const CoordFieldTexts& t, int position,
                       int precision) {
    const int system = std::clamp(position, 0, kKFieldCount - 1) / 3;
    return VectorCopyText(CopiedVektor(Systems(s, system)->value,
                                       {t[3 * system], t[3 * system + 1], t[3 * system + 2]},
                                       precision, 3 * system));
}
