// SPDX-License-Identifier: GPL-3.0-or-later
// The exact values beside the decimals: the exact part of typical vector,
// matrix and geometry calculations (reading the fields' closed forms, the
// same algorithm over them, the numbers and exact texts of the results)
// against the decimal part alone (the fields' values, the algorithm in
// Extended, the number texts). The exact part's target is 5 ms each.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "benchmarks.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "core/trigfuncs.h"
#include "core/vektor.h"
#include "exact/closedformformula.h"
#include "exact/closedformtext.h"
#include "exact/closedformtrig.h"
#include "exact/mat3.h"
#include "pages/matrix.h"

namespace {

// Text lengths are added here so that the timed results are used; as the variable is volatile, the
// additions can't be optimised away.
volatile std::size_t sink = 0;
constexpr int kPrecision = 5;

using Texts = const char* const[3];

// The texts are parsed anew on each call, so reading the fields counts towards the measured
// decimal time.
TVektor DecimalVector(Texts t) {
    return {FormulaValue(t[0]), FormulaValue(t[1]), FormulaValue(t[2])};
}

// The three readings share the caller's budget, which must therefore outlive this call. The
// calculations below create one budget per run and pass it to all their readings.
Vec3<ClosedForm> ExactVector(Texts t, const ExactBudget& budget) {
    return {ClosedFormOfFormula(t[0], AngleUnit::Radians, &budget),
            ClosedFormOfFormula(t[1], AngleUnit::Radians, &budget),
            ClosedFormOfFormula(t[2], AngleUnit::Radians, &budget)};
}

// What a report line costs: the decimal text, and with exact values also the
// annotation.
std::size_t Shown(Extended x) {
    return NumText(x, kPrecision).size();
}

std::size_t Shown(const TVektor& v) {
    return VektorText(v, kPrecision).size();
}

// A value without an exact decimal text counts as length 0 instead of failing; its annotation is
// added either way.
std::size_t Shown(const ClosedForm& x) {
    return ExactDecimalText(x, kPrecision).value_or("").size() +
           ExactAnnotation(x, kPrecision).size();
}

// The annotation is made once for the whole vector, the decimal texts once per component.
std::size_t Shown(const Vec3<ClosedForm>& v) {
    std::size_t n = ExactAnnotation(v, kPrecision).size();
    for (int i = 0; i < 3; ++i)
        n += ExactDecimalText(Component(v, i), kPrecision).value_or("").size();
    return n;
}

Texts kP = {"1", "2", "3"};
Texts kA = {"0", "1/3", "-1"};
Texts kD = {"1", "0.5", "2"};
Texts kB = {"2", "-1", "0.25"};
Texts kC = {"-1", "3", "1"};
// The determinant is 1/3 * (-1/9 - 2) - 2/3 * 1/3 = -25/27, so the matrix has an inverse; changed
// entries must keep it nonzero.
Texts kRows[3] = {{"1/3", "2/3", "0"}, {"1", "-1/3", "2"}, {"0", "1", "1/3"}};

// Both functions return a text length that only feeds the sink. The two lengths are not compared,
// so a wrong result would not show here.
struct Case {
    const char* name;
    std::function<std::size_t()> decimal;
    std::function<std::size_t()> exact;
};

// Foot point of P on the line A + t d and the distance.
std::size_t DecimalFoot() {
    const TVektor p = DecimalVector(kP);
    const TVektor a = DecimalVector(kA);
    const TVektor d = DecimalVector(kD);
    // P - A is (1, 5/3, 4), which gives t = (59/6) / (21/4) = 118/63, about 1.873. The direction
    // must not be the zero vector, or the divisor is 0.
    const Extended t = VDot(VSub(p, a), d) / VDot(d, d);
    const TVektor f = VAdd(a, VScale(d, t));
    return Shown(f) + Shown(VLength(VSub(p, f)));
}

std::size_t ExactFoot() {
    const ExactBudget budget;
    const Vec3<ClosedForm> p = ExactVector(kP, budget);
    const Vec3<ClosedForm> a = ExactVector(kA, budget);
    const Vec3<ClosedForm> d = ExactVector(kD, budget);
    const ClosedForm t = Dot(p - a, d) / Dot(d, d);
    const Vec3<ClosedForm> f = a + t * d;
    // The distance is taken as the root of the squared length, here the root of 257/189, so a root
    // that stays irrational has to be written as text too.
    return Shown(f) + Shown(Sqrt(SquaredLength(p - f)));
}

// The plane through three points: its normal, the distance of the origin,
// the circle it cuts from the sphere of radius 3 about P.
std::size_t DecimalPlane() {
    const TVektor a = DecimalVector(kA);
    const TVektor b = DecimalVector(kB);
    const TVektor c = DecimalVector(kC);
    const TVektor p = DecimalVector(kP);
    // The differences are (2, -4/3, 5/4) and (-1, 8/3, 2), their cross product (-6, -5.25, 4).
    // Three points on one line would give a zero normal and a division by zero below.
    const TVektor n = VCross(VSub(b, a), VSub(c, a));
    const Extended len = VLength(n);
    const Extended origin = VDot(n, a) / len;
    const Extended h = VDot(n, VSub(p, a)) / len;
    // The sphere has radius 3, so the root needs |h| < 3. Here h is 1.25 / 8.92, about 0.14, and r
    // is about 2.997.
    const Extended r = std::sqrt(9 - h * h);
    // The normal is not of length 1: h is already divided by len once, and the second division
    // turns n into a unit vector. The result is P moved onto the plane, the centre of the circle.
    const TVektor m = VSub(p, VScale(n, h / len));
    return Shown(n) + Shown(origin) + Shown(r) + Shown(m);
}

std::size_t ExactPlane() {
    const ExactBudget budget;
    const Vec3<ClosedForm> a = ExactVector(kA, budget);
    const Vec3<ClosedForm> b = ExactVector(kB, budget);
    const Vec3<ClosedForm> c = ExactVector(kC, budget);
    const Vec3<ClosedForm> p = ExactVector(kP, budget);
    const Vec3<ClosedForm> n = Cross(b - a, c - a);
    // The square is 1273/16, so len is an irrational root that runs on through origin and h, while
    // h * h is rational again.
    const ClosedForm len = Sqrt(Dot(n, n));
    const ClosedForm origin = Dot(n, a) / len;
    const ClosedForm h = Dot(n, p - a) / len;
    const ClosedForm r = Sqrt(ClosedForm(9) - h * h);
    const Vec3<ClosedForm> m = p - (h / len) * n;
    return Shown(n) + Shown(origin) + Shown(r) + Shown(m);
}

TMatrix DecimalRows() {
    TMatrix a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a.m[i][j] = FormulaValue(kRows[i][j]);
    return a;
}

Mat3<ClosedForm> ExactRows(const ExactBudget& budget) {
    Mat3<ClosedForm> a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a.m[i][j] = ClosedFormOfFormula(kRows[i][j], AngleUnit::Radians, &budget);
    return a;
}

std::size_t DecimalInverse() {
    const TMatrix c = MatInverse(DecimalRows());
    std::size_t n = Shown(MatDet(DecimalRows()));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n += Shown(c.m[i][j]);
    return n;
}

std::size_t ExactInverse() {
    const ExactBudget budget;
    const Mat3<ClosedForm> a = ExactRows(budget);
    // The inverse is written for a general number type and gets its test for zero from the caller;
    // for closed forms this is the exact IsZero, not a tolerance.
    const Mat3<ClosedForm> c = Mat3Inverse(a, [](const ClosedForm& d) { return d.IsZero(); });
    std::size_t n = Shown(Mat3Det(a));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n += Shown(c.m[i][j]);
    return n;
}

// The rotation by pi/3 about (1, 1, 1).
std::size_t DecimalRotation() {
    const TMatrix r = MatRotation({1, 1, 1}, FormulaValue("pi/3"));
    std::size_t n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n += Shown(r.m[i][j]);
    return n;
}

std::size_t ExactRotation() {
    const ExactBudget budget;
    // Even the plain ones go through the formula reader, so that the time includes reading the
    // axis as three fields.
    const Vec3<ClosedForm> d{ClosedFormOfFormula("1", AngleUnit::Radians, &budget),
                             ClosedFormOfFormula("1", AngleUnit::Radians, &budget),
                             ClosedFormOfFormula("1", AngleUnit::Radians, &budget)};
    const ClosedForm alpha = ClosedFormOfFormula("pi/3", AngleUnit::Radians, &budget);
    // The axis is scaled to length 1 before the matrix is built, each component becoming
    // 1/sqrt(3). With sine sqrt(3)/2 and cosine 1/2 the roots cancel: a diagonal entry is 1/2 +
    // 1/2 * 1/3 = 2/3.
    const Vec3<ClosedForm> u = (ClosedForm(1) / Sqrt(Dot(d, d))) * d;
    const Mat3<ClosedForm> r =
        Mat3Rotation(u, ExactSin(alpha, AngleUnit::Radians), ExactCos(alpha, AngleUnit::Radians));
    std::size_t n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n += Shown(r.m[i][j]);
    return n;
}

// The vector page: cross and dot product, lengths and the angle's cosine.
std::size_t DecimalVectorOps() {
    const TVektor a = DecimalVector(kB);
    const TVektor b = DecimalVector(kC);
    return Shown(VCross(a, b)) + Shown(VDot(a, b)) + Shown(VLength(a)) +
           Shown(VDot(a, b) / (VLength(a) * VLength(b)));
}

std::size_t ExactVectorOps() {
    const ExactBudget budget;
    const Vec3<ClosedForm> a = ExactVector(kB, budget);
    const Vec3<ClosedForm> b = ExactVector(kC, budget);
    // The length is kept because it is shown and also used in the cosine. For (2, -1, 0.25) the
    // square is 81/16 and the root the rational 9/4; the other vector's length stays sqrt(11).
    const ClosedForm la = Sqrt(Dot(a, a));
    return Shown(Cross(a, b)) + Shown(Dot(a, b)) + Shown(la) +
           Shown(Dot(a, b) / (la * Sqrt(Dot(b, b))));
}

// Each row must pair two functions that do the same calculation on the same inputs, otherwise the
// printed ratio means nothing. The rows are printed in this order.
const Case kCases[] = {
    {"vector: cross, dot, length, cos", DecimalVectorOps, ExactVectorOps},
    {"geometry: foot point and distance", DecimalFoot, ExactFoot},
    {"geometry: plane, circle on sphere", DecimalPlane, ExactPlane},
    {"matrix: inverse with thirds", DecimalInverse, ExactInverse},
    {"matrix: rotation by pi/3", DecimalRotation, ExactRotation},
};

} // namespace

int RunClosedFormBench() {
    // This must come before the first reading, as inputs such as "0.25" are written with a point.
    OverrideDecimalSeparator('.');
    try {
        std::printf("%-36s %12s %12s %8s\n", "exact values", "decimal us", "exact us", "ratio");
        for (const Case& c : kCases) {
            // Best of 5 rounds of 50 calls each, in nanoseconds; the division by 1000 below gives
            // microseconds, so the target of 5 ms reads as 5000.0 in the exact column.
            const double decimal = NanosecondsPerCall([&] { sink = sink + c.decimal(); }, 5, 50);
            const double exact = NanosecondsPerCall([&] { sink = sink + c.exact(); }, 5, 50);
            std::printf("%-36s %12.1f %12.1f %8.1f\n", c.name, decimal / 1000, exact / 1000,
                        exact / decimal);
        }
    } catch (const QuadrelError& e) {
        std::printf("error: %s\n", e.what());
        return 1;
    } catch (const ExactBudgetExceeded& e) {
        // An exhausted budget has a handler of its own and ends the measure like any other error:
        // the remaining cases are not run and the caller gets 1.
        std::printf("error: %s\n", e.what());
        return 1;
    }
    return 0;
}
