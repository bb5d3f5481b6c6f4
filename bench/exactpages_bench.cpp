// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' calculations with the exact values off and on, side by side:
// the page logic of a calculate button after its fields were typed (every
// field read anew), with its report or its fields' texts and hints. The
// difference is the exact part, whose target is 5 ms.

#include <cstdio>
#include <functional>
#include <string>

#include "benchmarks.h"
#include "core/error.h"
#include "core/separator.h"
#include "exact/exactbudget.h"
#include "pages/complexpage.h"
#include "pages/coordpage.h"
#include "pages/exactvalues.h"
#include "pages/matrixpage.h"
#include "pages/vectorpage.h"

namespace {

// Collects text and line counts, so that the results of the timed page calls are used and the
// calls can't be dropped.
volatile std::size_t sink = 0;
constexpr int kPrecision = 5;

// Sets only the switch; the other settings, if any, keep their defaults in both columns.
ExactMode Mode(bool on) {
    ExactMode mode;
    mode.on = on;
    return mode;
}

// A vector page with a, b and the number c typed.
std::size_t VectorCalc(int k, bool exact) {
    // State and texts are built anew in each call, so no earlier reading is reused. This costs the
    // same with exact values off and on and drops out of the difference.
    VectorPageState s;
    VectorFieldTexts t;
    t.a = {"1/3", "sqrt(2)", "2"};
    t.b = {"cos(pi/6)", "-1", "0.25"};
    t.c = {"1", "0", "sqrt(3)"};
    t.cc = "3";
    // Positions 0 to 2 belong to a, 3 to 5 to b and 6 to 8 to c: p = 4 takes b[1], the "-1". The
    // number c follows at its own position.
    for (int p = 0; p < 9; ++p)
        V_FieldChanged(s, p, (p < 3 ? t.a : p < 6 ? t.b : t.c)[p % 3]);
    V_FieldChanged(s, kVccPosition, t.cc);
    V_Select(s, k);
    const VectorCalcResult r = V_Calc(s, t, kPrecision, AngleUnit::Radians, Mode(exact));
    // Either d or dd holds the result. If d is empty, dd is used without a test, so each k in the
    // table must be an operation that fills one of them.
    return r.d ? (*r.d)[0].size() : r.dd->size();
}

// The vector memory: MS and four M+ with the statistics.
std::size_t VectorMemory(bool exact) {
    VectorPageState s;
    VectorFieldTexts t;
    std::size_t n = 0;
    // The state lives outside the loop, so the memory grows: the first pass stores "0/3", the next
    // four add "1/3" to "4/3". Only the fields of a change and are marked before each press.
    for (int i = 0; i < 5; ++i) {
        t.a = {std::to_string(i) + "/3", "sqrt(2)", "0.1"};
        for (int p = 0; p < 3; ++p)
            V_FieldChanged(s, p, t.a[p]);
        const VectorMemoryResult r =
            i == 0 ? V_MS(s, t, kPrecision, AngleUnit::Radians, Mode(exact))
                   : V_MPlus(s, t, kPrecision, AngleUnit::Radians, Mode(exact));
        n += r.stats.dev[0].size();
    }
    return n;
}

// A matrix page with A, B, x, b and d typed.
std::size_t MatrixCalc(int k, bool exact) {
    MatrixPageState s;
    MatrixFieldTexts t;
    // The determinant is 2 * 11 - 1 * 4 = 18, so both the inverse and the solution exist. With the
    // b below, A x = b has the solution (2, -3, 0).
    t.m[kMatrixA] = {"2", "1", "0", "1", "3", "1", "0", "1", "4"};
    t.m[kMatrixB] = {"1/3", "sqrt(2)", "0", "0", "1", "sqrt(3)", "1/2", "0", "1"};
    t.m[kMatrixC] = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    t.x = {"1", "1", "1"};
    t.b = {"1", "-7", "-3"};
    t.d = "pi/3";
    // The operation is chosen by setting the status directly; it must be set before M_Calc, which
    // receives no operation of its own.
    s.m_Status = k;
    // Marks all fields as typed, also those the chosen operation may not need, so that each case
    // starts from the same state.
    for (int p = 0; p < kMFieldCount; ++p)
        M_FieldChanged(s, p, MatrixFieldText(t, p));
    M_Calc(s, t, kPrecision, AngleUnit::Radians, Mode(exact));
    return s.report.lines.size();
}

std::size_t MatrixInfo(bool exact) {
    MatrixPageState s;
    MatrixFieldTexts t;
    // The root in the middle makes the determinant 8 * sqrt(2) - 6, so the information has to deal
    // with irrational values and not just integers.
    t.m[kMatrixA] = {"2", "1", "0", "1", "sqrt(2)", "1", "0", "1", "4"};
    t.m[kMatrixB] = t.m[kMatrixC] = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    t.x = t.b = {"0", "0", "0"};
    t.d = "1";
    for (int p = 0; p < kMFieldCount; ++p)
        M_FieldChanged(s, p, MatrixFieldText(t, p));
    M_Info(s, kMatrixA, t, kPrecision, AngleUnit::Radians, Mode(exact));
    return s.report.lines.size();
}

std::size_t CoordConvert(bool exact) {
    CoordPageState s;
    CoordFieldTexts t{"-1", "sqrt(3)", "2", "0", "0", "0", "0", "0", "0"};
    // Only the first three texts are marked as typed, the ones for the cartesian system that is
    // converted below; the zeros fill the remaining fields.
    for (int p = 0; p < 3; ++p)
        K_FieldChanged(s, p, t[p]);
    const CoordWrite w =
        K_Convert(s, CoordSystem::kCartesian, t, kPrecision, AngleUnit::Radians, Mode(exact));
    return w.hints[5].size();
}

std::size_t ComplexPower(bool exact) {
    ComplexPageState s;
    // The switch is set before the two fields are typed, so that typing runs with edit events on.
    s.ComplexEditEvents = true;
    // Here typing itself takes the precision and the exact mode, unlike the field changes of the
    // other pages above, so its exact part is in the measured difference as well.
    C_FieldChanged(s, 0, 0, "sqrt(3)", kPrecision, AngleUnit::Radians, Mode(exact));
    C_FieldChanged(s, 0, 1, "1", kPrecision, AngleUnit::Radians, Mode(exact));
    const ComplexPageWrite w =
        C_Operation(s, ComplexOperation::Power, "7", kPrecision, AngleUnit::Radians, Mode(exact));
    // The number at index 2 is used without a test, so the operation has to have written it.
    return w.numbers[2]->hints[3].size();
}

struct Case {
    const char* name;
    std::function<std::size_t(bool)> run;
};

// Functions that take only the switch stand in the table directly; the others need a lambda that
// fixes the operation.
const Case kCases[] = {
    {"vector page: a + b", [](bool e) { return VectorCalc(kVPlus, e); }},
    {"vector page: a x b", [](bool e) { return VectorCalc(kVCross, e); }},
    {"vector page: triple product", [](bool e) { return VectorCalc(kVTriple, e); }},
    {"vector page: angle", [](bool e) { return VectorCalc(kVAngle, e); }},
    {"vector page: unit vector", [](bool e) { return VectorCalc(kVUnit, e); }},
    {"vector page: memory, 5 vectors", VectorMemory},
    {"matrix page: A * B", [](bool e) { return MatrixCalc(kMMul, e); }},
    {"matrix page: inverse", [](bool e) { return MatrixCalc(kMInverse, e); }},
    {"matrix page: solve A x = b", [](bool e) { return MatrixCalc(kMSolve, e); }},
    {"matrix page: rotation by pi/3", [](bool e) { return MatrixCalc(kMRotation, e); }},
    {"matrix page: determinant", [](bool e) { return MatrixCalc(kMDeterminant, e); }},
    {"matrix page: information on A", MatrixInfo},
    {"coordinate page: cartesian", CoordConvert},
    {"complex page: typing, power 7", ComplexPower},
};

} // namespace

int RunExactPagesBench() {
    // Has to precede the runs, since typed texts such as "0.25" use the point.
    OverrideDecimalSeparator('.');
    try {
        std::printf("%-36s %12s %12s %12s\n", "exact values on the pages", "off us", "on us",
                    "exact us");
        for (const Case& c : kCases) {
            // Both columns are the best of 5 rounds of 40 calls. Off 100 us and on 1300 us give
            // 1200 us for the exact part, against a target of 5000. When the two are close, noise
            // can make the difference slightly negative.
            const double off = NanosecondsPerCall([&] { sink = sink + c.run(false); }, 5, 40);
            const double on = NanosecondsPerCall([&] { sink = sink + c.run(true); }, 5, 40);
            std::printf("%-36s %12.1f %12.1f %12.1f\n", c.name, off / 1000, on / 1000,
                        (on - off) / 1000);
        }
    } catch (const QuadrelError& e) {
        // An error in one case ends the whole table; the result 1 also makes main stop before the
        // measures that follow.
        std::printf("error: %s\n", e.what());
        return 1;
    }
    return 0;
}
