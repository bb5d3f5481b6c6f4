// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/alltext.h"

#include <array>

#include "text/alltext_data.h"
#include "text/languages.h"

namespace {

// The row number of the language LangText speaks.
int currentLanguage = 0;

// Slot L*1000 + i holds entry i of language L.
std::array<std::string, kLanguageCount * kEntriesPerLanguage>& TextTable() {
    // Built on the first call, with 5 * 1000 empty strings; they stay empty until AllTextInit
    // runs.
    static std::array<std::string, kLanguageCount * kEntriesPerLanguage> table;
    return table;
}

// Gives LangTextIn an object that outlives the call, so it can return a reference for bad numbers
// too.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

} // namespace

void AllTextInit() {
    auto& table = TextTable();
    // Emptied first, so that a repeated call leaves no text behind in a slot that is not filled
    // again.
    for (auto& slot : table)
        slot.clear();
    for (int e = 0; e < kTextEntryCount; ++e) {
        const TextEntry& entry = kTextEntries[e];
        // An index of 1000 in German would land in slot 1000, which is entry 0 of English.
        if (entry.index < 0 || entry.index >= kEntriesPerLanguage) continue;
        // Entry 17 of language 2 goes to slot 2017. A null text leaves its slot empty.
        for (int lang = 0; lang < kLanguageCount; ++lang)
            if (entry.text[lang] != nullptr)
                table[lang * kEntriesPerLanguage + entry.index] = entry.text[lang];
    }
}

const std::string& LangTextIn(int lang, int i) {
    // Both numbers are checked on their own, since a bad i can still give a slot inside the table,
    // that of another language.
    if (lang < 0 || lang >= kLanguageCount || i < 0 || i >= kEntriesPerLanguage) return Empty();
    return TextTable()[lang * kEntriesPerLanguage + i];
}

const std::string& LangTextIn(int lang, Txt entry) {
    return LangTextIn(lang, static_cast<int>(entry));
}

const std::string& LangText(Txt entry) {
    return LangTextIn(currentLanguage, entry);
}

int TextLanguageNumber() {
    return currentLanguage;
}

// LanguageNumber gives 0 for an unknown offset, so currentLanguage is always a valid row.
void SetTextLanguage(int langOffset) {
    currentLanguage = LanguageNumber(langOffset);
}

int ValidLangOffset(int value) {
    return LanguageOf(value).offset;
}

std::string TranslateObjectName(const std::string& text) {
    // The text is taken once and compared with every entry; a text that
    // matches none stays as it is.
    std::string result = text;
    for (const Txt item : {Txt::PointItem, Txt::LineItem, Txt::PlaneItem, Txt::SphereItem}) {
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            const std::string& name = LangTextIn(lang, item);
            // Unfilled entries are skipped, so an empty text never counts as an item's name.
            if (!name.empty() && text == name) {
                result = LangText(item);
                // Leaves the language loop only; the remaining items are still compared with the
                // original text, and a later match would replace the result.
                break;
            }
        }
    }
    return result;
}
