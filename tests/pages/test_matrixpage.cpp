// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixpage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/degreetrig.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/realfuncs.h"
#include "pages/matrix.h"
#include "support/errorof.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;
using Texts3 = std::array<std::string, 3>;

// Texts are stored row by row, so element (row, col) is at index 3 * row + col. Tab positions
// count down the columns instead: B's (2,3) is text 5 of its group, but field 9 + 3 * 2 + 1 = 16.
const MatrixFieldGroup kZeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
const MatrixFieldGroup kUnit = {"1", "0", "0", "0", "1", "0", "0", "0", "1"};

using MatrixPageTest = GermanTextTest;

// The page as a user leaves it after typing into every field, with the
// report options off unless a test turns them on.
struct Page {
    // s holds the numbers, the changed flags and the report, and t the texts on show. A reading
    // takes a text from t when its flag in s is set, so a text put into t without a flag may go
    // unread.
    MatrixPageState s;
    MatrixFieldTexts t;

    explicit Page(int k = kMAdd) {
        t.m = {kZeros, kZeros, kZeros};
        t.x = t.b = {"0", "0", "0"};
        t.d = "1";
        // The status is set directly, without M_Select. The loop below then flags every field, so
        // the first calculation reads all texts of t, including those a test puts into t directly
        // before it.
        s.m_Status = k;
        // The first option clears the report before each output, the second draws the separator as
        // dashes. With these values reports pile up, a line of 52 dashes between them.
        s.options = {false, true};
        for (int p = 0; p < kMFieldCount; ++p)
            M_FieldChanged(s, p, MatrixFieldText(t, p));
    }
    // Typing into fields sets their flags.
    void SetMatrix(int matrix, const MatrixFieldGroup& texts) {
        // The texts go in row by row while p runs in tab order. MatrixFieldText fetches the text
        // belonging to each position, so the two orders need no conversion here.
        t.m[matrix] = texts;
        for (int p = 0; p < 9; ++p)
            M_FieldChanged(s, 9 * matrix + p, MatrixFieldText(t, 9 * matrix + p));
    }
    void SetD(const std::string& text) {
        t.d = text;
        M_FieldChanged(s, kMdPosition, text);
    }

    // What the widget does with a calculation's result: texts go into the fields.
    MatrixCalcResult Calc(int precision = 5, AngleUnit unit = AngleUnit::Radians) {
        // When M_Calc throws, the assignments below are skipped and t keeps its texts. Unlike
        // SetMatrix and SetD, they do not call M_FieldChanged: whether a result's text is read
        // next depends on the flags already in s.
        MatrixCalcResult r = M_Calc(s, t, precision, unit);
        if (r.C) t.m[kMatrixC] = *r.C;
        if (r.x) t.x = *r.x;
        if (r.b) t.b = *r.b;
        if (r.d) t.d = *r.d;
        return r;
    }
};

// The texts a case expects to be written; an empty first text: none.
template <class Texts> std::optional<Texts> Written(const Texts& t) {
    // Cases leave an unwanted group as {}, whose strings are empty. A result whose first text
    // really is empty therefore can't be expected through this helper.
    if (t[0].empty()) return std::nullopt;
    return t;
}

