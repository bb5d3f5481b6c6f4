// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>

// The languages of the program, one row each. Everything that names,
// counts or chooses a language reads this table: the text table's columns
// (text/alltext_data.h), the About box's notices (text/abouttext.cpp), the
// dialogs' lists, the locale's language, the flag, Qt's catalogue, the user
// guide and the dates. A new language is a row here, its column of texts
// and, where it has one, its user guide page; the checks below and the
// tests of the text table tell what is missing.

// A flag: bands of colour across (one above the other) or down (side by
// side), then an emblem drawn over them.
enum class FlagEmblem {
    None,
    UnionCrosses,    // the crosses of the Union flag
    ArmillarySphere, // the sphere and shield of Portugal's flag
};

struct FlagBand {
    double share = 0; // of the flag's height (across) or width (down); 0: no band
    unsigned rgb = 0; // 0xRRGGBB
};

struct FlagDesign {
    double aspect = 0; // width over height
    bool bandsDown = false;
    FlagBand bands[3] = {};
    FlagEmblem emblem = FlagEmblem::None;
};

struct Language {
    int offset;                 // LangOffset: the column's slot in the text table, column * 1000
    const char* nativeName;     // its item in the options dialog's list
    const char* otherName;      // a second item there for the same language, or nullptr
    const char* firstStartItem; // its item in the first-start dialog (its line there is
                                // the column's Txt::LanguagePrompt)
    const char* localeCode;     // the language code of a locale ("de" of "de_AT.UTF-8")
    const char* controlName;    // in the About box's control names: Memo_<name>, Label_<name>
    const char* qtCatalogue;    // Qt's catalogue of qtbase; nullptr: Qt's own (English)
    const char* guidePage;      // the user guide page (share/quadrel/help)
    const char* dateWording;    // a date: {day}, {month} (the month's name) and {year}
    FlagDesign flag;
};

// German is the reference language: the first row, and the language of
// every offset that is none of the table's.
inline constexpr Language kLanguages[] = {
    {0,
     "Deutsch",
     nullptr,
     "Deutsch",
     "de",
     "german",
     "qtbase_de",
     "quadrel-de.html",
     "{day}. {month} {year}",
     {5.0 / 3.0, false, {{1.0 / 3, 0x000000}, {1.0 / 3, 0xDD0000}, {1.0 / 3, 0xFFCE00}}}},
    {1000,
     "English",
     nullptr,
     "English",
     "en",
     "english",
     nullptr,
     "quadrel-en.html",
     "{day} {month} {year}",
     {2.0, false, {{1.0, 0x012169}}, FlagEmblem::UnionCrosses}},
    {2000,
     "Español",
     "Castellano",
     "Español  / Castellano",
     "es",
     "spanish",
     "qtbase_es",
     "quadrel-es.html",
     "{day} de {month} de {year}",
     {1.5, false, {{0.25, 0xAA151B}, {0.5, 0xF1BF00}, {0.25, 0xAA151B}}}},
    {3000,
     "Italiano",
     nullptr,
     "Italiano",
     "it",
     "italian",
     "qtbase_it",
     "quadrel-en.html",
     "{day} {month} {year}",
     {1.5, true, {{1.0 / 3, 0x009246}, {1.0 / 3, 0xFFFFFF}, {1.0 / 3, 0xCE2B37}}}},
    // Brazilian Portuguese, as the texts; Qt ships no other catalogue for qtbase.
    {4000,
     "Português",
     nullptr,
     "Português",
     "pt",
     "portugese",
     "qtbase_pt_BR",
     "quadrel-en.html",
     "{day} de {month} de {year}",
     {1.5, true, {{0.4, 0x046A38}, {0.6, 0xDA291C}}, FlagEmblem::ArmillarySphere}},
};

inline constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));

// The entries of one language's column of the text table (0..999).
inline constexpr int kEntriesPerLanguage = 1000;

// The row of a LangOffset; German's for a value that is none of the table's.
const Language& LanguageOf(int langOffset);

// The row number (column of the text table) of a LangOffset; 0 for a value
// that is none of the table's.
int LanguageNumber(int langOffset);

namespace language_rows {

constexpr bool Contains(const char* text, const char* part) {
    for (; *text != '\0'; ++text) {
        const char* t = text;
        const char* p = part;
        while (*p != '\0' && *t == *p) {
            ++t;
            ++p;
        }
        if (*p == '\0') return true;
    }
    return false;
}

constexpr bool FlagComplete(const FlagDesign& flag) {
    double total = 0;
    for (const FlagBand& band : flag.bands)
        total += band.share;
    return flag.aspect > 0 && total > 0.999 && total < 1.001;
}

constexpr bool RowsComplete() {
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language& l = kLanguages[i];
        if (l.offset != i * kEntriesPerLanguage) return false;
        if (!l.nativeName || !l.firstStartItem || !l.localeCode || !l.controlName || !l.guidePage)
            return false;
        if (!l.dateWording || !Contains(l.dateWording, "{day}") ||
            !Contains(l.dateWording, "{month}") || !Contains(l.dateWording, "{year}"))
            return false;
        if (!FlagComplete(l.flag)) return false;
    }
    return true;
}

} // namespace language_rows

static_assert(
    language_rows::RowsComplete(),
    "each language: offset = row * 1000, names, locale code, guide page, a date wording with "
    "{day}, {month} and {year}, and a flag whose bands fill it");
