// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mnemonics.h"

#include <QAction>
#include <QHash>
#include <QSet>

// Turns plain menu captions into captions with keyboard markers and back. WithMnemonics works
// through the list in order, so an earlier caption has first choice of a letter: "Datei",
// "Drucken" become "&Datei", "D&rucken". SetMenuCaptions relies on getting one text per caption in
// the same order, as it pairs them with the actions by index.
QStringList WithMnemonics(const QStringList& captions) {
    QSet<QChar> taken; // case-folded
    QHash<QString, QString> marked;
    QStringList result;
    for (const QString& caption : captions) {
        if (const auto done = marked.constFind(caption); done != marked.constEnd()) {
            result << *done;
            continue;
        }
        QString text;
        bool placed = false;
        for (const QChar c : caption) {
            if (!placed && c.isLetter() && !taken.contains(c.toCaseFolded())) {
                taken.insert(c.toCaseFolded());
                text += QLatin1Char('&');
                placed = true;
            }
            text += c;
            if (c == QLatin1Char('&')) text += QLatin1Char('&');
        }
        marked.insert(caption, text);
        result << text;
    }
    return result;
}

QString WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Skips a marker and keeps what follows, so "A&&B" gives "A&B"; a lone "&" at the end
        // stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

void SetMenuCaptions(const std::vector<MenuCaption>& items) {
    QStringList captions;
    for (const MenuCaption& item : items)
        captions << item.caption;
    const QStringList texts = WithMnemonics(captions);
    int i = 0;
    for (const MenuCaption& item : items)
        item.item->setText(texts[i++]);
}
