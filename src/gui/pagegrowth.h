// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// The pages place their controls at the design's absolute positions; when
// the main window grows beyond its design size, a page's report or list
// grows with it. The widget keeps the top left corner of `design`; its right
// edge (Qt::Horizontal) and bottom edge (Qt::Vertical) follow the page's
// edge at `margin`, and it never becomes smaller than the design's size.
// Called from the page's resizeEvent.
void GrowWithPage(QWidget* widget, const QRect& design, int margin, Qt::Orientations grow);
