// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixreport.h"

#include <algorithm>
#include <utility>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "exact/closedformtext.h"
#include "pages/exactvalues.h"
#include "pages/matrix.h"
#include "pages/matrixdet.h"
#include "pages/matrixpage.h"
#include "text/alltext.h"

namespace {

// n is unsigned, so a difference passed here must not be negative: it would wrap to a huge length.
std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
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

void AppendLines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

bool TextsAreExact(const ClosedFormMatrix& m, int precision) {
    for (const auto& row : m.m)
        for (const ClosedForm& x : row)
            if (!DecimalTextIsExact(x, precision)) return false;
    return true;
}

// After the picture of a matrix whose decimals do not all say its exact
// value: its rows in the formula language, "N = (r1)", then "    (r2)" and
// "    (r3)" aligned below. Nothing when an element is unknown or a row's
// text too long.
std::vector<std::string> ExactMatrixLines(const std::string& name, const ClosedFormMatrix& m,
                                          int precision) {
    if (!AllKnown(m) || TextsAreExact(m, precision)) return {};
    std::vector<std::string> lines;
    const std::string head = name + " = ";
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::string> row = ExactVectorText({m.m[i][0], m.m[i][1], m.m[i][2]});
        if (!row) return {};
        lines.push_back((i == 0 ? head : Blanks(head.size())) + *row);
    }
    return lines;
}

// "n = (x ; y ; z)" for a vector whose decimals do not all say it.
std::vector<std::string> ExactVectorLines(const std::string& name, const ClosedFormVector& v,
                                          int precision) {
    if (DecimalTextIsExact(v.x, precision) && DecimalTextIsExact(v.y, precision) &&
        DecimalTextIsExact(v.z, precision))
        return {};
    const std::optional<std::string> text = ExactVectorText(v);
    if (!text) return {};
    return {name + " = " + *text};
}

// "n = text" for a number whose decimal does not say it.
std::vector<std::string> ExactNumberLines(const std::string& name, const ClosedForm& x,
                                          int precision) {
    const std::string text = ExactTextBeside(x, precision);
    if (text.empty()) return {};
    return {name + " = " + text};
}

// The characteristic polynomial in the formula language, its terms as the
// decimal line writes them (none for a zero coefficient): " (= -k^3 +
// 3*k^2 - 3*k + 1)", where a coefficient's decimal does not say it.
std::string ExactPolynomialAnnotation(const CharPoly3<ClosedForm>& p, int precision) {
    const ClosedForm* c[3] = {&p.c2, &p.c1, &p.c0};
    bool exactTexts = true;
    for (const ClosedForm* x : c)
        exactTexts = exactTexts && DecimalTextIsExact(*x, precision);
    if (exactTexts) return "";
    const char* powers[3] = {"*k^2", "*k", ""};
    std::string text = "-k^3";
    for (int i = 0; i < 3; ++i) {
        if (c[i]->IsZero()) continue;
        // A coefficient of negative terms only as a difference, a sum in
        // parentheses.
        bool negative = true;
        for (const ClosedFormTerm& term : c[i]->Terms())
            negative = negative && sgn(term.coefficient) < 0;
        std::optional<std::string> magnitude = ExactText(negative ? -*c[i] : *c[i]);
        if (!magnitude) return "";
        if (c[i]->Terms().size() > 1 && magnitude->front() != '(')
            magnitude = "(" + *magnitude + ")";
        text += negative ? " - " : " + ";
        // "k", not "1*k".
        if (*magnitude == "1" && powers[i][0] != '\0')
            text += powers[i] + 1;
        else
            text += *magnitude + powers[i];
    }
    if (text.size() > kMaxExactTextLength) return "";
    return " (= " + text + ")";
}

} // namespace

std::array<std::string, 3> MatrixTableRows(const TMatrix& m, int precision) {
    const auto t = MatrixTexts(m, precision);
    std::array<std::string, 3> rows;
    // The nine texts lie row after row, so row i starts at 3 * i: row 1 joins t[3], t[4] and t[5].
    for (int i = 0; i < 3; ++i)
        rows[i] = t[3 * i] + " " + t[3 * i + 1] + " " + t[3 * i + 2];
    return rows;
}

