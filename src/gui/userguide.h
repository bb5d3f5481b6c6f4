// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class UiServices;

// The user guide pages shipped with the program (share/quadrel/help), one
// HTML page per guide language.

// The path of the page `fileName`, looked for next to the program
// (programDir/../share/quadrel/help, as installed), then in the build folder,
// then under the configured installation prefix; "" when it is in none.
QString FindUserGuidePage(const QString& programDir, const QString& fileName);

// The same for the running program.
QString FindUserGuidePage(const QString& fileName);

// Opens the user guide page of the language langOffset (the About box's
// WWW_Button, F1 in the main window). Throws QuadrelError when the page is in
// none of the folders, or when the desktop has no program to show it (the
// message names the page's path).
void OpenUserGuide(UiServices& ui, int langOffset);
