// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/copytext.h"

#include <vector>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/numtext.h"

namespace {

constexpr const char* kBlanks = " \t\r\n";

std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    // A text of blanks has no first character to keep, and begin could not be used as an index.
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// Empty parts are kept, so n separators give n + 1 parts: "1;;3" gives "1", "" and "3". Callers
// rely on this to count components and to find empty ones.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(at, begin);
        // For the last part end is npos; the length is then larger than what remains and substr
        // stops at the end of the text.
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

} // namespace

std::string NumberCopyText(Extended x) {
    return NumText(x, kCopyDigits);
}

std::string VectorCopyText(const TVektor& v) {
    return "(" + NumberCopyText(v.x) + "; " + NumberCopyText(v.y) + "; " + NumberCopyText(v.z) +
           ")";
}

std::string MatrixCopyText(const TMatrix& m) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += '\n';
        text += VectorCopyText({m.m[i][0], m.m[i][1], m.m[i][2]});
    }
    return text;
}

std::string ComplexCopyText(const TComplex& z) {
    // The sign goes into the operator and the magnitude after it, so Im = -4 reads " - 4i" and not
    // " + -4i".
    const bool negative = z.Im < 0;
    return NumberCopyText(z.Re) + (negative ? " - " : " + ") +
           NumberCopyText(negative ? -z.Im : z.Im) + "i";
}

std::optional<std::array<std::string, 3>> PastedVector(const std::string& text) {
    const std::string t = Trimmed(text);
    // The length test comes first: front and back need a character, and a single "(" would make
    // size() - 2 wrap around.
    if (t.size() < 2 || t.front() != '(' || t.back() != ')') return std::nullopt;
    const std::vector<std::string> parts = Split(t.substr(1, t.size() - 2), ';');
    if (parts.size() != 3) return std::nullopt;
    std::array<std::string, 3> components;
    for (int i = 0; i < 3; ++i) {
        components[i] = Trimmed(parts[i]);
        // The count alone lets "(1; ; 3)" through; the empty middle part is refused here.
        if (components[i].empty()) return std::nullopt;
    }
    return components;
}

std::optional<std::array<std::string, 9>> PastedMatrix(const std::string& text) {
    // Trimming first drops blank lines around the rows, while one between them makes a fourth line
    // and is refused. A '\r' left at the end of a row is trimmed by PastedVector.
    const std::vector<std::string> lines = Split(Trimmed(text), '\n');
    if (lines.size() != 3) return std::nullopt;
    std::array<std::string, 9> elements;
    for (int i = 0; i < 3; ++i) {
        const auto row = PastedVector(lines[i]);
        if (!row) return std::nullopt;
        for (int j = 0; j < 3; ++j)
            elements[3 * i + j] = (*row)[j];
    }
    return elements;
}

Extended CopiedValue(Extended stored, const std::string& text, int precision, int field,
                     AngleUnit unit, bool isAngle) {
    const std::string shown =
        isAngle ? AngleFieldText(stored, unit, precision) : NumText(stored, precision);
    // An untouched field shows a rounded text; reading that back would lose digits. A stored 1/3
    // shown as 0.333 is therefore copied from the stored value.
    const Extended value = text == shown ? stored : InField(field, [&] {
        return isAngle ? AngleFieldValue(text, unit) : FormulaValue(text, unit);
    });
    // Both sources give an angle in radians, so the change to `unit` comes once, after the choice.
    return isAngle ? AngleInUnit(value, unit) : value;
}

TVektor CopiedVektor(const TVektor& stored, const std::array<std::string, 3>& texts, int precision,
                     int first, AngleUnit unit, const std::array<bool, 3>& isAngle) {
    return {CopiedValue(stored.x, texts[0], precision, first, unit, isAngle[0]),
            CopiedValue(stored.y, texts[1], precision, first + 1, unit, isAngle[1]),
            CopiedValue(stored.z, texts[2], precision, first + 2, unit, isAngle[2])};
}
