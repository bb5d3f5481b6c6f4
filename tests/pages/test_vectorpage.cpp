// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/vectorpage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/error.h"
#include "core/fieldinput.h"
#include "core/realfuncs.h"
#include "core/separator.h"
#include "support/errorof.h"
#include "text/alltext.h"
#include "text/errortext.h"

namespace {

using Texts3 = std::array<std::string, 3>;

// Runs the vector page without its widget: a Page holds the state and the field texts, a change
// event flags a field, V_Select picks the operation and V_Calc reads the flagged fields and
// returns the texts to show. Copying, the vector memory and start-up work on the same
// VectorPageState, so many tests check which values and flags a call leaves for the next one.
// Calls that fail are expected to keep results and memory as they were. The decimal separator is
// global, so the fixture sets it to a point before each test and resets the override afterwards.
class VectorPageTest : public ::testing::Test {
protected:
    void SetUp() override { OverrideDecimalSeparator('.'); }
    void TearDown() override { OverrideDecimalSeparator(0); }
};

// The page as a user leaves it after typing into every input field (not d).
struct Page {
    VectorPageState s;
    VectorFieldTexts t;

    Page(const Texts3& a, const Texts3& b = {"0", "0", "0"}, const Texts3& c = {"0", "0", "0"},
         const std::string& cc = "0") {
        t.a = a;
        t.b = b;
        t.c = c;
        t.cc = cc;
        // Positions 0 to 8 are the components of a, b and c, and 12 is the number c. The result
        // fields 9 to 11 and 13 stay unflagged, as after real typing.
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12})
            Edit(p);
    }

    // The change event of the field at `position`, with its text.
    void Edit(int position) {
        // Positions run three to a vector: 10 is group 10 / 3 = 3 and component 10 % 3 = 1, which
        // is dy. Positions 12 and 13 lie past the groups and are the single numbers c and d.
        const std::array<std::string, 3>* groups[4] = {&t.a, &t.b, &t.c, &t.d};
        const std::string& text = position < 12    ? (*groups[position / 3])[position % 3]
                                  : position == 12 ? t.cc
                                                   : t.dd;
        V_FieldChanged(s, position, text);
    }

    // What the widget does with a calculation's result: texts go into the fields.
    VectorCalcResult Calc(int precision = 5, AngleUnit unit = AngleUnit::Radians) {
        VectorCalcResult r = V_Calc(s, t, precision, unit);
        if (r.d) t.d = *r.d;
        if (r.dd) t.dd = *r.dd;
        if (r.a) t.a = *r.a;
        return r;
    }
};

struct OpCase {
    int k;
    Texts3 a, b, c;
    const char* cc;
    Texts3 d;          // expected vector result (when vector)
    const char* dd;    // expected number result, nullptr for a vector result
    const char* angle; // expected angle label, nullptr when none
};

