// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/error.h"
#include "core/separator.h"
#include "shell/counter.h"
#include "shell/profile.h"
#include "shell/settings.h"
#include "shell/settingstable.h"
#include "support/errorof.h"
#include "support/faults.h"
#include "support/files.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

namespace fs = std::filesystem;

// Tests how the program state is kept between runs. InitWrite puts an AppState into the INI file
// and InitRead fills one from it, with defaults for what is absent or unusable. SettingsTable
// hands each key with its member to a visitor, and the PersistedValues visitor turns a state into
// lists of text that can be compared. The decimal separator and the text language are global and
// affect the results, so the Settings fixture sets both before each test and resets them after it.
// Later tests cover writes that fail, links, special files and the choice of the file path.
TEST(CountCalculationTest, AddsOneAndStopsAtTheLargestValue) {
    const struct {
        long long before, after;
    } cases[] = {
        {0, 1}, {41, 42}, {-12, -11}, {LLONG_MAX - 1, LLONG_MAX}, {LLONG_MAX, LLONG_MAX},
    };
    for (const auto& c : cases) {
        MainState m;
        m.Counter = c.before;
        CountCalculation(m);
        EXPECT_EQ(m.Counter, c.after) << c.before;
    }
}

// "\n" line ends become CR LF and "ä" its Windows-1252 byte.
std::string WindowsText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            out += "\r\n";
        } else if (text.compare(i, 2, "ä") == 0) {
            // "ä" takes two bytes in the UTF-8 source but one in the file, so the index moves on
            // by an extra step below. Other non-ASCII characters would pass through unconverted.
            out += '\xE4';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Each test gets its own folder and an ini_ path inside it that does not exist yet.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("quadrel-settings");
        ASSERT_FALSE(dir_.empty());
        ini_ = (dir_ / "Quadrel.ini").string();
        // The expected texts are written with a point, whatever the locale of the machine; tests
        // about the comma override this again.
        OverrideDecimalSeparator('.');
        SetTextLanguage(0);
    }
    void TearDown() override {
        OverrideDecimalSeparator(0);
        SetTextLanguage(0);
        RemoveTempDir(dir_);
    }
    // Reads into a fresh state, so what the bytes do not set keeps its default. The file stays on
    // disk, and a later InitWrite in the same test starts from it.
    AppState ReadFile(const std::string& bytes) {
        WriteBytes(ini_, bytes);
        AppState state;
        InitRead(ini_, state);
        return state;
    }
    fs::path dir_;
    std::string ini_;
};

// A state in which every persisted value differs from its default.
AppState SampleState() {
    AppState s;
    // The counter is larger than 32 bits can hold, so a narrowing on the way to the file or back
    // would show.
    s.main = {true, 123456789012LL, 3};
    s.format = {2, 12, 4, AngleUnit::Degrees};
    s.vector.V_XACopy = true;
    s.vector.V_Status = 7;
    s.vector.Va.value = {1.5L, -2.25L, 3.125e-7L};
    s.vector.Vb.value = {4, 5, 6};
    s.vector.Vc.value = {-7, 8.5L, 1e300L};
    s.vector.Vcc.value = 0.0625L;
    s.currency = {"FRF", "ITL"};
    s.about.MailAddress = "team@quadrel.example";
    s.files.LastFolder = "/home/jörg/Berichte 2024"; // Windows-1252 in the file
    s.coord.KKugelZ_ItemIndex = 1;
    auto& g = s.geometry;
    g.PLE_ParDarst = false;
    // The values have to be ones that InitRead accepts for their slot. Slot 1, for example, takes
    // 3 but turns 4 into 0, which would break the round trip.
    const int forms[6] = {1, 3, 5, -6, 7, 8};
    for (int i = 0; i < 6; ++i)
        g.PLE_FormIndex[i] = forms[i];
    // 7 is the highest type code that is read back; 8 falls to 0. For kugIndex below, the highest
    // is 2.
    g.objects[0].typeCode = 7;
    g.objects[1].typeCode = 5;
    g.objects[0].kugIndex = 2;
    g.objects[1].kugIndex = 1;
    g.options = {false, false, false, false, false, false, false};
    // Runs through both objects with three vectors each: k = 4 is vector 1 of object 1 and gets
    // 4.5, -4.25 and 401. The fractions keep the values at k = 0 away from the default 0.
    for (int k = 0; k < 6; ++k)
        VectorGroup(g.objects[k / 3], k % 3).value = {k + 0.5L, -k - 0.25L, k * 100.0L + 1};
    // Four coefficients for each object: k = 5 is k[1] of object 1 with the value 1.25.
    for (int k = 0; k < 8; ++k)
        g.objects[k / 4].k[k % 4].value = k - 3.75L;
    g.objects[0].r.value = 2.5L;
    g.objects[1].r.value = 0.75L;
    auto& m = s.matrix;
    m.m_Status = 9;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The digits tell the place, so swapped rows and columns are noticed: A[1][2] is 12.5
            // and A[2][1] is 21.5.
            m.A.value.m[i][j] = 10 * i + j + 0.5L;
            m.B.value.m[i][j] = -(10 * i + j) - 0.125L;
            m.C.value.m[i][j] = 100 + 10 * i + j;
            m.A.changed[i][j] = m.B.changed[i][j] = (i == j); // reading clears them
        }
    }
    m.x.value = {1, 2, 3};
    m.b.value = {-1, -2, -3.5L};
    m.d.value = -4.5L;
    m.options = {false, false};
    for (int n = 0; n < 3; ++n)
        for (int p = 0; p < 4; ++p)
            ComplexPart(s.complex.Cz[n], p) = n * 4 + p + 0.25L;
    return s;
}

