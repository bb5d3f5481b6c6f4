// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/userfolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

// Finds per-user folders from the environment: XdgFolder takes its variable only when the value
// starts with '/', and otherwise builds on HomeFolder, which turns to the user database when HOME
// is unset or empty.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return "";
}

std::string XdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') return value;
    const std::string home = HomeFolder();
    // Without this return an empty home would give "/" plus underHome, a folder at the root.
    if (home.empty()) return "";
    return home + "/" + underHome;
}
