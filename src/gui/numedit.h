// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A line edit for an integer. Any text may be typed; only Number() reads it.
class NumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumEdit(QWidget* parent = nullptr);

    // The text as an integer (optional sign, decimal digits); 0 when it is not one.
    int Number() const;
    // Writes the decimal text (with the usual change event).
    void SetNumber(int value);
};
