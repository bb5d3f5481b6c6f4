// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The decimal separator of every number text, read or written: the user's
// locale (LC_NUMERIC) unless overridden. The thousands separator is the other
// one of "." and ",".
char DecimalSeparator();
char ThousandsSeparator();

// c = '.' or ',' overrides the locale; c = 0 returns to the locale.
void OverrideDecimalSeparator(char c);

// The digits with `separator` between groups of three, counted from the
// right ("1234567" -> "1.234.567").
std::string GroupedDigits(const std::string& digits, char separator);
