// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "core/separator.h"
#include "text/alltext.h"

// A fixture of the German texts and a fixed decimal separator ('.' unless
// a derived fixture asks for another), both reset after the test.
template <char Separator = '.'> class GermanTextTestOf : public ::testing::Test {
protected:
    void SetUp() override {
        AllTextInit();
        SetTextLanguage(0);
        OverrideDecimalSeparator(Separator);
    }
    void TearDown() override {
        SetTextLanguage(0);
        OverrideDecimalSeparator(0);
    }
};

using GermanTextTest = GermanTextTestOf<'.'>;
