// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Windows-1252 ("ANSI", Western European) <-> UTF-8 at the file boundary.
// Inside the program every string is UTF-8.
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 code points of the same number and back, as Windows
// does, so every byte string survives a round trip.

// Every byte is one character; never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// A character without a Windows-1252 byte, and each byte of an invalid UTF-8
// sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Like Utf8ToCp1252, but returns false (out unspecified) instead of putting
// a "?" anywhere.
bool Utf8ToCp1252Exact(std::string_view utf8, std::string& out);

// True when the text is valid UTF-8 and holds at least one character beyond
// ASCII: such a line was most likely saved as UTF-8 by an editor.
bool IsUtf8BeyondAscii(std::string_view bytes);

// Decodes the character at bytes[pos] (strict: no overlong forms, no
// surrogates, nothing above U+10FFFF). On success sets cp, advances pos and
// returns true; otherwise leaves pos alone and returns false.
bool DecodeUtf8(std::string_view bytes, std::size_t& pos, char32_t& cp);

// Appends the UTF-8 form of cp (a valid code point).
void AppendUtf8(char32_t cp, std::string& out);
