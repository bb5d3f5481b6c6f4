#include "shell/settings.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

#include "core/error.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "shell/profile.h"
#include "text/alltext.h"

namespace {

constexpr const char* kMain = "Main";
constexpr const char* kVektor = "Vektorrechnung";
constexpr const char* kWaehrung = "Währung";
constexpr const char* kKoord = "Koordinatensysteme";
constexpr const char* kPle = "PLE";
constexpr const char* kFormat = "Format";
constexpr const char* kPleValue = "PLE-Value";
constexpr const char* kMatrix = "Matrix";
constexpr const char* kMatrixA = "MatrixA";
constexpr const char* kMatrixB = "MatrixB";
constexpr const char* kMatrixC = "MatrixC";
constexpr const char* kComplex = "Complex";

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
        if (d < 0 || d >= base) return std::nullopt;
        if (value < (LLONG_MIN + d) / base) return std::nullopt;
        value = value * base - d;
    }
    if (!negative) {
        if (value == LLONG_MIN) return std::nullopt;
        value = -value;
    }
    return value;
}

std::string MatrixKey(char name, int i, int j) {
    return std::string("M") + name + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

class Reader {
public:
    explicit Reader(const ProfileDocument& doc) : doc_(doc) {}

    long long Int64(const char* section, const std::string& key, long long def) const {
        const auto text = doc_.Get(section, key);
        if (!text) return def;
        return ParseInteger(*text).value_or(def);
    }
    int Int(const char* section, const std::string& key, int def) const {
        const long long v = Int64(section, key, def);
        return (v < INT_MIN || v > INT_MAX) ? def : static_cast<int>(v);
    }
    // def also when the value lies outside lo..hi.
    int Index(const char* section, const std::string& key, int lo, int hi, int def) const {
        const int v = Int(section, key, def);
        return (v < lo || v > hi) ? def : v;
    }
    bool Bool(const char* section, const std::string& key, bool def) const {
        return Int64(section, key, def ? 1 : 0) != 0;
    }
    Extended Real(const char* section, const std::string& key, Extended def) const {
        const auto text = doc_.Get(section, key);
        Extended value = 0;
        if (!text || !TextToExtended(*text, DecimalSeparator(), value)) return def;
        return value;
    }
    TValueInput Value(const char* section, const std::string& key, Extended def) const {
        return TValueInput{false, Real(section, key, def)};
    }
    std::string String(const char* section, const std::string& key, const char* def) const {
        return doc_.Get(section, key).value_or(def);
    }

private:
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

class Writer {
public:
    explicit Writer(ProfileDocument& doc) : doc_(doc) {}

    void Int(const char* section, const std::string& key, long long v) {
        doc_.Set(section, key, std::to_string(v));
    }
    void Bool(const char* section, const std::string& key, bool v) {
        doc_.Set(section, key, v ? "1" : "0");
    }
    void Real(const char* section, const std::string& key, Extended v, Extended def = 0) {
        doc_.Set(section, key, RealText(v, def));
    }
    void String(const char* section, const std::string& key, const std::string& v) {
        doc_.Set(section, key, v);
    }

private:
    ProfileDocument& doc_;
};

TVektorInput ReadVektor(const Reader& r, const char* section, const std::string& name) {
    TVektorInput in;
    in.value.x = r.Real(section, name + ".x", 0);
    in.value.y = r.Real(section, name + ".y", 0);
    in.value.z = r.Real(section, name + ".z", 0);
    return in;
}

void WriteVektor(Writer& w, const char* section, const std::string& name, const TVektor& v) {
    w.Real(section, name + ".x", v.x);
    w.Real(section, name + ".y", v.y);
    w.Real(section, name + ".z", v.z);
}

constexpr const char* kAxes[3] = {".x", ".y", ".z"};

// The six vectors of the geometry page in file order: a1, b1, c1, a2, b2, c2;
// the keys carry the group letter and the object's digit (Pa1 ... Pc2).
template <typename State> auto PleVektors(State& g) {
    auto& o = g.objects;
    return std::array{&o[0].a, &o[0].b, &o[0].c, &o[1].a, &o[1].b, &o[1].c};
}
std::string PleVektorName(int k) {
    return std::string("P") + static_cast<char>('a' + k % 3) + std::to_string(k / 3 + 1);
}

// The eight coefficients: Pka1 ... Pkd1, Pka2 ... Pkd2.
std::string PleCoefficientName(int object, int i) {
    return std::string("Pk") + static_cast<char>('a' + i) + std::to_string(object + 1);
}

std::string PleObjectKey(const char* stem, int object, const char* tail) {
    return stem + std::to_string(object + 1) + tail;
}

constexpr const char* kComplexParts[4] = {"Re", "Im", "r", "phi"};

std::string ComplexKey(int n, int part) {
    return "Cz" + std::to_string(n + 1) + "." + kComplexParts[part];
}

// $HOME, else the home folder of the user database.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return "";
}

} // namespace

