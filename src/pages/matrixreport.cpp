// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixreport.h"

#include <algorithm>
#include <utility>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "pages/matrix.h"
#include "pages/matrixdet.h"
#include "pages/matrixpage.h"
#include "text/alltext.h"

namespace {

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A term of the characteristic polynomial: a sign only for positive values,
// nothing at all for zero.
std::string PolyTerm(Extended c, const char* power, int precision) {
    if (c > 0) return "+" + NumText(c, precision) + power;
    if (c < 0) return NumText(c, precision) + power;
    return "";
}

std::vector<std::string> SumLines(const char* head, const char* op, const MatrixValues& s,
                                  int precision) {
    const auto a = MatrixTableRows(s.A, precision);
    const auto b = MatrixTableRows(s.B, precision);
    const auto c = MatrixTableRows(s.C, precision);
    return {"      /" + a[0] + "\\ /" + b[0] + "\\ /" + c[0] + "\\",
            std::string(head) + a[1] + op + b[1] + "|=|" + c[1] + "|",
            "      \\" + a[2] + "/ \\" + b[2] + "/ \\" + c[2] + "/"};
}

// After a result that went through det m: the warning when rounding may
// have spoilt it. A determinant found to be exactly 0 is certain.
std::vector<std::string> WithDetWarning(std::vector<std::string> lines, const ExactMatrix& m,
                                        const std::string& name) {
    if (MatIsSingular(m)) return lines;
    const bool uncertain = MatDetIsUncertain(m.Values());
    // A determinant beyond the range is no warning but an error.
    SettleValue(uncertain);
    CheckFloatFlags();
    if (uncertain) lines.push_back(FillMessage(LangText(Txt::DetUncertain).c_str(), {name}));
    return lines;
}

// The picture of an inverse or a solution with A singular: the message alone.
std::vector<std::string> SingularLines() {
    return {"", "A" + LangText(Txt::NotInvertible), ""};
}

} // namespace

std::array<std::string, 3> MatrixTableRows(const TMatrix& m, int precision) {
    const auto t = MatrixTexts(m, precision);
    std::array<std::string, 3> rows;
    for (int i = 0; i < 3; ++i)
        rows[i] = t[3 * i] + " " + t[3 * i + 1] + " " + t[3 * i + 2];
    return rows;
}

std::array<std::string, 3> VectorColumn(const TVektor& v, int precision) {
    // Number texts are ASCII: their size is their width.
    std::array<std::string, 3> col = VektorInputTexts(v, precision);
    std::size_t w = 0;
    for (const auto& t : col)
        w = std::max(w, t.size());
    for (auto& t : col)
        t += Blanks(w - t.size());
    return col;
}

std::vector<std::string> MatrixReportLines(int k, const MatrixValues& s, int precision,
                                           AngleUnit unit) {
    return MatrixReportLines(k, s, ExactMatrix(s.A), precision, unit);
}

