#pragma once

#include <string>

#include "core/extended.h"

// The run-time library's number conversion: optional blanks, optional sign,
// digits with at most one decimal separator `sep`, optional exponent, blanks.
// Returns false when the text is not a number of the extended range.
bool TextToExtended(const std::string& text, char sep, Extended& out);