// Every value that the settings table carries back, key by key as text
// (matrix C is written but not read), and the keys whose changed flag is set.
class PersistedValues {
public:
    // Called by SettingsTable once for each key. The members have different types, and overload
    // resolution picks the Text function that fits.
    template <class Member> void operator()(const SettingsKey& key, const Member& member) {
        if (key.rule == KeyRule::NotRead) return;
        values.push_back(std::string(key.section) + " " + key.name + "=" + Text(key, member));
    }

    std::vector<std::string> values;
    // Filled by the Text overloads as a side effect, so it is complete only after the table has
    // run through.
    std::vector<std::string> changed;

private:
    static std::string Exact(Extended x) {
        char text[64];
        // Hexadecimal notation shows each bit of the value. A decimal form with fewer digits could
        // make two different numbers look equal.
        std::snprintf(text, sizeof text, "%La", x);
        return text;
    }
    void Changed(const SettingsKey& key, bool flag) {
        if (flag) changed.push_back(key.name);
    }
    // The plain types each have an overload of their own. Without this one a bool would be
    // promoted to int, and AngleUnit, compared as a number below, does not convert by itself if it
    // is a scoped enum.
    std::string Text(const SettingsKey&, bool v) { return v ? "1" : "0"; }
    std::string Text(const SettingsKey&, int v) { return std::to_string(v); }
    std::string Text(const SettingsKey&, long long v) { return std::to_string(v); }
    std::string Text(const SettingsKey&, AngleUnit v) {
        return std::to_string(static_cast<int>(v));
    }
    std::string Text(const SettingsKey&, Extended v) { return Exact(v); }
    std::string Text(const SettingsKey&, const std::string& v) { return v; }
    // The quotes tell an empty typed text ('') from none at all (-), and also from a typed minus
    // sign.
    std::string Text(const SettingsKey&, const TypedText& v) { return v ? "'" + *v + "'" : "-"; }
    std::string Text(const SettingsKey&, const TypedPart<const ComplexTypedText>& p) {
        // A complex number holds a single typed text together with the part it belongs to. Of its
        // four keys, only the one for that part shows the text, and the others count as empty.
        return p.typed.part == p.part ? "'" + p.typed.text + "'" : "-";
    }
    std::string Text(const SettingsKey&, const LanguageSlot<const AppState>& s) {
        // The language is read through LangOffset(), because the slot carries the whole state and
        // not a plain member.
        return std::to_string(s.state.LangOffset());
    }
    std::string Text(const SettingsKey& key, const TValueInput& v) {
        Changed(key, v.changed);
        return Exact(v.value);
    }
    std::string Text(const SettingsKey& key, const SlotAxis<const TVektorInput>& a) {
        // AnyFlag joins the flags of the whole vector, so one set flag is reported under the key
        // of each axis. The matrix overload further down reports its elements one by one.
        Changed(key, AnyFlag(a.input));
        return Exact(Component(a.input.value, a.axis));
    }
    std::string Text(const SettingsKey& key, const SlotElement<const TMatrixInput>& e) {
        Changed(key, e.input.changed[e.row][e.col]);
        return Exact(e.input.value.m[e.row][e.col]);
    }
};

PersistedValues Persisted(const AppState& state) {
    PersistedValues values;
    SettingsTable(state, values);
    return values;
}

// Every value that the file carries back is the wanted one, and reading
// has cleared every changed flag.
void ExpectPersistedEqual(const AppState& got, const AppState& want) {
    // The lists are compared as a whole. Each entry holds section, key and value, so a mismatch
    // names the key concerned.
    const PersistedValues read = Persisted(got);
    EXPECT_EQ(read.values, Persisted(want).values);
    EXPECT_EQ(read.changed, std::vector<std::string>{});
}

TEST_F(Settings, EveryKeySurvivesARoundTrip) {
    // The second pass writes over the file of the first one, so each number with a decimal point
    // must be replaced by one with a comma.
    for (const char separator : {'.', ','}) {
        OverrideDecimalSeparator(separator);
        AppState written = SampleState();
        // An offset other than 0, since 0 is also what a failed read would give.
        written.SetLangOffset(3000);
        InitWrite(ini_, written);
        AppState read;
        InitRead(ini_, read);
        EXPECT_EQ(read.LangOffset(), 3000);

        // The expected state is what was written, apart from the values that InitWrite or InitRead
        // fixes by itself.
        AppState want = written;
        want.main.FirstStart = false;            // always written as 0
        want.geometry.PLE_ParDarst = true;       // forced on at every start
        want.geometry.options.PLE_mirror = true; // likewise
        ExpectPersistedEqual(read, want);
        EXPECT_EQ(read.matrix.C.value.m[2][2], 0); // C is not read back...
        const std::string file = ReadBytes(ini_);
        EXPECT_NE(file.find("[MatrixC]\r\nMC[1,1]=100\r\n"), std::string::npos); // ...only written
        // Numbers are written with a capital E and without padding in the exponent; only the
        // separator differs between the passes.
        EXPECT_NE(file.find(separator == '.' ? "Va.z=3.125E-7\r\n" : "Va.z=3,125E-7\r\n"),
                  std::string::npos);
    }
}

