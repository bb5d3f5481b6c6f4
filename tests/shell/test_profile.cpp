// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/profile.h"
#include "support/errorof.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// Tests the INI document and its file functions. Text goes through Parse, is queried with Get,
// changed with Set and Remove, and comes out of Serialize with CR LF line ends. Names compare
// without regard to case, texts cross the interface as UTF-8, and lines are stored in Windows-1252
// where that is possible without loss of meaning. The tests on the ProfileFile fixture put
// LoadProfileFile and SaveProfileFile around this and look at the disk afterwards, including after
// saves that fail.
TEST(Profile, ReadsCaseInsensitivelyWithEitherLineEnd) {
    // Mixes both line ends, blanks around names and values, a key ahead of the first section, a
    // line without an equals sign and a section name with the Windows-1252 byte C4 for "Ä".
    const ProfileDocument doc = ProfileDocument::Parse("; comment\r\n"
                                                       "orphan=1\r\n"
                                                       "[Main]\r\n"
                                                       "  counter = 42 \r\n"
                                                       "Empty=\n"
                                                       "[W\xC4HRUNG]\n"
                                                       "WLinks=FRF\r\n"
                                                       "No equals sign here\n"
                                                       "[ Matrix ]\r\n"
                                                       "MA[1,1]=2,5\r\n"
                                                       "[last]\r\n"
                                                       "k=v"); // no final line end
    // The lookups use UTF-8 names, so case folding has to work beyond ASCII: "Währung" must find
    // the section stored as W\xC4HRUNG. An empty value is found as "", which is not the same as a
    // missing key.
    struct {
        const char* section;
        const char* key;
        const char* value; // nullptr: missing
    } cases[] = {
        {"Main", "Counter", "42"},    {"MAIN", "COUNTER", "42"},
        {"main", "Empty", ""},        {"Währung", "wlinks", "FRF"},
        {"WÄHRUNG", "WLinks", "FRF"}, {"Matrix", "MA[1,1]", "2,5"},
        {"Last", "K", "v"},           {"Main", "orphan", nullptr},
        {"", "orphan", nullptr},      {"Main", "Missing", nullptr},
        {"Nowhere", "k", nullptr},    {"Währung", "No equals sign here", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = doc.Get(c.section, c.key);
        if (c.value == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.section << "/" << c.key;
        } else {
            // Must be an ASSERT, since the next line dereferences the optional.
            ASSERT_TRUE(got.has_value()) << c.section << "/" << c.key;
            EXPECT_EQ(*got, c.value) << c.section << "/" << c.key;
        }
    }
}

TEST(Profile, Utf8SectionFromAnEditorIsReadAndWrittenBackInCp1252) {
    // Starts with a UTF-8 byte order mark. If it were not dropped, the first line would not be
    // recognised as the header [Main], and it would also show up in the serialized text.
    ProfileDocument doc = ProfileDocument::Parse("\xEF\xBB\xBF[Main]\r\n"
                                                 "[W\xC3\xA4hrung]\r\n"
                                                 "WLinks=\xE2\x82\xAC\r\n"
                                                 "Note=\xE2\x86\x92\r\n");
    // The fallback "-" differs from every expected text, so a missing key cannot pass as a match.
    EXPECT_EQ(doc.Get("Währung", "WLinks").value_or("-"), "€");
    EXPECT_EQ(doc.Get("Währung", "Note").value_or("-"), "→");
    // Lines that fit in Windows-1252 are converted; the arrow line stays as it came.
    EXPECT_EQ(doc.Serialize(), "[Main]\r\n[W\xE4hrung]\r\nWLinks=\x80\r\nNote=\xE2\x86\x92\r\n");
}

// Found by fuzz_settings ("[Währung]\r\nWLinks=Ã¤\r\n" saved in UTF-8): "Ã¤"
// in Windows-1252 is the UTF-8 of "ä", so a line written that way read back
// as another text. Such lines stay UTF-8, read or set.
TEST(Profile, TextsWhoseCp1252BytesAreUtf8StayUtf8) {
    // In Windows-1252 these two characters are the bytes C3 A4, which read as UTF-8 give "ä".
    const std::string text = "\xC3\x83\xC2\xA4"; // Ã¤
    ProfileDocument doc = ProfileDocument::Parse("[W\xC3\xA4hrung]\r\nWLinks=" + text + "\r\n");
    doc.Set("Währung", "WRechts", text);
    // The first round checks the parsed and the set value, the second the same values after a trip
    // through Serialize and Parse.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(doc.Get("Währung", "WLinks").value_or("-"), text);
        EXPECT_EQ(doc.Get("Währung", "WRechts").value_or("-"), text);
        doc = ProfileDocument::Parse(doc.Serialize());
    }
    // The section name is converted all the same: E4 followed by "h" is not valid UTF-8, so that
    // line cannot be misread.
    EXPECT_EQ(doc.Serialize(), "[W\xE4hrung]\r\nWLinks=" + text + "\r\nWRechts=" + text + "\r\n");
}

