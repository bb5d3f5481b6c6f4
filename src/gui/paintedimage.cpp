// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/paintedimage.h"

#include <QPainter>
#include <utility>

// Passes each paint event to the stored function with an antialiased painter, the widget's full
// rectangle and its palette; the function must not be empty.
PaintedImage::PaintedImage(const QString& name, Paint paint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(name);
}

void PaintedImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_(painter, QRectF(rect()), palette());
}
