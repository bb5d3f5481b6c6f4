// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QTranslator;

// Qt's own texts (message box buttons, the file and print dialogs, an edit's
// context menu) in the program's language: Qt's catalogue of the language is
// installed in the application while this object lives. English is Qt's own
// language and needs none.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Speaks language number lang (a row of text/languages.h, whose
    // catalogue it loads). English, a bad number or a catalogue that is not
    // installed leave Qt's English.
    void Use(int lang);

    // The catalogue file of language number lang in Qt's translations
    // folder; empty for English and a bad number.
    static QString CatalogueFile(int lang);

private:
    std::unique_ptr<QTranslator> translator_;
    int lang_ = -1; // none yet: Qt's own texts
};