TEST(Profile, FirstOccurrenceWins) {
    ProfileDocument doc =
        ProfileDocument::Parse("[Main]\r\nCounter=7\r\nCounter=8\r\n[MAIN]\r\nCounter=9\r\n");
    EXPECT_EQ(doc.Get("Main", "Counter").value_or(""), "7");
    // Set changes the line that Get reads, the first one in the first matching section. The
    // duplicates stay as they are.
    doc.Set("Main", "Counter", "1");
    EXPECT_EQ(doc.Serialize(), "[Main]\r\nCounter=1\r\nCounter=8\r\n[MAIN]\r\nCounter=9\r\n");
}

TEST(Profile, SetReplacesInPlaceAppendsToSectionAndAddsSectionsAtTheEnd) {
    ProfileDocument doc = ProfileDocument::Parse("[main]\n"
                                                 "counter = 3\n"
                                                 "Unknown=kept as is \xFF\n"
                                                 "\n"
                                                 "[Other]\n"
                                                 "x=1\n");
    // The line keeps the file's spelling of the key, while the blanks around the equals sign go.
    doc.Set("Main", "Counter", "4");
    // A new key goes after the last line of its section that is not blank, so the empty line
    // before [Other] stays a divider.
    doc.Set("Main", "LangIndex", "1000");
    doc.Set("Währung", "WLinks", "D€M→");
    // Each line break character becomes a question mark; written as it is, it would split the
    // value into two lines.
    doc.Set("Other", "y", "line\r\nbreak");
    EXPECT_EQ(doc.Serialize(), "[main]\r\n"
                               "counter=4\r\n"
                               "Unknown=kept as is \xFF\r\n"
                               "LangIndex=1000\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "x=1\r\n"
                               "y=line??break\r\n"
                               "[W\xE4hrung]\r\n"
                               "WLinks=D\x80M?\r\n");
    // Get already returns the text with the substitute, the same as a reload would give.
    EXPECT_EQ(doc.Get("Währung", "WLinks").value_or(""), "D€M?");
    EXPECT_EQ(doc.Get("main", "LANGINDEX").value_or(""), "1000");
}

// Every line of the key goes (a duplicate would be read after the next
// load); the other lines and later keys stay and are still found.
TEST(Profile, RemoveTakesEveryLineOfTheKey) {
    ProfileDocument doc = ProfileDocument::Parse("[Main]\r\n"
                                                 "a.Text=1\r\n"
                                                 "; a comment\r\n"
                                                 "A.TEXT=2\r\n"
                                                 "b=3\r\n"
                                                 "[Main]\r\n"
                                                 "a.Text=4\r\n");
    // Only the first [Main] is worked on. The a.Text=4 in the second one survives, yet Get does
    // not find it, because lookups stop at the first section of that name.
    doc.Remove("main", "a.text");
    doc.Remove("Main", "missing");
    doc.Remove("Nowhere", "b");
    EXPECT_EQ(doc.Get("Main", "a.Text"), std::nullopt);
    EXPECT_EQ(doc.Get("Main", "b").value_or(""), "3");
    // Adding a key after the removal checks that the section's end is still known correctly: the
    // new line must land behind b=3.
    doc.Set("Main", "c", "5");
    EXPECT_EQ(doc.Serialize(), "[Main]\r\n"
                               "; a comment\r\n"
                               "b=3\r\n"
                               "c=5\r\n"
                               "[Main]\r\n"
                               "a.Text=4\r\n");
}

