// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the command line asks for. It is read before QApplication exists, so
// that --help and --version need no display; Qt's own options are recognised
// and left in place for QApplication.
enum class StartAction { Run, ShowHelp, ShowVersion, Fail };

struct CommandLine {
    StartAction action = StartAction::Run;
    std::string error; // for Fail: what was wrong, one line
};

// The first argument of our own or an unknown one decides.
CommandLine ParseCommandLine(int argc, const char* const argv[]);

std::string HelpText(const std::string& settingsPath);
std::string VersionText();
