// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixreport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/separator.h"
#include "pages/matrix.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;

// Reports in these tests are written to five significant digits, so cos 0.5 = 0.877582... appears
// as 0.87758, while 123.45 fits without rounding.
constexpr int kPrecision = 5;

// Takes the entries row by row, so a call reads like the matrix on the page. The braces nest as
// struct, array of rows, then row.
TMatrix Rows(Extended a11, Extended a12, Extended a13, Extended a21, Extended a22, Extended a23,
             Extended a31, Extended a32, Extended a33) {
    return TMatrix{{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}};
}

// The determinant is a*b*c, the trace a+b+c and the inverse has the reciprocals on its diagonal,
// so wanted texts can be worked out by hand.
TMatrix Diag(Extended a, Extended b, Extended c) {
    return Rows(a, 0, 0, 0, b, 0, 0, 0, c);
}

// The last entry is 10 because 9 would make the matrix singular: det = 1*(50-48) - 2*(40-42) +
// 3*(32-35) = -3. It also gives the third column a two-character cell, which shows the padding.
const TMatrix kA10 = Rows(1, 2, 3, 4, 5, 6, 7, 8, 10);
// The reciprocals 0.5, 0.25 and 0.125 are exact in binary, so the inverse prints without rounding.
const TMatrix kDiag248 = Diag(2, 4, 8);

// The German texts and "." as the decimal separator, and clear
// floating-point flags as at the start of a handler.
class MatrixReport : public GermanTextTest {
protected:
    void SetUp() override {
        GermanTextTest::SetUp();
        // Cleared after the base set-up, so that a flag raised there cannot make a report refuse
        // its work.
        ClearFloatFlags();
    }
};

// The caller supplies the finished result as well as the operands: C for a matrix result, bb (the
// slot b) for A*x, x for a solved system, d for a factor or a determinant. Slots an operation does
// not use are passed as {}.
MatrixValues State(TMatrix a, TMatrix b, TMatrix c, TVektor x, TVektor bb, Extended d) {
    MatrixValues s;
    s.A = a;
    s.B = b;
    s.C = c;
    s.x = x;
    s.b = bb;
    s.d = d;
    return s;
}

