#pragma once

// The decimal separator of every number text, read or written: the user's
// locale (LC_NUMERIC) unless overridden. The thousands separator is the other
// one of "." and ",".
char DecimalSeparator();
char ThousandsSeparator();

// c = '.' or ',' overrides the locale; c = 0 returns to the locale.
void OverrideDecimalSeparator(char c);
