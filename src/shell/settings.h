// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/appstate.h"

// The settings file: the whole working state between runs.

// $XDG_CONFIG_HOME/Quadrel.ini, or ~/.config/Quadrel.ini when that variable is
// unset, empty or not an absolute path. The folder is created by InitWrite.
std::string SettingsFilePath();

// Fills the state (its LangOffset too) from the file at path. Never fails: a
// missing or unreadable file, section or key, or a value that cannot be read,
// gives the key's default. Reading does only what concerns the state:
// - FloatFormat outside 0..3 leaves state.format.FloatFormat as it was;
// - TabsheetIndex that is no page (pages/pagelist.h) selects the coordinate page;
// - item indices and kind codes outside their ranges become their default 0;
// - LangIndex other than the language table's offsets is German (0);
// - PLE_ParDarst and PLE_mirror are set to true whatever the file holds;
// - the input values come with their changed flags cleared.
// Showing the values in the fields (which marks them changed) is the caller's.
void InitRead(const std::string& path, AppState& state);

// Writes the state (its LangOffset too) into the file at path, keeping every other
// section and key of the existing file. The caller reads the changed input
// fields of the vector and matrix pages (and the sphere fields) before. All or
// nothing: on failure the old file is untouched and QuadrelError
// "nach <path> kann nicht geschrieben werden" is thrown.
void InitWrite(const std::string& path, const AppState& state);
