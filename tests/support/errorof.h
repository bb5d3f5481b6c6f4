// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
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

// The field that the QuadrelError f throws names (QuadrelError::Field); -1
// when it names none, -2 when f throws none.
inline int FieldOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const QuadrelError& e) {
        return e.Field().value_or(-1);
    }
    return -2;
}
