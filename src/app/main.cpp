// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "app/commandline.h"
#include "gui/appicon.h"
#include "gui/appversion.h"
#include "gui/calcform.h"
#include "gui/qtuiservices.h"
#include "shell/history.h"
#include "shell/settings.h"

namespace {

// Answers --help, --version and a faulty command line without a window;
// returns the exit code, or -1 when the program is to run.
int AnswerCommandLine(int argc, const char* const argv[]) {
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
    case StartAction::ShowHelp:
        std::fputs(HelpText(SettingsFilePath()).c_str(), stdout);
        return 0;
    case StartAction::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case StartAction::Fail:
        std::fprintf(stderr, "quadrel: %s\nTry 'quadrel --help' for more information.\n",
                     line.error.c_str());
        return 2;
    case StartAction::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int code = AnswerCommandLine(argc, argv); code >= 0) return code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    // Lets Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(AppIcon());

    QtUiServices ui;
    CalcForm form(ui, SettingsFilePath(), HistoryFilePath());
    form.show();
    return QApplication::exec();
}