TEST_F(MatrixPageTest, LayoutOfEachOperation) {
    // The numbers skip 8 and 10, which M_Select refuses. The vector that is the result is
    // disabled: b for 6 (b = A*x) and x for 7 (A*x = b). Operation 9 shows C like 0 to 5, but
    // without the copy button, as A is hidden there.
    struct Case {
        int k;
        bool a;
        int aLeft; // -1: left unchanged
        bool b, c, d;
        int dLeft;
        bool x;
        int xLeft;
        bool bFields, copy, bEnabled, xEnabled, alpha;
    } cases[] = {
        {0, true, kMLeftA, true, true, false, -1, false, -1, false, true, true, true, false},
        {1, true, kMLeftA, true, true, false, -1, false, -1, false, true, true, true, false},
        {2, true, kMLeftA, true, true, false, -1, false, -1, false, true, true, true, false},
        {3, true, kMBLeft, false, true, true, kMLeftA, false, -1, false, true, true, true, false},
        {4, true, kMLeftA, false, true, true, kMBLeft, false, -1, false, true, true, true, false},
        {5, true, kMLeftA, false, true, false, -1, false, -1, false, true, true, true, false},
        {6, true, kMLeftA, false, false, false, -1, true, kMBLeft, true, false, false, true, false},
        {7, true, kMLeftA, false, false, false, -1, true, kMBLeft, true, false, true, false, false},
        {9, false, -1, false, true, true, kMLeftA + 2 * kMColumnStep, true, kMLeftA, false, false,
         true, true, true},
        {11, true, kMLeftA, false, false, true, kMBLeft, false, -1, false, false, true, true,
         false},
    };
    for (const Case& c : cases) {
        const MatrixLayout l = MatrixLayoutFor(c.k);
        EXPECT_EQ(l.image, c.k);
        // Checking every button, not just the chosen one, also proves that no other stays down.
        for (int i = 0; i < kMImageCount; ++i)
            EXPECT_EQ(l.down[i], i == c.k) << c.k << " button " << i;
        EXPECT_EQ(l.aShown, c.a) << c.k;
        EXPECT_EQ(l.aLeft.value_or(-1), c.aLeft) << c.k;
        EXPECT_EQ(l.bShown, c.b) << c.k;
        EXPECT_EQ(l.cShown, c.c) << c.k;
        EXPECT_EQ(l.dShown, c.d) << c.k;
        EXPECT_EQ(l.dLeft.value_or(-1), c.dLeft) << c.k;
        EXPECT_EQ(l.xShown, c.x) << c.k;
        EXPECT_EQ(l.xLeft.value_or(-1), c.xLeft) << c.k;
        EXPECT_EQ(l.bFieldsShown, c.bFields) << c.k;
        EXPECT_EQ(l.copyShown, c.copy) << c.k;
        EXPECT_EQ(l.bEnabled, c.bEnabled) << c.k;
        EXPECT_EQ(l.xEnabled, c.xEnabled) << c.k;
        EXPECT_EQ(l.alpha, c.alpha) << c.k;
    }
}

TEST_F(MatrixPageTest, SelectionAndStartup) {
    MatrixPageState s;
    EXPECT_TRUE(M_Select(s, kMSolve));
    EXPECT_EQ(s.m_Status, kMSolve);
    // The unused picture numbers are no operation.
    for (int k : {-1, 8, 10, 12}) {
        EXPECT_FALSE(M_Select(s, k)) << k;
        EXPECT_EQ(s.m_Status, kMSolve) << k;
    }
    EXPECT_EQ(M_Startup(s).image, kMSolve);
    // M_Select would refuse 8, so it is written straight into the state, as a bad stored number
    // would be. M_Startup must fall back to addition and also correct m_Status, not just return
    // the layout for it.
    s.m_Status = 8;
    EXPECT_EQ(M_Startup(s).image, kMAdd);
    EXPECT_EQ(s.m_Status, kMAdd);
}

