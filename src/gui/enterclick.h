// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

// Enter in a field runs its page's calculation: Return or the keypad's Enter
// in any of `fields` clicks `button` as a user's click would (pressed,
// released, clicked), when the button is neither hidden nor disabled. The key
// goes no further, also when the button cannot be clicked. Fields are edits
// or editable combo boxes; an open drop-down list keeps its own Enter. A page
// wires one line per group of fields.
void ClickOnEnter(QAbstractButton* button, const QList<QWidget*>& fields);

// The same for any range of field pointers (an array of edits).
template <class Fields> void ClickOnEnter(QAbstractButton* button, const Fields& fields) {
    QList<QWidget*> list;
    for (QWidget* field : fields)
        list << field;
    ClickOnEnter(button, list);
}
