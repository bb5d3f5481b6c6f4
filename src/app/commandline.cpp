// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <cstring>

#include "gui/appversion.h"

namespace {

// The options that QApplication or a platform plugin takes away from argv
// (QGuiApplication, QApplication and X11 options of the Qt documentation).
// Qt accepts them with one or two dashes.
struct QtOption {
    const char* name;
    bool takesValue;  // "-style fusion"
    bool equalsValue; // "-style=fusion"
};

constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    // taken by the xcb platform plugin
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
};

// The Qt option that arg names, or nullptr; sets *withValue when the value
// is part of arg.
const QtOption* FindQtOption(const char* arg, bool* withValue) {
    if (arg[0] != '-') return nullptr;
    const char* name = arg + (arg[1] == '-' ? 2 : 1);
    const char* equals = std::strchr(name, '=');
    const size_t length = equals != nullptr ? size_t(equals - name) : std::strlen(name);
    for (const QtOption& option : kQtOptions) {
        if (std::strlen(option.name) != length || std::strncmp(option.name, name, length) != 0)
            continue;
        if (equals != nullptr && !option.equalsValue) return nullptr;
        *withValue = equals != nullptr;
        return &option;
    }
    return nullptr;
}

CommandLine Fail(const std::string& error) {
    return {StartAction::Fail, error};
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
            return {StartAction::ShowHelp, ""};
        if (std::strcmp(arg, "--version") == 0) return {StartAction::ShowVersion, ""};
        bool withValue = false;
        if (const QtOption* option = FindQtOption(arg, &withValue)) {
            if (option->takesValue && !withValue) ++i; // its value is the next argument
            continue;
        }
        if (arg[0] == '-') return Fail(std::string("unknown option '") + arg + "'");
        return Fail(std::string("unexpected argument '") + arg + "'");
    }
    return {};
}

std::string HelpText(const std::string& settingsPath) {
    return "Usage: quadrel [OPTION]...\n"
           "A calculator for 3-D analytic geometry and linear algebra.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's standard options work as well, for example -platform NAME,\n"
           "-style NAME, -stylesheet FILE and -reverse.\n"
           "\n"
           "Settings file: " +
           settingsPath + "\n";
}

std::string VersionText() {
    return std::string("Quadrel ") + kAppVersion + "\n";
}
