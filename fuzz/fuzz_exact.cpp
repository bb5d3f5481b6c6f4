// SPDX-License-Identifier: GPL-3.0-or-later
// The formula reader on arbitrary bytes, as a field's text, with either
// decimal separator: RationalOfCode reads the parser's code; no rational of a
// text that is no formula; where the parser has a value, the rational lies
// within the parser's own error bound of it (ParserWithBound), and a number
// alone rounds to the parser's value bit for bit.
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
        const std::optional<mpq_class> q = RationalOfCode(code, sep);
        FuzzExpect(q == RationalOfFormula(text), "the text and its code read apart", text);
        Extended value = 0;
        try {
            value = EvaluateCode(code, 1).v[0];
        } catch (const QuadrelError&) {
            continue;
        }
        if (!q) continue;
        if (code.front() == '#' && code.find('#', 1) == code.size() - 1) {
            FuzzExpect(RoundToExtended(*q).value == value, "a number that rounds otherwise", text);
        }
        const std::optional<Bounded> b = ParserWithBound(code, sep);
        if (!b) continue;
        FuzzExpect(b->v == value, "the model's value is not the parser's", text);
        FuzzExpect(abs(*q - RationalOf(value)) <= RationalOf(b->e),
                   "a rational beyond the parser's error bound", text);
    }
    OverrideDecimalSeparator(0);
    return 0;
}
