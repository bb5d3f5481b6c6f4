// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "text/textnames.h"

// The text table: entry i (0..999) of language L (the row number of
// text/languages.h) sits in slot L*1000 + i. The code reads the entries by
// their names (text/textnames.h).

// Fills the table; called once at start.
void AllTextInit();

// The language LangText speaks: a LangOffset of text/languages.h, German for
// any other value. The program's language is AppState's LangOffset, whose
// setter calls this; the tests of the floors below the shell call it directly.
void SetTextLanguage(int langOffset);

// The row number of the language LangText speaks (text/languages.h).
int TextLanguageNumber();

// The entry in the current language; "" for an unfilled entry.
const std::string& LangText(Txt entry);

// The entry in language number lang (a row of text/languages.h); "" for
// another number.
const std::string& LangTextIn(int lang, Txt entry);

// Entry number i (0..999) in language number lang, for the checks of the
// table itself; "" for an unfilled entry or a bad number.
const std::string& LangTextIn(int lang, int i);

// A LangIndex value as read from settings: one of the table's offsets, else 0.
int ValidLangOffset(int value);

// The combo-box rule: a text equal to one of the type selector items
// (Txt::PointItem ... Txt::SphereItem) in any language becomes that item in
// the current language; any other text is returned as is.
std::string TranslateObjectName(const std::string& text);
