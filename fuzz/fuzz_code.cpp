// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator on arbitrary code strings (the postfix form the translator
// writes), in radians and in degrees: a code either gets a QuadrelError or a
// finite value (FuzzExpectResult).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/error.h"
#include "core/parser.h"
#include "core/separator.h"
#include "fuzz/fuzzcheck.h"

namespace {

constexpr Extended kXs[] = {1, 0, -2.5L, 0x1p70L};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string code(reinterpret_cast<const char*>(data), size);
    for (const char sep : {'.', ','}) {
        OverrideDecimalSeparator(sep);
        for (const Extended x : kXs) {
            for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
                try {
                    const TDual d = EvaluateCode(code, x, unit);
                    FuzzExpectResult(d, code);
                } catch (const QuadrelError& e) {
                    FuzzExpectMessage(e, code);
                }
            }
        }
    }
    OverrideDecimalSeparator(0);
    return 0;
}
