// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

// Writes a text into an edit field as the program does. The start of the
// text stays in view, so that a long number keeps its sign and leading digits
// visible.
inline void WriteFieldText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

// The same without the field's change event: for a text whose changed flag
// the page logic has set already (the start-up's texts).
inline void WriteQuietly(QLineEdit* edit, const QString& text) {
    const QSignalBlocker quiet(edit);
    WriteFieldText(edit, text);
}
