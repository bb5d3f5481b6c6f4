// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Which message an error carries, so that the user interface can show it in
// its language (text/errortext.h). None: a text that is shown as it stands.
enum class ErrorId : int {
    None,
    // the run-time library's messages (below)
    InvalidOp,
    DivByZero,
    Overflow,
    NotAFloat,
    NotAnInteger,
    NotADate,
    CannotWrite,
    FileNotFound,
    PrinterError,
    // the formula parser's (core/parser.h)
    EmptyFormula,
    NotAFormula,
    MissingOperand,
    EmptyParentheses,
    MissingArgument,
    Unbalanced,
    UnknownFunction,
    HashSign,
    TooLong,
    TooDeep,
    StackFull,
    BadCode,
    MisplacedDegree,
    // the vector page's (pages/vectorpage.h)
    VectorMemoryFull,
    // the windows': a page or address that no program of the desktop opens
    NoGuideViewer,
    NoAddressViewer,
    Count // the number of ids; no message
};

// The pattern with each '%s' replaced by the next of `args` in turn; a '%s'
// that an argument brings is left as it is.
inline std::string FillMessage(const char* pattern, const std::vector<std::string>& args) {
    std::string message(pattern);
    std::size_t from = 0;
    for (const std::string& arg : args) {
        const std::size_t at = message.find("%s", from);
        if (at == std::string::npos) break;
        message.replace(at, 2, arg);
        from = at + arg.size();
    }
    return message;
}

// The one error type of the system: its message (UTF-8) is what the user
// sees. what() is the German message; an error with an identity also keeps
// the arguments of its pattern, so that it can be told in another language.
class QuadrelError : public std::runtime_error {
public:
    explicit QuadrelError(const std::string& message) : std::runtime_error(message) {}
    // The message `pattern` (German) filled with `args` (FillMessage).
    QuadrelError(ErrorId id, const char* pattern, std::vector<std::string> args = {})
        : std::runtime_error(FillMessage(pattern, args)), id_(id), args_(std::move(args)) {}

    ErrorId Id() const { return id_; }
    const std::vector<std::string>& Args() const { return args_; }

    // The input field whose text could not be used, by the number its page's
    // logic gives it (InField); empty for an error of no field.
    std::optional<int> Field() const { return field_; }
    void SetField(int field) { field_ = field; }

private:
    ErrorId id_ = ErrorId::None;
    std::vector<std::string> args_;
    std::optional<int> field_;
};

// Runs read(): a QuadrelError out of it names `field` as the one that failed,
// unless a reading inside named its own field already.
template <class F> decltype(auto) InField(int field, F&& read) {
    try {
        return read();
    } catch (QuadrelError& e) {
        if (!e.Field()) e.SetField(field);
        throw;
    }
}

// The run-time library's messages, in German; the other languages have
// their own texts in the text table.
inline constexpr const char* kMsgInvalidOp = "Ungültige Gleitkommaoperation";
inline constexpr const char* kMsgDivByZero = "Gleitkommadivision durch Null";
inline constexpr const char* kMsgOverflow = "Gleitkommaüberlauf";
// %s: the text that is not a number.
inline constexpr const char* kMsgNotAFloat = "'%s' ist kein gültiger Gleitkommawert";
// %s: the text that is not an integer.
inline constexpr const char* kMsgNotAnInteger = "'%s' ist kein gültiger Integerwert";
// %s: the year, in decimal, that has no calendar date (outside 1..9999).
inline constexpr const char* kMsgNotADate = "'%s' ist kein gültiges Datum";
// %s: the path of the file that cannot be written.
inline constexpr const char* kMsgCannotWrite = "nach %s kann nicht geschrieben werden";
// %s: the name of a file the program ships with and cannot find.
inline constexpr const char* kMsgFileNotFound = "Die Datei %s wurde nicht gefunden";
// A printer that cannot be written.
inline constexpr const char* kMsgPrinterError = "Druckerfehler";
// %s: the path of the user guide page, which the desktop has no program to show.
inline constexpr const char* kMsgNoGuideViewer =
    "Die Anleitung kann nicht angezeigt werden: kein Programm ist dafür eingerichtet. Sie liegt "
    "unter %s";
// %s: an address (a mail message) that the desktop has no program to open.
inline constexpr const char* kMsgNoAddressViewer =
    "%s kann nicht geöffnet werden: kein Programm ist dafür eingerichtet";

// The message pattern with its '%s' replaced by `text` as is.
inline std::string FormatMessage(const char* pattern, const std::string& text) {
    std::string message(pattern);
    const std::size_t at = message.find("%s");
    if (at != std::string::npos) message.replace(at, 2, text);
    return message;
}

// Texts that messages quote are cut to this many bytes, "..." included.
inline constexpr std::size_t kQuotedTextBytes = 60;

// The part [begin, end) of text as a message quotes it: a bound that falls
// inside a UTF-8 character is moved out to include the whole character, and
// a part longer than kQuotedTextBytes keeps its start, cut before a
// character, followed by "...". Bytes that are not UTF-8 are taken as they
// are (at most three are looked at beyond a bound).
inline std::string ShortenedForMessage(std::string_view text, std::size_t begin = 0,
                                       std::size_t end = std::string_view::npos) {
    const auto continuation = [&text](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    end = end < text.size() ? end : text.size();
    begin = begin < end ? begin : end;
    for (int k = 0; k < 3 && begin > 0 && continuation(begin); ++k)
        --begin;
    for (int k = 0; k < 3 && continuation(end); ++k)
        ++end;
    if (end - begin <= kQuotedTextBytes) return std::string(text.substr(begin, end - begin));
    std::size_t cut = begin + kQuotedTextBytes - 3;
    for (int k = 0; k < 3 && continuation(cut); ++k)
        --cut;
    return std::string(text.substr(begin, cut - begin)) + "...";
}
