#pragma once

#include <string>

// The text table: entry i (0..999) of language L (0 German, 1 English,
// 2 Spanish, 3 Italian, 4 Portuguese) sits in slot L*1000 + i.

// The current language number times 1000: 0, 1000, 2000, 3000 or 4000.
extern int LangOffset;

// Fills the table; called once at start.
void AllTextInit();

// Entry i in the current language; "" for an unfilled entry or a bad index.
const std::string& LangText(int i);

// Entry i in language number lang (0..4).
const std::string& LangTextIn(int lang, int i);

// A LangIndex value as read from settings: one of the five offsets, else 0.
int ValidLangOffset(int value);

// The combo-box rule: a text equal to one of entries 84..87 in any language
// becomes that entry in the current language; any other text is returned as is.
std::string TranslateObjectName(const std::string& text);
