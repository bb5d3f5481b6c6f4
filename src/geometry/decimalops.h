// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "core/realfuncs.h"
#include "core/records.h"
#include "core/vektor.h"
#include "geometry/branchtape.h"
#include "geometry/geonumbers.h"

// The operations that the constructions (bodies.h) take over Extended beside
// the core's vector algebra: each named as its exact counterpart
// (exactops.h), so that an algorithm reads the same over both.

template <> inline Extended PiOf<Extended>() {
    return kPi;
}

inline Extended Abs(Extended x) {
    return std::fabs(x);
}

// The conditions of the constructions' branches.
inline bool IsZeroNumber(Extended x) {
    return x == 0;
}
inline bool NotPositive(Extended x) {
    return x <= 0;
}
inline bool AtMost(Extended a, Extended b) {
    return a <= b;
}

// The plane n.x = d in parameter form, as CoordToParamForm (core/vektor.h)
// makes it; the tape records on which axis its point lies.
TEbene CoordToParamForm(const TVektor& n, Extended d, BranchTape* tape);
