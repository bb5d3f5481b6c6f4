// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/history.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/error.h"
#include "pages/vectorpage.h"
#include "shell/appstate.h"
#include "shell/fileread.h"
#include "shell/filereplace.h"
#include "shell/userfolders.h"

namespace {

// ParseHistory compares the whole first line with this text, number included. A change to the
// layout needs a change here, or files in the old layout would be parsed by the new rules.
constexpr std::string_view kMagic = "Quadrel history 1";
// Marks a complete file: a text cut off after its last vector pair still has matching counts, and
// only the absence of this line gives it away.
constexpr std::string_view kEnd = "end";
// Beyond these the value is not one the program could have kept.
constexpr int kMaxExponent = 16600;
// Scaling a fraction in [0.5, 1) by 2^64 gives an integer in [2^63, 2^64), which just fits
// std::uint64_t. This is exact as long as Extended carries no more than 64 significant bits.
constexpr int kMantissaBits = 64;

// The backslash is escaped too, or a report containing a backslash followed by the letter n would
// come back with a line feed in it. A line grows to at most twice its size plus the closing line
// feed, which is the bound Newest reckons with.
void AppendEscaped(std::string& out, std::string_view line) {
    for (const char c : line) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    out += '\n';
}

std::optional<std::string> Unescaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        // The increment steps onto the character after the backslash, and the loop's own increment
        // then passes it. A backslash that ends the line has no partner and is refused before
        // line[i] is read.
        if (++i == line.size()) return std::nullopt;
        switch (line[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Reads the text line by line; every line ends with "\n".
class LineReader {
public:
    // Only a view is kept, so the text must outlive the reader and the lines it hands out.
    explicit LineReader(std::string_view text) : text_(text) {}

    // Text after the last line feed is not a line: for "a\nb" the first call gives "a", the second
    // nullopt. The position then stays where it was, so AtEnd remains false.
    std::optional<std::string_view> Next() {
        const std::size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return line;
    }
    bool AtEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// "NAME N" with N in 0..most, in plain decimal digits.
std::optional<std::size_t> SectionCount(LineReader& in, std::string_view name, std::size_t most) {
    const std::optional<std::string_view> line = in.Next();
    // The length test comes first: it guarantees that the blank and at least one digit exist
    // before they are read, here and at digits[0] below.
    if (!line || line->size() <= name.size() + 1 || line->substr(0, name.size()) != name ||
        (*line)[name.size()] != ' ')
        return std::nullopt;
    const std::string_view digits = line->substr(name.size() + 1);
    std::size_t n = 0;
    // A number too large for std::size_t comes back as an error, and text after the digits ("12x")
    // shows in `end`. Checking n against `most` here lets callers reserve or loop by the count
    // without a further test.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '+' ||
        n > most)
        return std::nullopt;
    return n;
}

// Consumes the header and exactly N lines, so that the reader stands at the next section's header.
// An empty report line counts like any other.
std::optional<std::vector<std::string>> Report(LineReader& in, std::string_view name) {
    const std::optional<std::size_t> n = SectionCount(in, name, kHistoryReportLines);
    if (!n) return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(*n);
    for (std::size_t i = 0; i < *n; ++i) {
        const std::optional<std::string_view> line = in.Next();
        if (!line) return std::nullopt;
        std::optional<std::string> text = Unescaped(*line);
        if (!text) return std::nullopt;
        lines.push_back(std::move(*text));
    }
    return lines;
}

std::optional<TVektor> Vector(std::string_view line) {
    Extended v[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t blank = line.find(' ');
        // A blank must follow the first two values and none may follow the third, so two values
        // fail at i = 1 and four at i = 2. Two blanks in a row leave an empty piece, which
        // ParseExactValue refuses.
        if ((i < 2) != (blank != std::string_view::npos)) return std::nullopt;
        const std::optional<Extended> x = ParseExactValue(line.substr(0, blank));
        if (!x) return std::nullopt;
        v[i] = *x;
        if (i < 2) line.remove_prefix(blank + 1);
    }
    return TVektor{v[0], v[1], v[2]};
}

// The newest lines within the bounds of a report.
std::vector<std::string> Newest(const std::vector<std::string>& lines) {
    std::size_t from = lines.size();
    std::size_t bytes = 0;
    while (from > 0 && lines.size() - from < kHistoryReportLines) {
        // The worst case for the line: every byte escaped, plus the line feed. With this count the
        // lines of both reports take at most 48 MiB of the 64 MiB that ReadHistoryFile accepts.
        bytes += 2 * lines[from - 1].size() + 1;
        // Leaves before `from` moves, so the line that passes the limit is dropped together with
        // everything older. The result is an unbroken tail of the report, and empty if the newest
        // line alone is too big.
        if (bytes > kHistoryReportBytes) break;
        --from;
    }
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
}

} // namespace

std::string ExactValueText(Extended x) {
    // signbit, unlike x < 0, also sees the sign of a negative zero, which is written "-0p0" and
    // read back as -0.
    std::string text = std::signbit(x) ? "-" : "+";
    if (x == 0) return text + "0p0";
    // For 1.0, frexp gives 0.5 and exponent 1; the mantissa becomes 2^63 and the exponent 1 - 64,
    // so the text is "+8000000000000000p-63".
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(x), &exponent); // in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    // A 64-bit mantissa has at most 16 hexadecimal digits, so to_chars cannot run out of room and
    // its error code needs no test.
    char digits[17];
    const auto hex = std::to_chars(digits, digits + sizeof digits, mantissa, 16);
    text.append(digits, hex.ptr);
    text += 'p';
    text += std::to_string(exponent - kMantissaBits);
    return text;
}

std::optional<Extended> ParseExactValue(std::string_view text) {
    // The shortest valid text has four characters: sign, digit, "p", digit, as in "+0p0".
    if (text.size() < 4 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const bool negative = text[0] == '-';
    const std::size_t p = text.find('p');
    // "p" is no hexadecimal digit, so the first one ends the mantissa. Its position, 2 to 17,
    // means 1 to 16 digits, which cannot overflow 64 bits.
    if (p == std::string_view::npos || p < 2 || p > 17) return std::nullopt;
    std::uint64_t mantissa = 0;
    const char* from = text.data() + 1;
    const char* to = text.data() + p;
    auto m = std::from_chars(from, to, mantissa, 16);
    if (m.ec != std::errc() || m.ptr != to || *from == '-' || *from == '+') return std::nullopt;
    int exponent = 0;
    from = text.data() + p + 1;
    to = text.data() + text.size();
    // The empty exponent is tested first because *from must not be read at the end of the text.
    if (from == to || *from == '+') return std::nullopt;
    auto e = std::from_chars(from, to, exponent);
    if (e.ec != std::errc() || e.ptr != to || exponent < -kMaxExponent || exponent > kMaxExponent)
        return std::nullopt;
    // The exponent limit alone does not keep the result finite: 16600 passes it, yet overflows to
    // infinity with any mantissa but zero, hence the test that follows.
    const Extended x = std::ldexp(static_cast<Extended>(mantissa), exponent);
    if (!std::isfinite(x)) return std::nullopt;
    return negative ? -x : x;
}

std::string HistoryFileIn(const std::string& dataFolder) {
    return dataFolder + "/quadrel/history";
}

std::string HistoryFilePath() {
    const std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (data.empty()) return "";
    return HistoryFileIn(data);
}

HistoryData HistoryOf(const AppState& state) {
    HistoryData h;
    h.geometry = Newest(state.geometry.report.lines);
    h.matrix = Newest(state.matrix.report.lines);
    // Values and lines are stored as pairs, so both are cut to the shorter list. The first n
    // entries are kept here, whereas a report keeps its last lines.
    const std::size_t n =
        std::min({state.vector.memory.size(), state.vector.MemLines.size(), kHistoryVectors});
    h.vectors.assign(state.vector.memory.begin(),
                     state.vector.memory.begin() + static_cast<std::ptrdiff_t>(n));
    h.vectorLines.assign(state.vector.MemLines.begin(),
                         state.vector.MemLines.begin() + static_cast<std::ptrdiff_t>(n));
    return h;
}

std::string HistoryText(const HistoryData& h) {
    std::string out(kMagic);
    out += '\n';
    // ParseHistory expects the sections by name in this fixed order, so the two functions must
    // change together.
    for (const auto& [name, lines] :
         {std::pair{"geometry", &h.geometry}, std::pair{"matrix", &h.matrix}}) {
        out += name;
        out += ' ' + std::to_string(lines->size()) + '\n';
        for (const std::string& line : *lines)
            AppendEscaped(out, line);
    }
    const std::size_t n = std::min(h.vectors.size(), h.vectorLines.size());
    out += "vectors " + std::to_string(n) + '\n';
    for (std::size_t i = 0; i < n; ++i) {
        const TVektor& v = h.vectors[i];
        out += ExactValueText(v.x) + ' ' + ExactValueText(v.y) + ' ' + ExactValueText(v.z) + '\n';
        AppendEscaped(out, h.vectorLines[i]);
    }
    out += kEnd;
    out += '\n';
    return out;
}

std::optional<HistoryData> ParseHistory(std::string_view text) {
    LineReader in(text);
    // An empty optional is unequal to any value, so a text without a single complete line is
    // refused here as well.
    if (in.Next() != kMagic) return std::nullopt;
    HistoryData h;
    std::optional<std::vector<std::string>> geometry = Report(in, "geometry");
    if (!geometry) return std::nullopt;
    std::optional<std::vector<std::string>> matrix = Report(in, "matrix");
    if (!matrix) return std::nullopt;
    h.geometry = std::move(*geometry);
    h.matrix = std::move(*matrix);
    const std::optional<std::size_t> n = SectionCount(in, "vectors", kHistoryVectors);
    if (!n) return std::nullopt;
    for (std::size_t i = 0; i < *n; ++i) {
        const std::optional<std::string_view> values = in.Next();
        if (!values) return std::nullopt;
        const std::optional<TVektor> v = Vector(*values);
        const std::optional<std::string_view> line = in.Next();
        if (!v || !line) return std::nullopt;
        std::optional<std::string> shown = Unescaped(*line);
        if (!shown) return std::nullopt;
        // Both halves are stored only once both have been parsed, which keeps the two lists
        // equally long.
        h.vectors.push_back(*v);
        h.vectorLines.push_back(std::move(*shown));
    }
    if (in.Next() != kEnd || !in.AtEnd()) return std::nullopt;
    return h;
}

std::optional<HistoryData> ReadHistoryFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string bytes;
    if (ReadRegularFile(path, bytes, kHistoryFileBytes) != FileRead::Read) return std::nullopt;
    return ParseHistory(bytes);
}

void WriteHistoryFile(const std::string& path, const HistoryData& history) {
    ReplaceFile(path, HistoryText(history), /*createFolders=*/true);
}

bool RestoreHistory(AppState& state, const std::string& path, int precision) {
    if (!state.history.KeepHistory || path.empty()) return false;
    std::optional<HistoryData> history = ReadHistoryFile(path);
    if (!history) return false;
    // The memory first: values it could not have held make the whole file
    // foreign, and then nothing comes back.
    try {
        V_RestoreMemory(state.vector, history->vectors, history->vectorLines, precision);
    } catch (const QuadrelError&) {
        return false;
    }
    // Nothing from here on can fail, so the state receives all three parts or none.
    state.geometry.report.lines = std::move(history->geometry);
    state.matrix.report.lines = std::move(history->matrix);
    return true;
}

void KeepHistory(const AppState& state, const std::string& path) {
    // While the option is off, a history file from an earlier run is neither updated nor removed.
    if (!state.history.KeepHistory || path.empty()) return;
    WriteHistoryFile(path, HistoryOf(state));
}
