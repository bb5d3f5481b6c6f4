#pragma once

#include "core/extended.h"

// The complex page's three numbers as stored: Re, Im, r, phi each.
struct ComplexPageState {
    Extended z[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
};
