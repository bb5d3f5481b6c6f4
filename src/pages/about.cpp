// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/about.h"

#include "text/languages.h"

namespace {

// RFC 6068: the characters an addr-spec may carry unencoded in a mailto:
// URL; everything else, "?", "&", "%" and "#" among it, is written as %XX.
bool KeptInMailto(unsigned char c) {
    // Plain ASCII ranges, independent of the locale: the bytes of a UTF-8 letter fail here and get
    // encoded.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    for (const char kept : std::string("@.-_~!$'()*+,;:"))
        if (c == static_cast<unsigned char>(kept)) return true;
    return false;
}

// Works byte by byte, so a character of several bytes becomes several escapes: the UTF-8 bytes C3
// BC turn into %C3%BC.
std::string PercentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Where char is signed, a byte above 7F would be negative and c >> 4 would index before
        // the table.
        const auto c = static_cast<unsigned char>(ch);
        if (KeptInMailto(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string UserGuideFileName(int langOffset) {
    return LanguageOf(langOffset).guidePage;
}

// Trims before encoding, as a blank at either end would otherwise become %20 and part of the
// address.
std::string MailAddressUrl(const std::string& address) {
    return "mailto:" + PercentEncoded(Trimmed(address)) + "?subject=Quadrel";
}