// Typed texts, in keys of our own beside the values: any UTF-8 text comes
// back as it was typed; a text no longer held removes its key; a value that
// does not decode reads as none.
TEST_F(Settings, TypedTextsSurviveARestart) {
    AppState state;
    // Blanks at either end have to be encoded: the profile reader trims the value, so " 1 " would
    // come back as "1".
    state.vector.Va.typed[1] = " 1 ";
    state.coord.KKug.typed[2] = "pi/4";
    state.geometry.objects[1].r.typed = "36*pi";
    // Indices count from 0 here and from 1 in the file, so [2][0] is the key MB[3,1].
    state.matrix.B.typed[2][0] = "100%";
    state.matrix.d.typed = "π/2";
    // Part 3 is phi; the parts count in the order Re, Im, r, phi.
    state.complex.typed[1] = {3, "30°"};
    state.complex.powerText = "1/2";
    InitWrite(ini_, state);
    const std::string file = ReadBytes(ini_);
    // The line ends around each text make sure that a whole line matches. The percent sign is
    // itself encoded as %25, so decoding is unambiguous, and other characters are written as their
    // UTF-8 bytes: "π" becomes %CF%80. This keeps the value plain ASCII and clear of the file's
    // code page.
    for (const char* line :
         {"\r\nVa.y.Text=%201%20\r\n", "\r\nKKug.z.Text=pi/4\r\n", "\r\nPKugR2.Text=36*pi\r\n",
          "\r\nMB[3,1].Text=100%25\r\n", "\r\nMdd.Text=%CF%80/2\r\n",
          "\r\nCz2.phi.Text=30%C2%B0\r\n", "\r\nCPower.Text=1/2\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    EXPECT_EQ(file.find("Vcc.Text"), std::string::npos); // none held, none written

    AppState back;
    InitRead(ini_, back);
    EXPECT_EQ(back.vector.Va.typed[1], " 1 ");
    EXPECT_EQ(back.vector.Va.typed[0], std::nullopt);
    EXPECT_EQ(back.coord.KKug.typed[2], "pi/4");
    EXPECT_EQ(back.geometry.objects[1].r.typed, "36*pi");
    EXPECT_EQ(back.matrix.B.typed[2][0], "100%");
    EXPECT_EQ(back.matrix.d.typed, "π/2");
    EXPECT_EQ(back.complex.typed[1].part, 3);
    EXPECT_EQ(back.complex.typed[1].text, "30°");
    // -1 marks a number with no typed text.
    EXPECT_EQ(back.complex.typed[0].part, -1);
    EXPECT_EQ(back.complex.powerText, "1/2");

    back.matrix.d.typed.reset();
    // The text moves from phi to Re. The old phi key must go with it, or the next read would find
    // two texts for one number.
    back.complex.typed[1] = {0, "1"};
    InitWrite(ini_, back);
    const std::string again = ReadBytes(ini_);
    EXPECT_EQ(again.find("Mdd.Text"), std::string::npos);
    EXPECT_EQ(again.find("Cz2.phi.Text"), std::string::npos);
    EXPECT_NE(again.find("\r\nCz2.Re.Text=1\r\n"), std::string::npos);

    // A percent sign without two hex digits after it cannot be decoded, and the whole text is
    // dropped rather than read in part.
    const AppState broken = ReadFile("[Vektorrechnung]\r\nVcc.Text=50%\r\n");
    EXPECT_EQ(broken.vector.Vcc.typed, std::nullopt);
}

TEST(AppStateTest, TheLanguageSetterTakesTheTablesOffsetsAndSwitchesTheTexts) {
    // Loads the texts that LangText looks up below; this test does without the Settings fixture.
    AllTextInit();
    AppState state;
    state.SetLangOffset(2000);
    EXPECT_EQ(state.LangOffset(), 2000);
    EXPECT_EQ(LangText(Txt::VectorPageCaption), "Cálculo vectorial");
    // Not an offset from the language table, so the setter takes 0 instead, and the displayed
    // texts go back to German with it.
    state.SetLangOffset(1234);
    EXPECT_EQ(state.LangOffset(), 0);
    EXPECT_EQ(LangText(Txt::VectorPageCaption), "Vektorrechnung");
}

TEST_F(Settings, NoFileGivesAllDefaults) {
    // Starting from changed values shows that InitRead resets what it does not find and does not
    // just leave the members alone.
    AppState state = SampleState();
    state.SetLangOffset(2000);
    InitRead((dir_ / "missing.ini").string(), state);
    ExpectPersistedEqual(state, AppState{});
    EXPECT_EQ(state.LangOffset(), 0);
    EXPECT_TRUE(state.main.FirstStart);
    EXPECT_EQ(state.format.CalcPrecision, 5);
    EXPECT_EQ(state.geometry.objects[0].r.value, 1);
    EXPECT_EQ(state.matrix.d.value, 1);
    EXPECT_EQ(state.currency.WLinks, "DEM");
}

TEST_F(Settings, ReadValuesAndTheirEffects) {
    struct Case {
        std::string file;
        // Returns long long so that flags, small indexes and the 64-bit counter fit in one table.
        std::function<long long(const AppState&)> get;
        long long want;
    };
    const auto tab = [](const AppState& s) { return s.main.TabsheetIndex; };
    const auto counter = [](const AppState& s) { return s.main.Counter; };
    const auto lang = [](const AppState& s) { return s.LangOffset(); };
    const auto first = [](const AppState& s) { return s.main.FirstStart ? 1 : 0; };
    const auto clear = [](const AppState& s) { return s.geometry.options.PLE_Clear ? 1 : 0; };
    const auto format = [](const AppState& s) { return s.format.FloatFormat; };
    const auto unit = [](const AppState& s) { return static_cast<int>(s.format.angleUnit); };
    const auto exact = [](const AppState& s) { return s.format.ExactValues ? 1 : 0; };
    // A text that is no number gives the default, while a number out of range follows the rule of
    // its key: TabsheetIndex=x gives 0, but 7 gives 2. The huge numbers check that the range test
    // comes before any narrowing: 4294967297 cut to 32 bits would be 1, a valid page, and
    // 4294967296 would be format 0. Hexadecimal is accepted without a sign, so 0x1F is 31 and -0x5
    // counts as no number.
    const Case cases[] = {
        {"[PLE]\nTabsheetIndex=7\n", tab, 2}, // the coordinate page
        {"[PLE]\nTabsheetIndex=-1\n", tab, 2},
        {"[PLE]\nTabsheetIndex=4\n", tab, 4},
        {"[PLE]\nTabsheetIndex=x\n", tab, 0},
        {"[PLE]\nTabsheetIndex=4294967297\n", tab, 2},
        {"[Format]\nFloatFormat=9\n", format, 2}, // keeps the current format
        {"[Format]\nFloatFormat=-1\n", format, 2},
        {"[Format]\nFloatFormat=4294967296\n", format, 2},
        {"[Format]\nFloatFormat=3\n", format, 3},
        {"[Format]\nFloatFormat=\n", format, 0},
        {"[Format]\nAngleUnit=1\n", unit, 1},
        {"[Format]\nAngleUnit=2\n", unit, 0},
        {"[Format]\nAngleUnit=-1\n", unit, 0},
        {"[Format]\nExactValues=1\n", exact, 1},
        {"[Format]\nExactValues=0\n", exact, 0},
        {"[Format]\n", exact, 0}, // off by default
        {"[Main]\nCounter=0x1F\n", counter, 31},
        {"[Main]\nCounter=0X7fffffffffffffff\n", counter, 9223372036854775807LL},
        {"[Main]\nCounter=-12\n", counter, -12},
        {"[Main]\nCounter=+12\n", counter, 12},
        {"[Main]\nCounter=0x\n", counter, 0},
        {"[Main]\nCounter=12a\n", counter, 0},
        {"[Main]\nCounter=1 2\n", counter, 0},
        {"[Main]\nCounter=99999999999999999999\n", counter, 0},
        {"[Main]\nCounter=-0x5\n", counter, 0},
        {"[Main]\nLangIndex=1000\n", lang, 1000},
        {"[Main]\nLangIndex=0xFA0\n", lang, 4000},
        {"[Main]\nLangIndex=1500\n", lang, 0},
        {"[Main]\nLangIndex=" + std::to_string(kLanguageCount * 1000) + "\n", lang,
         0}, // past the table
        {"[Main]\nLangIndex=4294967296000\n", lang, 0},
        {"[Main]\nFirstStart=0\n", first, 0},
        {"[Main]\nFirstStart=-3\n", first, 1},
        {"[Main]\nFirstStart=0x0\n", first, 0},
        {"[Main]\nFirstStart=no\n", first, 1},
        {"[PLE]\nPLE_Clear=0\n", clear, 0},
        {"[PLE]\nPLE_Clear=\n", clear, 1},
        {"[PLE]\nPLE_mirror=0\nPLE_ParDarst=0\n",
         [](const AppState& s) {
             // The file says 0 for both, but reading forces them on.
             return s.geometry.options.PLE_mirror && s.geometry.PLE_ParDarst ? 1 : 0;
         },
         1},
        {"[Koordinatensysteme]\nKKugelZ_RadioGroup.ItemIndex=1\n",
         [](const AppState& s) { return s.coord.KKugelZ_ItemIndex; }, 1},
        {"[Koordinatensysteme]\nKKugelZ_RadioGroup.ItemIndex=2\n",
         [](const AppState& s) { return s.coord.KKugelZ_ItemIndex; }, 0},
        {"[PLE]\nPLE_Kug1Index=2\n",
         [](const AppState& s) { return s.geometry.objects[0].kugIndex; }, 2},
        {"[PLE]\nPLE_Kug1Index=3\n",
         [](const AppState& s) { return s.geometry.objects[0].kugIndex; }, 0},
        {"[PLE]\nPLE_Kug2Index=-1\n",
         [](const AppState& s) { return s.geometry.objects[1].kugIndex; }, 0},
        {"[PLE]\nPLE_FormIndex[0]=1\n",
         [](const AppState& s) { return s.geometry.PLE_FormIndex[0]; }, 1},
        {"[PLE]\nPLE_FormIndex[0]=2\n",
         [](const AppState& s) { return s.geometry.PLE_FormIndex[0]; }, 0},
        {"[PLE]\nPLE_FormIndex[1]=3\n",
         [](const AppState& s) { return s.geometry.PLE_FormIndex[1]; }, 3},
        {"[PLE]\nPLE_FormIndex[1]=4\n",
         [](const AppState& s) { return s.geometry.PLE_FormIndex[1]; }, 0},
        {"[PLE]\nPLE_FormIndex[5]=-99\n",
         [](const AppState& s) { return s.geometry.PLE_FormIndex[5]; }, -99},
        {"[PLE]\nPLE_L1ImageIndex=7\n",
         [](const AppState& s) { return s.geometry.objects[0].typeCode; }, 7},
        {"[PLE]\nPLE_L1ImageIndex=8\n",
         [](const AppState& s) { return s.geometry.objects[0].typeCode; }, 0},
        {"[PLE]\nPLE_L2ImageIndex=-1\n",
         [](const AppState& s) { return s.geometry.objects[1].typeCode; }, 0},
        {"[Vektorrechnung]\nV_Status=10\n", [](const AppState& s) { return s.vector.V_Status; },
         10},
    };
    for (const Case& c : cases) {
        WriteBytes(ini_, c.file);
        AppState state;
        // Differs from the default 0, so the rows that keep the current format can be told from
        // those that fall back to the default.
        state.format.FloatFormat = 2; // the current format before reading
        InitRead(ini_, state);
        EXPECT_EQ(c.get(state), c.want) << c.file;
    }
}

TEST_F(Settings, RealsUseTheLocaleSeparator) {
    OverrideDecimalSeparator(',');
    AppState state;
    // Has more digits than the file keeps. It is written with 15 of them, so the value read back
    // equals 0.333333333333333 and no longer one third.
    state.vector.Va.value.x = 1 / 3.0L;
    state.geometry.objects[0].r.value = 2.5L;
    state.matrix.d.value = -0.5L;
    InitWrite(ini_, state);
    const std::string file = ReadBytes(ini_);
    EXPECT_NE(file.find("\r\nVa.x=0,333333333333333\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nPKugR1=2,5\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nMdd=-0,5\r\n"), std::string::npos);

    AppState back;
    InitRead(ini_, back);
    EXPECT_EQ(back.vector.Va.value.x, 0.333333333333333L);
    EXPECT_EQ(back.geometry.objects[0].r.value, 2.5L);

    // Read where the other separator is used: each falls back to its default.
    OverrideDecimalSeparator('.');
    // The state still holds the values of the first read. With a point expected,
    // "0,333333333333333" is no number, so the key's default has to replace the old value: 0 for
    // the vector, 1 for the radius and for d.
    InitRead(ini_, back);
    EXPECT_EQ(back.vector.Va.value.x, 0);
    EXPECT_EQ(back.geometry.objects[0].r.value, 1);
    EXPECT_EQ(back.matrix.d.value, 1);
}

TEST_F(Settings, RealsThatTheDoubleCannotHold) {
    AppState state;
    // Too large and too small for a double, whose range ends near 1.8E308. The large one is still
    // written in full as 1E4000, while the tiny one becomes 0 and loses its sign.
    state.vector.Va.value = {1e4000L, -1e-4000L, 0.1L};
    // Neither NaN nor infinity has a form in the file; both are written as 1, the default of these
    // two keys.
    state.geometry.objects[0].r.value = __builtin_nanl("");
    state.matrix.d.value = -__builtin_infl();
    InitWrite(ini_, state);
    const std::string file = ReadBytes(ini_);
    EXPECT_NE(file.find("\r\nVa.x=1E4000\r\nVa.y=0\r\nVa.z=0.1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nPKugR1=1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nMdd=1\r\n"), std::string::npos);
}

TEST_F(Settings, HandWrittenWindowsFileIsRead) {
    // Spellings, blanks and order differ from what InitWrite produces, and most keys are absent.
    // The bytes C4, D6 and 80 are "Ä", "Ö" and "€" in Windows-1252.
    const AppState state = ReadFile("[MAIN]\r\n"
                                    "counter=17\r\n"
                                    " LANGINDEX = 2000\r\n"
                                    "firststart=0\r\n"
                                    "\r\n"
                                    "[w\xC4HRUNG]\r\n"
                                    "wlinks=ATS\r\n"
                                    "WRECHTS=\xC4\xD6\x80\r\n"
                                    "[ple-value]\r\n"
                                    "pkugr1=3.5\r\n"
                                    "PA2.Y=-0.75\r\n"
                                    "[matrixa]\r\n"
                                    "ma[2,3]=-7\r\n"
                                    "[COMPLEX]\r\n"
                                    "cz2.PHI=0.5\r\n");
    EXPECT_EQ(state.main.Counter, 17);
    EXPECT_EQ(state.LangOffset(), 2000);
    EXPECT_FALSE(state.main.FirstStart);
    EXPECT_EQ(state.currency.WLinks, "ATS");
    EXPECT_EQ(state.currency.WRechts, "ÄÖ€");
    EXPECT_EQ(state.geometry.objects[0].r.value, 3.5L);
    EXPECT_EQ(state.geometry.objects[1].a.value.y, -0.75L);
    // The file counts from 1, so ma[2,3] is the element in row 1 and column 2 here.
    EXPECT_EQ(state.matrix.A.value.m[1][2], -7);
    EXPECT_EQ(state.complex.Cz[1].phi, 0.5L);

    // An editor that saved the section in UTF-8, without CR.
    EXPECT_EQ(ReadFile("[W\xC3\xA4hrung]\nWLinks=BEF\n").currency.WLinks, "BEF");
}

TEST_F(Settings, FreshFileBytes) {
    InitWrite(ini_, AppState{});
    // The order is the one in which the table is written, so moving a row there changes this text.
    // FirstStart is 0 although the state holds true, and no key for a typed text appears, because
    // none is held.
    std::string want = "[Main]\nLangIndex=0\nCounter=0\nFirstStart=0\n"
                       "[Vektorrechnung]\nV_XACopy=0\nV_Status=0\n"
                       "Va.x=0\nVa.y=0\nVa.z=0\nVb.x=0\nVb.y=0\nVb.z=0\nVc.x=0\nVc.y=0\nVc.z=0\n"
                       "Vcc=0\n"
                       "[Währung]\nWLinks=DEM\nWRechts=EUR\n"
                       "[Koordinatensysteme]\nKKugelZ_RadioGroup.ItemIndex=0\n"
                       "[PLE]\nPLE_ParDarst=1\n"
                       "PLE_FormIndex[0]=0\nPLE_FormIndex[1]=0\nPLE_FormIndex[2]=0\n"
                       "PLE_FormIndex[3]=0\nPLE_FormIndex[4]=0\nPLE_FormIndex[5]=0\n"
                       "PLE_L1ImageIndex=0\nPLE_L2ImageIndex=0\nPLE_Kug1Index=0\nPLE_Kug2Index=0\n"
                       "PLE_inputout=1\nPLE_Clear=1\nPLE_Trennstrich=1\nPLE_mirror=1\n"
                       "PLE_DistanceOut=1\nPLE_AddInfo=1\nPLE_Intersection=1\nTabsheetIndex=0\n"
                       "[Format]\nFloatFormat=0\nCalcPrecision=5\nCalcDigits=1\nAngleUnit=0\n"
                       "ExactValues=0\n"
                       "[PLE-Value]\n";
    // The axis is the outer loop: the file lists the x of six vectors, then their y, then their z.
    for (const char* axis : {"x", "y", "z"})
        for (const char* v : {"Pa1", "Pb1", "Pc1", "Pa2", "Pb2", "Pc2"})
            want += std::string(v) + "." + axis + "=0\n";
    for (const char* k : {"Pka1", "Pkb1", "Pkc1", "Pkd1", "Pka2", "Pkb2", "Pkc2", "Pkd2"})
        want += std::string(k) + "=0\n";
    want += "PKugR1=1\nPKugR2=1\n"
            "[Matrix]\nm_Status=0\n"
            "Mxx.x=0\nMxx.y=0\nMxx.z=0\nMbb.x=0\nMbb.y=0\nMbb.z=0\nMdd=1\n"
            "Matrix_Clear=1\nMatrix_Trennstrich=1\n";
    for (const char name : {'A', 'B', 'C'}) {
        want += std::string("[Matrix") + name + "]\n";
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                want += std::string("M") + name + "[" + std::to_string(i) + "," +
                        std::to_string(j) + "]=0\n";
    }
    want += "[Complex]\n";
    for (const char* z : {"Cz1", "Cz2", "Cz3"})
        for (const char* part : {"Re", "Im", "r", "phi"})
            want += std::string(z) + "." + part + "=0\n";
    want += "[About]\nMailAddress=\n"
            "[Window]\nWindowWidth=0\nWindowHeight=0\n"
            "[Files]\nLastFolder=\n"
            "[History]\nKeepHistory=1\n";
    EXPECT_EQ(ReadBytes(ini_), WindowsText(want));
}

TEST_F(Settings, UnknownSectionsAndKeysAreKept) {
    // The section name is in lower case, and the file holds a comment, an unknown key with a
    // Windows-1252 byte, an unknown section and a line with control characters. All of it must
    // survive the write.
    WriteBytes(ini_, "; written by hand\r\n"
                     "[main]\r\n"
                     "Counter=5\r\n"
                     "Skin=Bl\xFC\r\n"
                     "\r\n"
                     "[Plugins]\r\n"
                     "foo=bar\r\n"
                     "binary \x01\x02\r\n");
    AppState state;
    InitRead(ini_, state);
    state.main.Counter = 6;
    InitWrite(ini_, state);
    const std::string file = ReadBytes(ini_);
    // Counter changes in its place, the absent keys of [main] follow Skin ahead of the blank line,
    // and absent sections come after [Plugins]. Only this beginning is compared, down to the
    // equals sign of Vb.z.
    const std::string start = "; written by hand\r\n"
                              "[main]\r\n"
                              "Counter=6\r\n"
                              "Skin=Bl\xFC\r\n"
                              "LangIndex=0\r\n"
                              "FirstStart=0\r\n"
                              "\r\n"
                              "[Plugins]\r\n"
                              "foo=bar\r\n"
                              "binary \x01\x02\r\n"
                              "[Vektorrechnung]\r\n"
                              "V_XACopy=0\r\n"
                              "V_Status=0\r\n"
                              "Va.x=0\r\n"
                              "Va.y=0\r\n"
                              "Va.z=0\r\n"
                              "Vb.x=0\r\n"
                              "Vb.y=0\r\n"
                              "Vb.z"
                              "=";
    EXPECT_EQ(file.substr(0, start.size()), start);
}

TEST_F(Settings, NonCp1252CharactersAreWrittenAsQuestionMarks) {
    AppState state;
    // The second text would smuggle in a line of its own, X=1, if its line break were written as
    // it is.
    state.currency = {"D€M→", "Ü\r\nX=1"};
    InitWrite(ini_, state);
    EXPECT_NE(ReadBytes(ini_).find("\r\nWLinks=D\x80M?\r\nWRechts=\xDC??X=1\r\n"),
              std::string::npos);
    AppState back;
    InitRead(ini_, back);
    // The substitution is lossy: the arrow is gone for good after a restart.
    EXPECT_EQ(back.currency.WLinks, "D€M?");
    EXPECT_EQ(back.currency.WRechts, "Ü??X=1");
}

TEST_F(Settings, GarbageAndTruncatedFilesFallBackToDefaults) {
    std::string garbage;
    unsigned seed = 99;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Uses the top byte of the generator, where its values vary best.
        garbage.push_back(static_cast<char>(seed >> 24));
    }
    // The NULs in front of the bracket keep this line from counting as a section header; otherwise
    // this would be the first [Main], and the Counter=8 that follows would not be found.
    const char nulLine[] = "\n\0\0\0[Main]\nCounter\0=3\n";
    garbage.append(nulLine, sizeof nulLine - 1);
    garbage += "[Main]\nCounter=8\n" + std::string(1 << 20, 'q') + "\n[Main]\nCounter=9\n";
    // A million digits exceed even the range of long double, so the radius keeps its default 1.
    garbage += "[PLE-Value]\nPKugR1=" + std::string(1 << 20, '7') + "\n"; // out of range
    // The first line has no equals sign and is no key at all. The second has the value "=2", which
    // is no number. Both settings stay at their defaults.
    garbage += "[Format]\nCalcPrecision\nCalcDigits==2\n";
    const AppState state = ReadFile(garbage);
    AppState want;
    want.main.Counter = 8; // the first [Main] wins
    ExpectPersistedEqual(state, want);

    // The write starts from the garbage and still gives the state back.
    InitWrite(ini_, SampleState());
    AppState back;
    InitRead(ini_, back);
    EXPECT_EQ(back.main.Counter, SampleState().main.Counter);
    EXPECT_EQ(back.matrix.d.value, SampleState().matrix.d.value);

    // A file cut off in the middle of a line.
    fs::remove(ini_);
    // The old file was removed first, so this one holds nothing but the settings in their usual
    // order, as the cut below requires.
    InitWrite(ini_, SampleState());
    const std::string full = ReadBytes(ini_);
    // Cuts behind "Vb.", inside the key name. Vb.x stands before the cut and is read, while Vb.y
    // and the sections after it are missing and get their defaults.
    const std::string cut = full.substr(0, full.find("Vb.y=") + 3);
    const AppState half = ReadFile(cut);
    EXPECT_EQ(half.vector.Vb.value.x, SampleState().vector.Vb.value.x);
    EXPECT_EQ(half.vector.Vb.value.y, 0);
    EXPECT_EQ(half.currency.WLinks, "DEM");
    EXPECT_EQ(half.geometry.objects[1].r.value, 1);
}

TEST_F(Settings, NonRegularFilesAreNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(ini_.c_str(), 0600), 0);
    AppState state = SampleState();
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and here
    // nobody does. It has to be recognised and treated as a missing file.
    InitRead(ini_, state); // must not hang
    ExpectPersistedEqual(state, AppState{});
    EXPECT_THROW(InitWrite(ini_, state), QuadrelError);
    struct stat st {};
    // lstat looks at the path itself, so a regular file put in its place would be noticed.
    ASSERT_EQ(::lstat(ini_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The message of writing the settings to path, or "" when it succeeded.
std::string WriteError(const std::string& path) {
    return ErrorOf([&] { InitWrite(path, AppState{}); });
}

TEST_F(Settings, FailedWriteGivesTheErrorAndKeepsTheOldFile) {
    WriteBytes(dir_ / "blocker", "a file");
    // In the first path the folder is a file; in the second a folder would have to be created
    // below a file.
    const std::string blocked[] = {(dir_ / "blocker" / "Quadrel.ini").string(),
                                   (dir_ / "blocker" / "new" / "Quadrel.ini").string()};
    for (const std::string& path : blocked)
        EXPECT_EQ(WriteError(path), Refused(path));
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "a file");

    // Includes a foreign section and a byte outside ASCII, so that a partly rewritten file differs
    // from it.
    const std::string old = "[Main]\r\nCounter=41\r\n[Mine]\r\nkeep=\xFF\r\n";
    WriteBytes(ini_, old);

    // A write that breaks off midway (the file size limit holds for root too),
    // in a child process so the limit stays there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes are far less than a full settings file. SIGXFSZ is ignored, because by default
        // it would end the process; this way the write returns an error that InitWrite can report.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The result travels as the exit status, since a failed EXPECT in the child would not
        // reach the parent. _exit skips the exit handlers and buffers inherited from the test
        // program.
        const bool ok = WriteError(ini_) == Refused(ini_);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Also fails when a signal ended the child, in which case there is no exit status to trust.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(ini_), old);

    // A read-only folder; root may write there anyway.
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(WriteError(ini_), Refused(ini_));
        EXPECT_EQ(ReadBytes(ini_), old);
    }
    // Write permission has to return before TearDown, which could not delete the files in the
    // folder otherwise.
    ASSERT_EQ(::chmod(dir_.c_str(), 0700), 0);
    // Nothing but the old file and the blocker remains: no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
}

