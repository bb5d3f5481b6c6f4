// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui/userguide.h"
#include "gui/userguidedirs.h"
#include "text/languages.h"

namespace {

// An installation moved to another prefix finds its pages next to the
// program; the build folder's copy serves a program run from anywhere else.
TEST(UserGuide, FoundBesideTheProgramThenInTheBuildFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString help =
        QDir::cleanPath(QDir(bin).filePath(QString::fromUtf8(kGuideDirFromProgram)));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(help));
    QFile page(QDir(help).filePath(QStringLiteral("quadrel-de.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    EXPECT_EQ(FindUserGuidePage(bin, QStringLiteral("quadrel-de.html")), page.fileName());
    const QString built = QDir::cleanPath(QString::fromUtf8(kGuideDirInBuildTree) +
                                          QStringLiteral("/quadrel-es.html"));
    EXPECT_EQ(FindUserGuidePage(bin, QStringLiteral("quadrel-es.html")), built);
    EXPECT_EQ(FindUserGuidePage(bin, QStringLiteral("quadrel-xx.html")), QString());
    // A folder of that name is no page.
    ASSERT_TRUE(QDir().mkpath(QDir(help).filePath(QStringLiteral("quadrel-en.html"))));
    EXPECT_NE(FindUserGuidePage(bin, QStringLiteral("quadrel-en.html")),
              QDir(help).filePath(QStringLiteral("quadrel-en.html")));
}

// Each language's page is shipped (data/help and its list in data/CMakeLists.txt).
TEST(UserGuide, EveryLanguageHasItsPage) {
    for (const Language& language : kLanguages)
        EXPECT_FALSE(FindUserGuidePage(QString::fromUtf8(language.guidePage)).isEmpty())
            << language.guidePage;
}

} // namespace
