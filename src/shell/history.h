// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

struct AppState;

// The history kept between runs: the geometry and matrix reports and the
// vector memory, in a file of the program's own (not the settings file),
// written when the main window closes and read at the next start.
//
// The file is UTF-8 text, "\n" after every line:
//   Quadrel history 1          the magic line, with the format's version
//   geometry N                 then N report lines
//   matrix N                   then N report lines
//   vectors N                  then N pairs of lines: the vector's three
//                              values, and its line in the memory list
//   end
// A report line is written with "\" as "\\", a line feed as "\n" and a
// carriage return as "\r", so any text comes back as it was. A value is its
// exact extended number: sign, 64-bit mantissa in hexadecimal and binary
// exponent, "+c90fdaa22168c235p-62" for pi, so that the memory's sum, mean
// and deviation come out as before. Anything else (another first line, a
// count that does not match, an unknown escape, text after "end") makes the
// whole file foreign: it is ignored.

struct HistoryData {
    std::vector<std::string> geometry;    // the geometry report's lines
    std::vector<std::string> matrix;      // the matrix report's lines
    std::vector<TVektor> vectors;         // the vector memory, in storing order
    std::vector<std::string> vectorLines; // the memory list's line of each
};

// Bounds on what is read and written, so that no file can exhaust memory or
// make the start slow (a memo takes some 1.5 microseconds a line): a longer
// report keeps its newest lines, as many as fit kHistoryReportBytes (their
// bytes counted twice, as if every one were escaped); a larger file is not
// read. What is written can always be read.
inline constexpr std::size_t kHistoryReportLines = 50000;
inline constexpr std::size_t kHistoryReportBytes = 24u << 20;
inline constexpr std::size_t kHistoryVectors = 1001; // the vector memory's capacity
inline constexpr std::size_t kHistoryFileBytes = 64u << 20;

// The history file of the user's data folder `dataFolder` (what
// XDG_DATA_HOME names): dataFolder/quadrel/history.
std::string HistoryFileIn(const std::string& dataFolder);

// $XDG_DATA_HOME/quadrel/history (only an absolute XDG_DATA_HOME counts),
// else ~/.local/share/quadrel/history; "" without a home folder.
std::string HistoryFilePath();

// The history the state holds, each report cut to its newest lines within
// the bounds above.
HistoryData HistoryOf(const AppState& state);

// The file's text, and back; nullopt for a damaged or foreign text.
std::string HistoryText(const HistoryData& history);
std::optional<HistoryData> ParseHistory(std::string_view text);

// The history in the file at path; nullopt when there is none, or it cannot
// be read, is no regular file, is larger than kHistoryFileBytes or is
// damaged. Never blocks on a FIFO and never throws.
std::optional<HistoryData> ReadHistoryFile(const std::string& path);

// Writes the file through FileReplacement (its folders made as needed): all
// or nothing; QuadrelError kMsgCannotWrite on failure.
void WriteHistoryFile(const std::string& path, const HistoryData& history);

// At the start: the reports and the vector memory of the file at path come
// back into the state (the memory through V_RestoreMemory, with the
// statistics in `precision`); true when they did. Nothing changes while
// KeepHistory is off (the file is not read), without a path or a file, or
// with a damaged or foreign one, and nothing is said.
bool RestoreHistory(AppState& state, const std::string& path, int precision);

// At the close: writes the history while KeepHistory is on; without a path,
// nothing. QuadrelError kMsgCannotWrite on failure.
void KeepHistory(const AppState& state, const std::string& path);

// The exact text of an extended value, and back (nullopt: not such a text,
// or not finite).
std::string ExactValueText(Extended x);
std::optional<Extended> ParseExactValue(std::string_view text);
