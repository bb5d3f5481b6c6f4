// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <iterator>

namespace {

// The catalogues of qtbase, by language number; Portuguese is the Brazilian
// one, as are the program's Portuguese texts (Qt ships no other for qtbase).
constexpr const char* kCatalogues[] = {"qtbase_de", nullptr, "qtbase_es", "qtbase_it",
                                       "qtbase_pt_BR"};
constexpr int kLanguages = static_cast<int>(std::size(kCatalogues));

} // namespace

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString QtTranslations::CatalogueFile(int lang) {
    if (lang < 0 || lang >= kLanguages || kCatalogues[lang] == nullptr) return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QString::fromLatin1(kCatalogues[lang]) + QStringLiteral(".qm"));
}

void QtTranslations::Use(int lang) {
    if (lang == lang_) return;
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
    translator_ = std::move(translator);
}
