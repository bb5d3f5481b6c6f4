// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QAction;

// Keyboard mnemonics for menu captions that come from the text table, so
// that every language gets its own.

// The captions of one menu, each with the first letter that no earlier
// caption of the menu has taken marked as its mnemonic ("&Datei"); a literal
// "&" is doubled. Equal captions share their mnemonic: they are items of
// which only one is shown at a time. A caption whose letters are all taken
// gets none.
QStringList WithMnemonics(const QStringList& captions);

// The caption as shown, without the marker ("&&" stands for "&").
QString WithoutMnemonic(const QString& text);

// One item of a menu and its plain caption; a submenu's entry is its
// menuAction().
struct MenuCaption {
    QAction* item;
    QString caption;
};

// Captions the items of one menu (or of the menu bar), with mnemonics.
void SetMenuCaptions(const std::vector<MenuCaption>& items);
