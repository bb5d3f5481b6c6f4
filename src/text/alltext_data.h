// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/languages.h"

// The filled entries of the text table, in entry order.
struct TextEntry {
    int index;                        // entry number 0..999
    const char* text[kLanguageCount]; // by language (text/languages.h), UTF-8
};

extern const TextEntry kTextEntries[];
extern const int kTextEntryCount;