std::string SettingsFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/Quadrel.ini";
    const std::string home = HomeFolder();
    if (home.empty()) return "Quadrel.ini"; // nowhere better: the working folder
    return home + "/.config/Quadrel.ini";
}

void InitRead(const std::string& path, AppState& state) {
    ProfileDocument doc;
    LoadProfileFile(path, doc); // anything but a loaded file reads as empty
    const Reader r(doc);

    state.main.FirstStart = r.Bool(kMain, "FirstStart", true);
    state.main.Counter = r.Int64(kMain, "Counter", 0);
    LangOffset = ValidLangOffset(r.Int(kMain, "LangIndex", 0));

    VectorPageState& v = state.vector;
    v.V_XACopy = r.Bool(kVektor, "V_XACopy", false);
    v.V_Status = r.Int(kVektor, "V_Status", 0);
    v.Va = ReadVektor(r, kVektor, "Va");
    v.Vb = ReadVektor(r, kVektor, "Vb");
    v.Vc = ReadVektor(r, kVektor, "Vc");
    v.Vcc = r.Value(kVektor, "Vcc", 0);

    state.currency.WLinks = r.String(kWaehrung, "WLinks", "DEM");
    state.currency.WRechts = r.String(kWaehrung, "WRechts", "EUR");

    state.coord.KKugelZ_ItemIndex = r.Index(kKoord, "KKugelZ_RadioGroup.ItemIndex", 0, 1, 0);

    GeometryPageState& g = state.geometry;
    g.PLE_FormIndex[0] = r.Index(kPle, "PLE_FormIndex[0]", 0, 1, 0);
    g.PLE_FormIndex[1] = r.Index(kPle, "PLE_FormIndex[1]", 0, 3, 0);
    for (int i = 2; i < 6; ++i)
        g.PLE_FormIndex[i] = r.Int(kPle, "PLE_FormIndex[" + std::to_string(i) + "]", 0);
    for (int i = 0; i < 2; ++i)
        g.objects[i].typeCode = r.Index(kPle, PleObjectKey("PLE_L", i, "ImageIndex"), 0, 7, 0);
    for (int i = 0; i < 2; ++i)
        g.objects[i].kugIndex = r.Index(kPle, PleObjectKey("PLE_Kug", i, "Index"), 0, 2, 0);
    PleReportOptions& o = g.options;
    o.PLE_Clear = r.Bool(kPle, "PLE_Clear", true);
    o.PLE_inputout = r.Bool(kPle, "PLE_inputout", true);
    o.PLE_DistanceOut = r.Bool(kPle, "PLE_DistanceOut", true);
    o.PLE_AddInfo = r.Bool(kPle, "PLE_AddInfo", true);
    o.PLE_Intersection = r.Bool(kPle, "PLE_Intersection", true);
    o.PLE_Trennstrich = r.Bool(kPle, "PLE_Trennstrich", true);
    // The program turns these two on at every start, whatever the file holds.
    g.PLE_ParDarst = true;
    o.PLE_mirror = true;

    const long long floatFormat = r.Int64(kFormat, "FloatFormat", 0);
    if (floatFormat >= 0 && floatFormat <= 3)
        state.format.FloatFormat = static_cast<int>(floatFormat);
    state.format.CalcPrecision = r.Int(kFormat, "CalcPrecision", 5);
    state.format.CalcDigits = r.Int(kFormat, "CalcDigits", 1);

    // Outside 0..4 the window's layout decides: the coordinate page.
    const long long page = r.Int64(kPle, "TabsheetIndex", 0);
    state.main.TabsheetIndex = (page >= 0 && page <= 4) ? static_cast<int>(page) : 2;

    const auto vektors = PleVektors(g);
    for (TVektorInput* in : vektors)
        *in = TVektorInput{};
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 6; ++k)
            Component(vektors[k]->value, axis) =
                r.Real(kPleValue, PleVektorName(k) + kAxes[axis], 0);
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c)
            g.objects[i].k[c] = r.Value(kPleValue, PleCoefficientName(i, c), 0);
    for (int i = 0; i < 2; ++i)
        g.objects[i].r = r.Value(kPleValue, PleObjectKey("PKugR", i, ""), 1);

    MatrixPageState& m = state.matrix;
    m.m_Status = r.Int(kMatrix, "m_Status", 0);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            m.A.m[i - 1][j - 1] = r.Real(kMatrixA, MatrixKey('A', i, j), 0);
            m.B.m[i - 1][j - 1] = r.Real(kMatrixB, MatrixKey('B', i, j), 0);
        }
    }
    m.x = ReadVektor(r, kMatrix, "Mxx").value;
    m.b = ReadVektor(r, kMatrix, "Mbb").value;
    m.d = r.Real(kMatrix, "Mdd", 1);

    for (int n = 0; n < 3; ++n)
        for (int part = 0; part < 4; ++part)
            state.complex.z[n][part] = r.Real(kComplex, ComplexKey(n, part), 0);

    m.options.Matrix_Clear = r.Bool(kMatrix, "Matrix_Clear", true);
    m.options.Matrix_Trennstrich = r.Bool(kMatrix, "Matrix_Trennstrich", true);
}

