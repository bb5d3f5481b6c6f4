// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/sphereformulas.h"

#include <cmath>

#include <gtest/gtest.h>

// Pins the sphere formulas and their inverses in extended precision, by exact equality except for
// the round trip from radius to volume and back, which may carry rounding error.
TEST(SphereFormulas, ConstantsAreNearestExtendedValues) {
    // More digits than the format holds: the compiler rounds to nearest.
    EXPECT_EQ(kFourPi, 12.56637061435917295384690313148006L);
    EXPECT_EQ(kFourPi, 4 * std::acos(-1.0L));
    EXPECT_EQ(kFourPiThirds, 4.18879020478639098461685784437267051L);
    // Sixteen hex digits fill a 64-bit significand, so this literal fixes every bit without
    // rounding.
    EXPECT_EQ(kFourPi, 0xc.90fdaa22168c235p+0L);
    EXPECT_EQ(kFourPiThirds, 0x8.60a91c16b9b2c23p-1L);
}

TEST(SphereFormulas, Formulas) {
    struct Case {
        Extended (*f)(Extended);
        Extended arg;
        Extended expected;
    };
    // The surface loses the sign of the radius (-2 squared is 4), while the volume keeps it (-1
    // cubed is -1).
    const Case cases[] = {
        {SphereSurface, 1, kFourPi},        {SphereSurface, 2, 4 * kFourPi},
        {SphereSurface, -2, 4 * kFourPi},   {SphereSurface, 0, 0},
        {SphereVolume, 1, kFourPiThirds},   {SphereVolume, 2, 8 * kFourPiThirds},
        {SphereVolume, -1, -kFourPiThirds}, {SphereVolume, 0, 0},
        {RadiusFromSurface, kFourPi, 1},    {RadiusFromSurface, 4 * kFourPi, 2},
        {RadiusFromSurface, 0, 0},          {RadiusFromVolume, kFourPiThirds, 1},
        {RadiusFromVolume, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.arg), c.expected) << "argument " << static_cast<double>(c.arg);
}

// A negative volume is not turned back into the negative radius that SphereVolume accepts.
TEST(SphereFormulas, NegativeQuantityHasNoRealRadius) {
    EXPECT_TRUE(std::isnan(RadiusFromVolume(-1)));
    EXPECT_TRUE(std::isnan(RadiusFromSurface(-1)));
}

TEST(SphereFormulas, RadiusFromVolumeInvertsVolume) {
    // Dividing by r makes the tolerance relative, so 0.001 is held as strictly as 12345.678.
    for (Extended r : {0.5L, 3.0L, 10.0L, 1e-3L, 12345.678L})
        EXPECT_NEAR(static_cast<double>(RadiusFromVolume(SphereVolume(r)) / r), 1.0, 1e-15);
}
