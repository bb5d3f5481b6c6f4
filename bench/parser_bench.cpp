// SPDX-License-Identifier: GPL-3.0-or-later
// The formula evaluation of the input fields (translation to code plus
// evaluation) against muparser parsing and evaluating the same texts. Prints
// per formula both times in ns, their ratio and the geometric mean of the
// ratios.

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "core/error.h"
#include "core/parser.h"
#include "core/separator.h"

namespace {

struct Formula {
    std::string ours;
    std::string peer; // the same formula in muparser's spelling
};

// Joins `terms` copies of `term` with `op` between them: Chain("1", "+", 3) gives "1+1+1". A count
// of 1 or less still gives the single term.
std::string Chain(const char* term, const char* op, int terms) {
    std::string s = term;
    for (int i = 1; i < terms; ++i)
        s += std::string(op) + term;
    return s;
}

std::vector<Formula> Formulas() {
    return {
        {"2*pi/3", "2*_pi/3"},
        {"sqrt(2)/2", "sqrt(2)/2"},
        {"sin(pi/6)+1", "sin(_pi/6)+1"},
        {"1/3", "1/3"},
        {"3/4", "3/4"},
        {Chain("1", "+", 30), Chain("1", "+", 30)},
        {Chain("1.5", "*", 12), Chain("1.5", "*", 12)},
        {"sqrt(abs(sin(cos(1))))", "sqrt(abs(sin(cos(1))))"},
        {"exp(ln(sqrt(2)))", "exp(ln(sqrt(2)))"},
        {"2^10", "2^10"},
        {"-2.5*4+1", "-2.5*4+1"},
        {"(1+2)*(3-4)/5", "(1+2)*(3-4)/5"},
        {"cos(pi/4)^2", "cos(_pi/4)^2"},
        {"tan(pi/3)", "tan(_pi/3)"},
        {"arctan(1)*4", "atan(1)*4"},
        {"arcsin(0.5)+arccos(0.5)", "asin(0.5)+acos(0.5)"},
        {"ln(10)", "ln(10)"},
        {"1.5e3/7", "1.5e3/7"},
        {"sinh(1)+cosh(1)", "sinh(1)+cosh(1)"},
        {"sqrt(3)/2", "sqrt(3)/2"},
        {"12.75-0.125*8", "12.75-0.125*8"},
        {"((1+2)*(3+4))^2/7", "((1+2)*(3+4))^2/7"},
    };
}

// Being volatile, it must really be read and written on each call, so the optimizer cannot drop
// the evaluations whose results go into it.
volatile double sink = 0;

// Best of 7 rounds of 4000 calls, ns per call.
template <typename F> double TimePerCall(F f) {
    return NanosecondsPerCall(f, 7, 4000);
}

} // namespace

int RunParserBench() {
    // The formulas are written with a decimal point, as in "1.5e3/7". The override stays in force
    // after the return.
    OverrideDecimalSeparator('.');
    mu::Parser peer;
    double logSum = 0;
    int count = 0;
    std::printf("%-34s %12s %12s %8s\n", "formula", "quadrel ns", "muparser ns", "ratio");
    for (const Formula& f : Formulas()) {
        double ours = 0;
        double theirs = 0;
        try {
            const Extended a = EvaluateCode(TranslateFormula(f.ours), 1).v[0];
            peer.SetExpr(f.peer);
            const double b = peer.Eval();
            // The tolerance is relative above 1 and absolute below: 2^10 may differ by 1.024e-9,
            // 1/3 by 1e-12. A larger difference only warns; the formula is still timed and
            // counted.
            if (std::fabs(static_cast<double>(a) - b) > 1e-12 * std::max(1.0, std::fabs(b)))
                std::printf("warning: %s gives %.17g, muparser %.17g\n", f.ours.c_str(),
                            static_cast<double>(a), b);
            ours = TimePerCall([&] {
                sink = sink + static_cast<double>(EvaluateCode(TranslateFormula(f.ours), 1).v[0]);
            });
            // SetExpr belongs inside the timed call: it makes muparser parse again, where a
            // repeated Eval alone would reuse its bytecode and leave the parsing out of the
            // comparison.
            theirs = TimePerCall([&] {
                peer.SetExpr(f.peer);
                sink = sink + peer.Eval();
            });
        } catch (const QuadrelError& e) {
            std::printf("error in %s: %s\n", f.ours.c_str(), e.what());
            return 1;
        } catch (const mu::Parser::exception_type& e) {
            std::printf("muparser error in %s: %s\n", f.peer.c_str(), e.GetMsg().c_str());
            return 1;
        }
        const double ratio = ours / theirs;
        // Summing logarithms lets a ratio and its inverse cancel: 0.5 and 2 average to 1, not
        // 1.25. A ratio below 1 means quadrel was faster.
        logSum += std::log(ratio);
        ++count;
        // Keeps the column at 34 characters: the chain of 30 ones has 59, so its first 31 and
        // three dots are shown.
        std::string shown = f.ours.size() > 34 ? f.ours.substr(0, 31) + "..." : f.ours;
        std::printf("%-34s %12.0f %12.0f %8.3f\n", shown.c_str(), ours, theirs, ratio);
    }
    std::printf("geometric mean of the ratios (quadrel/muparser): %.3f\n",
                std::exp(logSum / count));
    return 0;
}
