// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz_script: a driver script. Each input runs on a main window of its own
// (a first start, as the driver without --ini), through the driver's own
// command table (ScriptRunner) and answers (ScriptUiServices), so the whole
// program below the dialogs is in play; the QApplication lives for the whole
// run. Files stay in a scratch folder: the settings file is there and file
// answers are confined to it (an absolute name or a ".." part is a script
// error), and it is emptied after every input. The run must end with exit
// code 0 or 2; messages and printed properties go nowhere.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/separator.h"
#include "fuzzcheck.h"
#include "gui/calcform.h"
#include "scriptrunner.h"
#include "scriptui.h"
#include "text/alltext.h"

namespace {

// The application and the scratch folder of the whole run. The application
// is never destroyed (Qt does not take that well at exit); the folder is
// removed at exit.
struct Session {
    QApplication* app = nullptr;
    QString scratch;
};

Session& TheSession() {
    static Session session;
    return session;
}

void RemoveScratch() {
    QDir(TheSession().scratch).removeRecursively();
}

// Removes what an input left in the scratch folder (files, folders).
void EmptyFolder(const QString& path) {
    QDir folder(path);
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString entry = folder.filePath(name);
        if (QFileInfo(entry).isDir() && !QFileInfo(entry).isSymLink())
            QDir(entry).removeRecursively();
        else
            QFile::remove(entry);
    }
}

// Runs the script on a main window of its own; returns the driver's exit code.
int RunScript(const std::string& input) {
    const QString folder = TheSession().scratch;
    EmptyFolder(folder);
    OverrideDecimalSeparator('.');
    std::ostream nowhere(nullptr);
    int code = 0;
    {
        ScriptUiServices ui(nowhere, QDateTime::fromString(QStringLiteral("2024-03-15T10:30"),
                                                           QStringLiteral("yyyy-MM-dd'T'HH:mm")));
        ui.ConfineFilesTo(folder);
        CalcForm form(ui, (folder + QStringLiteral("/Quadrel.ini")).toStdString());
        form.show();
        ScriptRunner runner(form, ui, nowhere, nowhere);
        std::istringstream script(input);
        code = runner.Run(script);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the settings file set for this input only.
    OverrideDecimalSeparator(0);
    SetTextLanguage(0);
    return code;
}

} // namespace

// The one leak of a library below Qt, here rather than in scripts/lsan.supp
// so that a replay by hand sees it too: a font pattern that fontconfig makes
// while Qt 6.4 looks up the window font is never freed (288 bytes, once).
// The test suite does not see it: it checks for leaks only at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_script";
    static char* argv[] = {name, nullptr};
    Session& s = TheSession();
    s.app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrel"));
    // A memory file system where there is one: the writers sync every file.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QTemporaryDir scratch(base + QStringLiteral("/quadrel-fuzz-script-XXXXXX"));
    if (!scratch.isValid()) std::abort();
    scratch.setAutoRemove(false);
    s.scratch = scratch.path();
    std::atexit(RemoveScratch);
    // Fonts, printing and the windows make their caches once, before the
    // first input: the leak check compares each input's allocations.
    RunScript("click Button1\nanswer print warm.pdf\nclick V_Print_Item\nclick Options_Item\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int code = RunScript(input);
    FuzzExpect(code == 0 || code == 2, "an exit code other than 0 or 2", input);
    return 0;
}
