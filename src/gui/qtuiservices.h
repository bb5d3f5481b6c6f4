// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/uiservices.h"

// The interactive implementation with Qt's own dialogs.
class QtUiServices : public UiServices {
public:
    void ShowMessage(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const SaveProposal& proposal) override;
    bool AskPrint(QWidget* parent, QPrinter& printer) override;
    void AskPrinterSetup(QWidget* parent, QPrinter& printer) override;
    void ShowModal(QDialog* dialog, std::function<void()> done) override;
    bool OpenAddress(const QString& address) override;
    QDateTime Now() override;
    // QProgressDialog, window-modal, shown once the job takes a while.
    std::unique_ptr<JobProgress> StartProgress(QWidget* parent, const QString& label,
                                               int total) override;
};
