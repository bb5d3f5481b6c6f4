// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <cstdio>
#include <functional>
#include <optional>

#include "gui/uiservices.h"

// Answers nothing; counts the error boxes, which a run must not show. A
// modal window is shown, closed as its OK button would close it, and
// destroyed, so that opening a window from a menu runs its whole life.
class SilentUi : public UiServices {
public:
    void ShowMessage(QWidget*, const QString&, const QString& text) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", text.toStdString().c_str());
    }
    std::optional<QString> AskSaveFileName(QWidget*, const SaveProposal&) override {
        return std::nullopt;
    }
    bool AskPrint(QWidget*, QPrinter&) override { return false; }
    void AskPrinterSetup(QWidget*, QPrinter&) override {}
    void ShowModal(QDialog* dialog, std::function<void()> done) override {
        dialog->show();
        QApplication::processEvents();
        dialog->accept();
        if (done) done();
        delete dialog;
        QApplication::processEvents(); // what the closing left for the event loop
    }
    bool OpenAddress(const QString&) override { return true; }
    QDateTime Now() override { return QDateTime::currentDateTime(); }

    int messages = 0;
};
