// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/bodies_points.h"

#include <cmath>

TVektor Direction(const TVektor& b, BranchTape* tape) {
    // Up to 2^2048 products of six components stay in range; scaling is exact,
    // and a power of two changes no rounding of a construction along b.
    const TVektor s = VInRange(b, 0x1p-2048L, 0x1p2048L);
    if (tape != nullptr) {
        const Extended m = std::fmax(std::fabs(b.x), std::fmax(std::fabs(b.y), std::fabs(b.z)));
        // The power of two that scaled b down (or up, negative).
        tape->Record(VEqual(s, b) ? 0 : std::ilogb(m));
    }
    return s;
}

TEbene CoordToParamForm(const TVektor& n, Extended d, BranchTape* tape) {
    if (tape != nullptr) tape->Record(n.x != 0 ? 0 : n.y != 0 ? 1 : n.z != 0 ? 2 : 3);
    return CoordToParamForm(n, d);
}

QUADREL_BODIES_POINTS(TVektor)
