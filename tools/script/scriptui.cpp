// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QUrl>
#include <algorithm>

#include "scripterror.h"

ScriptUiServices::ScriptUiServices(std::ostream& out, QDateTime now)
    : out_(out), now_(std::move(now)) {}

// A path of the build folder (two levels above the driver, where the user
// guide pages are) is printed relative to the driver's folder, as the
// `open:` lines are, and one of the data folder from "$XDG_DATA_HOME", so
// the output does not depend on where the folders lie.
void ScriptUiServices::ShowMessage(QWidget*, const QString& title, const QString& text) {
    QString shown = text;
    const QString build =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../.."));
    shown.replace(build + QLatin1Char('/'), QStringLiteral("../../"));
    if (!dataFolder_.isEmpty())
        shown.replace(dataFolder_ + QLatin1Char('/'), QStringLiteral("$XDG_DATA_HOME/"));
    out_ << "message: " << title.toStdString() << ": " << shown.toStdString() << '\n';
    out_.flush();
}

QString ScriptUiServices::FileAnswer(const std::string& file) const {
    const QString name = QString::fromStdString(file);
    if (fileFolder_.isEmpty()) return name;
    // Only a whole ".." part is refused: "a/../b" throws, "a..b" passes.
    if (name.startsWith(QLatin1Char('/')) ||
        name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        throw ScriptError("file answer outside " + fileFolder_.toStdString());
    return fileFolder_ + QLatin1Char('/') + name;
}

std::optional<QString> ScriptUiServices::AskSaveFileName(QWidget*, const SaveProposal& proposal) {
    // Stored before the answer is looked up, so a cancelled dialog leaves its proposal too.
    lastProposal_ = proposal;
    if (saveAnswers_.empty()) return std::nullopt;
    const QString answer = saveAnswers_.front();
    // Taken off before the test for empty, so a cancel is used up and the next dialog gets the
    // answer after it.
    saveAnswers_.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}

bool ScriptUiServices::AskPrint(QWidget*, QPrinter& printer) {
    if (printAnswers_.empty()) return false;
    const QString answer = printAnswers_.front();
    printAnswers_.pop_front();
    if (answer.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer);
    return true;
}

void ScriptUiServices::AskPrinterSetup(QWidget*, QPrinter&) {
    // Confirmed as it stands.
}

void ScriptUiServices::ShowModal(QDialog* dialog, std::function<void()> done) {
    modals_.emplace_back(dialog);
    // The dialog leaves the list before done runs, so ActiveModal no longer returns it there.
    // Deletion is deferred because the dialog is still emitting this signal.
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, done] {
        RemoveModal(dialog);
        if (done) done();
        dialog->deleteLater();
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// A local file is printed relative to the driver's own folder
// ("file:../../share/quadrel/help/quadrel-de.html" in the build tree), so the
// output does not depend on where the build folder lies.
bool ScriptUiServices::OpenAddress(const QString& address) {
    QString shown = address;
    const QUrl url(address);
    if (url.isLocalFile())
        shown = QStringLiteral("file:") +
                QDir(QCoreApplication::applicationDirPath()).relativeFilePath(url.toLocalFile());
    out_ << "open: " << shown.toStdString() << '\n';
    out_.flush();
    return openerPresent_;
}

namespace {

// Cancels after `pages` steps, as a user would press Cancel then.
class CancelAfter : public JobProgress {
public:
    explicit CancelAfter(int pages) : pages_(pages) {}
    bool Step(int) override { return ++steps_ < pages_; }

private:
    int pages_;
    int steps_ = 0;
};

} // namespace

std::unique_ptr<JobProgress> ScriptUiServices::StartProgress(QWidget* parent, const QString& label,
                                                             int total) {
    if (cancelAnswers_.empty()) return UiServices::StartProgress(parent, label, total);
    const int pages = cancelAnswers_.front();
    cancelAnswers_.pop_front();
    return std::make_unique<CancelAfter>(pages);
}

QDateTime ScriptUiServices::Now() {
    // A valid now_ stays fixed for every call; an invalid one selects the system clock.
    return now_.isValid() ? now_ : QDateTime::currentDateTime();
}

void ScriptUiServices::RemoveModal(QDialog* dialog) {
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(),
                                 [dialog](const QPointer<QDialog>& d) { return d == dialog; }),
                  modals_.end());
}

QDialog* ScriptUiServices::ActiveModal() const {
    // Entries whose dialog was destroyed without finishing have turned null and are skipped.
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if (*it) return it->data();
    return nullptr;
}

void ScriptUiServices::CloseModals() {
    while (QDialog* dialog = ActiveModal()) {
        // Normally reject() emits finished, whose handler shortens the list before the call
        // returns.
        const std::size_t before = modals_.size();
        dialog->reject();
        // A dialog that refuses to close must not hang the driver.
        if (modals_.size() == before) RemoveModal(dialog);
    }
}
