// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/decimaldigits.h"
#include "core/realfuncs.h"
#include "core/separator.h"

// Writes numbers, hints for angles and geometric objects as display text. The digits of real
// values come from NumText, which rounds a decimal expansion to the clamped precision and then
// chooses plain or exponent notation. The functions for vectors, lines, planes, spheres,
// coordinate forms and matrices only join its results, so a change there shows in all of them. The
// hints call it with a fixed 15 digits and first look for a neater form, such as a multiple of Pi
// or a square root.
int ClampedPrecision(int precision) {
    if (precision < 2) return 2;
    if (precision > 18) return 18;
    return precision;
}

namespace {

std::string FifteenDigits(Extended x) {
    return NumText(x, 15);
}

// Whole-number test that never converts out of the 64-bit range: every
// extended value of magnitude 2^63 or more is a whole number.
bool IsWhole(Extended b) {
    // NaN must be sorted out before the cast below, which has no defined result for it. Infinity
    // passes the next test and counts as whole.
    if (std::isnan(b)) return false;
    if (std::isgreaterequal(std::fabs(b), 0x1p63L)) return true;
    return static_cast<Extended>(static_cast<std::int64_t>(b)) == b;
}

} // namespace

std::string NumText(Extended x, int precision) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return std::signbit(x) ? "-INF" : "INF";
    // Catches negative zero too, which is therefore written without a minus.
    if (x == 0) return "0";

    const int p = ClampedPrecision(precision);
    const DecimalDigits dec = RoundDigits(DecimalExpansion(x), p);
    const std::string& digits = dec.digits;
    // The separator belongs after the first e digits, so the value is 0.digits * 10^e: "123" with
    // e = 1 is 1.23.
    const int e = dec.exponent;
    const char sep = DecimalSeparator();
    const int count = static_cast<int>(digits.size());

    std::string text = std::signbit(x) ? "-" : "";
    // Plain notation covers up to three zeros after the separator and up to p integer digits.
    // "123" with e = -3 is written 0.000123, with e = -4 it becomes 1.23E-5.
    if (e >= -3 && e <= p) {
        if (e > 0) {
            // Fewer digits than integer places are filled up with zeros: "12" with e = 4 gives
            // 1200.
            if (count <= e) {
                text += digits;
                text.append(static_cast<size_t>(e - count), '0');
            } else {
                text.append(digits, 0, static_cast<size_t>(e));
                text += sep;
                text.append(digits, static_cast<size_t>(e), std::string::npos);
            }
        } else {
            text += '0';
            text += sep;
            text.append(static_cast<size_t>(-e), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += sep;
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        // One digit now stands before the separator instead of none, so the power is one less than
        // e.
        const int power = e - 1;
        if (power < 0) text += '-';
        text += std::to_string(power < 0 ? -power : power);
    }
    return text;
}

std::string AngleHint(bool isAngle, Extended x) {
    // Quiet comparisons only: a hint never raises a floating-point flag.
    const bool negative = std::isless(x, 0);
    const Extended b = std::fabs(x);
    std::string s = negative ? "-" : "";

    static const char* const kPiNames[8] = {"Pi/4",  "Pi/2",  "3Pi/4", "Pi",
                                            "5Pi/4", "3Pi/2", "7Pi/4", "2*Pi -> 0"};
    // k*kPi/4 rounded once is the extended value nearest to k*pi/4 for k = 1..8.
    static constexpr Extended kPiMultiples[8] = {1 * kPi / 4, 2 * kPi / 4, 3 * kPi / 4,
                                                 4 * kPi / 4, 5 * kPi / 4, 6 * kPi / 4,
                                                 7 * kPi / 4, 8 * kPi / 4};

    // Comes first so that 2 is shown as 2 and not as Sqrt(4). Infinity also leaves here; NaN
    // matches none of the tests and ends as plain digits.
    if (IsWhole(b)) return FifteenDigits(x);

    int multiple = -1;
    for (int k = 0; k < 8; ++k) {
        // Exact equality: a value even one unit in the last place away from the multiple gets no
        // Pi name.
        if (b == kPiMultiples[k]) multiple = k;
    }
    if (multiple >= 0) {
        s += kPiNames[multiple];
    } else {
        // Here b < 2^63, so x*x is finite; a square of 2^63 or more is not
        // tested (it would not fit the 64-bit conversion), and a square that
        // underflowed to 0 does not make a tiny number Sqrt(0).
        const Extended square = x * x;
        // The square is already rounded, so an irrational root can still match when its product
        // rounds to a whole number.
        if (square != 0 && std::isless(square, 0x1p63L) && IsWhole(square)) {
            s += "Sqrt(" + std::to_string(static_cast<std::int64_t>(square)) + ")";
        } else if (negative && isAngle) {
            // A single turn is added: -1.5 gives "-1.5 -> 4.78318530717959" with a point as
            // separator.
            return FifteenDigits(x) + " -> " + FifteenDigits(x + 2 * kPi);
        } else {
            return FifteenDigits(x);
        }
    }

    // Only named forms get this far. The comparisons rely on the exact spelling in kPiNames, so
    // both must change together; a negative root passes through unchanged.
    if (isAngle && negative) {
        if (s == "-Pi/4") return "-Pi/4 -> 7Pi/4";
        if (s == "-Pi/2") return "-Pi/2 -> 3Pi/2";
        if (s == "-3Pi/4") return "-3Pi/4 -> 5Pi/4";
        if (s == "-Pi") return "-Pi -> Pi";
    }
    return s;
}

std::string DegreeHint(Extended degrees) {
    static const std::string kDegreeSign = "\u00B0";
    // NAN and INF are written without a degree sign and must not reach fmod, which would raise the
    // invalid flag for an infinity.
    if (!std::isfinite(degrees)) return FifteenDigits(degrees);
    std::string s = FifteenDigits(degrees) + kDegreeSign;
    if (std::isless(degrees, 0)) {
        // fmod is exact; the sum is rounded once and lies in 0 .. 360.
        Extended turn = std::fmod(degrees, 360.0L);
        // -450 leaves -90 and becomes 270, while -360 leaves a negative zero, which is not less
        // than 0 and is shown as 0.
        if (std::isless(turn, 0)) turn += 360;
        s += " -> " + FifteenDigits(turn) + kDegreeSign;
    }
    return s;
}

std::string VektorText(const TVektor& v, int precision) {
    return "(" + NumText(v.x, precision) + " ;" + NumText(v.y, precision) + " ;" +
           NumText(v.z, precision) + ")";
}

std::string LineText(const TGerade& g, int precision) {
    return "x= " + VektorText(g.a, precision) + " + t * " + VektorText(g.b, precision);
}

std::string PlaneText(const TEbene& e, int precision) {
    return "x= " + VektorText(e.a, precision) + " + t * " + VektorText(e.b, precision) + " + s * " +
           VektorText(e.c, precision);
}

std::string SphereText(const TKugel& k, int precision) {
    return "m = " + VektorText(k.m, precision) + "; r = " + NumText(k.r, precision);
}

namespace {

// One coefficient of the coordinate form; `first` writes a positive
// coefficient without "+ ".
std::string CoefficientText(Extended c, const char* name, bool first, int precision) {
    const std::string var = std::string(name) + " ";
    if (std::isgreater(c, 0)) {
        const std::string sign = first ? "" : "+ ";
        if (c == 1) return sign + var;
        return sign + NumText(c, precision) + " " + var;
    }
    // The minus is written apart from the number, hence the fabs below. A zero or NaN coefficient
    // satisfies neither comparison and drops its whole term.
    if (std::isless(c, 0)) {
        if (c == -1) return "- " + var;
        return "- " + NumText(std::fabs(c), precision) + " " + var;
    }
    return "";
}

} // namespace

// Each term ends in a blank, so the parts join directly: n = (1, -2, 0) with d = 3 gives "x - 2 y
// = 3".
std::string CoordFormText(const TVektor& n, Extended d, int precision) {
    return CoefficientText(n.x, "x", true, precision) +
           CoefficientText(n.y, "y", false, precision) +
           CoefficientText(n.z, "z", false, precision) + "= " + NumText(d, precision);
}

std::string CoordFormText(const TKoordForm& k, int precision) {
    return CoordFormText(k.n, k.d, precision);
}

std::array<std::string, 9> MatrixTexts(const TMatrix& m, int precision) {
    std::array<std::string, 9> texts;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            texts[static_cast<size_t>(3 * i + j)] = NumText(m.m[i][j], precision);
    }
    // Widths are taken per column once all nine texts exist; being the column's maximum, the width
    // makes resize only pad and never cut.
    for (int j = 0; j < 3; ++j) {
        size_t width = 0;
        for (int i = 0; i < 3; ++i)
            width = std::max(width, texts[static_cast<size_t>(3 * i + j)].size());
        for (int i = 0; i < 3; ++i)
            texts[static_cast<size_t>(3 * i + j)].resize(width, ' ');
    }
    return texts;
}
