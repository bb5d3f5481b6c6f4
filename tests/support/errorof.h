// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "core/error.h"

// The message of the QuadrelError that f throws; "" when it throws none.
inline std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const QuadrelError& e) {
        return e.what();
    }
    return "";
}