// A settings file the user may not write is not replaced at close, for root
// too (by its mode bits); the message names it.
TEST_F(Settings, ReadOnlyFileIsNotReplaced) {
    const std::string old = "[Main]\r\nCounter=41\r\n";
    WriteBytes(ini_, old);
    // Replacing a file by renaming another over it needs rights on the folder only, so the mode of
    // the file itself has to be looked at.
    ASSERT_EQ(::chmod(ini_.c_str(), 0444), 0);
    AppState state;
    InitRead(ini_, state);
    EXPECT_EQ(state.main.Counter, 41);
    EXPECT_EQ(WriteError(ini_), Refused(ini_));
    EXPECT_EQ(ReadBytes(ini_), old);
    struct stat st {};
    ASSERT_EQ(::stat(ini_.c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// A dangling link as the settings file: the file it names is created, and
// the link stays.
TEST_F(Settings, DanglingLinkCreatesItsTarget) {
    fs::create_directory(dir_ / "dotfiles");
    // The target is relative, and it counts from the folder of the link, not from the working
    // directory of the test.
    fs::create_symlink("dotfiles/Quadrel.ini", ini_);
    AppState state;
    InitRead(ini_, state); // a first start
    EXPECT_EQ(WriteError(ini_), "");
    EXPECT_TRUE(fs::is_symlink(ini_));
    AppState read;
    InitRead(ini_, read);
    // A fresh state starts with true, so false shows that the file just written was found through
    // the link.
    EXPECT_EQ(read.main.FirstStart, false);
    EXPECT_FALSE(ReadBytes(dir_ / "dotfiles" / "Quadrel.ini").empty());
}

// A full disk, for real, where the test may mount a small tmpfs.
TEST_F(Settings, FullTmpfsKeepsTheOldFile) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    // Mounting needs rights that many test environments lack, so a refusal skips the test and is
    // no failure.
    if (!MountPrivateTmpfs(disk.string(), 64 * 1024))
        GTEST_SKIP() << "no tmpfs can be mounted here; FailedWriteGivesTheErrorAndKeepsTheOldFile "
                        "covers it";
    const std::string ini = (disk / "Quadrel.ini").string();
    const std::string old = "[Main]\r\nCounter=41\r\n";
    // Written before the disk is filled, since there would be no room for it later.
    WriteBytes(ini, old);
    FillFileSystem(disk.string());
    // There is no space for the new contents, so the old file must not be truncated or removed
    // before the new one is complete.
    EXPECT_EQ(WriteError(ini), Refused(ini));
    EXPECT_EQ(ReadBytes(ini), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), {}), 2); // and the filler
    ::umount2(disk.c_str(), MNT_DETACH);
}

