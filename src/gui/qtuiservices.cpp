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
#include <QProgressDialog>
#include <QUrl>
#include <memory>

#include "gui/qtext.h"
#include "text/alltext.h"

namespace {

// A job shows its dialog when it will take longer than this.
constexpr int kProgressDelayMs = 400;

class DialogProgress : public JobProgress {
public:
    DialogProgress(QWidget* parent, const QString& label, int total)
        : dialog_(label, Q(LangText(Txt::CancelButton)), 0, total, parent) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(kProgressDelayMs);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }
    // A modal dialog's setValue also lets the window answer (its cancel button).
    bool Step(int done) override {
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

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

bool QtUiServices::OpenAddress(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

QDateTime QtUiServices::Now() {
    return QDateTime::currentDateTime();
}

std::unique_ptr<JobProgress> QtUiServices::StartProgress(QWidget* parent, const QString& label,
                                                         int total) {
    return std::make_unique<DialogProgress>(parent, label, total);
}
