#pragma once

#include <QString>
#include <istream>
#include <ostream>
#include <string>

class CalcForm;
class QObject;
class ScriptUiServices;

// Executes the driver's commands on the real main window, one per line.
class ScriptRunner {
public:
    ScriptRunner(CalcForm& form, ScriptUiServices& ui, std::ostream& out, std::ostream& err);

    // Runs the script to its end (or to `close`), then closes the main window
    // if it is still open. Returns the exit code: 0, or 2 after a command
    // that could not be carried out.
    int Run(std::istream& script);

private:
    // Returns false when the script ends here (`close`).
    bool Execute(const std::string& line);
    QObject* Find(const QString& name) const;
    void CloseMainWindow();

    CalcForm& form_;
    ScriptUiServices& ui_;
    std::ostream& out_;
    std::ostream& err_;
    bool closed_ = false;
};
