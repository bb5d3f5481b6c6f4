// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QList>

class QWidget;

// The Tab key moves through `widgets` in this order (hidden and disabled
// ones are passed over, as always). The chain starts where the first of them
// stands in the window's order.
void ChainTabOrder(const QList<QWidget*>& widgets);
// The page's order: its fields, the widgets `before` the group of buttons,
// the group (one stop, MoveWithArrows with `columns`), the widgets `after` it.
template <class Field>
void ChainTabOrder(const QList<Field*>& fields, QList<QWidget*> before,
                   const QList<QAbstractButton*>& group, const QList<QWidget*>& after = {},
                   int columns = 1);

// The buttons of a tool bar or a grid of buttons as one stop of the Tab key:
// Tab enters at the first checked button (the operation chosen), else at the
// one left last, and the arrow keys move between the shown buttons: left and
// right by one, up and down by `columns` (the grid's row length; 1 for a
// column of buttons), round at the ends. Space and Enter press the button as
// usual.
void MoveWithArrows(const QList<QAbstractButton*>& buttons, int columns = 1);

template <class Field>
void ChainTabOrder(const QList<Field*>& fields, QList<QWidget*> before,
                   const QList<QAbstractButton*>& group, const QList<QWidget*>& after,
                   int columns) {
    QList<QWidget*> chain(fields.begin(), fields.end());
    chain << before;
    for (QAbstractButton* button : group)
        chain << button;
    chain << after;
    ChainTabOrder(chain);
    MoveWithArrows(group, columns);
}