std::vector<std::string> MatrixReportLines(int k, const MatrixValues& s, const ExactMatrix& exactA,
                                           int precision, AngleUnit unit) {
    // The caller's calculation (C, x, b or d) must not reach the text as inf or nan.
    CheckFloatFlags();
    const std::string D = NumText(s.d, precision);
    const std::string P = Blanks(D.size());

    switch (k) {
    case kMAdd:
        return SumLines("A+B = |", "|+|", s, precision);
    case kMSub:
        return SumLines("A-B = |", "|-|", s, precision);
    case kMMul:
        return SumLines("A*B = |", "|*|", s, precision);
    case kMScale: {
        const auto a = MatrixTableRows(s.A, precision);
        const auto c = MatrixTableRows(s.C, precision);
        return {P + "       /" + a[0] + "\\   /" + c[0] + "\\",
                "d*A = " + D + "*|" + a[1] + "| = |" + c[1] + "|",
                P + "       \\" + a[2] + "/   \\" + c[2] + "/"};
    }
    case kMDivide: {
        const auto a = MatrixTableRows(s.A, precision);
        const auto c = MatrixTableRows(s.C, precision);
        return {"      /" + a[0] + "\\  /" + P + "   /" + c[0] + "\\",
                "A/d = |" + a[1] + "| / " + D + " = |" + c[1] + "|",
                "      \\" + a[2] + "//  " + P + "   \\" + c[2] + "/"};
    }
    case kMInverse: {
        if (MatIsSingular(exactA)) return SingularLines();
        const auto a = MatrixTableRows(s.A, precision);
        const auto c = MatrixTableRows(s.C, precision);
        return WithDetWarning({"  -1  /" + a[0] + "\\-1  /" + c[0] + "\\",
                               "(A) = |" + a[1] + "|  = |" + c[1] + "|",
                               "      \\" + a[2] + "/    \\" + c[2] + "/"},
                              exactA, "A");
    }
    case kMVecMul: {
        const auto a = MatrixTableRows(s.A, precision);
        const auto x = VectorColumn(s.x, precision);
        const auto b = VectorColumn(s.b, precision);
        return {"      /" + a[0] + "\\ /" + x[0] + "\\   /" + b[0] + "\\",
                "A*x = |" + a[1] + "|*|" + x[1] + "| = |" + b[1] + "|",
                "      \\" + a[2] + "/ \\" + x[2] + "/   \\" + b[2] + "/"};
    }
    case kMSolve: {
        if (MatIsSingular(exactA)) return SingularLines();
        const auto a = MatrixTableRows(s.A, precision);
        const auto b = VectorColumn(s.b, precision);
        const auto x = VectorColumn(s.x, precision);
        return WithDetWarning({"       /" + a[0] + "\\    /" + b[0] + "\\       /" + x[0] + "\\",
                               "A*x=b: |" + a[1] + "|*x= |" + b[1] + "| --> x=|" + x[1] + "|",
                               "       \\" + a[2] + "/    \\" + b[2] + "/       \\" + x[2] + "/"},
                              exactA, "A");
    }
    case kMRotation: {
        const auto x = VectorColumn(s.x, precision);
        const auto c = MatrixTableRows(s.C, precision);
        // In degrees the angle as typed, with its sign; blanks as wide as it.
        const bool degrees = unit == AngleUnit::Degrees;
        const std::string alpha = degrees ? AngleFieldText(s.d, unit, precision) + "\u00B0" : D;
        const std::string pad = degrees ? Blanks(alpha.size() - 1) : P;
        return {"  /" + x[0] + "\\        " + pad + "      /" + c[0] + "\\",
                "x=|" + x[1] + "|; alpha=" + alpha + "  --> |" + c[1] + "|",
                "  \\" + x[2] + "/        " + pad + "      \\" + c[2] + "/"};
    }
    case kMDeterminant: {
        const auto a = MatrixTableRows(s.A, precision);
        return WithDetWarning(
            {"        |" + a[0] + "|", "det(A)= |" + a[1] + "|  = " + D, "        |" + a[2] + "|"},
            exactA, "A");
    }
    default:
        return {};
    }
}

std::vector<std::string> MatrixInfoLines(const ExactMatrix& exact, const std::string& name,
                                         int precision) {
    const TMatrix m = exact.Values();
    const Extended det = MatDetOf(exact);
    const TMatrix inverse = MatInverse(m, det);
    const Extended trace = MatTrace(m);
    TCharPoly poly = MatCharPoly(m);
    poly.c0 = det;
    SettleValue(det);
    SettleValue(inverse);
    SettleValue(trace);
    SettleValue(poly);
    CheckFloatFlags();
    // Decided on the exact entries: no product of A^T*A is rounded or overflows.
    const bool orthogonal = MatIsOrthogonal(exact);
    const bool symmetric = MatIsSymmetric(exact);

    const auto t = MatrixTableRows(m, precision);
    std::vector<std::string> lines = {"    /" + t[0] + "\\", name + " = |" + t[1] + "|",
                                      "    \\" + t[2] + "/"};

    if (!MatIsSingular(exact)) {
        const auto inv = MatrixTableRows(inverse, precision);
        lines.push_back("  -1  /" + inv[0] + "\\");
        lines.push_back("(" + name + ") = |" + inv[1] + "|");
        lines.push_back("      \\" + inv[2] + "/");
    } else {
        lines.push_back(name + LangText(Txt::NotInvertible));
    }

    lines.push_back("Det " + name + " = " + NumText(det, precision));
    lines.push_back(LangText(Txt::Trace) + " " + name + " = " + NumText(trace, precision));

    if (MatIsZero(exact)) {
        // No property worth naming.
    } else if (MatIsUnit(exact)) {
        lines.push_back(name + LangText(Txt::IsUnitMatrix));
    } else {
        if (orthogonal) {
            if (MatDetIsOne(exact))
                lines.push_back(name + LangText(Txt::IsRotationMatrix) + name + " = 1; " + name +
                                LangText(Txt::IsOrthogonal) + ")");
            else
                lines.push_back(name + LangText(Txt::IsOrthogonal));
        }
        if (symmetric) lines.push_back(name + LangText(Txt::IsSymmetric));
    }

    const std::string head = LangText(Txt::CharPolynomial) + ": -k*k*k";
    const std::string polyLine = head + PolyTerm(poly.c2, " k*k", precision) +
                                 PolyTerm(poly.c1, " k", precision) +
                                 PolyTerm(poly.c0, "", precision);
    if (polyLine.size() > head.size()) lines.push_back(polyLine + "=0");
    return WithDetWarning(std::move(lines), exact, name);
}
