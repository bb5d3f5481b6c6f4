// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/history.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/appstate.h"
#include "support/faults.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// Checks how a history is turned into text and back, from a single number up to the file on disk.
// The number tests come first because a vector in the history text is written as three exact
// values. The tests after them send a HistoryData through HistoryText and ParseHistory, cut one
// out of an AppState with HistoryOf, and go through a real file below a scratch folder. Sample
// supplies the awkward lines and values, and ExpectSame compares the results, using SameBits for
// numbers so that rounding or a lost sign shows.
bool SameBits(Extended a, Extended b) {
    // The 80 value bits; the padding of a long double is not compared.
    return std::memcmp(&a, &b, 10) == 0;
}

// The text is a sign, the 64-bit significand in hex and a decimal power of two. For 1 that is
// 0x8000000000000000 = 2^63, times 2^-63. For -2.5 the significand is 1.25 * 2^63, and 2^-62
// scales it to 2.5. Zero has the single digit 0 but keeps its sign.
TEST(History, ExactValueTexts) {
    const struct {
        Extended x;
        const char* text;
    } cases[] = {
        {0, "+0p0"},
        {-0.0L, "-0p0"},
        {1, "+8000000000000000p-63"},
        {-2.5L, "-a000000000000000p-62"},
        {3.14159265358979323846264338327950288L, "+c90fdaa22168c235p-62"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactValueText(c.x), c.text);
        const std::optional<Extended> back = ParseExactValue(c.text);
        // An empty optional must not be dereferenced, so the test ends here if the text was not
        // read.
        ASSERT_TRUE(back) << c.text;
        EXPECT_TRUE(SameBits(*back, c.x)) << c.text;
    }
    // Every kind of value comes back bit for bit.
    for (const Extended x : {1.0L / 3, -2.0L / 3, LDBL_MAX, -LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN,
                             LDBL_EPSILON, 1e-4000L, 6.02214076e23L}) {
        const std::optional<Extended> back = ParseExactValue(ExactValueText(x));
        ASSERT_TRUE(back) << ExactValueText(x);
        EXPECT_TRUE(SameBits(*back, x)) << ExactValueText(x);
    }
}

// The form is strict: a sign is required before the digits and a plus is refused in the exponent,
// as are spaces, a point and trailing characters. Seventeen hex digits do not fit the 64-bit
// significand, and 0x8000000000000000 * 2^16400 = 2^16463 lies above the long double range, which
// ends below 2^16384.
TEST(History, ForeignValueTexts) {
    for (const char* text : {"", "+", "1p0", "8p0", "+p0", "+8", "+8p", "+8p+1", "+-8p0", "++8p0",
                             "+8p0x", "+gp0", "+10000000000000000p0", "+8p99999", "+8p-99999",
                             "+8000000000000000p16400", " +8p0", "+8p 0", "+8.0p0"})
        EXPECT_FALSE(ParseExactValue(text)) << "'" << text << "'";
}

HistoryData Sample() {
    HistoryData h;
    // The lines hold what a line-based format could confuse: an empty line, real line breaks, and
    // a backslash followed by the letter n, which must not come back as a line feed.
    h.geometry = {
        "P1: (1 ;0 ;0)",    "",          "a \\ backslash", "a line\nfeed", "a \\n that is none",
        "carriage\rreturn", "tab\there", "Würfel ∑ 😀",     "trailing \\"};
    h.matrix = {"    /1 0\\", "A = |0 1|", "    \\0 0/"};
    // Vectors and vectorLines have the same length, since one count in the text covers both lists.
    h.vectors = {{1.0L / 3, -0.0L, LDBL_MAX}, {1e-4000L, 2, -3}};
    h.vectorLines = {"0.33333;0;1.18973E4932", "1E-4000;2;-3"};
    return h;
}

