// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/languages.h"

// Keeps at most one Qt translator installed in the application: Use() removes the old one before
// it loads the next, and the destructor removes the last.
QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString QtTranslations::CatalogueFile(int lang) {
    if (lang < 0 || lang >= kLanguageCount || kLanguages[lang].qtCatalogue == nullptr) return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QString::fromLatin1(kLanguages[lang].qtCatalogue) + QStringLiteral(".qm"));
}

void QtTranslations::Use(int lang) {
    if (lang == lang_) return;
    // Set before loading, so a catalogue that fails to load is not tried again until another
    // language is asked for.
    lang_ = lang;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const QString file = CatalogueFile(lang);
    if (file.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return;
    QCoreApplication::installTranslator(translator.get());
    // The application does not own an installed translator, so it is kept alive here.
    translator_ = std::move(translator);
}
