// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/separator.h"

// Fixes the decimal separator for one test, whatever the locale of the run.
class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) { OverrideDecimalSeparator(separator); }
    ~SeparatorGuard() { OverrideDecimalSeparator(0); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};
