// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/alltext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/germantexttest.h"
#include "text/alltext_data.h"

namespace {

using AllTextTest = GermanTextTest;

// Checks the table of texts in kTextEntries against the lookups that read it: LangTextIn takes a
// language and an index, LangText only the index and reads the language SetTextLanguage last
// chose. Languages are numbered from 0, German, and SetTextLanguage takes that number times 1000.
// Some tests compare fixed samples, others walk the whole table and hold the translations to the
// German text in column 0. The last ones cover the switch itself, offsets that name no language,
// and object names carried into the current language.
struct EntryCase {
    int lang;
    // The number that casts to a Txt and that entries carry in their index field, not a position
    // in kTextEntries.
    int index;
    const char* text;
};

// Blanks at either end and the German spellings are part of the texts; the
// translations as mended.
const EntryCase kEntries[] = {
    {0, 0, "Quadrel"},
    {0, 19, "Punkt, Gerade,Ebene"},
    {0, 301, "Zahlenformat "},
    {4, 305, "Número de casas decimais (0-18)"},
    {0, 303, "Genauigkeit  (max 18)"},
    {2, 303, "Precisión (máx. 18)"},
    {1, 365, "Radius r2"},
    {0, 362, "Radius r1"},
    {3, 69, "Cancella la memoria"},
    {3, 94, "Theta è l'angolo con l'asse z"},
    {4, 304, "Número mínimo de dígitos no expoente (0-4)"},
    {0, 438, " liegt auf "},
    {4, 438, " está em "},
    {0, 451, " ;bzw E: "},
    {1, 440, "Perpendicular: "},
    {4, 469, "Ângulo de interseção: "},
    {1, 476, "G1 and G2 are skew."},
    {0, 545, "Kugelabschnitt 1: Volumen V1:  "},
    {1, 546, "; surface area A1: "},
    {0, 89, " ist Drehmatrix (det "},
    {4, 89, " é uma matriz de rotação (det "},
    {3, 92, " non è invertibile."},
    {0, 98, " ist symetrisch."},
    {1, 98, " is symmetric."},
    {2, 98, " es simétrica."},
    {0, 166, "Östereichische Schilling"},
    {1, 401, "S"},
    {0, 401, "K"},
    {3, 6, "gennaio"},
    {2, 6, "enero"},
    {0, 5, "Verfügbarer Arbeitsspeicher:"},
    {0, 385, "Das Osterfest war am "},
    {2, 385, "La Pascua fue el "},
    {4, 323, "Português"},
    {0, 31, "Complex"},
    {2, 31, "Complejos"},
    {0, 780, "Winkelmaß"},
    {3, 780, "Unità angolare"},
    {4, 782, "Graus"},
};

TEST_F(AllTextTest, ExactEntriesInEveryLanguage) {
    for (const EntryCase& c : kEntries) {
        EXPECT_EQ(LangTextIn(c.lang, c.index), c.text) << c.lang << "/" << c.index;
        // LangText has no language parameter, so the switch must come first; the row {4, 305} sets
        // 4000.
        SetTextLanguage(c.lang * 1000);
        EXPECT_EQ(LangText(static_cast<Txt>(c.index)), c.text) << c.lang << "/" << c.index;
    }
}

// An index without a text reads as an empty string, whether it lies below 1000 like 20 or outside
// the range like -1 and 1000.
TEST_F(AllTextTest, UnfilledEntriesAndBadIndicesAreEmpty) {
    const int kIndices[] = {20, 93, 97, 318, 999, -1, 1000, 5000, 123456};
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        SetTextLanguage(lang * 1000);
        for (int i : kIndices)
            EXPECT_EQ(LangText(static_cast<Txt>(i)), "") << lang << "/" << i;
    }
    // Index 0 holds a text in German, so the empty results here come from the language alone:
    // kLanguageCount is one past the last, -1 one before the first. LangTextIn does not fall back
    // to German as SetTextLanguage does.
    EXPECT_EQ(LangTextIn(kLanguageCount, 0), "");
    EXPECT_EQ(LangTextIn(-1, 0), "");
}

TEST_F(AllTextTest, EveryListedEntryIsFilledInAllLanguagesOnce) {
    std::set<int> seen;
    for (int e = 0; e < kTextEntryCount; ++e) {
        const TextEntry& entry = kTextEntries[e];
        // insert reports false in second when the index was already there, so two entries with one
        // index fail here.
        EXPECT_TRUE(seen.insert(entry.index).second) << entry.index;
        // LangText gives nothing for 1000 and above, so an entry numbered there could not be read.
        EXPECT_LT(entry.index, 1000);
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            // ASSERT leaves the test at once, since the next line builds a std::string from the
            // pointer, which must not be null.
            ASSERT_NE(entry.text[lang], nullptr) << entry.index << " has no text in " << lang;
            EXPECT_FALSE(std::string(entry.text[lang]).empty()) << entry.index;
            EXPECT_EQ(LangTextIn(lang, entry.index), entry.text[lang]);
        }
    }
}

