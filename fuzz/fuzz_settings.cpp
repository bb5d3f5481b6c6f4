// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz_settings: the bytes of a settings file. For both decimal separators:
// InitRead, InitWrite onto the same file (its other sections kept), InitRead
// again, InitWrite again. The second read gives the values of the first as
// they are written (reals in 15 digits, texts in Windows-1252), and the second
// write is byte for byte the first. The files live in a scratch folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/separator.h"
#include "fuzzcheck.h"
#include "shell/settings.h"
#include "shell/settingstable.h"
#include "text/cp1252.h"

namespace {

std::string gFolder; // the scratch folder, made once and removed at exit
std::string gIni;

void RemoveScratch() {
    ::unlink(gIni.c_str());
    ::rmdir(gFolder.c_str());
}

// One key's value as read: a text, or a real.
struct KeyValue {
    const SettingsKey* key = nullptr;
    std::string text;
    Extended real = 0;
    bool isReal = false;
};

// Every key's value of a state, in table order.
class Collector {
public:
    explicit Collector(std::vector<SettingsKey>& keys) : keys_(keys) {}
    std::vector<KeyValue> values;

    template <class Member> void operator()(const SettingsKey& key, const Member& member) {
        keys_.push_back(key);
        KeyValue v;
        Take(v, member);
        values.push_back(v);
    }

private:
    static void Take(KeyValue& v, bool m) { v.text = m ? "1" : "0"; }
    static void Take(KeyValue& v, int m) { v.text = std::to_string(m); }
    static void Take(KeyValue& v, long long m) { v.text = std::to_string(m); }
    static void Take(KeyValue& v, AngleUnit m) { Take(v, static_cast<int>(m)); }
    static void Take(KeyValue& v, const std::string& m) { v.text = m; }
    static void Take(KeyValue& v, const LanguageSlot<const AppState>& m) {
        v.text = std::to_string(m.state.LangOffset());
    }
    static void Take(KeyValue& v, Extended m) { TakeReal(v, m); }
    static void Take(KeyValue& v, const TValueInput& m) { TakeReal(v, m.value); }
    static void Take(KeyValue& v, const SlotAxis<const TVektorInput>& m) {
        TakeReal(v, Component(m.input.value, m.axis));
    }
    static void Take(KeyValue& v, const SlotElement<const TMatrixInput>& m) {
        TakeReal(v, m.input.value.m[m.row][m.col]);
    }
    // A typed text must come back exactly: "=" marks one that is held.
    static void Take(KeyValue& v, const TypedText& m) { v.text = m ? "=" + *m : ""; }
    static void Take(KeyValue& v, const TypedPart<const ComplexTypedText>& p) {
        v.text = p.typed.part == p.part ? "=" + p.typed.text : "";
    }
    static void TakeReal(KeyValue& v, Extended m) {
        v.real = m;
        v.isReal = true;
    }

    std::vector<SettingsKey>& keys_;
};

std::vector<KeyValue> Values(const AppState& state, std::vector<SettingsKey>& keys) {
    keys.clear();
    Collector collect(keys);
    SettingsTable(state, collect);
    for (std::size_t i = 0; i < collect.values.size(); ++i)
        collect.values[i].key = &keys[i];
    return collect.values;
}

// A value written with 15 significant digits reads back within this.
bool NearlyEqual(Extended a, Extended b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const Extended scale = std::fmax(std::fabs(a), std::fabs(b));
    // Below the double range a value may become 0 (it is written as a double).
    return std::fabs(a - b) <= scale * 1e-14L || scale < 1e-290L;
}

// A text as the file keeps it: a line break or NUL, and a character without
// a Windows-1252 byte, become "?".
std::string AsWritten(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\0') c = '?';
    return Cp1252ToUtf8(Utf8ToCp1252(text));
}

bool SameAsWritten(const KeyValue& first, const KeyValue& second) {
    const SettingsKey& key = *first.key;
    if (key.rule == KeyRule::WrittenAs) return true;
    if (first.isReal) {
        if (key.type == KeyType::Bool) return (first.real != 0) == (second.real != 0);
        return NearlyEqual(first.real, second.real);
    }
    if (key.type == KeyType::Text) return second.text == AsWritten(first.text);
    return first.text == second.text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FuzzExpect(fd >= 0, "the scratch file cannot be made", path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        FuzzExpect(n > 0, "the scratch file cannot be written", path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    FuzzExpect(fd >= 0, "the written file cannot be read", path);
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

void Write(const AppState& state, const std::string& input) {
    try {
        InitWrite(gIni, state);
    } catch (const QuadrelError& e) {
        FuzzExpect(false, "InitWrite failed in the scratch folder", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory file system where there is one: the writer syncs every file.
    std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    folder += "/quadrel-fuzz-settings-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    gFolder = folder;
    gIni = folder + "/Quadrel.ini";
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        OverrideDecimalSeparator(separator);
        WriteFile(gIni, input);
        AppState first;
        InitRead(gIni, first);
        std::vector<SettingsKey> firstKeys;
        const std::vector<KeyValue> firstValues = Values(first, firstKeys);

        Write(first, input);
        const std::string written = ReadFile(gIni);
        AppState second;
        InitRead(gIni, second);
        std::vector<SettingsKey> secondKeys;
        const std::vector<KeyValue> secondValues = Values(second, secondKeys);
        FuzzExpect(firstValues.size() == secondValues.size(), "the table changed", input);
        for (std::size_t i = 0; i < firstValues.size(); ++i)
            FuzzExpect(SameAsWritten(firstValues[i], secondValues[i]),
                       ("a value read back differs: " + firstKeys[i].name).c_str(), input);

        Write(second, input);
        FuzzExpect(ReadFile(gIni) == written, "a second write differs", input);
    }
    OverrideDecimalSeparator(0);
    SetTextLanguage(0);
    return 0;
}
