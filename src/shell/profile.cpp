// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/profile.h"

#include "shell/fileread.h"
#include "shell/filereplace.h"
#include "text/cp1252.h"

namespace {

// The line feed is missing from the set because Parse has already split the text there. The
// carriage return is included, so stray ones beyond the one Parse strips do not become part of a
// name or value.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the same characters, valid only as long as they are; text made of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// "[Name]..." gives Name; false for any other line.
bool SectionName(std::string_view text, std::string_view& name) {
    const std::string_view t = Trim(text);
    if (t.empty() || t.front() != '[') return false;
    // The first "]" ends the name and whatever follows is ignored: "[ A ] x" gives "A". A line
    // with "[" but no "]" is no header and is treated like any other line.
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// "Key=Value" gives Key and Value, both trimmed; false for a line without "=".
bool KeyValue(std::string_view text, std::string_view& key, std::string_view& value) {
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c". The key may
    // come out empty, and callers that index lines must test for that.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(text.substr(0, eq));
    value = Trim(text.substr(eq + 1));
    return true;
}

// Names and values must not break the line structure of the file.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = '?';
    return out;
}

// Lower-cases the capital letters Windows-1252 can hold and leaves everything else alone. Most sit
// 0x20 below their small form; the four in the switch lie outside that block and need their own
// pairs.
char32_t FoldCodePoint(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    // 0xD7 is the multiplication sign, which stands among the capitals but has no small form.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    switch (cp) {
    case 0x0160:
        return 0x0161; // S caron
    case 0x0152:
        return 0x0153; // OE
    case 0x017D:
        return 0x017E; // Z caron
    case 0x0178:
        return 0x00FF; // Y diaeresis
    default:
        return cp;
    }
}

} // namespace

std::string FoldProfileName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (DecodeUtf8(utf8, pos, cp)) {
            AppendUtf8(FoldCodePoint(cp), out);
        } else {
            // A byte that does not decode is copied unchanged. Stepping over it here is what keeps
            // the loop moving.
            out.push_back(utf8[pos++]);
        }
    }
    return out;
}

// A line is held twice: `text` is UTF-8 for searching, `bytes` is what Serialize writes. The
// encoding is judged line by line: a lone byte E4 is not UTF-8 and is read as Windows-1252 "ä",
// while C3 A4 is the same letter in UTF-8.
ProfileDocument::Line ProfileDocument::MakeLine(std::string_view bytes) {
    Line line;
    if (IsUtf8BeyondAscii(bytes)) {
        line.text = std::string(bytes);
        // Written back in Windows-1252 when it fits and those bytes are not
        // read as UTF-8 again; otherwise kept as it came.
        if (!Utf8ToCp1252Exact(bytes, line.bytes) || IsUtf8BeyondAscii(line.bytes))
            line.bytes = std::string(bytes);
    } else {
        line.bytes = std::string(bytes);
        line.text = Cp1252ToUtf8(bytes);
    }
    return line;
}

ProfileDocument::Line ProfileDocument::MakeLineFromText(std::string text) {
    Line line;
    line.bytes = Utf8ToCp1252(text);
    line.text = Cp1252ToUtf8(line.bytes); // what a reader of the file will see
    // Windows-1252 bytes that are UTF-8 beyond ASCII ("Ã¤" gives the bytes of
    // "ä") would be read as UTF-8: such a line is written in UTF-8.
    if (IsUtf8BeyondAscii(line.bytes)) line.bytes = line.text;
    return line;
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
    ProfileDocument doc;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the "[" of a first-line header, which would then
    // not be recognized. Serialize does not write it back.
    if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());

    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // Worked out before `end` is adjusted, so a last line without a line feed is still taken,
        // while a final line feed adds no empty line.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        start = next;

        Line line = MakeLine(raw);
        std::string_view name;
        if (SectionName(line.text, name)) {
            // `name` points into line.text, so the folded copy must be made before the line is
            // moved into the section.
            const std::string folded = FoldProfileName(name);
            doc.sectionIndex_.emplace(folded, doc.sections_.size()); // keeps the first
            Section section;
            section.header = std::move(line);
            doc.sections_.push_back(std::move(section));
            continue;
        }
        if (doc.sections_.empty()) {
            doc.preamble_.push_back(std::move(line));
            continue;
        }
        Section& section = doc.sections_.back();
        // The line is stored first and taken apart there, so that the views refer to its final
        // place. Lines without a key stay in the body but are not indexed, and of repeated keys
        // emplace keeps the first, the one Get returns.
        std::string_view key, value;
        if (KeyValue(section.body.emplace_back(std::move(line)).text, key, value) && !key.empty())
            section.keys.emplace(FoldProfileName(key), section.body.size() - 1);
    }
    return doc;
}