// The vectors are compared by bits because == would accept 0 for -0. A failed ASSERT leaves only
// this helper, before the loop could index past the shorter list.
void ExpectSame(const HistoryData& a, const HistoryData& b) {
    EXPECT_EQ(a.geometry, b.geometry);
    EXPECT_EQ(a.matrix, b.matrix);
    EXPECT_EQ(a.vectorLines, b.vectorLines);
    ASSERT_EQ(a.vectors.size(), b.vectors.size());
    for (std::size_t i = 0; i < a.vectors.size(); ++i) {
        EXPECT_TRUE(SameBits(a.vectors[i].x, b.vectors[i].x)) << i;
        EXPECT_TRUE(SameBits(a.vectors[i].y, b.vectors[i].y)) << i;
        EXPECT_TRUE(SameBits(a.vectors[i].z, b.vectors[i].z)) << i;
    }
}

TEST(History, RoundTrip) {
    const HistoryData h = Sample();
    const std::string text = HistoryText(h);
    // rfind with position 0 can match only at the start, so the result is 0 exactly when the text
    // begins with this prefix. The prefix shows the empty line kept, the backslash doubled and the
    // line feed written as two characters.
    EXPECT_EQ(text.rfind("Quadrel history 1\ngeometry 9\nP1: (1 ;0 ;0)\n\na \\\\ backslash\n"
                         "a line\\nfeed\n",
                         0),
              0u);
    const std::optional<HistoryData> back = ParseHistory(text);
    ASSERT_TRUE(back);
    ExpectSame(*back, h);
    // An empty history too.
    const std::optional<HistoryData> empty = ParseHistory(HistoryText(HistoryData{}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->geometry.empty() && empty->matrix.empty() && empty->vectors.empty());
    EXPECT_EQ(HistoryText(HistoryData{}),
              "Quadrel history 1\ngeometry 0\nmatrix 0\nvectors 0\nend\n");
}

// A damaged or foreign text is ignored as a whole.
TEST(History, DamagedTextsAreForeign) {
    const std::string good = "Quadrel history 1\ngeometry 1\nG\nmatrix 1\nM\nvectors 1\n"
                             "+8000000000000000p-63 +0p0 -0p0\n1;0;0\nend\n";
    // The undamaged text has to parse, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(ParseHistory(good));
    // Changes the first occurrence only, in a fresh copy of good. The searched text must occur
    // there: otherwise find gives npos and replace throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The damage can be a single byte: the row "cut off" drops just the line feed after "end", so
    // the last line must be terminated too.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another program's", "[Main]\nFirstStart=0\n"},
        {"another version", replaced("history 1", "history 2")},
        {"CR LF line ends", replaced("history 1\n", "history 1\r\n")},
        {"fewer lines than counted", replaced("geometry 1", "geometry 2")},
        {"more lines than counted", replaced("geometry 1\nG\n", "geometry 1\nG\nH\n")},
        {"a count with a sign", replaced("matrix 1", "matrix +1")},
        {"a count that is no number", replaced("matrix 1", "matrix one")},
        {"a section missing", replaced("matrix 1\nM\n", "")},
        {"sections in another order",
         replaced("geometry 1\nG\nmatrix 1\nM\n", "matrix 1\nM\ngeometry 1\nG\n")},
        {"an unknown escape", replaced("\nG\n", "\nG\\t\n")},
        {"a lone backslash at the end", replaced("\nM\n", "\nM\\\n")},
        {"a value that is not exact", replaced("+0p0", "0")},
        {"two values only", replaced(" -0p0", "")},
        {"four values", replaced("-0p0", "-0p0 +0p0")},
        {"an infinite value", replaced("+0p0", "+8p99999")},
        {"no end", replaced("end\n", "")},
        {"cut off", good.substr(0, good.size() - 1)},
        {"text after the end", good + "x\n"},
        {"more vectors than the memory holds", replaced("vectors 1", "vectors 1002")},
        {"more report lines than kept", replaced("geometry 1", "geometry 50001")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ParseHistory(c.text)) << c.what;
}

TEST(History, ReportsKeepTheirNewestLines) {
    AppState state;
    for (std::size_t i = 0; i < kHistoryReportLines + 5; ++i)
        state.geometry.report.lines.push_back(std::to_string(i));
    state.matrix.report.lines = {"m"};
    state.vector.memory = {{1, 2, 3}};
    state.vector.MemLines = {"1;2;3"};
    const HistoryData h = HistoryOf(state);
    ASSERT_EQ(h.geometry.size(), kHistoryReportLines);
    EXPECT_EQ(h.geometry.front(), "5");
    EXPECT_EQ(h.geometry.back(), std::to_string(kHistoryReportLines + 4));
    EXPECT_EQ(h.matrix, std::vector<std::string>{"m"});
    ASSERT_TRUE(ParseHistory(HistoryText(h))); // what is written can be read

    // Long lines: as many of the newest as fit the bytes, and the file stays
    // within what is read, whatever the lines hold.
    const std::string backslashes(1u << 20, '\\');
    // Both reports are filled, so that the file bound is tested with the two at their byte limit
    // together.
    state.geometry.report.lines.assign(40, backslashes);
    state.matrix.report.lines.assign(40, backslashes);
    const HistoryData wide = HistoryOf(state);
    // A backslash takes two bytes when written and the line feed one more, so a line costs 2 *
    // 1048576 + 1 = 2097153 bytes. The limit counts these written bytes, and the division rounds
    // down because only whole lines are kept.
    EXPECT_EQ(wide.geometry.size(), kHistoryReportBytes / (2 * backslashes.size() + 1));
    EXPECT_LE(HistoryText(wide).size(), kHistoryFileBytes);
}

class HistoryFile : public ScratchFolderTest {
protected:
    HistoryFile() : ScratchFolderTest("quadrel-history") {}
};

TEST_F(HistoryFile, WrittenAndReadBack) {
    const std::string path = (dir_ / "data" / "quadrel" / "history").string();
    EXPECT_FALSE(ReadHistoryFile(path)); // none yet
    WriteHistoryFile(path, Sample());    // the folders are made
    const std::optional<HistoryData> back = ReadHistoryFile(path);
    ASSERT_TRUE(back);
    ExpectSame(*back, Sample());
    // The folder holds nothing but the history, so no temporary file is left beside it.
    EXPECT_EQ(FileNames(dir_ / "data" / "quadrel"), std::set<std::string>{"history"});
}

// What cannot be a history file is not read, and nothing blocks.
TEST_F(HistoryFile, OnlyARegularFileOfBoundedSize) {
    EXPECT_FALSE(ReadHistoryFile(""));
    fs::create_directory(dir_ / "folder");
    EXPECT_FALSE(ReadHistoryFile((dir_ / "folder").string()));
    // Nobody opens the writing end, so an ordinary open for reading would wait here forever.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadHistoryFile((dir_ / "fifo").string()));
    // A valid start, but larger than the bound (a sparse file: quick to make).
    const fs::path huge = dir_ / "huge";
    WriteBytes(huge, HistoryText(Sample()));
    fs::resize_file(huge, kHistoryFileBytes + 1);
    EXPECT_FALSE(ReadHistoryFile(huge.string()));
    // This one is a small regular file, so its content has to be the reason for the refusal.
    WriteBytes(dir_ / "foreign", "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(ReadHistoryFile((dir_ / "foreign").string()));
}

TEST(History, FilePathFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers only tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";
    // Only an absolute XDG_DATA_HOME counts. Empty, unset and relative values all lead to
    // .local/share below HOME.
    const struct {
        const char* xdg; // nullptr: unset
        const char* want;
    } cases[] = {
        {"/data/here", "/data/here/quadrel/history"},
        {"", "/home/someone/.local/share/quadrel/history"},
        {nullptr, "/home/someone/.local/share/quadrel/history"},
        {"relative/path", "/home/someone/.local/share/quadrel/history"},
    };
    ::setenv("HOME", "/home/someone", 1);
    for (const auto& c : cases) {
        if (c.xdg != nullptr)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        // EXPECT rather than ASSERT, since an early return would skip restoring the environment
        // that later tests in this process share.
        EXPECT_EQ(HistoryFilePath(), c.want) << (c.xdg ? c.xdg : "unset");
    }
    // A variable that was unset is removed again, not set to an empty string, which would be a
    // different state.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

} // namespace
