// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix page with the exact values on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/exactvalues.h"
#include "pages/matrixpage.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;

const MatrixFieldGroup kZeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
// The textbook's matrix: its inverse is in eighteenths.
const MatrixFieldGroup kA = {"2", "1", "0", "1", "3", "1", "0", "1", "4"};

// The page after typing into every field, the report cleared before each
// output, the exact values on and checked.
struct Page {
    MatrixPageState s;
    MatrixFieldTexts t;
    ExactCheckLog log;
    ExactMode exact;

    explicit Page(int k) {
        exact.on = true;
        exact.check = &log;
        t.m = {kZeros, kZeros, kZeros};
        t.x = t.b = {"0", "0", "0"};
        t.d = "1";
        s.m_Status = k;
        for (int p = 0; p < kMFieldCount; ++p)
            M_FieldChanged(s, p, MatrixFieldText(t, p));
    }
    void SetMatrix(int matrix, const MatrixFieldGroup& texts) {
        t.m[matrix] = texts;
        for (int p = 0; p < 9; ++p)
            M_FieldChanged(s, 9 * matrix + p, MatrixFieldText(t, 9 * matrix + p));
    }
    void SetVector(int first, std::array<std::string, 3>& group,
                   const std::array<std::string, 3>& texts) {
        group = texts;
        for (int i = 0; i < 3; ++i)
            M_FieldChanged(s, first + i, texts[i]);
    }
    void SetD(const std::string& text) {
        t.d = text;
        M_FieldChanged(s, kMdPosition, text);
    }
    // The widget writes the results; their change events set the flags.
    MatrixCalcResult Calc() {
        MatrixCalcResult r = M_Calc(s, t, 5, AngleUnit::Radians, exact);
        if (r.C) SetMatrix(kMatrixC, *r.C);
        if (r.x) SetVector(kMxPosition, t.x, *r.x);
        if (r.b) SetVector(kMbPosition, t.b, *r.b);
        if (r.d) SetD(*r.d);
        return r;
    }
    const Lines& Report() const { return s.report.lines; }
};

std::string Joined(const std::array<std::string, 3>& t) {
    return t[0] + ";" + t[1] + ";" + t[2];
}

using MatrixExactTest = GermanTextTest;

// A x = b, whose decimal x shows -5.421E-20 as its last coordinate: exactly
// (2 ; -3 ; 0), with no annotation (the decimals say it).
TEST_F(MatrixExactTest, TheSolveIsExact) {
    Page p(kMSolve);
    p.SetMatrix(kMatrixA, kA);
    p.SetVector(kMbPosition, p.t.b, {"1", "-7", "-3"});
    const MatrixCalcResult r = p.Calc();
    EXPECT_EQ(Joined(*r.x), "2;-3;0");
    EXPECT_EQ(p.s.x.value.z, 0);
    EXPECT_EQ(p.Report(),
              (Lines{"       /2 1 0\\    /1 \\       /2 \\", "A*x=b: |1 3 1|*x= |-7| --> x=|-3|",
                     "       \\0 1 4/    \\-3/       \\0 /"}));
    EXPECT_TRUE(p.log.disagreements.empty());
}

// The inverse in fractions, after the picture; the fields keep its nearest.
TEST_F(MatrixExactTest, TheInverseInFractions) {
    Page p(kMInverse);
    p.SetMatrix(kMatrixA, kA);
    const MatrixCalcResult r = p.Calc();
    EXPECT_EQ((*r.C)[0], "0.61111");
    EXPECT_EQ(p.s.C.value.m[0][0], 11.0L / 18);
    const Lines want = {"  -1  /2 1 0\\-1  /0.61111  -0.22222 0.055556\\",
                        "(A) = |1 3 1|  = |-0.22222 0.44444  -0.11111|",
                        "      \\0 1 4/    \\0.055556 -0.11111 0.27778 /",
                        "C = (11/18 ; -2/9 ; 1/18)",
                        "    (-2/9 ; 4/9 ; -1/9)",
                        "    (1/18 ; -1/9 ; 5/18)"};
    EXPECT_EQ(p.Report(), want);
    // C copied into A carries its exact values: A's inverse is the first A.
    p.SetMatrix(kMatrixA, M_CopyCA(p.s, p.t.m[kMatrixC], 5, p.exact));
    M_Info(p.s, kMatrixA, p.t, 5, AngleUnit::Radians, p.exact);
    EXPECT_EQ(p.Report()[3], "A = (11/18 ; -2/9 ; 1/18)");
    EXPECT_EQ(p.Report()[7], "(A) = |1 3 1|");
    EXPECT_EQ(p.Report()[9], "Det A = 0.055556 (= 1/18)");
    EXPECT_TRUE(p.log.disagreements.empty());
}

