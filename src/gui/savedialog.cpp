// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/savedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/handlerguard.h"
#include "gui/qtext.h"
#include "shell/appstate.h"
#include "text/alltext.h"

namespace {

// Leads a save from the proposed name, filters and folder through the dialog to the caller's save
// function. The folder is the last one used if it still exists, else the documents folder, else
// home; a successful save makes its own folder the last one.
bool IsFolder(const QString& path) {
    // A relative path would depend on the working directory, so it does not count.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

} // namespace

QString StartFolder(const std::string& lastFolder) {
    const QString last = Q(lastFolder);
    if (IsFolder(last)) return last;
    // The XDG documents folder, "~/Documents" unless user-dirs.dirs says otherwise.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(documents)) return documents;
    return QDir::homePath();
}

SaveProposal ProposeSave(Txt name, SavedFile kind, const std::string& lastFolder) {
    const bool text = kind == SavedFile::Text;
    // ";;" separates the dialog's filters: text then all files, or PNG then SVG.
    const QString filter = Q(LangText(text ? Txt::TextFilesFilter : Txt::PngFilesFilter)) +
                           QStringLiteral(";;") +
                           Q(LangText(text ? Txt::AllFilesFilter : Txt::SvgFilesFilter));
    return {Q(LangText(name)), filter, StartFolder(lastFolder)};
}

void SaveThroughDialog(UiServices& ui, QWidget* parent, FilesState& files, Txt name, SavedFile kind,
                       const std::function<void(const QString&)>& save) {
    const std::optional<QString> file =
        ui.AskSaveFileName(parent, ProposeSave(name, kind, files.LastFolder));
    if (!file) return;
    // For /a/b.txt this keeps /a; when RunHandler returns false, the old folder stays.
    if (RunHandler(ui, parent, [&] { save(*file); }))
        files.LastFolder = S(QFileInfo(*file).absolutePath());
}
