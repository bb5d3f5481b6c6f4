// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/separator.h"

#include <atomic>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace {

// Asks LC_NUMERIC of the environment without touching the process locale.
char LocaleDecimalSeparator() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char sep = (radix != nullptr && std::strcmp(radix, ",") == 0) ? ',' : '.';
    freelocale(loc);
    return sep;
}

std::atomic<char> overrideSeparator{0};

} // namespace

char DecimalSeparator() {
    const char forced = overrideSeparator.load();
    if (forced != 0) return forced;
    static const char fromLocale = LocaleDecimalSeparator();
    return fromLocale;
}

char ThousandsSeparator() {
    return DecimalSeparator() == ',' ? '.' : ',';
}

void OverrideDecimalSeparator(char c) {
    // Anything other than '.' or ',' is ignored rather than producing texts
    // that could not be read back.
    if (c == 0 || c == '.' || c == ',') overrideSeparator.store(c);
}

std::string GroupedDigits(const std::string& digits, char separator) {
    std::string text;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}
