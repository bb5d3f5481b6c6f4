// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QPalette;

// A field whose text is not the value in use (it cannot be read): drawn on
// the error tint of its palette, with the reason as its tooltip, until it is
// unmarked. The tint follows the palette: MarkField again after a palette
// change.
void MarkField(QLineEdit* field, const QString& reason);

// Back to the inherited colours, with `hint` as the tooltip.
void UnmarkField(QLineEdit* field, const QString& hint);

bool IsFieldMarked(const QLineEdit* field);

// The field colour of a marked field: the palette's base turned towards red,
// so that the palette's text stays readable on it in light and dark schemes.
QColor MarkTint(const QPalette& palette);
