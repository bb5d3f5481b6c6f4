// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/uiservices.h"

class QDialog;

// The driver's answers to the windows: message boxes and opened addresses
// are printed, file and print dialogs take the script's prepared answers,
// modal windows stay open without blocking until the script closes them.
class ScriptUiServices : public UiServices {
public:
    ScriptUiServices(std::ostream& out, QDateTime now);

    void ShowMessage(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const SaveProposal& proposal) override;
    bool AskPrint(QWidget* parent, QPrinter& printer) override;
    void AskPrinterSetup(QWidget* parent, QPrinter& printer) override;
    void ShowModal(QDialog* dialog, std::function<void()> done) override;
    bool OpenAddress(const QString& address) override;
    QDateTime Now() override;

    // `answer save` / `answer print`: a file name, or "" for cancel. Each
    // answer serves the next dialog of its kind; a dialog without an answer
    // is cancelled.
    void AnswerSave(const QString& file) { saveAnswers_.push_back(file); }
    void AnswerPrint(const QString& file) { printAnswers_.push_back(file); }
    // `opener missing` / `opener present`: whether the desktop has a program
    // that opens pages and addresses (an address is printed either way).
    void SetOpener(bool present) { openerPresent_ = present; }
    // `answer cancel N`: the next job with a progress dialog (a print or a
    // preview) is cancelled there after N pages.
    void AnswerCancel(int pages) { cancelAnswers_.push_back(pages); }
    std::unique_ptr<JobProgress> StartProgress(QWidget* parent, const QString& label,
                                               int total) override;

    // The file an answer names: as given, or inside the folder set by
    // ConfineFilesTo. There an absolute name or one with a ".." part is a
    // ScriptError, so that no script can write outside the folder.
    QString FileAnswer(const std::string& file) const;
    // The run's data folder (XDG_DATA_HOME): a message names it as
    // "$XDG_DATA_HOME", so that the output does not depend on where it lies.
    void SetDataFolder(const QString& folder) { dataFolder_ = folder; }
    // For the fuzz target: file answers stay inside folder.
    void ConfineFilesTo(const QString& folder) { fileFolder_ = folder; }

    // What the last file-save dialog proposed; nullopt before the first.
    const std::optional<SaveProposal>& LastProposal() const { return lastProposal_; }

    // The modal window the script talks to, or nullptr.
    QDialog* ActiveModal() const;
    // Closes every open modal window, the newest first, as its close box does.
    void CloseModals();

private:
    void RemoveModal(QDialog* dialog);

    std::ostream& out_;
    QDateTime now_;
    std::deque<QString> saveAnswers_;
    std::optional<SaveProposal> lastProposal_;
    std::deque<QString> printAnswers_;
    QString fileFolder_; // empty: file answers as given
    bool openerPresent_ = true;
    QString dataFolder_;
    std::deque<int> cancelAnswers_;
    std::vector<QPointer<QDialog>> modals_;
};
