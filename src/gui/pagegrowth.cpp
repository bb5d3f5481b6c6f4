// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pagegrowth.h"

#include <QWidget>

// Works out the size afresh from the design rectangle, not from the widget's current size: with
// left 10 and margin 8, a 500-wide page gives width 482.
void GrowWithPage(QWidget* widget, const QRect& design, int margin, Qt::Orientations grow) {
    const QWidget* page = widget->parentWidget();
    QSize size = design.size();
    if (grow & Qt::Horizontal)
        size.setWidth(qMax(size.width(), page->width() - design.left() - margin));
    if (grow & Qt::Vertical)
        size.setHeight(qMax(size.height(), page->height() - design.top() - margin));
    widget->setGeometry(QRect(design.topLeft(), size));
}
