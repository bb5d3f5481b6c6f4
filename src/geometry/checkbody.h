// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "geometry/pleobject.h"

// Kind of an object after the degeneracy check.
enum BodyKind {
    kBodyPoint = 0,  // slot a
    kBodyLineAB = 1, // line (a, b)
    kBodyLineAC = 2, // line (a, c): a plane with b = 0 or A = B
    kBodyPlane = 3,  // plane (a, b, c)
    kBodySphere = 4, // sphere (a, R)
};

// The BodyKind of object `object` (0 or 1; its messages carry the digit
// object + 1) with type code `kind`; a degenerate object appends one message
// line to `lines`. Throws QuadrelError on an overflow, before any line.
int CheckBody(const PleObjectValues& o, int kind, int object, std::vector<std::string>& lines);
