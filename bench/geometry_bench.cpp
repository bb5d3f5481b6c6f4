// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry page's calculation without the widgets (PLECalculate, report
// cleared each time, all options on), for one pair of each kind: once with
// every field typed anew (all of them read), once as a second press of the
// button (nothing to read). Prints the ns per calculation of each pair and
// their sum. Then with the exact values on and off side by side (every
// field typed), the textbook pairs with roots among them: the difference is
// the exact part, whose target is 5 ms.

#include <array>
#include <cstdio>
#include <string>

#include "benchmarks.h"
#include "core/error.h"
#include "core/separator.h"
#include "pages/geometrycalc.h"
#include "text/alltext.h"

namespace {

// An edit without a text here shows "0" (a radius "1").
struct BenchObject {
    int code = 0;
    std::array<const char*, 3> a{}, b{}, c{};
    std::array<const char*, 4> k{};
    const char* r = nullptr;
};

struct BenchPair {
    const char* name;
    BenchObject o1, o2;
};

// Integer and decimal inputs of typical exercises, some on the boundary case.
const BenchPair kPairs[] = {
    {"point, point", {0, {"1", "2", "3"}}, {0, {"4", "6", "3"}}},
    {"point on a line", {0, {"5", "8", "3"}}, {1, {"1", "2", "3"}, {"2", "3", "0"}}},
    {"point on a plane (dec)", {0, {"0.1", "0.2", "0.3"}}, {6, {}, {}, {}, {"1", "1", "-1", "0"}}},
    {"point, plane", {0, {"1", "2", "3"}}, {3, {"1", "0", "0"}, {"0", "1", "1"}, {"2", "-1", "0"}}},
    {"two lines", {1, {"0", "0", "0"}, {"1", "0", "0"}}, {1, {"0", "1", "1"}, {"0", "0", "1"}}},
    {"line, plane",
     {1, {"1", "2", "3"}, {"1", "1", "1"}},
     {4, {"1", "0", "0"}, {"0", "3", "0"}, {"0", "0", "5"}}},
    {"two planes (dec)",
     {6, {}, {}, {}, {"0.1", "0.2", "0.3", "0.6"}},
     {6, {}, {}, {}, {"0.3", "0.6", "0.9", "1"}}},
    {"plane, sphere",
     {6, {}, {}, {}, {"3", "4", "0", "25"}},
     {7, {"0", "0", "0"}, {}, {}, {}, "5"}},
    {"line, sphere", {1, {"0", "0", "0"}, {"1", "2", "2"}}, {7, {"1", "1", "1"}, {}, {}, {}, "2"}},
    {"two spheres", {7, {"-1", "0", "0"}, {}, {}, {}, "1"}, {7, {"1", "0", "0"}, {}, {}, {}, "1"}},
};

// Pairs whose answers are fractions, roots and multiples of pi.
const BenchPair kExactPairs[] = {
    {"foot point, distance 3*sqrt(2)/2",
     {0, {"0", "3", "0"}},
     {1, {"0", "0", "0"}, {"1", "1", "0"}}},
    {"lines meeting in thirds at pi/4",
     {1, {"0", "0", "0"}, {"1", "2", "0"}},
     {1, {"0", "5/3", "0"}, {"1", "-3", "0"}}},
    {"plane through 3 points, point",
     {0, {"1/3", "sqrt(2)", "0"}},
     {4, {"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}},
    {"plane sqrt(2)x+y=1, sphere",
     {6, {}, {}, {}, {"sqrt(2)", "1", "0", "1"}},
     {7, {"0", "0", "sqrt(3)"}, {}, {}, {}, "2"}},
    {"skew lines with roots",
     {1, {"1", "sqrt(2)", "0"}, {"1", "0", "sqrt(3)"}},
     {1, {"0", "1", "1/2"}, {"0", "sqrt(2)", "1"}}},
};

std::array<std::string, 3> Texts(const std::array<const char*, 3>& v) {
    return {v[0] ? v[0] : "0", v[1] ? v[1] : "0", v[2] ? v[2] : "0"};
}

PleObjectTexts TextsOf(const BenchObject& o) {
    PleObjectTexts t;
    t.a = Texts(o.a);
    t.b = Texts(o.b);
    t.c = Texts(o.c);
    for (int i = 0; i < 4; ++i)
        t.k[i] = o.k[i] ? o.k[i] : "0";
    t.r = o.r ? o.r : "1";
    return t;
}

void FlagAll(PleObjectState& o) {
    SetFlags(o.a, true);
    SetFlags(o.b, true);
    SetFlags(o.c, true);
    for (TValueInput& k : o.k)
        k.changed = true;
    o.r.changed = true;
}

// ns per calculation of the pair; typed: every field is read each time.
double TimePair(const BenchPair& p, bool typed, const ExactMode& exact = {}) {
    GeometryPageState s;
    s.objects[0].typeCode = p.o1.code;
    s.objects[1].typeCode = p.o2.code;
    const PleEditTexts texts = {TextsOf(p.o1), TextsOf(p.o2)};
    for (PleObjectState& o : s.objects)
        FlagAll(o);
    PLECalculate(s, texts, true, 5, AngleUnit::Radians, exact);
    return NanosecondsPerCall(
        [&] {
            if (typed)
                for (PleObjectState& o : s.objects)
                    FlagAll(o);
            PLECalculate(s, texts, true, 5, AngleUnit::Radians, exact);
        },
        5, 400);
}

} // namespace

int RunGeometryBench() {
    OverrideDecimalSeparator('.');
    AllTextInit();
    try {
        std::printf("%-36s %12s %12s\n", "geometry calculation", "typed ns", "again ns");
        double typedSum = 0, againSum = 0;
        for (const BenchPair& p : kPairs) {
            const double typed = TimePair(p, true);
            const double again = TimePair(p, false);
            typedSum += typed;
            againSum += again;
            std::printf("%-36s %12.0f %12.0f\n", p.name, typed, again);
        }
        std::printf("%-36s %12.0f %12.0f\n", "all pairs", typedSum, againSum);
        ExactMode on;
        on.on = true;
        std::printf("\n%-36s %12s %12s %12s\n", "geometry with exact values", "off ns", "on ns",
                    "exact ns");
        const auto row = [&](const BenchPair& p) {
            const double off = TimePair(p, true);
            const double exact = TimePair(p, true, on);
            std::printf("%-36s %12.0f %12.0f %12.0f\n", p.name, off, exact, exact - off);
        };
        for (const BenchPair& p : kPairs)
            row(p);
        for (const BenchPair& p : kExactPairs)
            row(p);
    } catch (const QuadrelError& e) {
        std::fprintf(stderr, "geometry bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
