// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/numedit.h"

#include "shell/options.h"

// Converts between text and integer on demand; the text is the only stored state.
NumEdit::NumEdit(QWidget* parent) : QLineEdit(parent) {}

int NumEdit::Number() const {
    return NumberFromText(text().toStdString());
}

void NumEdit::SetNumber(int value) {
    setText(QString::number(value));
}
