// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/localelanguage.h"

#include <string_view>

#include "text/languages.h"

// Takes the first non-empty of the three values, cuts it at the first separator and looks the code
// up in the language table, whose row index is the result.
int LocaleLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Without a separator find_first_of gives npos, and substr then keeps the whole value.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (int i = 0; i < kLanguageCount; ++i)
        if (code == kLanguages[i].localeCode) return i;
    return 0;
}