std::string ProfileDocument::Serialize() const {
    std::string out;
    // Each line ends with "\r\n" whatever it had before, so a file with bare line feeds is
    // converted when saved.
    const auto put = [&out](const Line& line) {
        out += line.bytes;
        out += "\r\n";
    };
    for (const Line& line : preamble_)
        put(line);
    for (const Section& section : sections_) {
        put(section.header);
        for (const Line& line : section.body)
            put(line);
    }
    return out;
}

std::optional<std::string> ProfileDocument::Get(std::string_view section,
                                                std::string_view key) const {
    const auto s = sectionIndex_.find(FoldProfileName(Trim(section)));
    if (s == sectionIndex_.end()) return std::nullopt;
    const Section& sec = sections_[s->second];
    const auto k = sec.keys.find(FoldProfileName(Trim(key)));
    if (k == sec.keys.end()) return std::nullopt;
    std::string_view name, value;
    // The result needs no test, since only lines with "=" are indexed. A key with nothing after
    // the "=" gives an empty string, not nullopt.
    KeyValue(sec.body[k->second].text, name, value);
    return std::string(value);
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = OneLine(Trim(section));
    const std::string keyName = OneLine(Trim(key));
    const std::string folded = FoldProfileName(sectionName);
    auto s = sectionIndex_.find(folded);
    if (s == sectionIndex_.end()) {
        Section fresh;
        fresh.header = MakeLineFromText("[" + sectionName + "]");
        // The index is the size before push_back, which is the place the new section then takes.
        s = sectionIndex_.emplace(folded, sections_.size()).first;
        sections_.push_back(std::move(fresh));
    }
    // The reference is taken only now, because the push_back above may move all sections in
    // memory.
    Section& sec = sections_[s->second];
    const std::string foldedKey = FoldProfileName(keyName);
    const std::string text = "=" + OneLine(value);
    const auto k = sec.keys.find(foldedKey);
    if (k != sec.keys.end()) {
        // In place, keeping the key as it is spelled in the file.
        Line& line = sec.body[k->second];
        std::string_view oldKey, oldValue;
        KeyValue(line.text, oldKey, oldValue);
        // oldKey points into the line being replaced; the new text is built completely before the
        // assignment overwrites it. Blanks around the key and the "=" are not kept: "Key = 1" set
        // to 2 becomes "Key=2".
        line = MakeLineFromText(std::string(oldKey) + text);
        return;
    }
    // A new key goes before the blank lines that end the section, so the gap before the next
    // header stays. With the body "a=1" and one empty line, it is inserted at index 1.
    std::size_t at = sec.body.size();
    while (at > 0 && Trim(sec.body[at - 1].text).empty())
        --at;
    sec.body.insert(sec.body.begin() + static_cast<std::ptrdiff_t>(at),
                    MakeLineFromText(keyName + text));
    // Only blank lines moved, and those are never indexed.
    sec.keys.emplace(foldedKey, at);
}

void ProfileDocument::Remove(std::string_view section, std::string_view key) {
    const auto s = sectionIndex_.find(FoldProfileName(Trim(section)));
    if (s == sectionIndex_.end()) return;
    Section& sec = sections_[s->second];
    const std::string folded = FoldProfileName(Trim(key));
    if (sec.keys.find(folded) == sec.keys.end()) return;
    std::vector<Line> kept;
    kept.reserve(sec.body.size());
    // The index is rebuilt from scratch because each removed line shifts those after it. Every
    // line with the key goes, not just the indexed one, or a repeated key further down would take
    // its place with another value.
    sec.keys.clear();
    for (Line& line : sec.body) {
        std::string_view name, value;
        const bool isKey = KeyValue(line.text, name, value) && !name.empty();
        if (isKey && FoldProfileName(name) == folded) continue;
        // kept.size() is the index the line is about to get, so this must precede the push_back.
        // `name` must also be used before the line is moved.
        if (isKey) sec.keys.emplace(FoldProfileName(name), kept.size());
        kept.push_back(std::move(line));
    }
    sec.body = std::move(kept);
}

ProfileLoad LoadProfileFile(const std::string& path, ProfileDocument& doc) {
    // Emptied first, so a missing or unreadable file leaves an empty document and not the previous
    // contents.
    doc = ProfileDocument();
    std::string bytes;
    switch (ReadRegularFile(path, bytes)) {
    case FileRead::Missing:
        return ProfileLoad::Missing;
    case FileRead::Unreadable:
        return ProfileLoad::Unreadable;
    case FileRead::Read:
        break;
    }
    doc = ProfileDocument::Parse(bytes);
    return ProfileLoad::Loaded;
}

void SaveProfileFile(const std::string& path, const ProfileDocument& doc) {
    ReplaceFile(path, doc.Serialize(), /*createFolders=*/true);
}