// The 9s in b must not enter operations 2 and 8: scaling by 2 gives 2;4;6 and the length of (3, 4,
// 0) is 5. The cross product is (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3, 6, -3). A zero vector is no
// error: its angle is 0 and its unit vector is zero again.
const OpCase kOps[] = {
    {0, {"1", "2", "3"}, {"4", "5", "6"}, {"0", "0", "0"}, "0", {"5", "7", "9"}, nullptr, nullptr},
    {1,
     {"1", "2", "3"},
     {"4", "5", "6"},
     {"0", "0", "0"},
     "0",
     {"-3", "-3", "-3"},
     nullptr,
     nullptr},
    {2, {"1", "2", "3"}, {"9", "9", "9"}, {"0", "0", "0"}, "2", {"2", "4", "6"}, nullptr, nullptr},
    {3, {"1", "2", "3"}, {"4", "5", "6"}, {"0", "0", "0"}, "0", {}, "32", nullptr},
    {4,
     {"1", "2", "3"},
     {"4", "5", "6"},
     {"0", "0", "0"},
     "0",
     {"4", "10", "18"},
     nullptr,
     nullptr},
    {5,
     {"1", "2", "3"},
     {"4", "5", "6"},
     {"0", "0", "0"},
     "0",
     {"-3", "6", "-3"},
     nullptr,
     nullptr},
    {6, {"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, "0", {}, "1", nullptr},
    {7, {"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "0"}, "0", {}, "1.5708", "= 90\u00B0"},
    {7, {"0", "0", "0"}, {"0", "1", "0"}, {"0", "0", "0"}, "0", {}, "0", "= 0\u00B0"},
    {7, {"1", "0", "0"}, {"-1", "0", "0"}, {"0", "0", "0"}, "0", {}, "3.1416", "= 180\u00B0"},
    {8, {"3", "4", "0"}, {"9", "9", "9"}, {"0", "0", "0"}, "0", {}, "5", nullptr},
    {9,
     {"3", "4", "0"},
     {"0", "0", "0"},
     {"0", "0", "0"},
     "0",
     {"0.6", "0.8", "0"},
     nullptr,
     nullptr},
    {9, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}, "0", {"0", "0", "0"}, nullptr, nullptr},
    {10,
     {"1", "2", "3"},
     {"0", "0", "0"},
     {"0", "0", "0"},
     "2",
     {"0.5", "1", "1.5"},
     nullptr,
     nullptr},
    // Vectors of any size: a tiny one has a direction, a huge one a length
    // (their squares under- or overflowed: angle 0, the zero unit vector,
    // an overflow).
    {7, {"1e-4950", "0", "0"}, {"0", "1", "0"}, {"0", "0", "0"}, "0", {}, "1.5708", "= 90\u00B0"},
    {9,
     {"0", "-1e-4950", "0"},
     {"0", "0", "0"},
     {"0", "0", "0"},
     "0",
     {"0", "-1", "0"},
     nullptr,
     nullptr},
    {8, {"3e3000", "4e3000", "0"}, {"0", "0", "0"}, {"0", "0", "0"}, "0", {}, "5E3000", nullptr},
    // Formulas are read, hidden fields too.
    {0,
     {"2*3", "sqrt(4)", "1/2"},
     {"1", "1", "1"},
     {"0", "0", "0"},
     "0",
     {"7", "3", "1.5"},
     nullptr,
     nullptr},
};

TEST_F(VectorPageTest, Operations) {
    for (const OpCase& c : kOps) {
        Page p(c.a, c.b, c.c, c.cc);
        V_Select(p.s, c.k);
        const VectorCalcResult r = p.Calc();
        SCOPED_TRACE("operation " + std::to_string(c.k));
        // A case with dd expects a number, and the vector result must then be absent; without dd
        // it is the other way round.
        if (c.dd) {
            ASSERT_TRUE(r.dd);
            EXPECT_FALSE(r.d);
            EXPECT_EQ(*r.dd, c.dd);
            EXPECT_TRUE(p.s.Vdd.changed); // the written text counts as changed
        } else {
            ASSERT_TRUE(r.d);
            EXPECT_FALSE(r.dd);
            EXPECT_EQ(*r.d, c.d);
            EXPECT_TRUE(p.s.Vd.changedX && p.s.Vd.changedY && p.s.Vd.changedZ);
        }
        EXPECT_EQ(r.angle.has_value(), c.angle != nullptr);
        if (c.angle && r.angle) {
            EXPECT_EQ(*r.angle, c.angle);
        }
        EXPECT_FALSE(r.a); // no copy without V_XACopy
    }
}

TEST_F(VectorPageTest, AngleInRadiansAndDegreesUseThePrecision) {
    Page p({"1", "0", "0"}, {"0", "1", "0"});
    V_Select(p.s, kVAngle);
    const VectorCalcResult r = p.Calc(10);
    // Ten significant digits of pi/2. The label is not computed from this rounded text, or at
    // least shows no trace of it.
    EXPECT_EQ(*r.dd, "1.570796327");
    EXPECT_EQ(*r.angle, "= 90\u00B0");
}

// In degrees the formulas take degrees and d shows the angle in degrees,
// kept in radians; the label is the same in both units.
TEST_F(VectorPageTest, AngleInDegrees) {
    // With degrees 2*sin(30) is 1, so a is (1, 0, 0) and lies at 45 degrees to (1, 1, 0).
    Page p({"2*sin(30)", "0", "0"}, {"1", "1", "0"});
    V_Select(p.s, kVAngle);
    const VectorCalcResult r = p.Calc(5, AngleUnit::Degrees);
    EXPECT_EQ(p.s.Va.value.x, 1);
    EXPECT_EQ(*r.dd, "45");
    EXPECT_EQ(*r.angle, "= 45\u00B0");
    EXPECT_EQ(p.s.Vdd.value, kPi / 4);

    // Back to radians: d shows the same angle; a's formula is read anew.
    EXPECT_EQ(V_AngleUnitText(p.s, AngleUnit::Radians, 5), "0.7854");
    V_AngleUnitChanged(p.s, p.t);
    // The text 2*sin(30) has another value in radians and must be read again, while the 0 in ay is
    // the same in both units.
    EXPECT_TRUE(p.s.Va.changedX);
    EXPECT_FALSE(p.s.Va.changedY);
    EXPECT_TRUE(p.s.Vdd.changed);
    p.Calc(5, AngleUnit::Radians);
    // Now sin takes 30 radians, so ax becomes about -1.976 in place of the 1 read before.
    EXPECT_EQ(p.s.Va.value.x, 2 * FormulaValue("sin(30)"));

    // Another operation's d is no angle: nothing to show anew.
    V_Select(p.s, kVDot);
    EXPECT_EQ(V_AngleUnitText(p.s, AngleUnit::Degrees, 5), std::nullopt);
}

struct LayoutCase {
    int k;
    int aLeft;
    bool b, c, cc;
    int ccLeft; // 0: not shown
    bool dVector, angle;
};

// Operations 2 and 10 put the number c beside a, in the order of the formula: for 2 the number
// stands at 112 and a moves to 216, for 10 a stays at 112 and the number takes 216. The place at
// 216 is free because b is hidden in both.
const LayoutCase kLayouts[] = {
    {0, 112, true, false, false, 0, true, false},    {1, 112, true, false, false, 0, true, false},
    {2, 216, false, false, true, 112, true, false},  {3, 112, true, false, false, 0, false, false},
    {4, 112, true, false, false, 0, true, false},    {5, 112, true, false, false, 0, true, false},
    {6, 112, true, true, false, 0, false, false},    {7, 112, true, false, false, 0, false, true},
    {8, 112, false, false, false, 0, false, false},  {9, 112, false, false, false, 0, true, false},
    {10, 112, false, false, true, 216, true, false},
};

TEST_F(VectorPageTest, LayoutPerOperation) {
    for (const LayoutCase& c : kLayouts) {
        VectorPageState s;
        const VectorSelection sel = V_Select(s, c.k);
        SCOPED_TRACE("operation " + std::to_string(c.k));
        ASSERT_TRUE(sel.layout);
        const VectorLayout& l = *sel.layout;
        EXPECT_EQ(s.V_Status, c.k);
        EXPECT_EQ(l.image, c.k);
        // Exactly one operation button is down, that of the chosen operation.
        for (int i = 0; i < kVOperationCount; ++i)
            EXPECT_EQ(l.down[i], i == c.k);
        EXPECT_TRUE(l.aShown);
        EXPECT_EQ(l.aLeft, c.aLeft);
        EXPECT_EQ(l.aImageLeft, c.aLeft + 16);
        EXPECT_EQ(l.bShown, c.b);
        // The places of b, c and d do not depend on the operation and are given even where the
        // field is hidden.
        EXPECT_EQ(l.bLeft, 216);
        EXPECT_EQ(l.bImageLeft, 232);
        EXPECT_EQ(l.cShown, c.c);
        EXPECT_EQ(l.cLeft, 320);
        EXPECT_EQ(l.ccShown, c.cc);
        // An absent place becomes the 0 of the table. A shown number has its label 40 further
        // right, as in 112 + 40 = 152.
        EXPECT_EQ(l.ccLeft.value_or(0), c.ccLeft);
        EXPECT_EQ(l.ccLabelLeft.value_or(0), c.ccLeft ? c.ccLeft + 40 : 0);
        EXPECT_EQ(l.dVectorShown, c.dVector);
        EXPECT_EQ(l.dNumberShown, !c.dVector);
        EXPECT_EQ(l.dLeft, 424);
        EXPECT_EQ(l.angleShown, c.angle);
    }
}

TEST_F(VectorPageTest, CopyXAToggleKeepsTheOperation) {
    VectorPageState s;
    V_Select(s, 5);
    // The toggle shares the selection call with the operations but rearranges nothing, so no
    // layout comes back.
    VectorSelection sel = V_Select(s, kVCopyXA);
    EXPECT_FALSE(sel.layout);
    EXPECT_TRUE(sel.copyXADown);
    EXPECT_TRUE(s.V_XACopy);
    EXPECT_EQ(s.V_Status, 5);
    sel = V_Select(s, kVCopyXA);
    EXPECT_FALSE(s.V_XACopy);
    EXPECT_FALSE(sel.copyXADown);

    // Numbers that belong to no button are ignored: the operation and the toggle keep their
    // values.
    for (int bad : {-1, 12, 99}) {
        sel = V_Select(s, bad);
        EXPECT_FALSE(sel.layout);
        EXPECT_EQ(s.V_Status, 5);
        EXPECT_FALSE(s.V_XACopy);
    }
}

TEST_F(VectorPageTest, StartupShowsTheStoredOperation) {
    // The operations are 0 to 10. A stored 11, -3 or 1000 starts with operation 0, while the
    // stored copy toggle is kept in each case.
    const struct {
        int stored, expected;
    } kCases[] = {{7, 7}, {0, 0}, {10, 10}, {11, 0}, {-3, 0}, {1000, 0}};
    for (const auto& c : kCases) {
        VectorPageState s;
        s.V_Status = c.stored;
        s.V_XACopy = true;
        const VectorSelection sel = V_Startup(s);
        ASSERT_TRUE(sel.layout);
        EXPECT_EQ(sel.layout->image, c.expected);
        EXPECT_EQ(s.V_Status, c.expected);
        EXPECT_TRUE(sel.copyXADown);
    }
}

TEST_F(VectorPageTest, FieldPositionsSetTheirFlags) {
    VectorPageState s;
    V_FieldChanged(s, 1, "t");
    V_FieldChanged(s, 5, "t");
    V_FieldChanged(s, 6, "t");
    V_FieldChanged(s, 11, "t");
    V_FieldChanged(s, 12, "t");
    // Positions run from 0 to 13, so -1 and 14 must pass without touching a flag.
    V_FieldChanged(s, -1, "t");
    V_FieldChanged(s, 14, "t");
    // Position 1 is ay, 5 is bz, 6 is cx and 11 is dz; the neighbours of each stay unflagged.
    EXPECT_TRUE(!s.Va.changedX && s.Va.changedY && !s.Va.changedZ);
    EXPECT_TRUE(!s.Vb.changedX && !s.Vb.changedY && s.Vb.changedZ);
    EXPECT_TRUE(s.Vc.changedX && !s.Vc.changedY && !s.Vc.changedZ);
    EXPECT_TRUE(!s.Vd.changedX && !s.Vd.changedY && s.Vd.changedZ);
    EXPECT_TRUE(s.Vcc.changed);
    EXPECT_FALSE(s.Vdd.changed);
    V_FieldChanged(s, 13, "t");
    EXPECT_TRUE(s.Vdd.changed);
    // The inputs keep their texts for the next start; the result d does not.
    EXPECT_EQ(s.Va.typed[1], "t");
    EXPECT_EQ(s.Va.typed[0], std::nullopt);
    EXPECT_EQ(s.Vcc.typed, "t");
    EXPECT_EQ(s.Vd.typed[2], std::nullopt);
}

// At start-up a kept text is shown and read by the next calculation; a
// field without one shows its value, which stays in use as read.
TEST_F(VectorPageTest, StartShowsTheTypedTexts) {
    VectorPageState s;
    s.Va.value = {1.0L / 3, 2, 3};
    s.Va.typed[1] = "sqrt(4)";
    s.Va.typed[2] = "3*"; // no longer reads: shown, 3 stays in use
    s.Vcc.typed = "π";
    const VectorFieldTexts t = V_ShowStored(s, 5);
    EXPECT_EQ(t.a, (Texts3{"0.33333", "sqrt(4)", "3*"}));
    // Only ay is due to be read: ax has no kept text, and flagging az would make the next
    // calculation fail on "3*".
    EXPECT_TRUE(!s.Va.changedX && s.Va.changedY && !s.Va.changedZ);
    EXPECT_EQ(t.cc, "π");
    EXPECT_FALSE(s.Vcc.changed);
    V_Select(s, kVLength);
    // With 18 digits the result tells the stored 1/3 from the shown 0.33333: sqrt(1/9 + 4 + 9) =
    // 3.6209268...
    EXPECT_EQ(*V_Calc(s, t, 18).dd, "3.62092683040007191"); // |(1/3, 2, 3)|
}

TEST_F(VectorPageTest, CopyTakesTheShownResult) {
    Page p({"1", "2", "3"}, {"1", "1", "1"});
    V_Select(p.s, kVPlus);
    p.Calc();
    // The user overwrites dy by hand; Copy takes what is shown.
    p.t.d[1] = "7";
    p.Edit(10);
    const auto a = V_Copy(p.s, p.t.d, 5);
    ASSERT_TRUE(a);
    // The sum was 2;3;4, and the 7 typed over dy replaces the 3.
    EXPECT_EQ(*a, (Texts3{"2", "7", "4"}));
    EXPECT_EQ(p.s.Va.value.y, 7);
    // The copied texts count as changed, so the next calculation reads a from what its fields
    // show.
    EXPECT_TRUE(p.s.Va.changedX && p.s.Va.changedY && p.s.Va.changedZ);
}

TEST_F(VectorPageTest, CopyWithANumberOperationChangesNothing) {
    for (int k : {3, 6, 7, 8}) {
        Page p({"1", "2", "3"}, {"1", "1", "1"});
        V_Select(p.s, k);
        const TVektor before = p.s.Va.value;
        p.Edit(9);
        // None of these texts can be read, so a V_Copy that looked at them would throw instead of
        // returning nothing.
        EXPECT_FALSE(V_Copy(p.s, {"not", "a", "number"}, 5));
        EXPECT_EQ(p.s.Va.value.x, before.x);
        EXPECT_TRUE(p.s.Va.changedX);
        EXPECT_TRUE(p.s.Vd.changedX); // d not read
    }
}

TEST_F(VectorPageTest, AutoCopyChainsTheSum) {
    Page p({"0", "0", "0"}, {"1", "1", "1"});
    // The toggle is set before the operation is chosen, which also shows that choosing an
    // operation leaves it on.
    V_Select(p.s, kVCopyXA);
    V_Select(p.s, kVPlus);
    for (int i = 0; i < 3; ++i)
        p.Calc();
    // Each result becomes the next a: 0+1, 1+1, 2+1.
    EXPECT_EQ(p.t.a, (Texts3{"3", "3", "3"}));
    EXPECT_EQ(p.t.d, (Texts3{"3", "3", "3"}));
    EXPECT_EQ(p.s.Va.value.z, 3);
}

TEST_F(VectorPageTest, AutoCopyTakesTheRoundedText) {
    Page p({"1/3", "0", "0"});
    V_Select(p.s, kVCopyXA);
    V_Select(p.s, kVScale);
    // No change event is needed here: the constructor flagged the number c and nothing has read it
    // yet.
    p.t.cc = "1";
    const VectorCalcResult r = p.Calc();
    ASSERT_TRUE(r.a);
    EXPECT_EQ((*r.a)[0], "0.33333");
    EXPECT_TRUE(p.s.Va.changedX);
    // The next calculation reads a from the shown text, not 1/3.
    p.t.cc = "3";
    // The first calculation has read the number c and cleared its flag, so without this event the
    // old factor 1 would stay in use.
    p.Edit(12);
    // 0.33333 * 3 is 0.99999, where the unrounded 1/3 would have given 1.
    EXPECT_EQ((*p.Calc().d)[0], "0.99999");
}

TEST_F(VectorPageTest, AutoCopySkipsNumberResults) {
    Page p({"1", "2", "3"}, {"1", "1", "1"});
    V_Select(p.s, kVCopyXA);
    V_Select(p.s, kVDot);
    const VectorCalcResult r = p.Calc();
    EXPECT_FALSE(r.a);
    EXPECT_EQ(*r.dd, "6");
}

TEST_F(VectorPageTest, ClearZeroesFieldsButNotTheMemory) {
    Page p({"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, "2");
    V_Select(p.s, kVCopyXA);
    V_Select(p.s, 6);
    V_MS(p.s, p.t, 5);
    p.Calc();
    // Flags ax once more, so that V_Clear has an input flag to take back.
    p.Edit(0);
    V_Clear(p.s);
    for (const TVektorInput* v : {&p.s.Va, &p.s.Vb, &p.s.Vc, &p.s.Vd}) {
        EXPECT_EQ(v->value.x, 0);
        EXPECT_EQ(v->value.z, 0);
        EXPECT_FALSE(v->changedX || v->changedY || v->changedZ);
    }
    EXPECT_EQ(p.s.Vcc.value, 0);
    EXPECT_EQ(p.s.Vdd.value, 0);
    EXPECT_FALSE(p.s.Vcc.changed || p.s.Vdd.changed);
    EXPECT_EQ(p.s.memory.size(), 1u);
    EXPECT_EQ(VectorMemoryLines(p.s), (std::vector<std::string>{"1;2;3"}));
    // The chosen operation and the copy toggle are settings, not field contents, and survive the
    // clearing.
    EXPECT_EQ(p.s.V_Status, 6);
    EXPECT_TRUE(p.s.V_XACopy);
}

TEST_F(VectorPageTest, MemoryStoreAddAndClear) {
    Page p({"1", "2", "3"});
    VectorMemoryResult r = V_MS(p.s, p.t, 5);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1;2;3"}));
    EXPECT_EQ(r.stats.count, "1");
    EXPECT_EQ(r.stats.sum, (Texts3{"1", "2", "3"}));
    EXPECT_EQ(r.stats.mean, (Texts3{"1", "2", "3"}));
    // One vector has no spread. The deviation divides by count - 1, which is 0 here, so this case
    // has to give 0 by itself.
    EXPECT_EQ(r.stats.dev, (Texts3{"0", "0", "0"}));

    p.t.a = {"3", "2", "1"};
    // Without these events V_MPlus would store the values read before, 1;2;3, a second time.
    for (int f = 0; f < 3; ++f)
        p.Edit(f);
    r = V_MPlus(p.s, p.t, 5);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1;2;3", "3;2;1"}));
    EXPECT_EQ(r.stats.count, "2");
    EXPECT_EQ(r.stats.sum, (Texts3{"4", "4", "4"}));
    EXPECT_EQ(r.stats.mean, (Texts3{"2", "2", "2"}));
    // In x the mean is 2, so the deviation is sqrt(((1-2)^2 + (3-2)^2) / (2-1)) = sqrt(2); y is 2
    // both times and gives 0.
    EXPECT_EQ(r.stats.dev, (Texts3{"1.4142", "0", "1.4142"}));
    EXPECT_EQ(VectorMemoryLines(p.s), r.lines);

    // MS starts the memory anew.
    r = V_MS(p.s, p.t, 5);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"3;2;1"}));
    EXPECT_EQ(r.stats.count, "1");

    r = V_MC(p.s, 5);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(VectorMemoryLines(p.s).empty());
    EXPECT_EQ(r.stats.count, "0");
    EXPECT_EQ(r.stats.sum, (Texts3{"0", "0", "0"}));
    // The mean of an empty memory is shown as 0 and not as a division by the count 0.
    EXPECT_EQ(r.stats.mean, (Texts3{"0", "0", "0"}));
    EXPECT_EQ(r.stats.dev, (Texts3{"0", "0", "0"}));
}

TEST_F(VectorPageTest, MemoryStatisticsOfThreeVectors) {
    Page p({"1", "-2", "0"});
    V_MPlus(p.s, p.t, 5); // M+ on an empty memory stores the first vector
    const Texts3 next[] = {{"2", "-2", "0"}, {"6", "-2", "0"}};
    VectorMemoryResult r;
    for (const Texts3& a : next) {
        p.t.a = a;
        for (int f = 0; f < 3; ++f)
            p.Edit(f);
        r = V_MPlus(p.s, p.t, 5);
    }
    EXPECT_EQ(r.stats.count, "3");
    EXPECT_EQ(r.stats.sum, (Texts3{"9", "-6", "0"}));
    EXPECT_EQ(r.stats.mean, (Texts3{"3", "-2", "0"}));
    // sqrt(((1-3)^2 + (2-3)^2 + (6-3)^2) / 2) = sqrt(7)
    EXPECT_EQ(r.stats.dev, (Texts3{"2.6458", "0", "0"}));
    // The statistics can be had again from the state alone, without adding a vector.
    EXPECT_EQ(VectorStatistics(p.s, 5).dev, r.stats.dev);
}

TEST_F(VectorPageTest, MSWritesFiveDigitsMPlusTheUserPrecision) {
    Page p({"1/3", "2", "3"});
    VectorMemoryResult r = V_MS(p.s, p.t, 10);
    r = V_MPlus(p.s, p.t, 10);
    ASSERT_EQ(r.lines.size(), 2u);
    // A line keeps the text it got when its vector was stored; a later call does not write it
    // anew.
    EXPECT_EQ(r.lines[0], "0.33333;2;3");
    EXPECT_EQ(r.lines[1], "0.3333333333;2;3");
    // The mean comes from the stored values. The two texts would average to about 0.3333316667.
    EXPECT_EQ(r.stats.mean[0], "0.3333333333");
}

// A memory kept from the last run: the same values give the same sum, mean
// and deviation at any precision as the memory built by MS and M+ had.
TEST_F(VectorPageTest, RestoredMemoryHasTheStatisticsOfBefore) {
    Page p({"1/3", "2/7", "-1E-3"});
    V_MS(p.s, p.t, 18);
    const Texts3 next[] = {{"sqrt(2)", "pi", "1E30"}, {"-1/9", "0", "5"}};
    for (const Texts3& a : next) {
        p.t.a = a;
        for (int f = 0; f < 3; ++f)
            p.Edit(f);
        V_MPlus(p.s, p.t, 18);
    }
    VectorPageState restored;
    // Only the values and their lines are handed over, so the sum has to be built again from the
    // values.
    const VectorMemoryResult r = V_RestoreMemory(restored, p.s.memory, p.s.MemLines, 18);
    // 18 digits bring out differences in the last places that 5 digits would hide.
    const VectorStatTexts before = VectorStatistics(p.s, 18);
    EXPECT_EQ(r.stats.count, "3");
    EXPECT_EQ(r.stats.sum, before.sum);
    EXPECT_EQ(r.stats.mean, before.mean);
    EXPECT_EQ(r.stats.dev, before.dev);
    EXPECT_EQ(r.lines, p.s.MemLines);
    EXPECT_EQ(restored.MemSum.x, p.s.MemSum.x);
    EXPECT_EQ(restored.MemSum.z, p.s.MemSum.z);
    // The memory goes on from there as it would have.
    p.t.a = {"1", "1", "1"};
    for (int f = 0; f < 3; ++f)
        p.Edit(f);
    // A fresh page gets the restored memory and the same a as p, so both M+ calls below add the
    // same vector to what should be the same memory.
    Page q({"1", "1", "1"});
    q.s.memory = restored.memory;
    q.s.MemSum = restored.MemSum;
    q.s.MemLines = restored.MemLines;
    EXPECT_EQ(V_MPlus(q.s, q.t, 18).stats.dev, V_MPlus(p.s, p.t, 18).stats.dev);
}

// What no memory could have been is refused, and nothing changes.
TEST_F(VectorPageTest, RestoringAForeignMemoryChangesNothing) {
    Page p({"1", "2", "3"});
    V_MS(p.s, p.t, 5);
    // Each value fits an extended, but 2e4932 is above its largest number, about 1.19e4932.
    const std::vector<TVektor> huge = {{1e4932L, 0, 0}, {1e4932L, 0, 0}};
    // One vector more than the 1001 the memory holds.
    const std::vector<TVektor> tooMany(1002, TVektor{1, 1, 1});
    const struct {
        const char* what;
        std::vector<TVektor> values;
        std::vector<std::string> lines;
    } cases[] = {
        {"a sum that overflows", huge, {"a", "b"}},
        {"more than the memory holds", tooMany, std::vector<std::string>(1002, "1;1;1")},
        {"fewer lines than values", huge, {"a"}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(V_RestoreMemory(p.s, c.values, c.lines, 5), QuadrelError) << c.what;
        // The one vector stored before must survive, so all checks have to come before the first
        // write to the state.
        EXPECT_EQ(p.s.memory.size(), 1u) << c.what;
        EXPECT_EQ(p.s.MemLines, std::vector<std::string>{"1;2;3"}) << c.what;
        EXPECT_EQ(p.s.MemSum.x, 1) << c.what;
    }
}

TEST_F(VectorPageTest, FullMemoryRefusesAndChangesNothing) {
    Page p({"1", "1", "1"});
    V_MS(p.s, p.t, 5);
    // Counts from 1 because V_MS has already stored the first vector.
    for (int i = 1; i < kVectorMemoryCapacity; ++i)
        V_MPlus(p.s, p.t, 5);
    ASSERT_EQ(p.s.memory.size(), 1001u);
    EXPECT_EQ(VectorStatistics(p.s, 5).count, "1001");

    p.t.a = {"5", "5", "5"};
    p.Edit(0);
    AllTextInit();
    try {
        V_MPlus(p.s, p.t, 5);
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), "Der Vektorspeicher ist voll (höchstens 1001 Vektoren)");
        // Text language 0 gives the same German message that the exception carries, and 1000 gives
        // the English one.
        EXPECT_EQ(LocalMessage(e), e.what());
        SetTextLanguage(1000);
        EXPECT_EQ(LocalMessage(e), "The vector memory is full (at most 1001 vectors)");
        // The language is global and would otherwise stay English for the tests that follow.
        SetTextLanguage(0);
    }
    EXPECT_EQ(p.s.memory.size(), 1001u);
    EXPECT_EQ(p.s.MemLines.size(), 1001u);
    // 1001 vectors with x = 1 sum to 1001; the refused 5 is not in it.
    EXPECT_EQ(p.s.MemSum.x, 1001);
    EXPECT_TRUE(p.s.Va.changedX); // not even read
    EXPECT_EQ(p.s.Va.value.x, 1);
    // MS and MC still work on a full memory.
    EXPECT_EQ(V_MS(p.s, p.t, 5).stats.count, "1");
}

TEST_F(VectorPageTest, BadFieldAbandonsTheCalculation) {
    Page p({"4", "oops", "6"}, {"1", "1", "1"});
    V_Select(p.s, kVPlus);
    EXPECT_EQ(FieldOf([&] { p.Calc(); }), 1); // the error names ay_Edit
    EXPECT_EQ(p.s.Va.value.x, 4);             // read before the failing field
    EXPECT_FALSE(p.s.Va.changedX);
    // Fields are read in order and the first bad one ends the reading. It and those after it keep
    // their flags, so the next attempt reads them again.
    EXPECT_TRUE(p.s.Va.changedY);
    EXPECT_TRUE(p.s.Va.changedZ);
    EXPECT_TRUE(p.s.Vb.changedX); // not read
    EXPECT_EQ(p.s.Vd.value.x, 0);
    EXPECT_FALSE(p.s.Vd.changedX);

    // Both store a and therefore have to read ay first; the error comes before a value or a line
    // is added.
    EXPECT_THROW(V_MS(p.s, p.t, 5), QuadrelError);
    EXPECT_THROW(V_MPlus(p.s, p.t, 5), QuadrelError);
    EXPECT_TRUE(p.s.memory.empty());
    EXPECT_TRUE(p.s.MemLines.empty());

    // The number c and the copy's d fields by their positions.
    p.t.a[1] = "5";
    // Neither new text needs a change event, since the failed calculation left ay and the number c
    // flagged. The sum does not use the number c, yet a bad text there still stops it.
    p.t.cc = "2+";
    EXPECT_EQ(FieldOf([&] { p.Calc(); }), kVccPosition);
    V_FieldChanged(p.s, 11, "3*");
    // Only dz was flagged, so it is the field that V_Copy reads and names.
    EXPECT_EQ(FieldOf([&] { V_Copy(p.s, {"1", "2", "3*"}, 5); }), 11);
}

// A result is copied in full from the stored value, not the shown text; a
// field the user changed since, by its text.
TEST_F(VectorPageTest, CopyInFullTakesTheStoredResult) {
    Page p({"1", "1", "0"});
    V_Select(p.s, kVLength);
    p.Calc();
    EXPECT_EQ(p.t.dd, "1.4142");
    // The position picks what is copied: here the number d, with sqrt(2) to 18 digits although the
    // field shows 5.
    EXPECT_EQ(V_CopyText(p.s, p.t, kVddPosition, 5), "1.41421356237309505");
    V_Select(p.s, kVUnit);
    p.Calc();
    // Position 10 is dy, but any component stands for its whole vector here, as position 0 does
    // for a below.
    EXPECT_EQ(V_CopyText(p.s, p.t, 10, 5), "(0.707106781186547524; 0.707106781186547524; 0)");
    p.t.d[1] = "1/2";
    // The formula typed into dy is copied as its value 0.5, while dx still comes from the stored
    // result.
    EXPECT_EQ(V_CopyText(p.s, p.t, kVdPosition, 5), "(0.707106781186547524; 0.5; 0)");
    EXPECT_EQ(V_CopyText(p.s, p.t, 0, 5), "(1; 1; 0)");
}

TEST_F(VectorPageTest, OverflowIsAnErrorAndWritesNothing) {
    // 1E4932 can still be read, but the sum 2E4932 is out of the extended range.
    Page p({"1E4932", "1", "1"}, {"1E4932", "1", "1"});
    V_Select(p.s, kVPlus);
    try {
        p.Calc();
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), kMsgOverflow);
    }
    EXPECT_EQ(p.s.Vd.value.x, 0);
    EXPECT_FALSE(p.s.Vd.changedX);

    // The memory refuses a vector whose sum overflows.
    V_MS(p.s, p.t, 5);
    try {
        V_MPlus(p.s, p.t, 5);
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), kMsgOverflow);
    }
    // Values and lines must stay the same in number, so the refused vector may appear in neither.
    EXPECT_EQ(p.s.memory.size(), 1u);
    EXPECT_EQ(p.s.MemLines.size(), 1u);
}

