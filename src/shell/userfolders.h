// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The user's folders of the XDG base directory rules.

// $HOME, else the home folder of the user database; "" when there is none.
std::string HomeFolder();

// The folder that environment variable `variable` names when it holds an
// absolute path, else HOME/underHome; "" without a home folder.
std::string XdgFolder(const char* variable, const char* underHome);
