// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/extended.h"

// Tick marks of the view's axes at "nice" steps: 1, 2 or 5 times a power of ten.

struct ViewStep {
    int mantissa = 1; // 1, 2 or 5
    int exponent = 0; // the step is mantissa * 10^exponent
};

// The smallest nice step that divides span into at most `intervals` parts
// (span > 0, intervals >= 1).
ViewStep NiceStep(Extended span, int intervals);

// k times the step, rounded once (k * mantissa is exact for |k| < 2^60).
Extended StepMultiple(ViewStep step, Extended k);

struct ViewTickValue {
    Extended value = 0;
    std::string text; // NumText with just the digits the step needs
};

// The ticks inside [lo, hi] (lo < hi) at NiceStep(hi - lo, intervals).
std::vector<ViewTickValue> AxisTicks(Extended lo, Extended hi, int intervals);
