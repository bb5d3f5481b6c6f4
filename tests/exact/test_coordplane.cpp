// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/vektor.h"
#include "exact/coordplane.h"
#include "exact/exactreal.h"
#include "support/separatorguard.h"

namespace {

// Converts planes given as k*x = d, from field texts, into a point with a normal and into a
// parameter form, and checks both in exact rationals. The parameter form is then compared with the
// Extended result of CoordToParamForm, coordinate by coordinate and without tolerance. A normal
// that is exactly zero must give no plane in either form.
bool SameVektor(const TVektor& a, const TVektor& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

struct CoordCase {
    const char* k[3];
    const char* d;
    // Fractions must be in lowest terms: mpq_class does not reduce a text it is built from, and
    // its equality relies on reduced values.
    const char* point[3];
};

TEST(CoordinatePlane, PointOnTheFirstAxisThatCounts) {
    SeparatorGuard guard('.');
    const CoordCase cases[] = {
        {{"2", "-1", "3"}, "1", {"1/2", "0", "0"}},
        {{"0.1", "0.2", "0.3"}, "0.6", {"6", "0", "0"}},
        {{"0.1-0.1", "3", "4"}, "25", {"0", "25/3", "0"}},
        {{"0", "0", "7"}, "-2", {"0", "0", "-2/7"}},
        {{"0", "0", "1/3"}, "0", {"0", "0", "0"}},
    };
    // The point is d divided by the first coefficient that is not exactly 0, placed on that axis.
    // With k = (0.1-0.1, 3, 4) and d = 25 the x axis drops out and y becomes 25/3.
    for (const CoordCase& c : cases) {
        const ExactVec3 k = ExactFieldVector(c.k[0], c.k[1], c.k[2]);
        const ExactReal d = ExactFieldValue(c.d);
        const auto e = PlaneOfCoordinateForm(k, d);
        ASSERT_TRUE(e.has_value()) << c.d;
        EXPECT_EQ(e->a.exact.x, mpq_class(c.point[0])) << c.d;
        EXPECT_EQ(e->a.exact.y, mpq_class(c.point[1])) << c.d;
        EXPECT_EQ(e->a.exact.z, mpq_class(c.point[2])) << c.d;
        EXPECT_EQ(e->n.exact.x, k.exact.x);

        // The parameter form spans the same plane: its point on it, its
        // directions across k, and the directions of CoordToParamForm.
        const auto p = ParameterFormOfCoordinateForm(k, d);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(Dot(k.exact, p->a.exact), d.exact) << c.d;
        EXPECT_EQ(Dot(k.exact, p->b.exact), 0) << c.d;
        EXPECT_EQ(Dot(k.exact, p->c.exact), 0) << c.d;
        // A cross product other than zero shows that the directions are independent; parallel ones
        // would pass the two checks above and span only a line.
        const Vec3<mpq_class> n = Cross(p->b.exact, p->c.exact);
        EXPECT_NE(n.x * n.x + n.y * n.y + n.z * n.z, 0) << c.d;
        // Skipped where the x coefficient is 0 in Extended but not exactly, because the two
        // calculations could then start from different axes.
        if (k.value.x != 0 || k.exact.x == 0) {
            const TEbene today = CoordToParamForm(k.value, d.value);
            EXPECT_TRUE(SameVektor(p->a.value, today.a)) << c.d;
            EXPECT_TRUE(SameVektor(p->b.value, today.b)) << c.d;
            EXPECT_TRUE(SameVektor(p->c.value, today.c)) << c.d;
        }
    }
    // The first normal is zero only after its formula is evaluated; the second fails even with d =
    // 0, which every point would satisfy.
    EXPECT_FALSE(
        PlaneOfCoordinateForm(ExactFieldVector("0", "0.1-0.1", "0"), ExactFieldValue("1")));
    EXPECT_FALSE(
        ParameterFormOfCoordinateForm(ExactFieldVector("0", "0", "0"), ExactFieldValue("0")));
}

} // namespace
