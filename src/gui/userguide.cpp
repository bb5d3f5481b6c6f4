// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/userguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/error.h"
#include "gui/qtext.h"
#include "gui/uiservices.h"

#include "gui/userguidedirs.h"
#include "pages/about.h"

// Finds a page of the user guide on disk and has the desktop show it. OpenUserGuide gets the file
// name for the language, lets FindUserGuidePage try three folders in turn and passes the page
// found to OpenAddress as a file URL. The first folder with a file of that name wins, and an empty
// result is turned into an exception.
QString FindUserGuidePage(const QString& programDir, const QString& fileName) {
    const QString folders[] = {
        QDir(programDir).filePath(QString::fromUtf8(kGuideDirFromProgram)),
        QString::fromUtf8(kGuideDirInBuildTree),
        QString::fromUtf8(kGuideDirInstalled),
    };
    for (const QString& folder : folders) {
        const QFileInfo page(QDir(folder), fileName);
        // isFile() passes over a folder of the same name. cleanPath resolves the ".." steps, so
        // the path reads plainly in an error message.
        if (page.isFile()) return QDir::cleanPath(page.absoluteFilePath());
    }
    return QString();
}

QString FindUserGuidePage(const QString& fileName) {
    return FindUserGuidePage(QCoreApplication::applicationDirPath(), fileName);
}

void OpenUserGuide(UiServices& ui, int langOffset) {
    const std::string name = UserGuideFileName(langOffset);
    const QString page = FindUserGuidePage(Q(name));
    if (page.isEmpty()) throw QuadrelError(ErrorId::FileNotFound, kMsgFileNotFound, {name});
    if (!ui.OpenAddress(QUrl::fromLocalFile(page).toString()))
        throw QuadrelError(ErrorId::NoGuideViewer, kMsgNoGuideViewer, {S(page)});
}
