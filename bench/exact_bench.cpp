// SPDX-License-Identifier: GPL-3.0-or-later
// The exact predicates: filtered (extended with an error bound, exact where
// the bound proves no sign) against exact rationals alone, on the integer and
// decimal inputs of typical exercises, half of them on the boundary case
// (on the plane, tangent, touching). Also the cost of reading a field with
// its exact rational against the parser's value alone.

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/separator.h"
#include "exact/exactreal.h"
#include "exact/linepredicates.h"
#include "exact/planepredicates.h"
#include "exact/spherepredicates.h"

namespace {

// The predicates' results are summed here, so that the timed calls have a visible effect and are
// not optimised away.
volatile long sink = 0;

using Ints = std::array<long, 3>;

// In decimal mode k counts tenths: -12 becomes "-1.2". The sign is written separately because -5 /
// 10 is 0 in integer division and "-0.5" would lose its minus.
std::string FieldText(long k, bool decimal) {
    if (!decimal) return std::to_string(k);
    const long a = k < 0 ? -k : k;
    return (k < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

// One exercise: a plane, points on and off it, lines along and across it, a
// sphere and a second one touching it.
struct Exercise {
    // Only on, along, touching and tangent are in their boundary position by construction. The
    // points and lines made with the random vector w may fall into the plane by chance.
    ExactPlane plane;
    ExactVec3 on;
    ExactVec3 off;
    ExactLine along;
    ExactLine across;
    ExactSphere sphere;
    ExactSphere touching;
    ExactPlane tangent;
};

std::vector<Exercise> Exercises(bool decimal) {
    // The fixed seed gives the same exercises on each run. The integer and the decimal set also
    // start from the same draws, so they differ only by the factor 1/10 and can be compared.
    std::mt19937 random(2428);
    std::uniform_int_distribution<long> small(-9, 9);
    const auto ints = [&] { return Ints{small(random), small(random), small(random)}; };
    const auto in = [&](const Ints& v) {
        return ExactFieldVector(FieldText(v[0], decimal), FieldText(v[1], decimal),
                                FieldText(v[2], decimal));
    };
    const auto add = [](const Ints& a, const Ints& b) {
        return Ints{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    };
    std::vector<Exercise> exercises;
    while (exercises.size() < 64) {
        const Ints a = ints();
        const Ints b = ints();
        const Ints c = ints();
        // The cross product of the two directions serves only as a test: if it is zero they span
        // no plane, and the draw is repeated. The loop therefore counts stored exercises, not
        // attempts.
        const Ints n = {b[1] * c[2] - b[2] * c[1], b[2] * c[0] - b[0] * c[2],
                        b[0] * c[1] - b[1] * c[0]};
        if (n == Ints{0, 0, 0}) continue;
        // The plane is a + s b + t c, so a + b + c lies in it with s = t = 1. The direction b + c
        // used below keeps the line in the plane.
        const Ints on = add(a, add(b, c));
        const Ints w = ints();
        // A sphere of radius 3 about a point, touched by one of radius 4 at 7.
        const Ints m = ints();
        const ExactReal three = ExactFieldValue(FieldText(3, decimal));
        // The second centre is 7 = 3 + 4 away, so the spheres touch from outside. The last plane
        // passes through m + (2, 1, 2) with normal (2, 1, 2); that vector has length 3, the
        // radius, so the plane is tangent. In decimal mode all lengths shrink alike (0.3 + 0.4 =
        // 0.7) and the contacts remain.
        exercises.push_back({PlaneOfDirections(in(a), in(b), in(c)),
                             in(on),
                             in(add(on, w)),
                             {in(on), in(add(b, c))},
                             {in(on), in(w)},
                             {in(m), three},
                             {in(add(m, Ints{0, 7, 0})), ExactFieldValue(FieldText(4, decimal))},
                             {in(add(m, Ints{2, 1, 2})), in(Ints{2, 1, 2})}});
    }
    return exercises;
}

// Best of 5 rounds of 200 calls, ns per call.
template <typename F> double TimePerCall(F f) {
    return NanosecondsPerCall(f, 5, 200);
}

// The returned number only feeds the sink, so results of different kinds may be added or cast to
// long.
struct Measure {
    const char* name;
    std::function<long(const Exercise&, DecisionLog*)> run;
};

const Measure kMeasures[] = {
    {"point on / off a plane",
     [](const Exercise& x, DecisionLog* log) {
         return SideOfPlane(x.on, x.plane, log) + SideOfPlane(x.off, x.plane, log);
     }},
    {"line in / across a plane",
     [](const Exercise& x, DecisionLog* log) {
         return static_cast<long>(RelateLinePlane(x.along, x.plane, log)) +
                static_cast<long>(RelateLinePlane(x.across, x.plane, log));
     }},
    {"two lines",
     [](const Exercise& x, DecisionLog* log) {
         return static_cast<long>(RelateLines(x.along, x.across, log));
     }},
    {"two planes",
     [](const Exercise& x, DecisionLog* log) {
         return static_cast<long>(RelatePlanes(x.plane, x.tangent, log));
     }},
    {"plane tangent to a sphere",
     [](const Exercise& x, DecisionLog* log) {
         return PlaneSphere(x.tangent, x.sphere, log) + PlaneSphere(x.plane, x.sphere, log);
     }},
    {"line and sphere",
     [](const Exercise& x, DecisionLog* log) { return LineSphere(x.across, x.sphere, log); }},
    {"two spheres touching",
     [](const Exercise& x, DecisionLog* log) {
         return static_cast<long>(RelateSpheres(x.sphere, x.touching, log));
     }},
};

// ns per exercise in the given mode; the share the filter decided, in %.
double TimeMeasure(const Measure& m, const std::vector<Exercise>& exercises, DecisionLog::Mode mode,
                   double& filterShare) {
    // One untimed pass first counts how many decisions the filter and the exact arithmetic made;
    // the timed passes below keep their own logs.
    DecisionLog log;
    log.mode = mode;
    for (const Exercise& x : exercises)
        sink = sink + m.run(x, &log);
    const long total = log.byFilter + log.byExact;
    // With no logged decision the share is 0 rather than a division by zero.
    filterShare = total > 0 ? 100.0 * static_cast<double>(log.byFilter) / total : 0;
    const double perRound = TimePerCall([&] {
        // A fresh log for each pass keeps the counters from growing over the repetitions. The mode
        // has to be set again, as it belongs to the log.
        DecisionLog timed;
        timed.mode = mode;
        for (const Exercise& x : exercises)
            sink = sink + m.run(x, &timed);
    });
    // One timed call runs through all the exercises, 64 of them, so the time is divided by their
    // number.
    return perRound / static_cast<double>(exercises.size());
}

} // namespace

int RunExactBench() {
    // FieldText and the field list below write decimals with a point, so the separator is fixed
    // before anything is read.
    OverrideDecimalSeparator('.');
    try {
        std::printf("%-36s %12s %12s %8s %8s\n", "exact predicate", "filtered ns", "exact ns",
                    "ratio", "filter%");
        for (const bool decimal : {false, true}) {
            const std::vector<Exercise> exercises = Exercises(decimal);
            for (const Measure& m : kMeasures) {
                double share = 0;
                // The share is of interest only for the filtered mode; the second call needs a
                // variable for it all the same.
                double ignored = 0;
                const double filtered =
                    TimeMeasure(m, exercises, DecisionLog::Mode::Filtered, share);
                const double exact =
                    TimeMeasure(m, exercises, DecisionLog::Mode::ExactOnly, ignored);
                const std::string name = std::string(m.name) + (decimal ? " (dec)" : " (int)");
                // The ratio is exact over filtered: 100 ns against 500 ns prints 5.000, and a
                // value below 1 would mean that the filter costs more than it saves.
                std::printf("%-36s %12.0f %12.0f %8.3f %8.1f\n", name.c_str(), filtered, exact,
                            exact / filtered, share);
            }
        }
        std::printf("%-36s %12s %12s %8s\n", "field", "value ns", "exact ns", "ratio");
        for (const char* text : {"3", "-12", "0.5", "2.75", "1/3", "-0.125*4", "sqrt(2)", "1e-5"}) {
            // The cast cuts off the fraction, so 0.5 adds 0 to the sink. This doesn't matter, as
            // the sum is never read as a result.
            const double value =
                TimePerCall([&] { sink = sink + static_cast<long>(FormulaValue(text)); });
            const double exact =
                TimePerCall([&] { sink = sink + static_cast<long>(ExactFieldValue(text).value); });
            std::printf("%-36s %12.0f %12.0f %8.3f\n", text, value, exact, exact / value);
        }
    } catch (const QuadrelError& e) {
        std::printf("error: %s\n", e.what());
        return 1;
    }
    return 0;
}