TEST_F(VectorPageTest, DivisionByZeroIsRefusedAndWritesNothing) {
    Page p({"1", "2", "3"}, {"0", "0", "0"}, {"0", "0", "0"}, "2");
    V_Select(p.s, kVDivide);
    // With the copy on, a failed division that still copied into a would be noticed.
    p.s.V_XACopy = true;
    const VectorCalcResult first = p.Calc();
    // The formula reads as 0, so the divisor has to be checked by its value and not by its text.
    p.t.cc = "1-1";
    p.Edit(12);
    // Taken after the first division, when d and a both hold 0.5;1;1.5.
    const VectorPageState before = p.s;
    try {
        p.Calc();
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_EQ(e.Id(), ErrorId::DivByZero);
        EXPECT_STREQ(e.what(), kMsgDivByZero);
    }
    EXPECT_EQ(p.t.d, *first.d);
    EXPECT_EQ(p.s.Vd.value.x, before.Vd.value.x);
    EXPECT_EQ(p.s.Va.value.x, before.Va.value.x); // no copy into a
}

TEST_F(VectorPageTest, CommaSeparator) {
    OverrideDecimalSeparator(',');
    Page p({"1", "2", "3"});
    p.t.cc = "2";
    V_Select(p.s, kVDivide);
    V_Select(p.s, kVCopyXA);
    const VectorCalcResult r = p.Calc();
    EXPECT_EQ(*r.d, (Texts3{"0,5", "1", "1,5"}));
    EXPECT_EQ(*r.a, (Texts3{"0,5", "1", "1,5"}));
    // V_MS reads a as the copy left it. Components are parted by semicolons, so a decimal comma
    // stays unambiguous in a memory line.
    EXPECT_EQ(V_MS(p.s, p.t, 5).lines[0], "0,5;1;1,5");
}

} // namespace
