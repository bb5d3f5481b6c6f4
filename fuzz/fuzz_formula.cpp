// SPDX-License-Identifier: GPL-3.0-or-later
// The formula parser on arbitrary bytes, as a field's text: translated, then
// evaluated at several x with either decimal separator, in radians and in
// degrees. A text either gets a
// QuadrelError or a finite value (FuzzExpectResult); any other exception, a
// sanitizer report, a hang or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/error.h"
#include "core/parser.h"
#include "core/separator.h"
#include "fuzz/fuzzcheck.h"
#include "support/utf8.h"

namespace {

// The fields' x = 1, the edges 0 and a negative, a large angle (2^70, on
// the long path of the argument reduction) and a subnormal.
constexpr Extended kXs[] = {1, 0, -2.5L, 0x1p70L, 0x1p-16400L};

// The messages of a UTF-8 text quote whole characters (a function name's
// argument once started inside one: "abc\xC3\xA9xy" quoted "\xA9x").
void CheckMessage(const QuadrelError& e, const std::string& text) {
    FuzzExpectMessage(e, text);
    if (IsUtf8(text)) FuzzExpect(IsUtf8(e.what()), "a message that is not UTF-8", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string code;
    try {
        code = TranslateFormula(text);
    } catch (const QuadrelError& e) {
        CheckMessage(e, text);
        return 0;
    }
    for (const char sep : {'.', ','}) {
        OverrideDecimalSeparator(sep);
        for (const Extended x : kXs) {
            for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
                try {
                    const TDual d = EvaluateCode(code, x, unit);
                    FuzzExpectResult(d, text);
                } catch (const QuadrelError& e) {
                    CheckMessage(e, text);
                }
            }
        }
    }
    OverrideDecimalSeparator(0);
    return 0;
}
