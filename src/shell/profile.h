// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A profile ("INI") file held in memory as its lines: "[Section]" lines open
// a section, "Key=Value" lines hold one value each, every other line is kept
// as it is. Section and key names match without regard to case (ASCII and
// the letters of Windows-1252); blanks around names and values do not count.
// When a section or a key occurs twice, the first occurrence is the one read
// and written; the later ones are kept untouched.
//
// On disk the text is Windows-1252 with CR LF line ends; LF alone is read as
// well. A line that is valid UTF-8 with characters beyond ASCII (as an
// editor may save it) is read as UTF-8 and written back in Windows-1252 when
// every character has a byte there, unless those bytes would read as UTF-8
// again ("Ã¤" in Windows-1252 is "ä" in UTF-8): such a line, and a line set
// whose Windows-1252 form would, is written in UTF-8. Lines that nobody sets are written back
// with their bytes unchanged (only their line end becomes CR LF). All names
// and values passed in and out are UTF-8.
class ProfileDocument {
public:
    // Never fails: any bytes make some document.
    static ProfileDocument Parse(std::string_view bytes);

    // The file content.
    std::string Serialize() const;

    // The value of the key, blanks trimmed; nullopt when section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key in place; otherwise appends the key
    // after the last non-blank line of its section, and a missing section at
    // the end of the file. A character without a Windows-1252 byte is written
    // as "?", and so is a line break or NUL inside a name or value.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key, every line of it in the section that Get reads (a
    // later duplicate would otherwise be read after the next load). Nothing
    // when it is missing.
    void Remove(std::string_view section, std::string_view key);

private:
    struct Line {
        std::string bytes; // as written to the file, without line end
        std::string text;  // the same in UTF-8
    };
    struct Section {
        Line header;
        std::vector<Line> body;
        std::unordered_map<std::string, std::size_t> keys; // folded name -> first line
    };

    static Line MakeLine(std::string_view bytes);
    static Line MakeLineFromText(std::string text);

    std::vector<Line> preamble_; // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_; // folded name -> first
};

// The name folded for comparison without regard to case.
std::string FoldProfileName(std::string_view utf8);

// What LoadProfileFile found.
enum class ProfileLoad {
    Missing,    // no file (or its folder is missing)
    Loaded,     // a regular file, read completely
    Unreadable, // something is there but it cannot be read as a regular file
};

// Reads the file at path; the document is empty unless the result is Loaded.
ProfileLoad LoadProfileFile(const std::string& path, ProfileDocument& doc);

// Replaces the file at path with the document through ReplaceFile
// (shell/filereplace.h): a failure leaves the old file as it was; a link is
// written through, a read-only or non-regular file refused. Missing folders
// are created. Throws QuadrelError "nach <path> kann nicht geschrieben werden".
void SaveProfileFile(const std::string& path, const ProfileDocument& doc);