// A position splits into matrix = p / 9, column = p % 9 / 3 and row = p % 3. For 14 that gives
// matrix 1 (B), column 1, row 2.
TEST_F(MatrixPageTest, TabOrderRunsDownTheColumns) {
    struct Case {
        int position;
        int matrix, row, col;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0},  {2, 0, 2, 0},  {3, 0, 0, 1},  {8, 0, 2, 2},
                 {9, 1, 0, 0}, {14, 1, 2, 1}, {18, 2, 0, 0}, {23, 2, 2, 1}, {26, 2, 2, 2}};
    for (const Case& c : cases) {
        // A new state for each case starts with no flags set, so comparing all 27 shows that
        // exactly one was set.
        MatrixPageState s;
        M_FieldChanged(s, c.position, "t");
        const TMatrixInput* ms[3] = {&s.A, &s.B, &s.C};
        for (int m = 0; m < 3; ++m)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_EQ(ms[m]->changed[i][j], m == c.matrix && i == c.row && j == c.col)
                        << c.position;
    }
    MatrixPageState s;
    // In the vectors, offsets 0, 1, 2 are x, y, z. The last two positions lie just outside the
    // range on either side and must be ignored.
    for (int p : {kMxPosition + 1, kMbPosition + 2, kMdPosition, -1, kMFieldCount})
        M_FieldChanged(s, p, "t");
    EXPECT_TRUE(s.x.changedY);
    EXPECT_FALSE(s.x.changedX || s.x.changedZ);
    EXPECT_TRUE(s.b.changedZ);
    EXPECT_FALSE(s.b.changedX || s.b.changedY);
    EXPECT_TRUE(s.d.changed);
}

TEST_F(MatrixPageTest, EachOperationWritesItsResult) {
    const MatrixFieldGroup a = {"1", "2", "3", "4", "5", "6", "7", "8", "10"};
    const MatrixFieldGroup diag = {"2", "0", "0", "0", "4", "0", "0", "0", "8"};
    // The results can be checked by hand: for 0 the last element is 10 + 1 = 11, for 4 the first
    // is 2 / 2.5 = 0.8, and for 11 the determinant is 2 * 4 * 8 = 64. In 9 the axis is the zero
    // vector, which leaves cos(0.5) = 0.87758 on the diagonal. Case 7 undoes case 6.
    struct Case {
        int k;
        MatrixFieldGroup a, b;
        Texts3 x, bb;
        const char* d;
        MatrixFieldGroup c; // empty first text: C not written
        Texts3 xOut, bOut;  // likewise
        const char* dOut;   // nullptr: d not written
    } cases[] = {
        {0, a, kUnit, {}, {}, "1", {"2", "2", "3", "4", "6", "6", "7", "8", "11"}, {}, {}, nullptr},
        {1, a, kUnit, {}, {}, "1", {"0", "2", "3", "4", "4", "6", "7", "8", "9"}, {}, {}, nullptr},
        {2, kUnit, kUnit, {}, {}, "1", kUnit, {}, {}, nullptr},
        {3,
         diag,
         kZeros,
         {},
         {},
         "2.5",
         {"5", "0", "0", "0", "10", "0", "0", "0", "20"},
         {},
         {},
         nullptr},
        {4,
         diag,
         kZeros,
         {},
         {},
         "2.5",
         {"0.8", "0", "0", "0", "1.6", "0", "0", "0", "3.2"},
         {},
         {},
         nullptr},
        {5,
         diag,
         kZeros,
         {},
         {},
         "1",
         {"0.5", "0", "0", "0", "0.25", "0", "0", "0", "0.125"},
         {},
         {},
         nullptr},
        {6,
         diag,
         kZeros,
         {"1", "-1", "10"},
         {"0", "0", "0"},
         "1",
         {},
         {},
         {"2", "-4", "80"},
         nullptr},
        {7,
         diag,
         kZeros,
         {"0", "0", "0"},
         {"2", "-4", "80"},
         "1",
         {},
         {"1", "-1", "10"},
         {},
         nullptr},
        {9,
         kZeros,
         kZeros,
         {"0", "0", "0"},
         {},
         "0.5",
         {"0.87758", "0", "0", "0", "0.87758", "0", "0", "0", "0.87758"},
         {},
         {},
         nullptr},
        {11, diag, kZeros, {}, {}, "1", {}, {}, {}, "64"},
    };
    for (const Case& c : cases) {
        Page p(c.k);
        p.SetMatrix(kMatrixA, c.a);
        p.SetMatrix(kMatrixB, c.b);
        // These three go into t without M_FieldChanged. That works because the constructor flagged
        // every field and nothing has been read since.
        if (!c.x[0].empty()) p.t.x = c.x;
        if (!c.bb[0].empty()) p.t.b = c.bb;
        p.t.d = c.d;
        const MatrixCalcResult r = p.Calc();
        EXPECT_EQ(r.C, Written(c.c)) << c.k;
        EXPECT_EQ(r.x, Written(c.xOut)) << c.k;
        EXPECT_EQ(r.b, Written(c.bOut)) << c.k;
        EXPECT_EQ(r.d, c.dOut ? std::optional<std::string>(c.dOut) : std::nullopt) << c.k;
        // The page is new, so its report holds this one output, a picture three lines high, and no
        // separator.
        EXPECT_EQ(p.s.report.lines.size(), 3u) << c.k;
    }
}

