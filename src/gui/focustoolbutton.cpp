// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focustoolbutton.h"

#include <QPainter>

// The base class paints first, so the focus frame lies on top; its inset of 1 keeps the pen of
// width 2 inside the button.
void FocusToolButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
