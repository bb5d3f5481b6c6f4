// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "gui/savedialog.h"

namespace {

// The dialog starts in the last folder while it exists, else in the documents
// folder, else at home; a relative or vanished folder never counts.
TEST(SaveDialog, StartFolderFallsBackToDocumentsThenHome) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8()); // no user-dirs.dirs
    const QString last = home.path() + "/Berichte";
    ASSERT_TRUE(QDir(home.path()).mkdir("Berichte"));

    EXPECT_EQ(StartFolder(last.toStdString()), last);
    EXPECT_EQ(StartFolder(""), home.path());
    EXPECT_EQ(StartFolder("Berichte"), home.path()); // relative
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    EXPECT_EQ(StartFolder((home.path() + "/gone").toStdString()), home.path() + "/Documents");
    EXPECT_EQ(StartFolder((last + "/").toStdString()), last + "/");

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
