// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80..0x9F needs the table: 0x80 gives kHigh[0], U+20AC, while 0xE9 stays U+00E9.
char32_t ByteToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b; // ASCII and 0xA0..0xFF equal Latin-1
}

// The byte of cp, or -1 when Windows-1252 has none.
int CodePointToByte(char32_t cp) {
    // Code points 0x80..0x9F are left to the search below: U+0081 is in the table and gives byte
    // 0x81, but U+0080 is not and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // The position in the table is the byte's distance from 0x80: U+0178 stands at 31 and gives
    // 0x9F.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Shared by both encoders; returns false as soon as a "?" is needed and exact is set.
bool Encode(std::string_view utf8, std::string& out, bool exact) {
    out.clear();
    // Enough for the whole result, as each byte written uses up at least one byte of input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        int byte = -1;
        // A failed decode leaves pos where it was, so the else branch must advance it or the loop
        // would never end.
        if (DecodeUtf8(utf8, pos, cp)) {
            byte = CodePointToByte(cp);
        } else {
            ++pos; // one "?" per byte of a broken sequence
        }
        if (byte < 0) {
            if (exact) return false;
            out.push_back('?');
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    return true;
}

} // namespace

bool DecodeUtf8(std::string_view bytes, std::size_t& pos, char32_t& cp) {
    if (pos >= bytes.size()) return false;
    const auto b0 = static_cast<unsigned char>(bytes[pos]);
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    }
    std::size_t len = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The leading bits of the first byte give the length. minimum is the smallest code point that
    // needs that length, for the overlong test below.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    // pos is below size here, so the subtraction cannot wrap.
    if (bytes.size() - pos < len) return false;
    // Each further byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(bytes[pos + i]);
        if (!IsContinuation(b)) return false;
        value = (value << 6) | (b & 0x3F);
    }
    // C0 80 would decode to 0, below the minimum 0x80, and is refused as overlong.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    // cp and pos are written only after every check, so a failure changes neither.
    cp = value;
    pos += len;
    return true;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 3 go into the lead byte, the lower six, 0x29, into
        // the next.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A starting size only: a byte from 0x80 up takes two or three bytes in UTF-8, and the string
    // grows when a quarter more is too little.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes)
        AppendUtf8(ByteToCodePoint(static_cast<unsigned char>(c)), out);
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    Encode(utf8, out, false);
    return out;
}

bool Utf8ToCp1252Exact(std::string_view utf8, std::string& out) {
    return Encode(utf8, out, true);
}

bool IsUtf8BeyondAscii(std::string_view bytes) {
    bool beyond = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        // One broken sequence makes the whole text fail, even after a character beyond ASCII, so
        // the loop cannot stop at the first such character.
        if (!DecodeUtf8(bytes, pos, cp)) return false;
        if (cp >= 0x80) beyond = true;
    }
    return beyond;
}
