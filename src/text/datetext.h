// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A calendar date in words, as each language writes it.

#include <string>

#include "text/textnames.h"

// The text table entry of a month's name (1..12).
Txt MonthNameEntry(int month);

// Day, month name and year in the date wording of language number lang
// (text/languages.h; German for another number): "28. März 2027",
// "28 March 2027", "28 de marzo de 2027", "28 marzo 2027",
// "28 de março de 2027".
std::string DateTextIn(int lang, int day, int month, int year);

// The same in the current language.
std::string DateText(int day, int month, int year);
