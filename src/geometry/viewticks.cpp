// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewticks.h"

#include <algorithm>
#include <cmath>

#include "core/numtext.h"

namespace {

Extended PowerOfTen(int e) {
    return std::pow(10.0L, static_cast<Extended>(e));
}

} // namespace

ViewStep NiceStep(Extended span, int intervals) {
    const Extended raw = span / std::max(intervals, 1);
    int e = static_cast<int>(std::floor(std::log10(raw)));
    // raw / 10^e in [1, 10), repaired where log10 rounded across a power.
    Extended f = e >= 0 ? raw / PowerOfTen(e) : raw * PowerOfTen(-e);
    if (f < 1) {
        --e;
        f *= 10;
    } else if (f >= 10) {
        ++e;
        f /= 10;
    }
    ViewStep s;
    s.exponent = e;
    if (f <= 1)
        s.mantissa = 1;
    else if (f <= 2)
        s.mantissa = 2;
    else if (f <= 5)
        s.mantissa = 5;
    else {
        s.mantissa = 1;
        s.exponent = e + 1;
    }
    return s;
}

Extended StepMultiple(ViewStep step, Extended k) {
    // Dividing by an exact power of ten keeps 0.1 steps as close as they get.
    const Extended n = k * step.mantissa;
    return step.exponent >= 0 ? n * PowerOfTen(step.exponent) : n / PowerOfTen(-step.exponent);
}

std::vector<ViewTickValue> AxisTicks(Extended lo, Extended hi, int intervals) {
    std::vector<ViewTickValue> ticks;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi)) return ticks;
    const ViewStep step = NiceStep(hi - lo, intervals);
    const Extended unit = StepMultiple(step, 1);
    const Extended first = std::ceil(lo / unit);
    const Extended last = std::floor(hi / unit);
    // Digits from the largest magnitude down to the step's last digit.
    const Extended mag = std::max(std::fabs(lo), std::fabs(hi));
    const int digits = static_cast<int>(std::floor(std::log10(mag))) - step.exponent + 1;
    const int precision = std::clamp(digits, 2, 18);
    for (Extended k = first; k <= last && ticks.size() < 64; k += 1) {
        const Extended v = StepMultiple(step, k);
        ticks.push_back({v, NumText(v, precision)});
    }
    return ticks;
}