std::array<std::string, 3> VectorColumn(const TVektor& v, int precision) {
    // Number texts are ASCII: their size is their width.
    std::array<std::string, 3> col = VektorInputTexts(v, precision);
    // The width has to be known before the first text is padded: lengths 1, 4 and 2 give w = 4 and
    // then 3, 0 and 2 added blanks. As w is the maximum, the subtraction below cannot wrap.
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

std::vector<std::string> MatrixExactLines(int k, const MatrixExactValues& e, int precision,
                                          AngleUnit unit) {
    std::vector<std::string> lines;
    switch (k) {
    case kMAdd:
    case kMSub:
    case kMMul:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactMatrixLines("B", e.B, precision));
        AppendLines(lines, ExactMatrixLines("C", e.C, precision));
        break;
    case kMScale:
        AppendLines(lines, ExactNumberLines("d", e.d, precision));
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactMatrixLines("C", e.C, precision));
        break;
    case kMDivide:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactNumberLines("d", e.d, precision));
        AppendLines(lines, ExactMatrixLines("C", e.C, precision));
        break;
    case kMInverse:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactMatrixLines("C", e.C, precision));
        break;
    case kMVecMul:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactVectorLines("x", e.x, precision));
        AppendLines(lines, ExactVectorLines("b", e.b, precision));
        break;
    case kMSolve:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactVectorLines("b", e.b, precision));
        AppendLines(lines, ExactVectorLines("x", e.x, precision));
        break;
    case kMRotation:
        AppendLines(lines, ExactVectorLines("x", e.x, precision));
        // The angle as the picture writes it: in degrees in degrees.
        AppendLines(lines,
                    ExactNumberLines("alpha",
                                     unit == AngleUnit::Degrees ? ExactRadiansToDegrees(e.d) : e.d,
                                     precision));
        AppendLines(lines, ExactMatrixLines("C", e.C, precision));
        break;
    case kMDeterminant:
        AppendLines(lines, ExactMatrixLines("A", e.A, precision));
        AppendLines(lines, ExactNumberLines("det(A)", e.d, precision));
        break;
    default:
        break;
    }
    return lines;
}

std::vector<std::string> MatrixReportLinesExact(int k, const ExactMatrix& exactA,
                                                const MatrixValues& shown,
                                                const MatrixExactValues& exact, int precision,
                                                AngleUnit unit) {
    std::vector<std::string> lines = MatrixReportLines(k, shown, exactA, precision, unit);
    // A singular A has no picture to follow.
    if ((k == kMInverse || k == kMSolve) && MatIsSingular(exactA)) return lines;
    const std::vector<std::string> more = MatrixExactLines(k, exact, precision, unit);
    // After the picture's three lines, before a warning.
    const auto at =
        lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, lines.size()));
    lines.insert(at, more.begin(), more.end());
    return lines;
}

