// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qttranslations.h"

#include "text/languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Checks that Qt's own texts follow the program's language, with one button text as the probe. One
// QtTranslations object is switched from language to language, and its end must bring back Qt's
// English. The main function creates the application object before the tests run, because Qt
// installs translators on it.
QString Cancel() {
    // The text of a message box's Cancel button.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(QtTranslations, CataloguesAreInstalled) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const QString file = QtTranslations::CatalogueFile(lang);
        if (kLanguages[lang].qtCatalogue == nullptr) {
            EXPECT_TRUE(file.isEmpty()) << lang; // English, Qt's own
        } else {
            EXPECT_TRUE(QFileInfo::exists(file))
                << file.toStdString() << " is missing: install qt6-translations-l10n";
        }
    }
    EXPECT_TRUE(QtTranslations::CatalogueFile(1).isEmpty());
    EXPECT_TRUE(QtTranslations::CatalogueFile(kLanguageCount).isEmpty());
}

TEST(QtTranslations, QtTextsFollowTheLanguage) {
    // The order is part of the test: German returns after other languages, and -1, which is no
    // language, must give English straight after German.
    const struct {
        int lang;
        const char* cancel;
    } kCases[] = {
        {0, "Abbrechen"}, {1, "Cancel"},    {4, "Cancelar"}, {3, "Annulla"},
        {2, "Cancelar"},  {0, "Abbrechen"}, {-1, "Cancel"},
    };
    {
        QtTranslations translations;
        for (const auto& c : kCases) {
            translations.Use(c.lang);
            EXPECT_EQ(Cancel().toStdString(), c.cancel) << c.lang;
        }
        // German is put back so that the check after the block sees a change; after -1 the text
        // would be English already.
        translations.Use(0);
    }
    // Gone with its owner.
    EXPECT_EQ(Cancel(), QStringLiteral("Cancel"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
