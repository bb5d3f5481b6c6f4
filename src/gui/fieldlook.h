// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// What a number field shows besides its text. Each look follows the palette
// (a change of the desktop's scheme draws it anew).

// After the error box about a field that cannot be read: the keyboard focus
// in the field with its text selected, and the field marked (gui/fieldmark.h,
// the reason as its tooltip) until its text changes; then it has the tooltip
// it had before. A hidden field is marked only.
void PointAtField(QLineEdit* field, const QString& reason);

// The field's tooltip without a mark of PointAtField (its hint).
QString FieldHint(const QLineEdit* field);
// No mark of PointAtField and not stale: for a field whose text is put back
// without a change event; its tooltip is then the caller's.
void ResetLooks(QLineEdit* field);

// A result that no longer belongs to the inputs (the calculation after it
// failed): its text in grey, halfway between the text's and the background's
// colour, until ShowStale(result, false); an edit also until its text changes.
// An edit, a memo or a label.
void ShowStale(QWidget* result, bool stale);
bool IsShownStale(const QWidget* result);

// From now on the field's tooltip shows its whole text while the field is too
// narrow for it, above the field's own tooltip (its hint or mark).
void ShowWholeTextWhenClipped(QLineEdit* field);
// Whether the field shows its whole text.
bool TextFitsField(const QLineEdit* field);
// What the field's tooltip shows now.
QString FieldToolTip(const QLineEdit* field);