// Each key is declared once: a second row of the same key (names match
// without regard to case in the file) would read or write it twice.
TEST(SettingsTableTest, EveryKeyOnce) {
    std::set<std::pair<std::string, std::string>> seen;
    // Takes any member type and ignores it, because only the names matter here.
    auto collect = [&](const SettingsKey& key, const auto&) {
        // insert() reports false in second when the pair is already there. Folding both names
        // first makes spellings that differ in case count as the same key.
        EXPECT_TRUE(seen.insert({FoldProfileName(key.section), FoldProfileName(key.name)}).second)
            << key.section << " " << key.name;
    };
    const AppState state;
    SettingsTable(state, collect);
    // The 108 keys that are read, matrix C, the About box's MailAddress,
    // the window's size, the save dialog's last folder, the angle unit,
    // whether the history is kept and the exact values; and 85 typed texts:
    // vector page 10, coordinate page 9, geometry page 28, matrix page 25,
    // complex page 12 and the exponent.
    EXPECT_EQ(seen.size(), 209u);
}

TEST_F(Settings, FilePathFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the changes below, because setenv may invalidate the pointer that getenv
    // returned. Afterwards the pointers serve only to tell whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";
    struct {
        const char* xdg; // nullptr: unset
        const char* want;
    } cases[] = {
        {"/cfg/here", "/cfg/here/Quadrel.ini"},
        {"", "/home/someone/.config/Quadrel.ini"},
        {nullptr, "/home/someone/.config/Quadrel.ini"},
        {"relative/path", "/home/someone/.config/Quadrel.ini"},
    };
    ::setenv("HOME", "/home/someone", 1);
    for (const auto& c : cases) {
        // Unset and empty are separate cases, though both lead to .config below HOME. So does a
        // relative path, which is not used.
        if (c.xdg != nullptr) {
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(SettingsFilePath(), c.want) << (c.xdg ? c.xdg : "unset");
    }

    // The folder is created by the first write.
    ::setenv("XDG_CONFIG_HOME", (dir_ / "new" / "config").c_str(), 1);
    // Neither "new" nor "config" exists yet, so the write has to create both levels.
    InitWrite(SettingsFilePath(), AppState{});
    EXPECT_TRUE(fs::is_regular_file(dir_ / "new" / "config" / "Quadrel.ini"));

    // A variable that was not set is removed again and not left empty, so later tests find the
    // environment as it was.
    if (oldXdg) {
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    if (oldHome) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

} // namespace
