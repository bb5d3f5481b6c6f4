// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "core/fpcheck.h"
#include "core/separator.h"
#include "text/alltext.h"

// The fixture of the geometry page tests: the German texts, "." as the
// decimal separator, and clear floating-point flags as at the start of a
// handler. One class for all their files, so that the suites named after the
// page's parts may span files.
class GeometryPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AllTextInit(); }
    void SetUp() override {
        SetTextLanguage(0);
        OverrideDecimalSeparator('.');
        ClearFloatFlags();
    }
    void TearDown() override {
        SetTextLanguage(0);
        OverrideDecimalSeparator(0);
    }
};

using PleInput = GeometryPageTest; // reading, showing and the quantity selectors
using PlePage = GeometryPageTest;  // type selectors, forms and changed flags
