// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// What the file-save dialog proposes (gui/savedialog.h makes it).
struct SaveProposal {
    QString name;   // the file name, in the current language ("Geometrie.txt")
    QString filter; // Qt's name filters, ";;" between them; the first is selected
    QString folder; // the folder the dialog opens in
};

// The progress of a long job (a print or its preview), step by step.
class JobProgress {
public:
    virtual ~JobProgress() = default;
    // `done` of the job's `total` units are done; false once the user has
    // cancelled the job.
    virtual bool Step(int done) = 0;
};

// Everything a window asks of the user outside its own controls: message
// boxes, file and print dialogs, modal windows, the clock. The program uses
// the Qt dialogs (QtUiServices); the scripted driver answers from its script
// and never blocks.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A message box with one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text) = 0;

    // The file-save dialog, opened with the proposal; the chosen file, used
    // as typed, or nullopt when cancelled.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent,
                                                   const SaveProposal& proposal) = 0;

    // The print dialog for `printer`; false when cancelled.
    virtual bool AskPrint(QWidget* parent, QPrinter& printer) = 0;

    // The printer setup dialog for `printer`.
    virtual void AskPrinterSetup(QWidget* parent, QPrinter& printer) = 0;

    // Shows `dialog` modally and takes ownership of it. `done` runs after it
    // has closed (accepted or not); then the dialog is destroyed. The program
    // returns only after `done`; the driver returns at once and the dialog
    // stays open until the script closes it.
    virtual void ShowModal(QDialog* dialog, std::function<void()> done) = 0;

    // Opens a web page or a mail address; false when the desktop has no
    // program for it.
    virtual bool OpenAddress(const QString& address) = 0;

    // The current date and time as the program sees it.
    virtual QDateTime Now() = 0;

    // The progress of a job of `total` units, shown over `parent` with
    // `label` once it takes a while; the job ends when the object is
    // destroyed. This default shows nothing and never cancels.
    virtual std::unique_ptr<JobProgress> StartProgress(QWidget* parent, const QString& label,
                                                       int total);
};

// A job's progress that nobody sees: it never cancels.
class SilentProgress : public JobProgress {
public:
    bool Step(int) override { return true; }
};

inline std::unique_ptr<JobProgress> UiServices::StartProgress(QWidget*, const QString&, int) {
    return std::make_unique<SilentProgress>();
}