// The rotation by pi/2 about the z axis: 0 on the diagonal, not a residue.
TEST_F(MatrixExactTest, TheRotationBySpecialAngles) {
    Page p(kMRotation);
    p.SetVector(kMxPosition, p.t.x, {"0", "0", "1"});
    p.SetD("pi/2");
    const MatrixCalcResult r = p.Calc();
    EXPECT_EQ(*r.C, (MatrixFieldGroup{"0", "1", "0", "-1", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(p.Report()[3], "alpha = pi/2");
    // About (1, 1, 0) by pi/3: roots in the elements.
    p.SetVector(kMxPosition, p.t.x, {"1", "1", "0"});
    p.SetD("pi/3");
    p.Calc();
    EXPECT_EQ(p.Report()[4], "C = (3/4 ; 1/4 ; -sqrt(6)/4)");
    EXPECT_TRUE(p.log.disagreements.empty());
}

// Products, sums, scalar multiples and the determinant.
TEST_F(MatrixExactTest, ProductsSumsAndTheDeterminant) {
    Page p(kMScale);
    p.SetMatrix(kMatrixA, kA);
    p.SetD("1/3");
    p.Calc();
    EXPECT_EQ(std::count(p.Report().begin(), p.Report().end(), "d = 1/3"), 1);
    EXPECT_EQ(p.Report()[4], "C = (2/3 ; 1/3 ; 0)");
    p.SetMatrix(kMatrixA, {"sqrt(2)", "0", "0", "0", "sqrt(3)", "0", "0", "0", "1"});
    M_Select(p.s, kMDeterminant);
    const MatrixCalcResult r = p.Calc();
    EXPECT_EQ(*r.d, "2.4495");
    EXPECT_EQ(p.Report().back(), "det(A) = sqrt(6)");
    M_Select(p.s, kMMul);
    p.SetMatrix(kMatrixB, {"sqrt(2)", "0", "0", "0", "sqrt(3)", "0", "0", "0", "1"});
    p.Calc();
    EXPECT_EQ(p.s.C.value.m[0][0], 2);
    EXPECT_EQ(p.s.C.value.m[1][1], 3);
    EXPECT_TRUE(p.log.disagreements.empty());
}

// The information report: the determinant, the trace and the polynomial
// with their exact values.
TEST_F(MatrixExactTest, TheInformationReportWithRoots) {
    Page p(kMAdd);
    p.SetMatrix(kMatrixA, {"sqrt(2)", "0", "0", "0", "1", "0", "0", "0", "1"});
    M_Info(p.s, kMatrixA, p.t, 5, AngleUnit::Radians, p.exact);
    const Lines& lines = p.Report();
    EXPECT_EQ(lines[3], "A = (sqrt(2) ; 0 ; 0)");
    EXPECT_EQ(lines[9], "A^-1 = (sqrt(2)/2 ; 0 ; 0)");
    EXPECT_EQ(lines[12], "Det A = 1.4142 (= sqrt(2))");
    EXPECT_EQ(lines[13], "Spur A = 3.4142 (= 2 + sqrt(2))");
    EXPECT_EQ(lines.back(),
              "char. Polynom: -k*k*k+3.4142 k*k-3.8284 k+1.4142=0 (= -k^3 + (2 + sqrt(2))*k^2 - "
              "(1 + 2*sqrt(2))*k + sqrt(2))");
    EXPECT_TRUE(p.log.disagreements.empty());
}

// A matrix with sqrt(2) whose exact determinant is 0 while its extended one
// is not: the decimals with the warning and the note, no exact value.
TEST_F(MatrixExactTest, AnotherDecisionShowsTheDecimalsWithTheNote) {
    const MatrixFieldGroup singular = {"sqrt(2)", "1", "0", "2", "sqrt(2)", "0", "0", "0", "1"};
    Page p(kMInverse);
    p.SetMatrix(kMatrixA, singular);
    p.Calc();
    EXPECT_EQ(p.Report().back(), LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(p.Report().size(), 5u); // the picture, the warning, the note
    M_Info(p.s, kMatrixA, p.t, 5, AngleUnit::Radians, p.exact);
    EXPECT_EQ(p.Report().back(), LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(p.Report()[6], "Det A = -1.0842E-19");
}

// The exact values off: the report as the decimal page writes it.
TEST_F(MatrixExactTest, OffTheReportIsTheDecimalOne) {
    Page on(kMInverse), off(kMInverse);
    off.exact.on = false;
    for (Page* p : {&on, &off})
        p->SetMatrix(kMatrixA, {"2", "0", "0", "0", "4", "0", "0", "0", "8"});
    on.Calc();
    off.Calc();
    // Exact decimals: nothing to add.
    EXPECT_EQ(on.Report(), off.Report());
    for (Page* p : {&on, &off})
        p->SetMatrix(kMatrixA, kA);
    on.Calc();
    off.Calc();
    EXPECT_EQ(off.Report().size(), 3u);
    EXPECT_EQ(on.Report().size(), 6u);
    EXPECT_TRUE(off.log.disagreements.empty());
}

} // namespace
