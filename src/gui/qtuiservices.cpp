// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qtuiservices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <memory>

void QtUiServices::ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    // Every message the program shows is an error box.
    QMessageBox::critical(parent, title, text);
}

std::optional<QString> QtUiServices::AskSaveFileName(QWidget* parent,
                                                     const SaveProposal& proposal) {
    // No default suffix and no overwrite question: a name is used as typed
    // (the filters only choose what the dialog lists), and an existing file
    // is replaced.
    const QString name = QFileDialog::getSaveFileName(
        parent, QString(), QDir(proposal.folder).filePath(proposal.name), proposal.filter, nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

bool QtUiServices::AskPrint(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::AskPrinterSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void QtUiServices::ShowModal(QDialog* dialog, std::function<void()> done) {
    // Owned here, so the dialog is destroyed also when showing it fails.
    std::unique_ptr<QDialog> owner(dialog);
    owner->exec();
    if (done) done();
}

void QtUiServices::OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

QDateTime QtUiServices::Now() {
    return QDateTime::currentDateTime();
}
