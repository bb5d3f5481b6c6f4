// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "core/extended.h"

// The run-time library's number conversion: optional blanks, optional sign,
// digits with at most one decimal separator `sep` (a lone separator reads as
// 0), optional exponent "e"/"E" with optional sign and digits (none is 0; the
// digits are read until their value reaches 500, a further digit is invalid),
// optional blanks, nothing else. The result is correctly rounded and does not
// depend on the process locale. Returns false when the text is not a number
// of the extended range; out is then unchanged.
bool TextToExtended(const std::string& text, char sep, Extended& out);

// The same on the n characters at p (no terminating zero needed).
bool TextToExtended(const char* p, std::size_t n, char sep, Extended& out);

// A number text of that grammar split into its parts, pointing into the text:
// sign, the digits before and after the separator, and the exponent's value
// (below 5000). False when the text is not of the grammar; the value may
// still be beyond the range.
struct NumberParts {
    bool negative = false;
    const char* intBegin = nullptr;
    const char* intEnd = nullptr;
    const char* fracBegin = nullptr;
    const char* fracEnd = nullptr;
    long exponent = 0;
};
bool SplitNumberText(const char* p, std::size_t n, char sep, NumberParts& parts);

// A field that takes a plain number, no formula: its value, or QuadrelError
// kMsgNotAFloat (core/error.h) quoting the text shortened for the message.
Extended PlainNumber(const std::string& text, char sep);
