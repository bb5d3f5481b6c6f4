// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/fieldinput.h"
#include "pages/exactvalues.h"

// The coordinate page's stored state. Only the theta convention is
// persisted; the three systems start at 0.
struct CoordPageState {
    int KKugelZ_ItemIndex = 0; // 0: theta from the z axis, 1: from the xy plane
    TVektorInput KKar;         // cartesian x, y, z
    TVektorInput KKug;         // spherical r, theta, phi
    TVektorInput KZyl;         // cylindrical r, phi, z

    // Not persisted: the exact companions of the values the page wrote,
    // by field position, while the exact values are on (pages/exactvalues.h).
    std::array<ExactCompanion, 9> exact;
};
