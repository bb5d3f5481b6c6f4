// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/percentcode.h"

#include "text/cp1252.h"

namespace {

// Converts text to percent-encoded ASCII and back. The encoder works byte by byte and knows
// nothing of characters; the decoder undoes it and gives out its result only after the UTF-8 check
// has passed over the whole of it. Hexadecimal digits are read in either case, and -1 marks any
// other character, which the decoder takes as a failure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// DecodeUtf8 has to move pos past each character it accepts, or the loop would not end; ASCII
// bytes are stepped over here.
bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
        if (static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        else if (!DecodeUtf8(text, pos, cp))
            return false;
    return true;
}

} // namespace

std::string PercentEncode(std::string_view utf8) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, because a negative char would give an index outside kHex.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Blanks inside stay readable: " a b " becomes "%20a b%20".
        const bool atEnd = i == 0 || i + 1 == utf8.size();
        const bool plain = byte > ' ' && byte < 0x7F && byte != '%';
        if (plain || (byte == ' ' && !atEnd)) {
            out.push_back(static_cast<char>(byte));
            continue;
        }
        out.push_back('%');
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    }
    return out;
}

std::optional<std::string> PercentDecode(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out.push_back(encoded[i]);
            continue;
        }
        // A digit beyond the end counts as a wrong one, so a text ending in "%4" is refused.
        const int high = i + 1 < encoded.size() ? HexValue(encoded[i + 1]) : -1;
        const int low = i + 2 < encoded.size() ? HexValue(encoded[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // Checked at the end, as one character may be spread over several codes: "%CF%80" passes,
    // "%CF" alone does not.
    if (!IsValidUtf8(out)) return std::nullopt;
    return out;
}