namespace {

int SignOfValue(Extended x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// The report's numbers of a matrix: the decimal ones, or those of its exact
// values rounded.
struct InfoNumbers {
    TMatrix m, inverse;
    Extended det = 0, trace = 0;
    TCharPoly poly;
};

// A term of the polynomial by its decided sign: "+" only before positive
// values, nothing at all for zero.
std::string SignedTerm(int sign, Extended c, const char* power, int precision) {
    if (sign > 0) return "+" + NumText(c, precision) + power;
    if (sign < 0) return NumText(c, precision) + power;
    return "";
}

// The lines of the report from its numbers and decisions; with exact
// values, each number followed by its exact value where its decimal does
// not say it (the matrices in lines of their own after their pictures).
std::vector<std::string> InfoLinesOf(const InfoNumbers& n, const MatrixInfoDecisions& d,
                                     const std::string& name, int precision,
                                     const MatrixExactInfo* exact) {
    const auto t = MatrixTableRows(n.m, precision);
    std::vector<std::string> lines = {"    /" + t[0] + "\\", name + " = |" + t[1] + "|",
                                      "    \\" + t[2] + "/"};
    if (exact) AppendLines(lines, ExactMatrixLines(name, exact->m, precision));

    if (!d.singular) {
        const auto inv = MatrixTableRows(n.inverse, precision);
        lines.push_back("  -1  /" + inv[0] + "\\");
        lines.push_back("(" + name + ") = |" + inv[1] + "|");
        lines.push_back("      \\" + inv[2] + "/");
        if (exact) AppendLines(lines, ExactMatrixLines(name + "^-1", exact->inverse, precision));
    } else {
        lines.push_back(name + LangText(Txt::NotInvertible));
    }

    lines.push_back("Det " + name + " = " + NumText(n.det, precision) +
                    (exact ? ExactAnnotation(exact->det, precision) : ""));
    lines.push_back(LangText(Txt::Trace) + " " + name + " = " + NumText(n.trace, precision) +
                    (exact ? ExactAnnotation(exact->trace, precision) : ""));

    if (d.zero) {
        // No property worth naming.
    } else if (d.unit) {
        lines.push_back(name + LangText(Txt::IsUnitMatrix));
    } else {
        if (d.orthogonal) {
            if (d.detIsOne)
                lines.push_back(name + LangText(Txt::IsRotationMatrix) + name + " = 1; " + name +
                                LangText(Txt::IsOrthogonal) + ")");
            else
                lines.push_back(name + LangText(Txt::IsOrthogonal));
        }
        if (d.symmetric) lines.push_back(name + LangText(Txt::IsSymmetric));
    }

    const std::string head = LangText(Txt::CharPolynomial) + ": -k*k*k";
    const std::string polyLine = head + SignedTerm(d.polySigns[0], n.poly.c2, " k*k", precision) +
                                 SignedTerm(d.polySigns[1], n.poly.c1, " k", precision) +
                                 SignedTerm(d.polySigns[2], n.poly.c0, "", precision);
    if (polyLine.size() > head.size())
        lines.push_back(polyLine + "=0" +
                        (exact ? ExactPolynomialAnnotation(exact->poly, precision) : ""));
    return lines;
}

// The decimal report's numbers, and its decisions on the exact entries (no
// product of A^T*A is rounded or overflows). Checks the float flags of the
// numbers.
InfoNumbers DecimalInfo(const ExactMatrix& exact, MatrixInfoDecisions& d) {
    InfoNumbers n;
    n.m = exact.Values();
    n.det = MatDetOf(exact);
    n.inverse = MatInverse(n.m, n.det);
    n.trace = MatTrace(n.m);
    n.poly = MatCharPoly(n.m);
    n.poly.c0 = n.det;
    SettleValue(n.det);
    SettleValue(n.inverse);
    SettleValue(n.trace);
    SettleValue(n.poly);
    CheckFloatFlags();
    d.orthogonal = MatIsOrthogonal(exact);
    d.symmetric = MatIsSymmetric(exact);
    d.singular = MatIsSingular(exact);
    d.zero = MatIsZero(exact);
    d.unit = MatIsUnit(exact);
    d.detIsOne = MatDetIsOne(exact);
    d.polySigns[0] = SignOfValue(n.poly.c2);
    d.polySigns[1] = SignOfValue(n.poly.c1);
    d.polySigns[2] = SignOfValue(n.poly.c0);
    return n;
}

} // namespace

std::vector<std::string> MatrixInfoLines(const ExactMatrix& exact, const std::string& name,
                                         int precision) {
    MatrixInfoDecisions d;
    const InfoNumbers n = DecimalInfo(exact, d);
    return WithDetWarning(InfoLinesOf(n, d, name, precision, nullptr), exact, name);
}

std::vector<std::string> MatrixInfoLinesExact(const ExactMatrix& m, const std::string& name,
                                              int precision,
                                              const std::optional<MatrixExactInfo>& exact,
                                              const ExactMode& mode) {
    MatrixInfoDecisions d;
    InfoNumbers n = DecimalInfo(m, d);
    if (!exact) return WithDetWarning(InfoLinesOf(n, d, name, precision, nullptr), m, name);
    if (!(exact->decisions == d)) {
        std::vector<std::string> lines =
            WithDetWarning(InfoLinesOf(n, d, name, precision, nullptr), m, name);
        lines.push_back(LangText(Txt::ExactRoundingNote));
        return lines;
    }
    // A matrix whose determinant may be spoilt by rounding is no case for
    // the check: its decimals are known to be unreliable.
    ExactMode shown = mode;
    if (!d.singular && MatDetIsUncertain(n.m)) shown.check = nullptr;
    const std::string what = "matrix info " + name;
    ShowNearest(shown, what, n.m, exact->m);
    if (!d.singular) ShowNearest(shown, what + "^-1", n.inverse, exact->inverse);
    ShowNearest(shown, "det " + name, n.det, exact->det);
    ShowNearest(shown, "trace " + name, n.trace, exact->trace);
    ShowNearest(shown, "c2 of " + name, n.poly.c2, exact->poly.c2);
    ShowNearest(shown, "c1 of " + name, n.poly.c1, exact->poly.c1);
    ShowNearest(shown, "c0 of " + name, n.poly.c0, exact->poly.c0);
    return WithDetWarning(InfoLinesOf(n, d, name, precision, &*exact), m, name);
}
