// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

// Writes a text into an edit field as the program does. The start of the
// text stays in view, so that a long number keeps its sign and leading digits
// visible.
inline void WriteFieldText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}
