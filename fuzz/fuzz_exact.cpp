// SPDX-License-Identifier: GPL-3.0-or-later
// The formula reader on arbitrary bytes, as a field's text, with either
// decimal separator and angle unit: RationalOfCode reads the parser's code;
// no rational of a text that is no formula; where the parser has a value, the
// rational lies within the parser's own error bound of it (ParserWithBound),
// and a number alone rounds to the parser's value bit for bit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/error.h"
#include "core/parser.h"
#include "core/separator.h"
#include "exact/formularational.h"
#include "exact/rational.h"
#include "fuzz/fuzzcheck.h"
#include "support/parsermodel.h"

namespace {

void CheckRational(const std::string& text, const std::string& code, char sep, AngleUnit unit) {
    const std::optional<mpq_class> q = RationalOfCode(code, sep, unit);
    FuzzExpect(q == RationalOfFormula(text, unit), "the text and its code read apart", text);
    Extended value = 0;
    try {
        value = EvaluateCode(code, 1, unit).v[0];
    } catch (const QuadrelError&) {
        return;
    }
    if (!q) return;
    if (code.front() == '#' && code.find('#', 1) == code.size() - 1) {
        FuzzExpect(RoundToExtended(*q).value == value, "a number that rounds otherwise", text);
    }
    const std::optional<Bounded> b = ParserWithBound(code, sep, unit);
    if (!b) return;
    FuzzExpect(b->v == value, "the model's value is not the parser's", text);
    FuzzExpect(abs(*q - RationalOf(value)) <= RationalOf(b->e),
               "a rational beyond the parser's error bound", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char sep : {'.', ','}) {
        OverrideDecimalSeparator(sep);
        std::string code;
        try {
            code = TranslateFormula(text);
        } catch (const QuadrelError&) {
            FuzzExpect(!RationalOfFormula(text), "a rational of a text that is no formula", text);
            continue;
        }
        for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees})
            CheckRational(text, code, sep, unit);
    }
    OverrideDecimalSeparator(0);
    return 0;
}