// One row per operation code. A picture has three lines, and its cells are left-aligned and padded
// column by column. A singular A gives the message on the middle line between two empty ones, and
// the codes 8 and -1 give no lines at all.
TEST_F(MatrixReport, CalculationPictures) {
    // With a zero axis the axis terms of the rotation matrix vanish and only cos 0.5 stays on the
    // diagonal, as the wanted picture shows.
    const TMatrix rot0 = MatRotation(ZeroVektor, 0.5L);
    // The first and third rows add up to twice the second, so the determinant is 0.
    const TMatrix singular = Rows(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The wanted lines are raw strings because the pictures draw brackets with backslashes. The
    // rows for A*x and solve are inverse to each other: diag(2,4,8) takes (1,-1,10) to (2,-4,80),
    // and solving with that right side gives (1,-1,10) back.
    struct Case {
        const char* what;
        int k;
        MatrixValues state;
        Lines want;
    } cases[] = {
        {"A+B",
         0,
         State(kA10, UnitMatrix, MatAdd(kA10, UnitMatrix), {}, {}, 1),
         {R"(      /1 2 3 \ /1 0 0\ /2 2 3 \)", //
          R"(A+B = |4 5 6 |+|0 1 0|=|4 6 6 |)", //
          R"(      \7 8 10/ \0 0 1/ \7 8 11/)"}},
        {"A-B",
         1,
         State(kA10, UnitMatrix, MatSub(kA10, UnitMatrix), {}, {}, 1),
         {R"(      /1 2 3 \ /1 0 0\ /0 2 3\)", //
          R"(A-B = |4 5 6 |-|0 1 0|=|4 4 6|)", //
          R"(      \7 8 10/ \0 0 1/ \7 8 9/)"}},
        {"A*B",
         2,
         State(kA10, UnitMatrix, MatMul(kA10, UnitMatrix), {}, {}, 1),
         {R"(      /1 2 3 \ /1 0 0\ /1 2 3 \)", //
          R"(A*B = |4 5 6 |*|0 1 0|=|4 5 6 |)", //
          R"(      \7 8 10/ \0 0 1/ \7 8 10/)"}},
        {"d*A",
         3,
         State(kDiag248, {}, MatScale(kDiag248, 2.5L), {}, {}, 2.5L),
         {R"(          /2 0 0\   /5 0  0 \)", //
          R"(d*A = 2.5*|0 4 0| = |0 10 0 |)", //
          R"(          \0 0 8/   \0 0  20/)"}},
        {"A/d",
         4,
         State(kDiag248, {}, MatDivNum(kDiag248, 2.5L), {}, {}, 2.5L),
         {R"(      /2 0 0\  /      /0.8 0   0  \)", //
          R"(A/d = |0 4 0| / 2.5 = |0   1.6 0  |)", //
          R"(      \0 0 8//        \0   0   3.2/)"}},
        {"inverse",
         5,
         State(kDiag248, {}, MatInverse(kDiag248), {}, {}, 1),
         {R"(  -1  /2 0 0\-1  /0.5 0    0    \)", //
          R"((A) = |0 4 0|  = |0   0.25 0    |)", //
          R"(      \0 0 8/    \0   0    0.125/)"}},
        {"inverse of a singular A",
         5,
         State(singular, {}, singular, {}, {}, 1),
         {"", "A ist nicht invertierbar.", ""}},
        {"A*x",
         6,
         State(kDiag248, {}, {}, {1, -1, 10}, MatVecMul(kDiag248, {1, -1, 10}), 1),
         {R"(      /2 0 0\ /1 \   /2 \)", //
          R"(A*x = |0 4 0|*|-1| = |-4|)", //
          R"(      \0 0 8/ \10/   \80/)"}},
        {"solve",
         7,
         State(kDiag248, {}, {}, MatVecMul(MatInverse(kDiag248), {2, -4, 80}), {2, -4, 80}, 1),
         {R"(       /2 0 0\    /2 \       /1 \)", //
          R"(A*x=b: |0 4 0|*x= |-4| --> x=|-1|)", //
          R"(       \0 0 8/    \80/       \10/)"}},
        {"solve with a singular A",
         7,
         State(singular, {}, {}, {14, 32, 50}, {1, 2, 3}, 1),
         {"", "A ist nicht invertierbar.", ""}},
        {"rotation about the zero axis",
         9,
         State({}, {}, rot0, ZeroVektor, {}, 0.5L),
         {R"(  /0\                 /0.87758 0       0      \)", //
          R"(x=|0|; alpha=0.5  --> |0       0.87758 0      |)", //
          R"(  \0/                 \0       0       0.87758/)"}},
        {"determinant",
         11,
         State(kDiag248, {}, {}, {}, {}, MatDet(kDiag248)),
         {R"(        |2 0 0|)",       //
          R"(det(A)= |0 4 0|  = 64)", //
          R"(        |0 0 8|)"}},
        {"unknown operation", 8, State(kA10, kA10, kA10, {}, {}, 1), {}},
        {"negative operation", -1, State(kA10, kA10, kA10, {}, {}, 1), {}},
    };
    // The whole table is calculated before the first report is made, so an overflow in a state
    // would still be flagged here. This is why the singular rows pass a ready matrix or vector and
    // never call MatInverse.
    for (const auto& c : cases)
        EXPECT_EQ(MatrixReportLines(c.k, c.state, kPrecision), c.want) << c.what;
}

// A result that goes through a determinant that rounding may have spoilt
// gets a warning line of its own; a badly scaled but exact one does not.
TEST_F(MatrixReport, WarningWhenTheDeterminantIsUncertain) {
    const Extended n = 1.000000001L; // det 1E-18, computed as 1.1926E-18
    // Subtracting the first row from the others leaves n-1 twice on the diagonal, so det = (n-1)^2
    // = 1E-18. In extended arithmetic it is a difference of products near 1, where numbers lie
    // 2^-63 (about 1.08E-19) apart. The computed 1.1926E-18 is just 11 such steps.
    const TMatrix near = Rows(1, 1, 1, 1, n, 1, 1, 1, n);
    // This determinant, 1E-19, is even smaller than that of near, but it is a plain product
    // without cancellation. A warning based on size alone would wrongly fire here.
    const TMatrix scaled = Diag(1, 1, 1e-19L);
    const std::string warning =
        "Warnung: det A ist durch Rundung unsicher, das Ergebnis kann falsch sein.";
    struct Case {
        const char* what;
        int k;
        TMatrix a;
        bool warned;
    } cases[] = {
        {"inverse", 5, near, true},
        {"solve", 7, near, true},
        {"determinant", 11, near, true},
        {"inverse, badly scaled", 5, scaled, false},
        {"determinant, badly scaled", 11, scaled, false},
    };
    // One state serves the three codes: the inverse in C, the solution for b = (1,2,3) in x and
    // the determinant in d.
    for (const Case& c : cases) {
        const TMatrix inverse = MatInverse(c.a);
        const Lines lines = MatrixReportLines(
            c.k, State(c.a, {}, inverse, MatVecMul(inverse, {1, 2, 3}), {1, 2, 3}, MatDet(c.a)),
            kPrecision);
        // Three lines of picture, plus one for the warning. The assertion has to stop the test on
        // a mismatch, since lines[3] is read next.
        ASSERT_EQ(lines.size(), c.warned ? 4u : 3u) << c.what;
        if (c.warned) {
            EXPECT_EQ(lines[3], warning) << c.what;
        }
    }
    const Lines info = MatrixInfoLines(near, "B", kPrecision);
    EXPECT_EQ(info[6], "Det B = 1.1926E-18");
    EXPECT_EQ(info.back(),
              "Warnung: det B ist durch Rundung unsicher, das Ergebnis kann falsch sein.");
    // The polynomial being the last line shows that no warning follows it. Its middle coefficient
    // is 1 + 2E-19, which prints as 1.
    EXPECT_EQ(MatrixInfoLines(scaled, "B", kPrecision).back(),
              "char. Polynom: -k*k*k+2 k*k-1 k+1E-19=0");

    // Indexed by language number minus 1, because German is number 0 and is already covered by the
    // fixture's default.
    const char* const others[] = {
        "Warning: det A is uncertain because of rounding, the result may be wrong.",
        "Advertencia: det A es incierto por el redondeo, el resultado puede ser erróneo.",
        ("Attenzione: det A è incerto a causa dell’arrotondamento, il risultato può essere "
         "errato."),
        "Aviso: det A é incerto devido ao arredondamento, o resultado pode estar errado."};
    // SetTextLanguage takes the language number times 1000. Index 3 is again the line after the
    // three-line picture.
    for (int lang = 1; lang <= 4; ++lang) {
        SetTextLanguage(lang * 1000);
        EXPECT_EQ(MatrixReportLines(11, State(near, {}, {}, {}, {}, MatDet(near)), kPrecision)[3],
                  others[lang - 1])
            << lang;
    }
}

// Column widths are found separately: 123.45 makes the second column six characters wide, so "2"
// gets five blanks of padding and then the one separating blank, while the outer columns stay one
// character wide.
TEST_F(MatrixReport, WideNumberWidensOnlyItsColumn) {
    const TMatrix a = Rows(1, 2, 3, 4, 123.45L, 6, 7, 8, 9);
    const auto rows = MatrixTableRows(a, kPrecision);
    EXPECT_EQ(rows[0], "1 2      3");
    EXPECT_EQ(rows[1], "4 123.45 6");
    EXPECT_EQ(rows[2], "7 8      9");
    // In a picture, the other matrix keeps its own widths.
    const Lines lines =
        MatrixReportLines(0, State(a, UnitMatrix, MatAdd(a, UnitMatrix), {}, {}, 1), kPrecision);
    // The sum has two wide columns of its own, from 124.45 and from 9+1 = 10, and neither affects
    // A or the unit matrix.
    const Lines want = {R"(      /1 2      3\ /1 0 0\ /2 2      3 \)",
                        R"(A+B = |4 123.45 6|+|0 1 0|=|4 124.45 6 |)",
                        R"(      \7 8      9/ \0 0 1/ \7 8      10/)"};
    EXPECT_EQ(lines, want);
}

// The longest text, "-0.25", has five characters, so the others are filled up on the right to
// five. Equal lengths keep the closing bracket of a picture straight.
TEST_F(MatrixReport, VectorColumnPadsToTheLongest) {
    const auto col = VectorColumn(TVektor{1, -0.25L, 100}, kPrecision);
    EXPECT_EQ(col[0], "1    ");
    EXPECT_EQ(col[1], "-0.25");
    EXPECT_EQ(col[2], "100  ");
}

// The lines come in a fixed order: the matrix, its inverse or one line saying there is none,
// determinant, trace, properties, polynomial. The strongest property replaces those it implies:
// the unit matrix is not also called orthogonal or symmetric, and an orthogonal matrix with det 1
// is reported as a rotation.
TEST_F(MatrixReport, InformationReports) {
    struct Case {
        const char* what;
        int lang;
        TMatrix m;
        const char* name;
        // The polynomial is -k^3 + trace k^2 - (sum of the principal 2x2 minors) k + det. For
        // diag(2,4,8) that gives 14, 8+16+32 = 56 and 64. Zero terms are left out: rows 1 to 9
        // have minors summing to -18 and det 0, so the text ends in "+18 k=0". The zero matrix
        // gets no polynomial line.
        Lines want;
    } cases[] = {
        {"diag(2,4,8)",
         0,
         kDiag248,
         "A",
         {R"(    /2 0 0\)",            //
          R"(A = |0 4 0|)",            //
          R"(    \0 0 8/)",            //
          R"(  -1  /0.5 0    0    \)", //
          R"((A) = |0   0.25 0    |)", //
          R"(      \0   0    0.125/)", //
          "Det A = 64",                //
          "Spur A = 14",               //
          "A ist symetrisch.",         //
          "char. Polynom: -k*k*k+14 k*k-56 k+64=0"}},
        {"zero matrix",
         0,
         ZeroMatrix,
         "C",
         {R"(    /0 0 0\)", //
          R"(C = |0 0 0|)", //
          R"(    \0 0 0/)", //
          "C ist nicht invertierbar.", "Det C = 0", "Spur C = 0"}},
        {"unit matrix",
         0,
         UnitMatrix,
         "B",
         {R"(    /1 0 0\)",          //
          R"(B = |0 1 0|)",          //
          R"(    \0 0 1/)",          //
          R"(  -1  /1 0 0\)",        //
          R"((B) = |0 1 0|)",        //
          R"(      \0 0 1/)",        //
          "Det B = 1", "Spur B = 3", //
          "B ist Einheitsmatrix.",   //
          "char. Polynom: -k*k*k+3 k*k-3 k+1=0"}},
        {"quarter turn",
         0,
         Rows(0, -1, 0, 1, 0, 0, 0, 0, 1),
         "A",
         {R"(    /0 -1 0\)",                                 //
          R"(A = |1 0  0|)",                                 //
          R"(    \0 0  1/)",                                 //
          R"(  -1  /0  1 0\)",                               //
          R"((A) = |-1 0 0|)",                               //
          R"(      \0  0 1/)",                               //
          "Det A = 1", "Spur A = 1",                         //
          "A ist Drehmatrix (det A = 1; A ist orthogonal.)", //
          "char. Polynom: -k*k*k+1 k*k-1 k+1=0"}},
        {"diag(1,-1,1)",
         0,
         Diag(1, -1, 1),
         "A",
         {R"(    /1 0  0\)",                        //
          R"(A = |0 -1 0|)",                        //
          R"(    \0 0  1/)",                        //
          R"(  -1  /1 0  0\)",                      //
          R"((A) = |0 -1 0|)",                      //
          R"(      \0 0  1/)",                      //
          "Det A = -1", "Spur A = 1",               //
          "A ist orthogonal.", "A ist symetrisch.", //
          "char. Polynom: -k*k*k+1 k*k+1 k-1=0"}},
        {"Portuguese",
         4,
         Diag(1, -1, 1),
         "A",
         {R"(    /1 0  0\)",                  //
          R"(A = |0 -1 0|)",                  //
          R"(    \0 0  1/)",                  //
          R"(  -1  /1 0  0\)",                //
          R"((A) = |0 -1 0|)",                //
          R"(      \0 0  1/)",                //
          "Det A = -1", "Traço A = 1",        //
          "A é ortogonal.", "A é simétrica.", //
          "Polinômio característico: -k*k*k+1 k*k+1 k-1=0"}},
        {"Portuguese rotation",
         4,
         Rows(0, -1, 0, 1, 0, 0, 0, 0, 1),
         "C",
         {R"(    /0 -1 0\)",                                       //
          R"(C = |1 0  0|)",                                       //
          R"(    \0 0  1/)",                                       //
          R"(  -1  /0  1 0\)",                                     //
          R"((C) = |-1 0 0|)",                                     //
          R"(      \0  0 1/)",                                     //
          "Det C = 1", "Traço C = 1",                              //
          "C é uma matriz de rotação (det C = 1; C é ortogonal.)", //
          "Polinômio característico: -k*k*k+1 k*k-1 k+1=0"}},
        {"English singular",
         1,
         Rows(1, 2, 3, 4, 5, 6, 7, 8, 9),
         "B",
         {R"(    /1 2 3\)", //
          R"(B = |4 5 6|)", //
          R"(    \7 8 9/)", //
          "B is not invertible.", "Det B = 0", "Trace B = 15",
          "Characteristic polynomial: -k*k*k+15 k*k+18 k=0"}},
        {"only c0",
         0,
         Rows(0, 1, 0, 0, 0, 1, 2, 0, 0),
         "A",
         {R"(    /0 1 0\)",          //
          R"(A = |0 0 1|)",          //
          R"(    \2 0 0/)",          //
          R"(  -1  /0 0 0.5\)",      //
          R"((A) = |1 0 0  |)",      //
          R"(      \0 1 0  /)",      //
          "Det A = 2", "Spur A = 0", //
          "char. Polynom: -k*k*k+2=0"}},
    };
    for (const auto& c : cases) {
        // Set for each case, since German rows also follow Portuguese and English ones.
        SetTextLanguage(c.lang * 1000);
        // Keeps a flag raised in one case from making the next report fail.
        ClearFloatFlags();
        EXPECT_EQ(MatrixInfoLines(c.m, c.name, kPrecision), c.want) << c.what;
    }
}

TEST_F(MatrixReport, DecimalCommaPassesThrough) {
    OverrideDecimalSeparator(',');
    const Lines lines = MatrixInfoLines(Diag(2, 4, 8), "A", kPrecision);
    EXPECT_EQ(lines[4], "(A) = |0   0,25 0    |");
}

TEST_F(MatrixReport, FloatingPointErrorsNeverBecomeText) {
    // Finite in extended precision, whose range ends near 1E4932, but its square 1E6000 is not.
    const Extended huge = 1e3000L;
    // The caller's calculation overflowed: the picture is refused.
    const TMatrix c = MatScale(Diag(huge, 1, 1), huge);
    // A try block instead of EXPECT_THROW, because the message is checked as well. FAIL covers the
    // path on which nothing was thrown.
    try {
        MatrixReportLines(3, State(Diag(huge, 1, 1), {}, c, {}, {}, huge), kPrecision);
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), "Gleitkommaüberlauf");
    }
    // The report's own determinant overflows.
    ClearFloatFlags();
    try {
        MatrixInfoLines(Diag(huge, huge, 1), "A", kPrecision);
        FAIL() << "no error";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), "Gleitkommaüberlauf");
    }
    // A flag left over from the previous report could cause the next throw by itself and hide what
    // that report does.
    ClearFloatFlags();
    // Building this state involves no arithmetic, so the error can only come from the determinant
    // 1E6000 that the report forms for the inverse.
    EXPECT_THROW(MatrixReportLines(5, State(Diag(huge, huge, 1), {}, {}, {}, {}, 1), kPrecision),
                 QuadrelError);
}

// Orthogonality is decided on the exact entries: no product of A^T*A is
// formed in extended arithmetic, none overflows (1e6000 did before).
TEST_F(MatrixReport, OrthogonalityIsDecidedWithoutOverflow) {
    // The determinant 1E3000 * 1E-3000 is 1, so only the column lengths rule out a rotation, and
    // squaring the first entry would overflow.
    const TMatrix m = Diag(1e3000L, 1e-3000L, 1);
    EXPECT_FALSE(MatIsOrthogonal(m));
    // Checked before the report runs, so that a flag here can only stem from MatIsOrthogonal.
    EXPECT_NO_THROW(CheckFloatFlags());
    const Lines lines = MatrixInfoLines(m, "A", kPrecision);
    // Guards the reads of lines[6] and lines[8] below.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[6], "Det A = 1");
    EXPECT_EQ(lines[8], "A ist symetrisch.");
    EXPECT_NO_THROW(CheckFloatFlags());
}

} // namespace
