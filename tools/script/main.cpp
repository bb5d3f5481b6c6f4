// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-script: runs the real main window from a script (docs/architecture.md,
// The driver). Beyond the options there: --data FOLDER is the user's data
// folder (XDG_DATA_HOME, where the reports and the vector memory are kept
// between runs); without it every run has a fresh one. --exact-check turns
// the exact values on and compares every exact value shown with its decimal
// result: each disagreement is written to standard error as "exact check:
// ..." and the run ends with exit code 4 (unless it failed otherwise).
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/separator.h"
#include "darkpalette.h"
#include "gui/calcform.h"
#include "scriptrunner.h"
#include "scriptui.h"
#include "shell/history.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr << "quadrel-script: " << problem << '\n'
              << "usage: quadrel-script [--ini FILE] [--data FOLDER] [--decimal-separator C] "
                 "[--now YYYY-MM-DDTHH:MM] [--dark] [--exact-check] [SCRIPT]\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    std::string ini, data, separator, now, scriptPath;
    bool dark = false; // the Fusion style with a dark palette
    bool exactCheck = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        if (arg == "--ini") {
            if (!value(ini) || ini.empty()) return Usage("--ini needs a file");
        } else if (arg == "--data") {
            if (!value(data) || data.empty()) return Usage("--data needs a folder");
        } else if (arg == "--decimal-separator") {
            if (!value(separator) || (separator != "." && separator != ","))
                return Usage("--decimal-separator must be . or ,");
        } else if (arg == "--now") {
            if (!value(now)) return Usage("--now needs a date and time");
        } else if (arg == "--dark") {
            dark = true;
        } else if (arg == "--exact-check") {
            exactCheck = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return Usage("more than one script");
        }
    }

    QDateTime clock;
    if (!now.empty()) {
        clock = QDateTime::fromString(QString::fromStdString(now),
                                      QStringLiteral("yyyy-MM-dd'T'HH:mm"));
        if (!clock.isValid()) return Usage("bad --now value " + now);
    }

    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) return Usage("cannot read " + scriptPath);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrel"));
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkPalette());
    }

    if (!separator.empty()) OverrideDecimalSeparator(separator[0]);

    // Without --ini a run starts as a first start, with a file of its own
    // in a folder that lives until the settings are written at the end.
    std::optional<QTemporaryDir> folder;
    if (ini.empty()) {
        folder.emplace();
        if (!folder->isValid()) return Usage("no temporary folder");
        ini = folder->filePath(QStringLiteral("Quadrel.ini")).toStdString();
    }

    // The user's data folder (XDG_DATA_HOME), where the history is kept:
    // --data, else a fresh one that lives as long as the run, so that no run
    // sees what another kept.
    std::optional<QTemporaryDir> dataFolder;
    if (data.empty()) {
        dataFolder.emplace();
        if (!dataFolder->isValid()) return Usage("no temporary folder");
        data = dataFolder->path().toStdString();
    }
    const QString absoluteData = QFileInfo(QString::fromStdString(data)).absoluteFilePath();

    ScriptUiServices ui(std::cout, clock);
    ui.SetDataFolder(absoluteData);
    CalcForm form(ui, ini, HistoryFileIn(absoluteData.toStdString()));
    if (exactCheck) form.StartExactCheck();
    form.show();
    ScriptRunner runner(form, ui, std::cout, std::cerr);
    int code = runner.Run(scriptPath.empty() ? std::cin : file);
    std::cout.flush();
    const std::vector<std::string> disagreements = form.ExactDisagreements();
    for (const std::string& d : disagreements)
        std::cerr << "exact check: " << d << '\n';
    if (code == 0 && !disagreements.empty()) code = 4;
    return code;
}
