// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "exact/closedformnumeric.h"
#include "exact/closedformtext.h"

// The exact value, evaluated to 30 digits, agrees with the decimal result
// (AgreesWithDecimal); the failure shows both. For EXPECT_TRUE.
inline ::testing::AssertionResult ExactAgreesWithDecimal(const ClosedForm& exact,
                                                         Extended decimal) {
    if (AgreesWithDecimal(exact, decimal)) return ::testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", decimal);
    return ::testing::AssertionFailure()
           << "exact " << ExactText(exact).value_or("(no text)") << " = "
           << ApproximationText(exact).value_or("(unknown)") << ", decimal " << text;
}
