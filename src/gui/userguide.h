#pragma once

#include <QString>

// The user guide pages shipped with the program (share/quadrel/help), one
// HTML page per guide language.

// The path of the page `fileName`, looked for next to the program
// (programDir/../share/quadrel/help, as installed), then in the build folder,
// then under the configured installation prefix; "" when it is in none.
QString FindUserGuidePage(const QString& programDir, const QString& fileName);

// The same for the running program.
QString FindUserGuidePage(const QString& fileName);
