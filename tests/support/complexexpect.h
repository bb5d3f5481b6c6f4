// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/complex.h"

// All four parts of got equal those of want exactly.
inline void ExpectSame(const TComplex& got, const TComplex& want, const std::string& what) {
    EXPECT_EQ(got.Re, want.Re) << what;
    EXPECT_EQ(got.Im, want.Im) << what;
    EXPECT_EQ(got.r, want.r) << what;
    EXPECT_EQ(got.phi, want.phi) << what;
}
