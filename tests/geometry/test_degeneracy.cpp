// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/degeneracy.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "support/errorof.h"

namespace {

TEST(Degeneracy, OverflowRaisesBeforeAnyMessage) {
    // Point forms store B - A; testing A - (B - A) can overflow.
    for (int kind : {2, 4}) {
        PleObjectValues o;
        o.a = {5e4931L, 0, 0};
        o.b = {-1e4932L, 0, 0};
        o.c = {-1e4932L, 0, 0};
        ClearFloatFlags();
        EXPECT_EQ(ErrorOf([&] { CheckObject(o, kind); }), kMsgOverflow) << "kind " << kind;
    }
    ClearFloatFlags();
}

} // namespace