TEST(Profile, GarbageNeverBreaksParsing) {
    std::string garbage;
    // A fixed seed gives the same bytes in each run. The multiplication wraps, which is well
    // defined for unsigned.
    unsigned state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short
        // periods.
        garbage.push_back(static_cast<char>(state >> 16));
    }
    const char withNul[] = "\n[Main]\0\r\nJunk=\0\0\r\n";
    // The length is passed explicitly so that the embedded NULs are copied too; the minus one
    // leaves out the literal's terminator.
    garbage.append(withNul, sizeof withNul - 1);
    garbage += "Counter=5\r\n";
    garbage += std::string(1 << 20, 'x') + "\r\n";                 // a megabyte line
    garbage += "[" + std::string(1 << 20, '=') + "]\r\n=only\r\n"; // odd shapes
    garbage += "\r\r\r\n[]\n\n[Main\n]]]\n";
    ProfileDocument doc = ProfileDocument::Parse(garbage);
    EXPECT_EQ(doc.Get("Main", "Counter").value_or(""), "5");
    doc.Set("Main", "Counter", "6");
    const std::string out = doc.Serialize();
    EXPECT_NE(out.find("Counter=6\r\n"), std::string::npos);
    // Every byte but the line ends is kept.
    EXPECT_GT(out.size(), garbage.size() - 100);
    EXPECT_EQ(ProfileDocument::Parse("").Serialize(), "");
}

// Gives each test a fresh temporary folder and removes it afterwards.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("quadrel-profile");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { RemoveTempDir(dir_); }
    fs::path dir_;
};

TEST_F(ProfileFile, LoadReportsWhatItFound) {
    ProfileDocument doc;
    // A missing file and a missing folder count alike as Missing, whereas a path that exists but
    // is a folder is Unreadable.
    EXPECT_EQ(LoadProfileFile((dir_ / "none.ini").string(), doc), ProfileLoad::Missing);
    EXPECT_EQ(LoadProfileFile((dir_ / "none" / "x.ini").string(), doc), ProfileLoad::Missing);
    EXPECT_EQ(LoadProfileFile(dir_.string(), doc), ProfileLoad::Unreadable);
    WriteBytes(dir_ / "a.ini", "[S]\nk=v\n");
    EXPECT_EQ(LoadProfileFile((dir_ / "a.ini").string(), doc), ProfileLoad::Loaded);
    EXPECT_EQ(doc.Get("s", "K").value_or(""), "v");
}

TEST_F(ProfileFile, SaveCreatesFoldersAndReplacesTheFile) {
    const fs::path target = dir_ / "new" / "sub" / "Quadrel.ini";
    ProfileDocument doc = ProfileDocument::Parse("[S]\nk=1\n");
    SaveProfileFile(target.string(), doc);
    EXPECT_EQ(ReadBytes(target), "[S]\r\nk=1\r\n");
    doc.Set("S", "k", "2");
    SaveProfileFile(target.string(), doc);
    EXPECT_EQ(ReadBytes(target), "[S]\r\nk=2\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

TEST_F(ProfileFile, SaveThroughASymbolicLinkKeepsTheLink) {
    WriteBytes(dir_ / "real.ini", "[S]\r\nk=1\r\n");
    fs::create_symlink(dir_ / "real.ini", dir_ / "link.ini");
    ProfileDocument doc;
    ASSERT_EQ(LoadProfileFile((dir_ / "link.ini").string(), doc), ProfileLoad::Loaded);
    doc.Set("S", "k", "2");
    // Replacing the path itself would put a regular file where the link was and leave real.ini
    // with the old value, so the save has to work on the link's target.
    SaveProfileFile((dir_ / "link.ini").string(), doc);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.ini"));
    EXPECT_EQ(ReadBytes(dir_ / "real.ini"), "[S]\r\nk=2\r\n");
}

TEST_F(ProfileFile, FailedSaveThrowsTheMessageAndChangesNothing) {
    WriteBytes(dir_ / "blocker", "not a folder");
    fs::create_directory(dir_ / "folder.ini");
    const std::string paths[] = {
        (dir_ / "blocker" / "Quadrel.ini").string(),         // its folder is a file
        (dir_ / "blocker" / "sub" / "Quadrel.ini").string(), // a file blocks the folder
        (dir_ / "folder.ini").string(),                      // the target is a folder
        "",
    };
    const ProfileDocument doc = ProfileDocument::Parse("[S]\nk=1\n");
    for (const std::string& path : paths) {
        EXPECT_EQ(ErrorOf([&] { SaveProfileFile(path, doc); }), Refused(path)) << path;
    }
    // Beyond the error message, the failed saves must leave both obstacles untouched and no
    // temporary file beside them.
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "not a folder");
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
}

} // namespace
