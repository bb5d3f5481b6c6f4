#pragma once

#include <stdexcept>
#include <string>

// The one error type of the system: its message (UTF-8) is what the user sees.
class QuadrelError : public std::runtime_error {
public:
    explicit QuadrelError(const std::string& message) : std::runtime_error(message) {}
};

// The run-time library's messages; German in every user-interface language.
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

// The message pattern with its '%s' replaced by `text` as is.
inline std::string FormatMessage(const char* pattern, const std::string& text) {
    std::string message(pattern);
    const std::size_t at = message.find("%s");
    if (at != std::string::npos) message.replace(at, 2, text);
    return message;
}
