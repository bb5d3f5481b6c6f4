// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the user's locale, from the values of the environment
// variables LC_ALL, LC_MESSAGES and LANG (null when unset); the caller reads
// the environment.

// Language number (text/languages.h) of the first non-empty value among
// lcAll, lcMessages and lang, by its language code (the rows' localeCode:
// "de", "en", "es", "it", "pt"), alone or followed by "_", "." or "@"
// ("pt_BR.UTF-8", "es", "it@euro").
// German (0) for any other value and when all three are empty.
int LocaleLanguage(const char* lcAll, const char* lcMessages, const char* lang);
