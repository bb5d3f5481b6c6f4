// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "text/textnames.h"

// The text table: entry i (0..999) of language L (0 German, 1 English,
// 2 Spanish, 3 Italian, 4 Portuguese) sits in slot L*1000 + i. The code
// reads the entries by their names (text/textnames.h).

// The current language number times 1000: 0, 1000, 2000, 3000 or 4000.
extern int LangOffset;

// Fills the table; called once at start.
void AllTextInit();

// The entry in the current language; "" for an unfilled entry.
const std::string& LangText(Txt entry);

// The entry in language number lang (0..4); "" for another number.
const std::string& LangTextIn(int lang, Txt entry);

// Entry number i (0..999) in language number lang, for the checks of the
// table itself; "" for an unfilled entry or a bad number.
const std::string& LangTextIn(int lang, int i);

// A LangIndex value as read from settings: one of the five offsets, else 0.
int ValidLangOffset(int value);

// The combo-box rule: a text equal to one of the type selector items
// (Txt::PointItem ... Txt::SphereItem) in any language becomes that item in
// the current language; any other text is returned as is.
std::string TranslateObjectName(const std::string& text);