// Translations that read as the German does by nature: names, symbols and
// words the language writes alike. Languages as digits: 1 English, 2 Spanish,
// 3 Italian, 4 Portuguese.
const struct {
    int entry;
    // One digit for each language, looked up as a character: "13" would mean English and Italian.
    const char* languages;
} kSameAsGerman[] = {
    {0, "1234"},                  // Quadrel
    {172, "1234"},                // Euro
    {9, "1"},                     // April
    {13, "1"},                    // August
    {14, "1"},                    // September
    {16, "1"},                    // November
    {31, "1"},                    // Complex
    {56, "1"},                    // Tools
    {362, "1"},                   // Radius r1
    {365, "1"},                   // Radius r2
    {368, "2"},                   // Volumen V1
    {370, "2"},                   // Volumen V2
    {740, "1"},                   // Addition
    {783, "1234"},                // RAD, DEG: the calculators' angle unit symbols
    {784, "1234"}, {792, "1234"}, // EXAKT: the exact values' status label
};

// Turns the language into its digit and searches the entry's list. Entry 368 with language 2 finds
// '2' and gives true; with language 1 no row matches and the loop runs out to false. One character
// stands for one language, so this holds for numbers up to 9.
bool SameAsGermanByNature(int entry, int lang) {
    for (const auto& s : kSameAsGerman)
        if (s.entry == entry &&
            std::string(s.languages).find(char('0' + lang)) != std::string::npos)
            return true;
    return false;
}

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

TEST_F(AllTextTest, TranslationsAreTheirOwn) {
    for (int e = 0; e < kTextEntryCount; ++e) {
        const TextEntry& entry = kTextEntries[e];
        const std::string german = entry.text[0];
        for (int lang = 1; lang < kLanguageCount; ++lang) {
            const std::string text = entry.text[lang];
            // Compared in both directions: a text equal to the German fails unless it is listed in
            // kSameAsGerman, and a listed one fails once it differs, so the list has to change
            // together with the translations.
            EXPECT_EQ(text == german, SameAsGermanByNature(entry.index, lang))
                << entry.index << "/" << lang << ": " << text;
            // The acute accent is no apostrophe: ' or \u2019.
            EXPECT_FALSE(Holds(text, "\u00B4")) << entry.index << "/" << lang << ": " << text;
            // No doubled blank and no blank before a full stop unless the German has it.
            for (const char* spacing : {"  ", " ."})
                EXPECT_TRUE(Holds(german, spacing) || !Holds(text, spacing))
                    << entry.index << "/" << lang << ": '" << text << "'";
            // A fragment joined to a name keeps its blank in every language.
            EXPECT_EQ(text.rfind(' ', 0) == 0, german.rfind(' ', 0) == 0)
                << entry.index << "/" << lang << ": " << text;
        }
    }
}

// The two arrays run in parallel: position k in both stands for the same kind of object. A further
// kind needs a place in each and a higher bound for k.
TEST_F(AllTextTest, ObjectNamesAgreeWithGeometryNames) {
    const Txt kItems[] = {Txt::PointItem, Txt::LineItem, Txt::PlaneItem, Txt::SphereItem};
    const Txt kNames[] = {Txt::PointName, Txt::LineName, Txt::PlaneName, Txt::SphereName};
    for (int lang = 0; lang < kLanguageCount; ++lang)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(LangTextIn(lang, kItems[k]), LangTextIn(lang, kNames[k]));
}

// Only the exact offset of an existing language is kept. Others become 0 and are not rounded down:
// 2500 gives 0, not 2000.
TEST_F(AllTextTest, InvalidOffsetReadsGerman) {
    const struct {
        int value;
        int expected;
    } kCases[] = {{0, 0},
                  {1000, 1000},
                  {2000, 2000},
                  {3000, 3000},
                  {4000, 4000},
                  {1, 0},
                  {kLanguageCount * 1000, 0},
                  {-1000, 0},
                  {999, 0},
                  {2500, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(ValidLangOffset(c.value), c.expected) << c.value;
    // SetTextLanguage takes the bad offset without an error and reads German, not the English of
    // 1000.
    SetTextLanguage(1234);
    EXPECT_EQ(LangText(Txt::VectorPageCaption), "Vektorrechnung");
}

TEST_F(AllTextTest, SwitchingTheLanguage) {
    // Indexed by language number, so it needs a caption for each language, in the order of the
    // numbers.
    const char* kCaptions[] = {"Vektorrechnung", "Vector calculation", "Cálculo vectorial",
                               "Calcolo vettoriale", "Cálculo vetorial"};
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        SetTextLanguage(lang * 1000);
        EXPECT_EQ(LangText(Txt::VectorPageCaption), kCaptions[lang]);
    }
}

// The language of the typed name is not passed in: "Piano" is Italian and becomes "Plano" while
// Spanish is current. A text that matches no name exactly, in case and blanks too, comes back
// unchanged.
TEST_F(AllTextTest, TranslateObjectName) {
    const struct {
        int langOffset;
        const char* text;
        const char* expected;
    } kCases[] = {
        {0, "Retta", "Gerade"}, // from Italian
        {0, "Reta", "Gerade"},  // from Portuguese
        {1000, "Punto", "Point"},
        {3000, "Punto", "Punto"},
        {4000, "Sphere", "Esfera"},
        {2000, "Piano", "Plano"},
        {0, "Kugel", "Kugel"},
        {1000, "Kreis", "Kreis"}, // typed text that names no object
        {1000, "", ""},
        {1000, "punkt", "punkt"}, // exact comparison
        {1000, "Punkt ", "Punkt "},
    };
    for (const auto& c : kCases) {
        SetTextLanguage(c.langOffset);
        EXPECT_EQ(TranslateObjectName(c.text), c.expected) << c.text << " @" << c.langOffset;
    }
}

} // namespace
