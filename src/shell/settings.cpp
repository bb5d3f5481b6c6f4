// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/error.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "shell/profile.h"
#include "shell/settingstable.h"
#include "shell/userfolders.h"
#include "text/alltext.h"
#include "text/percentcode.h"

namespace {

// Carries the application state to and from the settings file, with SettingsTable as the one list
// of what is transferred. InitRead loads the file into a document and runs the table with a
// KeyReader; InitWrite loads the existing file, runs the table with a KeyWriter over that document
// and saves it, so lines no row names are kept. The table calls the visitor once per row, and the
// member's type selects the Read or Write overload. Numbers pass through ParseInteger or RealText,
// whose failures and limits fall back to the row's default.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decimal with optional sign, or "0x"/"0X" with hexadecimal digits; the whole text.
std::optional<long long> ParseInteger(std::string_view s) {
    int base = 10;
    bool negative = false;
    // A bare "0x" is too short for this branch and fails later at its "x". The sign branch is the
    // alternative, so "-0x10" is rejected too.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    } else if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    // Accumulated negatively, so that LLONG_MIN is reachable.
    long long value = 0;
    for (const char c : s) {
        const int d = HexDigit(c);
        // Letters a to f give 10 to 15, so the base check is what refuses them in a decimal
        // number.
        if (d < 0 || d >= base) return std::nullopt;
        // Tests for overflow before it happens; the division rounds toward zero. With value
        // -922337203685477580, the digit 8 passes and gives exactly LLONG_MIN, while 9 moves the
        // limit to -922337203685477579 and is refused.
        if (value < (LLONG_MIN + d) / base) return std::nullopt;
        value = value * base - d;
    }
    if (!negative) {
        // LLONG_MIN has no positive counterpart, so 9223372036854775808 without a minus is refused
        // instead of overflowing in the negation.
        if (value == LLONG_MIN) return std::nullopt;
        value = -value;
    }
    return value;
}

// Reads each row's key into its member.
class KeyReader {
public:
    explicit KeyReader(const ProfileDocument& doc) : doc_(doc) {}

    // The forwarding reference lets rows pass temporaries such as AxisOf(...). These hold
    // references, so the Read overloads that take them by value still change the state.
    template <class Member> void operator()(const SettingsKey& key, Member&& member) {
        if (key.rule == KeyRule::NotRead) return;
        Read(key, member);
    }

private:
    // A missing key and text that is no integer give the same default; range checks are left to
    // the callers.
    long long Int64(const SettingsKey& key, long long def) const {
        const auto text = doc_.Get(key.section, key.name);
        if (!text) return def;
        return ParseInteger(*text).value_or(def);
    }
    Extended Real(const SettingsKey& key) const {
        const auto text = doc_.Get(key.section, key.name);
        Extended value = 0;
        if (!text || !TextToExtended(*text, DecimalSeparator(), value)) return key.def;
        return value;
    }
    static long long Default(const SettingsKey& key) { return static_cast<long long>(key.def); }

    void Read(const SettingsKey& key, bool& m) const {
        if (key.rule == KeyRule::ForcedOnRead)
            m = key.def != 0;
        else
            m = Int64(key, Default(key)) != 0;
    }
    void Read(const SettingsKey& key, long long& m) const { m = Int64(key, Default(key)); }
    // Ranges are checked on the 64-bit number before narrowing, so 4294967296 cannot wrap to 0.
    // For an Index row a missing key and an outside number can differ: TabsheetIndex gives 0 when
    // missing, but kLayoutPage for -1.
    void Read(const SettingsKey& key, int& m) const {
        const long long v = Int64(key, Default(key));
        const bool isInt = v >= INT_MIN && v <= INT_MAX;
        switch (key.type) {
        case KeyType::Index:
            if (v >= key.lo && v <= key.hi)
                m = static_cast<int>(v);
            else if (key.rule != KeyRule::KeptOutOfRange)
                m = static_cast<int>(key.outOfRange);
            break;
        default:
            m = static_cast<int>(isInt ? v : Default(key));
            break;
        }
    }
    void Read(const SettingsKey& key, LanguageSlot<AppState> s) const {
        const long long v = Int64(key, Default(key));
        s.state.SetLangOffset(v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0);
    }
    void Read(const SettingsKey& key, AngleUnit& m) const {
        // Starts from the current unit, because the int overload may leave its argument untouched
        // under KeptOutOfRange.
        int item = static_cast<int>(m);
        Read(key, item);
        m = item == static_cast<int>(AngleUnit::Degrees) ? AngleUnit::Degrees : AngleUnit::Radians;
    }
    void Read(const SettingsKey& key, Extended& m) const { m = Real(key); }
    void Read(const SettingsKey& key, TValueInput& m) const {
        m.value = Real(key);
        m.changed = false;
    }
    void Read(const SettingsKey& key, SlotAxis<TVektorInput> a) const {
        Component(a.input.value, a.axis) = Real(key);
        ChangedFlag(a.input, a.axis) = false;
    }
    void Read(const SettingsKey& key, SlotElement<TMatrixInput> e) const {
        e.input.value.m[e.row][e.col] = Real(key);
        e.input.changed[e.row][e.col] = false;
    }
    void Read(const SettingsKey& key, std::string& m) const {
        m = doc_.Get(key.section, key.name).value_or(key.textDef);
    }
    TypedText Typed(const SettingsKey& key) const {
        const auto text = doc_.Get(key.section, key.name);
        if (!text) return std::nullopt;
        return PercentDecode(*text);
    }
    void Read(const SettingsKey& key, TypedText& m) const { m = Typed(key); }
    // Needs a state whose part is still negative, since a part already held blocks reading. If
    // Cz1.Re.Text and Cz1.r.Text both exist, Re wins by table order; if Re does not decode, part
    // stays negative and the later ones are tried.
    void Read(const SettingsKey& key, TypedPart<ComplexTypedText> p) const {
        if (p.typed.part >= 0) return; // the first part found holds it
        if (TypedText text = Typed(key)) p.typed = {p.part, std::move(*text)};
    }

