// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/degeneracy.h"

#include <gtest/gtest.h>

#include "core/fpcheck.h"

namespace {

// Point forms store B - A; the points are compared exactly, so that offsets
// near the largest number raise nothing (A - (B - A) overflowed before) and
// an offset too small to move A still makes B another point.
TEST(Degeneracy, PointFormsCompareExactly) {
    for (int kind : {2, 4}) {
        PleObjectValues o;
        o.a = {5e4931L, 0, 0};
        o.b = {-1e4932L, 0, 0};
        o.c = {0, 1e4932L, 0};
        ClearFloatFlags();
        const ObjectCheck huge = CheckObject(o, kind);
        EXPECT_EQ(huge.degeneracy, Degeneracy::None) << "kind " << kind;
        EXPECT_EQ(ErrorFlags(), 0) << "kind " << kind;
        o.a = {1, 0, 0};
        o.b = {0x1p-70L, 0, 0};
        o.c = {0, 0x1p-70L, 0};
        EXPECT_EQ(CheckObject(o, kind).degeneracy, Degeneracy::None) << "kind " << kind;
    }
}

} // namespace
