// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/objects.h"
#include "exact/sign.h"

// Points and lines against lines, decided exactly.

// p on the line: (p - a) x d = 0.
bool IsOnLine(const ExactVec3& p, const ExactLine& g, DecisionLog* log = nullptr);

enum class LineLine {
    Identical,    // d1 x d2 = 0 and (a2 - a1) x d1 = 0
    Parallel,     // d1 x d2 = 0
    Intersecting, // coplanar: (a2 - a1)·(d1 x d2) = 0
    Skew,
};
LineLine RelateLines(const ExactLine& g1, const ExactLine& g2, DecisionLog* log = nullptr);