    const ProfileDocument& doc_;
};

// The text of a real: narrowed to double and written with 15 digits. A value
// beyond the double range keeps its extended value rather than becoming
// infinite, and a value that is not finite writes the key's default.
std::string RealText(Extended x, Extended def) {
    if (!std::isfinite(x)) x = def;
    if (std::fabs(x) > static_cast<Extended>(DBL_MAX)) return NumText(x, 15);
    return NumText(static_cast<double>(x), 15);
}

// Writes each row's member into its key.
class KeyWriter {
public:
    explicit KeyWriter(ProfileDocument& doc) : doc_(doc) {}

    template <class Member> void operator()(const SettingsKey& key, const Member& member) {
        // The fixed value goes through the Extended overload, so FirstStart, a Bool row with
        // `written` 0, comes out as "0".
        if (key.rule == KeyRule::WrittenAs)
            Write(key, key.written);
        else
            Write(key, member);
    }

private:
    void Set(const SettingsKey& key, const std::string& text) {
        doc_.Set(key.section, key.name, text);
    }

    void Write(const SettingsKey& key, bool v) { Set(key, v ? "1" : "0"); }
    void Write(const SettingsKey& key, long long v) { Set(key, std::to_string(v)); }
    void Write(const SettingsKey& key, int v) {
        if (key.type == KeyType::Language) v = ValidLangOffset(v);
        // Under KeptOutOfRange the line already in the document stays as it is. WrittenInRange
        // stores the default, so a TabsheetIndex of -1 becomes "0". Under the other rules the
        // number is written unchanged and brought into range on the next read.
        if (key.type == KeyType::Index && (v < key.lo || v > key.hi)) {
            if (key.rule == KeyRule::KeptOutOfRange) return;
            if (key.rule == KeyRule::WrittenInRange) v = static_cast<int>(key.def);
        }
        Set(key, std::to_string(v));
    }
    void Write(const SettingsKey& key, AngleUnit v) { Write(key, static_cast<int>(v)); }
    void Write(const SettingsKey& key, Extended v) {
        // Without this case a WrittenAs value of a Bool row would be formatted as a real number.
        if (key.type == KeyType::Bool)
            Write(key, v != 0);
        else
            Set(key, RealText(v, key.def));
    }
    void Write(const SettingsKey& key, const LanguageSlot<const AppState>& s) {
        Write(key, s.state.LangOffset());
    }
    void Write(const SettingsKey& key, const TValueInput& v) { Write(key, v.value); }
    void Write(const SettingsKey& key, const SlotAxis<const TVektorInput>& a) {
        Write(key, Component(a.input.value, a.axis));
    }
    void Write(const SettingsKey& key, const SlotElement<const TMatrixInput>& e) {
        Write(key, e.input.value.m[e.row][e.col]);
    }
    void Write(const SettingsKey& key, const std::string& v) { Set(key, v); }
    void Write(const SettingsKey& key, const TypedText& v) {
        if (v)
            Set(key, PercentEncode(*v));
        else
            doc_.Remove(key.section, key.name);
    }
    void Write(const SettingsKey& key, const TypedPart<const ComplexTypedText>& p) {
        // Over a number's four rows this sets at most one key and removes the rest: with r (part
        // 2) held, Cz1.r.Text is written and Re, Im and phi are removed. The reader relies on
        // that, as it takes the first one it finds.
        Write(key, p.typed.part == p.part ? TypedText(p.typed.text) : std::nullopt);
    }

    ProfileDocument& doc_;
};

} // namespace

std::string SettingsFilePath() {
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return "Quadrel.ini"; // nowhere better: the working folder
    return config + "/Quadrel.ini";
}

void InitRead(const std::string& path, AppState& state) {
    ProfileDocument doc;
    LoadProfileFile(path, doc); // anything but a loaded file reads as empty
    KeyReader reader(doc);
    SettingsTable(state, reader);
}

void InitWrite(const std::string& path, const AppState& state) {
    ProfileDocument doc;
    // A file that is there but cannot be read is not replaced: its other
    // sections would be lost.
    if (LoadProfileFile(path, doc) == ProfileLoad::Unreadable)
        throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {path});
    KeyWriter writer(doc);
    // The const state makes the table build slots such as SlotAxis<const TVektorInput>, which the
    // Write overloads expect. Only the document in memory changes here; the file is not touched
    // until the save below.
    SettingsTable(state, writer);
    SaveProfileFile(path, doc);
}
