// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/statusbar.h"

#include <QPainter>
#include <QStatusBar>
#include <QToolButton>

#include "gui/named.h"

QToolButton* AddStatusIndicator(QStatusBar* bar, const char* name) {
    auto* indicator = Named(new QToolButton(bar), name);
    // Flat until the pointer is on it, as a label that can be clicked.
    indicator->setAutoRaise(true);
    indicator->setToolButtonStyle(Qt::ToolButtonTextOnly);
    indicator->setCursor(Qt::PointingHandCursor);
    // The keys stay with the fields; the options dialog offers the same choice.
    indicator->setFocusPolicy(Qt::NoFocus);
    bar->addPermanentWidget(indicator);
    return indicator;
}

void StatusNote::SetNote(const QString& note) {
    setText(note);
    setToolTip(note);
}

void StatusNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

StatusNote* AddStatusNote(QStatusBar* bar, const char* name) {
    auto* note = Named(new StatusNote(bar), name);
    // It takes what room the indicators leave, however long its text.
    note->setMinimumWidth(0);
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(note, 1);
    return note;
}
