// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/statusbar.h"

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
