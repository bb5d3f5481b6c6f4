// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and every number writer of the core layer. Input: a flag
// byte, a precision byte and a digit-count byte, then a number text. The text
// is read with both decimal separators; the value written is the one read, or
// (flag 4, at least ten bytes of text) the extended number whose bits are the
// text's first ten bytes.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/decimaldigits.h"
#include "core/fieldinput.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "fuzz/fuzzcheck.h"

namespace {

constexpr int kFlagComma = 1; // written with ',' rather than '.'
constexpr int kFlagAngle = 2; // AngleHint of an angle
constexpr int kFlagBits = 4;  // the value from the bits of the text

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Ten bytes as an extended number, in one of the encodings that arithmetic
// produces: the explicit integer bit agrees with the exponent, and a NaN is
// quiet (the processor rejects the other encodings or traps on them).
Extended ValueFromBits(const char* p) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, p, 10);
    const int exponent = ((bytes[9] & 0x7F) << 8) | bytes[8];
    if (exponent == 0)
        bytes[7] &= 0x7F;
    else
        bytes[7] |= 0x80;
    if (exponent == 0x7FFF) {
        std::uint64_t mantissa = 0;
        std::memcpy(&mantissa, bytes, sizeof mantissa);
        if ((mantissa << 1) != 0) bytes[7] |= 0x40;
    }
    Extended x = 0;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// The reader: success gives a finite number, failure leaves the target as it
// was, no error flag is raised, and a text without either separator reads
// the same with both.
bool CheckedRead(const std::string& text, char sep, Extended& out) {
    constexpr Extended kUntouched = 42;
    Extended value = kUntouched;
    std::feclearexcept(FE_ALL_EXCEPT);
    const bool ok = TextToExtended(text, sep, value);
    FuzzExpect(std::fetestexcept(kErrorFlags | FE_UNDERFLOW) == 0,
               "TextToExtended raised a floating-point flag", text);
    if (ok)
        FuzzExpect(std::isfinite(value), "TextToExtended gave a number that is not finite", text);
    else
        FuzzExpect(value == kUntouched, "TextToExtended changed its target on failure", text);
    if (ok) out = value;
    return ok;
}

void CheckReader(const std::string& text, bool& ok, Extended& value) {
    Extended point = 0;
    Extended comma = 0;
    const bool okPoint = CheckedRead(text, '.', point);
    const bool okComma = CheckedRead(text, ',', comma);
    if (text.find_first_of(".,") == std::string::npos) {
        FuzzExpect(okPoint == okComma, "the separator matters without one", text);
        FuzzExpect(!okPoint || std::memcmp(&point, &comma, 10) == 0,
                   "the separator matters without one", text);
    }
    ok = okPoint || okComma;
    value = okPoint ? point : comma;
}

// NumText of a finite number reads back as a number within one unit of its
// last digit (the largest numbers may round up past the extended range).
void CheckNumText(Extended x, int precision, char sep) {
    const std::string text = NumText(x, precision);
    if (!std::isfinite(x)) return;
    Extended back = 0;
    if (!TextToExtended(text, sep, back)) {
        FuzzExpect(std::fabs(x) >= 1.1e4932L, "NumText does not read back", text);
        return;
    }
    const int p = ClampedPrecision(precision);
    const Extended tolerance = 1.01L * std::fabs(x) * std::pow(10.0L, 1 - p) + LDBL_TRUE_MIN;
    FuzzExpect(std::fabs(back - x) <= tolerance, "NumText reads back as another number", text);
}

void CheckAngleHint(bool isAngle, Extended x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::string hint = AngleHint(isAngle, x);
    FuzzExpect(std::fetestexcept(kErrorFlags) == 0, "AngleHint raised an error flag", hint);
    FuzzExpect(!hint.empty(), "AngleHint is empty", NumText(x, 18));
}

bool WellFormed(const DecimalDigits& d) {
    if (d.digits.empty()) return d.exponent == 0;
    if (d.digits.front() == '0' || d.digits.back() == '0') return false;
    return d.digits.find_first_not_of("0123456789") == std::string::npos;
}

// 0.digits * 10^exponent is |x| to 18 digits; rounding keeps at most `keep`
// digits (one for keep = 0).
void CheckDigits(Extended x, int keep) {
    const DecimalDigits d = DecimalExpansion(x);
    const std::string shown = NumText(x, 18);
    FuzzExpect(WellFormed(d) && d.digits.size() <= 18, "DecimalExpansion is malformed", shown);
    FuzzExpect(d.digits.empty() == (x == 0), "DecimalExpansion of zero", shown);
    const DecimalDigits r = RoundDigits(d, keep);
    const std::size_t most = keep < 0 ? 0 : keep == 0 ? 1 : static_cast<std::size_t>(keep);
    FuzzExpect(WellFormed(r) && r.digits.size() <= most, "RoundDigits is malformed",
               d.digits + " keep " + std::to_string(keep));
    if (d.digits.empty()) return;
    Extended back = 0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.exponent);
    if (!TextToExtended(text, '.', back)) {
        // 18 digits of the largest numbers may round up past the range.
        FuzzExpect(std::fabs(x) >= 1.1e4932L, "DecimalExpansion does not read back", text);
        return;
    }
    const Extended tolerance = 1e-17L * std::fabs(x) + LDBL_TRUE_MIN;
    FuzzExpect(std::fabs(back - std::fabs(x)) <= tolerance, "DecimalExpansion is off", text);
}

// Each column of MatrixTexts is its numbers, padded to one width.
void CheckMatrix(const TMatrix& m, int precision) {
    const std::array<std::string, 9> texts = MatrixTexts(m, precision);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            std::string t = texts[static_cast<std::size_t>(3 * i + j)];
            FuzzExpect(t.size() == texts[static_cast<std::size_t>(j)].size(),
                       "MatrixTexts column not padded", t);
            t.erase(t.find_last_not_of(' ') + 1);
            FuzzExpect(t == NumText(m.m[i][j], precision), "MatrixTexts entry", t);
        }
    }
}

// The other writers only join NumText texts: they must not fail.
void WriteObjects(Extended x, int precision) {
    const TVektor v{x, -x, x / 3};
    const TVektor w{1, x, -1};
    VektorText(v, precision);
    LineText(TGerade{v, w}, precision);
    PlaneText(TEbene{v, w, v}, precision);
    SphereText(TKugel{v, x}, precision);
    CoordFormText(w, x, precision);
    CoordFormText(TKoordForm{v, -x}, precision);
    VektorInputTexts(v, precision);
    ValueInputText(x, precision);
    TMatrix m;
    const Extended row[3] = {x, 1, -x};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = row[(i + j) % 3] * static_cast<Extended>(i + 1);
    CheckMatrix(m, precision);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int flags = data[0];
    const int precision = data[1] % 24 - 2; // -2..21: the clamping included
    const int keep = data[2] % 24 - 2;
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    bool ok = false;
    Extended x = 0;
    CheckReader(text, ok, x);
    if ((flags & kFlagBits) != 0 && text.size() >= 10) {
        x = ValueFromBits(text.data());
        ok = true;
    }
    if (!ok) return 0;

    const char sep = (flags & kFlagComma) != 0 ? ',' : '.';
    OverrideDecimalSeparator(sep);
    CheckNumText(x, precision, sep);
    CheckAngleHint((flags & kFlagAngle) != 0, x);
    if (std::isfinite(x)) CheckDigits(x, keep);
    WriteObjects(x, precision);
    OverrideDecimalSeparator(0);
    return 0;
}
