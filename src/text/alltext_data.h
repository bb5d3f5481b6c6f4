// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filled entries of the text table, in entry order.
struct TextEntry {
    int index;           // entry number 0..999
    const char* text[5]; // German, English, Spanish, Italian, Portuguese (UTF-8)
};

extern const TextEntry kTextEntries[];
extern const int kTextEntryCount;