void InitWrite(const std::string& path, const AppState& state) {
    ProfileDocument doc;
    // A file that is there but cannot be read is not replaced: its other
    // sections would be lost.
    if (LoadProfileFile(path, doc) == ProfileLoad::Unreadable)
        throw QuadrelError(FormatMessage(kMsgCannotWrite, path));
    Writer w(doc);

    w.Int(kMain, "LangIndex", ValidLangOffset(LangOffset));
    w.Int(kMain, "Counter", state.main.Counter);
    w.Bool(kMain, "FirstStart", false);

    const VectorPageState& v = state.vector;
    w.Bool(kVektor, "V_XACopy", v.V_XACopy);
    w.Int(kVektor, "V_Status", v.V_Status);
    WriteVektor(w, kVektor, "Va", v.Va.value);
    WriteVektor(w, kVektor, "Vb", v.Vb.value);
    WriteVektor(w, kVektor, "Vc", v.Vc.value);
    w.Real(kVektor, "Vcc", v.Vcc.value);

    w.String(kWaehrung, "WLinks", state.currency.WLinks);
    w.String(kWaehrung, "WRechts", state.currency.WRechts);

    w.Int(kKoord, "KKugelZ_RadioGroup.ItemIndex", state.coord.KKugelZ_ItemIndex);

    const GeometryPageState& g = state.geometry;
    const PleReportOptions& o = g.options;
    w.Bool(kPle, "PLE_ParDarst", g.PLE_ParDarst);
    for (int i = 0; i < 6; ++i)
        w.Int(kPle, "PLE_FormIndex[" + std::to_string(i) + "]", g.PLE_FormIndex[i]);
    for (int i = 0; i < 2; ++i)
        w.Int(kPle, PleObjectKey("PLE_L", i, "ImageIndex"), g.objects[i].typeCode);
    for (int i = 0; i < 2; ++i)
        w.Int(kPle, PleObjectKey("PLE_Kug", i, "Index"), g.objects[i].kugIndex);
    w.Bool(kPle, "PLE_inputout", o.PLE_inputout);
    w.Bool(kPle, "PLE_Clear", o.PLE_Clear);
    w.Bool(kPle, "PLE_Trennstrich", o.PLE_Trennstrich);
    w.Bool(kPle, "PLE_mirror", o.PLE_mirror);
    w.Bool(kPle, "PLE_DistanceOut", o.PLE_DistanceOut);
    w.Bool(kPle, "PLE_AddInfo", o.PLE_AddInfo);
    w.Bool(kPle, "PLE_Intersection", o.PLE_Intersection);
    const int page = state.main.TabsheetIndex;
    w.Int(kPle, "TabsheetIndex", (page >= 1 && page <= 4) ? page : 0);

    if (state.format.FloatFormat >= 0 && state.format.FloatFormat <= 3)
        w.Int(kFormat, "FloatFormat", state.format.FloatFormat);
    w.Int(kFormat, "CalcPrecision", state.format.CalcPrecision);
    w.Int(kFormat, "CalcDigits", state.format.CalcDigits);

    const auto vektors = PleVektors(g);
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 6; ++k)
            w.Real(kPleValue, PleVektorName(k) + kAxes[axis], Component(vektors[k]->value, axis));
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c)
            w.Real(kPleValue, PleCoefficientName(i, c), g.objects[i].k[c].value);
    for (int i = 0; i < 2; ++i)
        w.Real(kPleValue, PleObjectKey("PKugR", i, ""), g.objects[i].r.value, 1);

    const MatrixPageState& m = state.matrix;
    w.Int(kMatrix, "m_Status", m.m_Status);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            w.Real(kMatrixA, MatrixKey('A', i, j), m.A.m[i - 1][j - 1]);
            w.Real(kMatrixB, MatrixKey('B', i, j), m.B.m[i - 1][j - 1]);
            w.Real(kMatrixC, MatrixKey('C', i, j), m.C.m[i - 1][j - 1]);
        }
    }
    WriteVektor(w, kMatrix, "Mxx", m.x);
    WriteVektor(w, kMatrix, "Mbb", m.b);
    w.Real(kMatrix, "Mdd", m.d, 1);
    w.Bool(kMatrix, "Matrix_Clear", m.options.Matrix_Clear);
    w.Bool(kMatrix, "Matrix_Trennstrich", m.options.Matrix_Trennstrich);

    for (int n = 0; n < 3; ++n)
        for (int part = 0; part < 4; ++part)
            w.Real(kComplex, ComplexKey(n, part), state.complex.z[n][part]);

    SaveProfileFile(path, doc);
}
