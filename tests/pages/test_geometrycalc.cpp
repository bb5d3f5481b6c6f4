// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometrycalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/fpcheck.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;

using PleReportTest = GermanTextTest; // shared with test_plereport.cpp

TEST_F(PleReportTest, MemoPreparation) {
    PleReportOptions only;
    only.PLE_DistanceOut = only.PLE_AddInfo = only.PLE_mirror = only.PLE_inputout = false;
    const Lines eq = {"P1 = P2"};
    PleReportOptions keep = only;
    keep.PLE_Clear = false;
    PleReportOptions blank = keep;
    blank.PLE_Trennstrich = false;
    struct Case {
        PleReportOptions opt;
        Lines before, want;
    };
    const std::string dashes(52, '-');
    const Case cases[] = {
        {only, {"old", "lines"}, eq},
        {keep, {}, eq},
        {keep, {"one line"}, {"one line", "P1 = P2"}},
        {keep, {"a", "b"}, {"a", "b", dashes, "P1 = P2"}},
        {blank, {"a", "b"}, {"a", "b", " ", "P1 = P2"}},
    };
    for (const Case& c : cases) {
        // Two points (1, 2, 3); before start-up no edit is read.
        GeometryPageState s;
        for (PleObjectState& o : s.objects)
            o.a.value = {1, 2, 3};
        s.options = c.opt;
        s.report.lines = c.before;
        PLECalculate(s, PleEditTexts{}, false, 5);
        EXPECT_EQ(s.report.lines, c.want);
    }
    EXPECT_EQ(dashes.size(), 52u);
}

// A calculation that fails (here the report overflows after both points
// were read) leaves the objects' values and flags and the report as they were.
TEST_F(PleReportTest, FailedCalculationLeavesThePageAsItWas) {
    GeometryPageState s;
    PleEditTexts t;
    t[0].a = {"1", "0", "0"};
    t[1].a = {"0", "0", "0"};
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < 3; ++field)
            PleFieldChanged(s, object, field, t[object].a[field]);
    PLECalculate(s, t, true, 5);
    const ReportLines before = s.report;
    ASSERT_FALSE(before.lines.empty());

    t[0].a[0] = "1e4932"; // P2 mirrored at P1 lies beyond the largest number
    t[1].a[0] = "3";
    PleFieldChanged(s, 0, 0, t[0].a[0]);
    PleFieldChanged(s, 1, 0, t[1].a[0]);
    EXPECT_THROW(PLECalculate(s, t, true, 5), QuadrelError);
    EXPECT_EQ(s.report.lines, before.lines);
    EXPECT_EQ(s.report.clears, before.clears);
    for (int object = 0; object < 2; ++object) {
        EXPECT_EQ(s.objects[object].a.value.x, object == 0 ? 1 : 0) << object;
        EXPECT_TRUE(s.objects[object].a.changedX) << object; // read again next time
    }
    ClearFloatFlags();
}

// A view of the report follows the clearings by their count: a report
// cleared and refilled to more lines than before is still a new one.
TEST(ReportLinesTest, ClearingsAreCounted) {
    ReportLines r;
    r.lines = {"a", "b"};
    StartReport(r, false, true);
    EXPECT_EQ(r.clears, 0);
    EXPECT_EQ(r.lines.size(), 3u);
    StartReport(r, true, true);
    EXPECT_EQ(r.clears, 1);
    EXPECT_TRUE(r.lines.empty());
    ClearReport(r);
    EXPECT_EQ(r.clears, 2);
}

} // namespace
