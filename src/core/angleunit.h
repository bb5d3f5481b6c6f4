// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The unit of the angles that the formula language's circular functions
// take (sin, cos, tan, cot) and that their inverses give (arcsin, arccos,
// arctan, arccot). The hyperbolic functions do not depend on it.
enum class AngleUnit {
    Radians,
    Degrees,
};