TEST_F(MatrixPageTest, ResultsAreFlaggedSoTheShownTextIsUsedNext) {
    // The determinant into d, then d*A takes d from its field.
    Page p(kMDeterminant);
    // The determinant is 1/3, which the field shows with five digits as 0.33333. The gap between
    // the two lets the next step tell which one was used.
    p.SetMatrix(kMatrixA, {"1", "0", "0", "0", "1", "0", "0", "0", "1/3"});
    EXPECT_EQ(*p.Calc().d, "0.33333");
    EXPECT_TRUE(p.s.d.changed);
    // M_Select can flag d by itself in degrees, so the status is set directly: the flag checked
    // above must be the one that makes d be read.
    p.s.m_Status = kMScale;
    const MatrixCalcResult r = p.Calc();
    EXPECT_EQ(p.s.d.value, 0.33333L);
    EXPECT_EQ((*r.C)[0], "0.33333");
    // Three lines of the determinant, one separator and three lines of the product. Index 5 is the
    // middle line of the second picture.
    ASSERT_EQ(p.s.report.lines.size(), 7u);
    EXPECT_EQ(p.s.report.lines[5], "d*A = 0.33333*|0 1 0      | = |0       0.33333 0      |");
}

TEST_F(MatrixPageTest, SeparatorBetweenReports) {
    const std::string dashes(52, '-');
    struct Case {
        bool clear, dashes;
        Lines want; // the lines after the first report
    } cases[] = {
        {false, true, {dashes}},
        {false, false, {" "}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        Page p;
        p.s.options = {c.clear, c.dashes};
        p.Calc();
        ASSERT_EQ(p.s.report.lines.size(), 3u); // no separator into an empty report
        const Lines first = p.s.report.lines;
        p.Calc();
        // The inputs don't change between the two calculations, so the second report repeats the
        // first. With clearing on it stands alone, and the dashes option has no effect.
        Lines want = c.clear ? Lines{} : first;
        want.insert(want.end(), c.want.begin(), c.want.end());
        want.insert(want.end(), first.begin(), first.end());
        EXPECT_EQ(p.s.report.lines, want) << c.clear << c.dashes;
    }
}

TEST_F(MatrixPageTest, SingularMatrixIsNotInvertedAndTheReportSaysSo) {
    const MatrixFieldGroup singular = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    Page p(kMInverse);
    // C gets a value of its own so that a result written by mistake would show. The 5 found in
    // s.C.value afterwards also proves that C's fields were read before the inversion was refused.
    p.SetMatrix(kMatrixC, {"5", "0", "0", "0", "5", "0", "0", "0", "5"});
    p.SetMatrix(kMatrixA, singular);
    EXPECT_FALSE(p.Calc().C); // C keeps what it shows
    EXPECT_EQ(p.s.C.value.m[0][0], 5);
    EXPECT_EQ(p.s.report.lines, (Lines{"", "A ist nicht invertierbar.", ""}));

    Page q(kMSolve);
    q.SetMatrix(kMatrixA, singular);
    q.t.x = {"7", "8", "9"};
    q.t.b = {"1", "2", "3"};
    EXPECT_FALSE(q.Calc().x); // not A*b
    // x was read from its field as 7 and then left alone, since there is no solution to store.
    EXPECT_EQ(q.s.x.value.x, 7);
    EXPECT_EQ(q.s.report.lines, (Lines{"", "A ist nicht invertierbar.", ""}));
}

TEST_F(MatrixPageTest, BadFieldAbandonsTheCalculation) {
    Page p(kMMul);
    // Clearing is on, so the unchanged report at the end shows that it is not cleared until all
    // fields have been read.
    p.s.options = {true, true};
    p.Calc();
    const Lines before = p.s.report.lines;
    p.t.m[kMatrixA][1] = "7";  // (1,2) of A: read before the bad field
    p.t.m[kMatrixB][1] = "2*"; // (1,2) of B
    p.t.m[kMatrixC][1] = "5";  // (1,2) of C: after it
    // The first calculation cleared the flags and the texts above were put into t directly, so
    // exactly these three fields are due for reading.
    p.s.A.changed[0][1] = p.s.B.changed[0][1] = p.s.C.changed[0][1] = true;
    EXPECT_EQ(ErrorOf([&] { p.Calc(); }), "'2*' ist keine gültige Formel: ein Operand fehlt");
    // Fields are read in the order A, B, C up to the first error. A's element is taken and its
    // flag cleared. B's stays flagged, so a corrected text is read next time, and C's is not
    // reached and keeps both its flag and its old 0.
    EXPECT_EQ(p.s.A.value.m[0][1], 7);
    EXPECT_FALSE(p.s.A.changed[0][1]);
    EXPECT_TRUE(p.s.B.changed[0][1]);
    EXPECT_TRUE(p.s.C.changed[0][1]);
    EXPECT_EQ(p.s.C.value.m[0][1], 0);
    EXPECT_EQ(p.s.report.lines, before);
}

// The error names the field that failed by its tab order, for the
// calculation's reading and for the copy's plain numbers.
TEST_F(MatrixPageTest, AnErrorNamesItsField) {
    Page p;
    p.t.m[kMatrixB][3 * 1 + 2] = "1+"; // (2,3) of B: down the columns, 9 + 3 * 2 + 1
    EXPECT_EQ(FieldOf([&] { p.Calc(); }), 16);
    // Index 5 is the same element as 3 * 1 + 2. Its flag outlived the error, so the repaired text
    // is read and the next error comes from d.
    p.t.m[kMatrixB][5] = "0";
    p.SetD("sqrt(");
    EXPECT_EQ(FieldOf([&] { p.Calc(); }), kMdPosition);
    MatrixFieldGroup c = kZeros;
    c[3 * 2 + 0] = "1/2"; // (3,1) of C is no plain number
    // The copy converts the flagged fields of C, so the flag is needed for "1/2" to be looked at.
    // In tab order (3,1) is the third field of C's first column: 18 + 2.
    p.s.C.changed[2][0] = true;
    EXPECT_EQ(FieldOf([&] { M_CopyCA(p.s, c, 5); }), 18 + 2);
    p.SetD("1");
    p.s.m_Status = kMDivide;
    p.SetD("0");
    EXPECT_EQ(FieldOf([&] { p.Calc(); }), -1); // the division is no field's
}

TEST_F(MatrixPageTest, CopyInFullTakesTheStoredResult) {
    Page p(kMInverse);
    p.SetMatrix(kMatrixA, {"3", "0", "0", "0", "1", "0", "0", "0", "-4"});
    p.Calc();
    EXPECT_EQ(p.t.m[kMatrixC][0], "0.33333");
    // A position anywhere in a group copies the whole group, here from C's middle element. The
    // first number has 18 digits although the field shows 0.33333: it comes from the stored value,
    // not from the text.
    EXPECT_EQ(M_CopyText(p.s, p.t, 18 + 4, 5),
              "(0.333333333333333333; 0; 0)\n(0; 1; 0)\n(0; 0; -0.25)");
    EXPECT_EQ(M_CopyText(p.s, p.t, kMxPosition + 2, 5), "(0; 0; 0)");
    EXPECT_EQ(M_CopyText(p.s, p.t, kMdPosition, 5), "1");
}

TEST_F(MatrixPageTest, DivisionByZeroIsRefusedAndChangesNothing) {
    Page p(kMDivide);
    p.s.options = {false, true};
    p.SetMatrix(kMatrixA, {"2", "0", "0", "0", "4", "0", "0", "0", "8"});
    p.SetD("2");
    p.Calc();
    const Lines before = p.s.report.lines;
    const MatrixFieldGroup shown = p.t.m[kMatrixC];
    p.SetD("0");
    EXPECT_EQ(ErrorOf([&] { p.Calc(); }), kMsgDivByZero);
    EXPECT_EQ(p.s.report.lines, before); // no separator, no lines
    EXPECT_EQ(p.t.m[kMatrixC], shown);
    // Still 2 / 2 from the first division.
    EXPECT_EQ(p.s.C.value.m[0][0], 1);
}

TEST_F(MatrixPageTest, OverflowChangesNothing) {
    Page p(kMMul);
    p.s.options = {true, true};
    p.Calc();
    const Lines before = p.s.report.lines;
    // 1E4000 itself fits the extended range, which ends near 1.19E4932. The product's first
    // element, 1E8000, does not, so the failure comes from the multiplication and not from reading
    // the fields.
    p.SetMatrix(kMatrixA, {"1E4000", "0", "0", "0", "1", "0", "0", "0", "1"});
    p.SetMatrix(kMatrixB, {"1E4000", "0", "0", "0", "1", "0", "0", "0", "1"});
    EXPECT_EQ(ErrorOf([&] { p.Calc(); }), "Gleitkommaüberlauf");
    EXPECT_EQ(p.s.report.lines, before);
    EXPECT_TRUE(MatEqual(p.s.C.value, ZeroMatrix));
    // Floating-point status flags stay raised until something clears them, so they are reset here
    // for the tests that follow.
    ClearFloatFlags();
}

TEST_F(MatrixPageTest, CopyTakesCAsDisplayed) {
    Page p(kMInverse);
    p.SetMatrix(kMatrixA, {"1", "0", "0", "0", "1", "0", "0", "0", "3"});
    p.Calc();
    const MatrixFieldGroup a = M_CopyCA(p.s, p.t.m[kMatrixC], 5);
    EXPECT_EQ(a[8], "0.33333");
    // The copy rereads C's flagged fields before handing them over, so both matrices now hold the
    // rounded 0.33333 instead of 1/3.
    EXPECT_EQ(p.s.A.value.m[2][2], 0.33333L);
    EXPECT_EQ(p.s.C.value.m[2][2], 0.33333L);
    EXPECT_FALSE(p.s.C.changed[2][2]);

    // No formula: the conversion refuses and A stays; earlier C fields keep theirs.
    p.t.m[kMatrixC][0] = " 2.5 ";
    p.t.m[kMatrixC][4] = "1/3";
    p.t.m[kMatrixC][8] = "4";
    // The three fields are met in this order: 2.5 is taken despite its blanks, 1/3 stops the copy,
    // and 4 is never reached. C is thus left partly updated while A is not touched at all.
    p.s.C.changed[0][0] = p.s.C.changed[1][1] = p.s.C.changed[2][2] = true;
    const TMatrix before = p.s.A.value;
    EXPECT_EQ(ErrorOf([&] { M_CopyCA(p.s, p.t.m[kMatrixC], 5); }),
              "'1/3' ist kein gültiger Gleitkommawert");
    EXPECT_TRUE(MatEqual(p.s.A.value, before));
    EXPECT_EQ(p.s.C.value.m[0][0], 2.5L);
    EXPECT_TRUE(p.s.C.changed[1][1]);
    EXPECT_EQ(p.s.C.value.m[2][2], 0.33333L);
}

TEST_F(MatrixPageTest, ResetButtons) {
    struct Case {
        bool unit;
        MatrixFieldGroup matrixText;
        const char* text;
        Extended value;
    } cases[] = {{false, kZeros, "0", 0}, {true, kUnit, "1", 1}};
    for (const Case& c : cases) {
        Page p;
        p.SetMatrix(kMatrixA, {"5", "5", "5", "5", "5", "5", "5", "5", "5"});
        // A plus a zero B gives C = 5 throughout, so the old value is recognizable after the
        // reset.
        p.Calc();
        const MatrixFieldTexts t = c.unit ? M_Unit(p.s, 5) : M_Clear(p.s, 5);
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(t.m[m], c.matrixText) << c.unit << m;
        EXPECT_EQ(t.x, (Texts3{c.text, c.text, c.text}));
        EXPECT_EQ(t.b, (Texts3{c.text, c.text, c.text}));
        EXPECT_EQ(t.d, c.text);
        const TMatrix m = c.unit ? UnitMatrix : ZeroMatrix;
        EXPECT_TRUE(MatEqual(p.s.A.value, m) && MatEqual(p.s.B.value, m));
        // A and B get their new values at once and need no flags. C differs: its value stays 5 and
        // its fields are flagged.
        EXPECT_FALSE(p.s.A.changed[0][0] || p.s.B.changed[2][2]);
        EXPECT_EQ(p.s.x.value.y, c.value);
        EXPECT_EQ(p.s.d.value, c.value);
        // C takes its new texts at the next reading.
        EXPECT_EQ(p.s.C.value.m[0][0], 5);
        EXPECT_TRUE(p.s.C.changed[0][0] && p.s.C.changed[2][2]);
        EXPECT_EQ(p.s.report.lines.size(), 3u);
    }
}

TEST_F(MatrixPageTest, InformationReport) {
    Page p;
    p.SetMatrix(kMatrixB, {"2", "0", "0", "0", "4", "0", "0", "0", "8"});
    M_Info(p.s, kMatrixB, p.t, 5);
    ASSERT_EQ(p.s.report.lines.size(), 10u);
    EXPECT_EQ(p.s.report.lines[1], "B = |0 4 0|");
    M_Info(p.s, kMatrixC, p.t, 5);
    // Ten lines for B, a separator and six for C. The zero matrix C is singular, so its report is
    // shorter; its message is at index 14, the fourth of those six.
    ASSERT_EQ(p.s.report.lines.size(), 17u);
    EXPECT_EQ(p.s.report.lines[10], std::string(52, '-'));
    EXPECT_EQ(p.s.report.lines[14], "C ist nicht invertierbar.");
}

TEST_F(MatrixPageTest, InformationWithABadField) {
    // The report stays as it was, with clearing or without.
    for (const bool clear : {false, true}) {
        Page p;
        p.Calc();
        // Clearing is turned on after the first calculation, so clears still stands at 0 and would
        // betray a clearing done by M_Info before its reading failed.
        p.s.options.Matrix_Clear = clear;
        // The bad text is in d although the information is about A: M_Info reads all fields first.
        p.SetD("sin(");
        EXPECT_NE(ErrorOf([&] { M_Info(p.s, kMatrixA, p.t, 5); }), "");
        EXPECT_EQ(p.s.report.lines.size(), 3u) << clear;
        EXPECT_EQ(p.s.report.clears, 0) << clear;
    }
}

// At start the fields show the values from the file, which stay in use as
// read (not their rounded texts), or the typed texts kept with them, which
// the next reading takes.
TEST_F(MatrixPageTest, StoredValuesAreShownAndTypedTextsRead) {
    MatrixPageState s{};
    s.A.value = UnitMatrix;
    // The field shows 0.33333 but is not flagged, so the reading below must leave the full 1/3 in
    // place.
    s.B.value.m[0][1] = 1 / 3.0L;
    s.B.value.m[1][1] = 7;
    s.B.typed[1][1].emplace("2*"); // no longer reads: shown, 7 stays in use
    s.x.value = {1, 2, 3};
    s.x.typed[2].emplace("pi");
    s.d.value = 1.5708L;
    s.d.typed.emplace("pi/2");
    const MatrixFieldTexts t = M_ShowStored(s, 5);
    EXPECT_EQ(t.m[kMatrixA], kUnit);
    EXPECT_EQ(t.m[kMatrixB][1], "0.33333");
    EXPECT_EQ(t.m[kMatrixB][4], "2*");
    EXPECT_EQ(t.m[kMatrixC], kZeros);
    EXPECT_EQ(t.x, (Texts3{"1", "2", "pi"}));
    EXPECT_EQ(t.b, (Texts3{"0", "0", "0"}));
    EXPECT_EQ(t.d, "pi/2");
    EXPECT_FALSE(s.A.changed[0][0] || s.B.changed[0][1] || s.B.changed[1][1] || s.x.changedX ||
                 s.b.changedX);
    // A kept text that can be read is flagged, so "pi" and "pi/2" replace the stored 3 and 1.5708
    // at the next reading. The unreadable "2*" is shown without a flag, which keeps the 7 and
    // spares the reading an error.
    EXPECT_TRUE(s.x.changedZ && s.d.changed);
    M_ReadInputs(s, t);
    EXPECT_EQ(s.B.value.m[0][1], 1 / 3.0L);
    EXPECT_EQ(s.B.value.m[1][1], 7);
    EXPECT_EQ(s.x.value.z, kPi);
    EXPECT_EQ(s.d.value, kPi / 2);
}

// In degrees the rotation's angle d is typed in degrees and reported with
// the degree sign; as a number (scale, divide, determinant) it is read as it
// shows, so choosing the rotation or leaving it flags d in degrees only.
TEST_F(MatrixPageTest, RotationInDegrees) {
    Page page(kMRotation);
    page.t.x = {"0", "0", "1"};
    page.SetD("90");
    const MatrixCalcResult r = page.Calc(5, AngleUnit::Degrees);
    EXPECT_EQ(page.s.d.value, DegreesToRadians(90));
    // Index 3 is element (2,1), which is -sin(90°) = -1 for a turn about the z axis.
    EXPECT_EQ(r.C->at(3), "-1");
    // The picture's columns: blanks as wide as "90°" above and below it.
    EXPECT_EQ(page.s.report.lines[1].substr(0, 24), "x=|0|; alpha=90\u00B0  --> |");
    EXPECT_EQ(page.s.report.lines[0].find('/', 4), 22u);

    EXPECT_EQ(M_AngleUnitText(page.s, page.t, AngleUnit::Degrees, AngleUnit::Radians, 5), "1.5708");
    M_Select(page.s, kMScale, AngleUnit::Radians);
    // The calculation's reading had cleared d's flag. In radians the angle and the plain number
    // are the same value, so leaving the rotation gives no reason to read d again.
    EXPECT_FALSE(page.s.d.changed);
    M_Select(page.s, kMRotation, AngleUnit::Degrees);
    EXPECT_TRUE(page.s.d.changed);
    // Cleared by hand so that the next two selections show their own effect: choosing the rotation
    // again changes nothing, leaving it in degrees flags d.
    page.s.d.changed = false;
    M_Select(page.s, kMRotation, AngleUnit::Degrees);
    EXPECT_FALSE(page.s.d.changed);
    M_Select(page.s, kMScale, AngleUnit::Degrees);
    EXPECT_TRUE(page.s.d.changed);
    M_ReadInputs(page.s, page.t, AngleUnit::Degrees);
    // With the scale selected, "90" is read as the number 90, no longer as an angle to be turned
    // into pi/2.
    EXPECT_EQ(page.s.d.value, 90);
}

} // namespace
