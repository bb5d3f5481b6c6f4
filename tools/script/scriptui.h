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
    void OpenAddress(const QString& address) override;
    QDateTime Now() override;

    // `answer save` / `answer print`: a file name, or "" for cancel. Each
    // answer serves the next dialog of its kind; a dialog without an answer
    // is cancelled.
    void AnswerSave(const QString& file) { saveAnswers_.push_back(file); }
    void AnswerPrint(const QString& file) { printAnswers_.push_back(file); }

    // The file an answer names: as given, or inside the folder set by
    // ConfineFilesTo. There an absolute name or one with a ".." part is a
    // ScriptError, so that no script can write outside the folder.
    QString FileAnswer(const std::string& file) const;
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
    std::vector<QPointer<QDialog>> modals_;
};
