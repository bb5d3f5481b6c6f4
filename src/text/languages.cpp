// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/languages.h"

// Finds the table row of a LangOffset by its offset: 2000 gives row 2, while 2500 matches none and
// gives row 0, so LanguageOf always has a row to return.
int LanguageNumber(int langOffset) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[i].offset == langOffset) return i;
    return 0;
}

const Language& LanguageOf(int langOffset) {
    return kLanguages[LanguageNumber(langOffset)];
}
