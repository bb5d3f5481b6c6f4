// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <istream>
#include <ostream>
#include <string>

#include "diskfault.h"

class CalcForm;
class QObject;
class ScriptUiServices;

// Executes the driver's commands (docs/architecture.md, The driver) on the
// real main window, one per line. `disk full` makes every file write of the
// program fail from then on, as on a full disk (DiskFault; the settings file
// written at the end too), `disk free` ends that.
class ScriptRunner {
public:
    ScriptRunner(CalcForm& form, ScriptUiServices& ui, std::ostream& out, std::ostream& err);

    // Runs the script to its end (or to `close`), then closes the main window
    // if it is still open. Returns the exit code: 0, or 2 after a command
    // that could not be carried out.
    int Run(std::istream& script);

private:
    // One command line, split: the arguments after the command word; for a
    // command on a control, its name, the rest of the line and the control.
    struct CommandLine {
        std::string args;
        std::string name;
        std::string rest;
        QObject* control = nullptr;
    };
    // A command of the table: its word, whether its first argument names a
    // control, and its function, which returns false when the script ends.
    struct Command {
        const char* word;
        bool onControl;
        bool (ScriptRunner::*run)(const CommandLine&);
    };
    static const Command* FindCommand(const std::string& word);

    // Returns false when the script ends here (`close`).
    bool Execute(const std::string& line);
    QObject* Find(const QString& name) const;
    void CloseMainWindow();

    bool Close(const CommandLine& c);
    bool Answer(const CommandLine& c);
    bool Disk(const CommandLine& c);
    bool Opener(const CommandLine& c);
    bool Proposal(const CommandLine& c);
    bool Print(const CommandLine& c);
    bool Set(const CommandLine& c);
    bool Type(const CommandLine& c);
    bool Click(const CommandLine& c);
    bool Select(const CommandLine& c);
    bool Focus(const CommandLine& c);
    bool Key(const CommandLine& c);
    bool Drag(const CommandLine& c);
    bool Resize(const CommandLine& c);
    bool Grab(const CommandLine& c);
    bool Paste(const CommandLine& c);
    bool PrintClipboard();

    CalcForm& form_;
    ScriptUiServices& ui_;
    std::ostream& out_;
    std::ostream& err_;
    bool closed_ = false;
    DiskFault disk_; // `disk full` lasts until `disk free` or the runner's end
};
