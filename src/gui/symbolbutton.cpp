// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/symbolbutton.h"

#include <QPainter>
#include <QPainterPath>

// Paints a button whose caption is drawn rather than written as text. The constructor records
// which symbol is wanted; at each paint QPushButton draws the frame, then the letter z is measured
// in the button's font, centred, and given either a straight bar or a root sign. The strokes are
// placed from the letter's measured box, so they follow the font.
SymbolButton::SymbolButton(Symbol symbol, QWidget* parent) : QPushButton(parent), symbol_(symbol) {}

void SymbolButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event); // the frame; the text is empty

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = palette().color(group, QPalette::ButtonText);
    QFont letterFont = font();
    letterFont.setItalic(true);
    // pixelSize() is -1 for a font set in points, so such a font is drawn at 13 pixels, while one
    // of 16 pixels stays at 16.
    letterFont.setPixelSize(qMax(letterFont.pixelSize(), 13));
    painter.setFont(letterFont);
    const QFontMetricsF metrics(letterFont);
    const QString letter = QStringLiteral("z");
    const QRectF glyph = metrics.tightBoundingRect(letter);

    // The root sign's hook before the letter; none for the bar.
    const qreal hook = symbol_ == Symbol::SquareRoot ? glyph.height() + 3 : 0;
    const qreal width = hook + metrics.horizontalAdvance(letter);
    // The hook counts towards the centred width: on a button 60 wide, a hook of 11 and an advance
    // of 7 make 18, so the sign starts at 21 and the letter at 32.
    const qreal left = (this->width() - width) / 2 + hook;
    const qreal baseline = (height() + glyph.height()) / 2;
    painter.setPen(ink);
    painter.drawText(QPointF(left, baseline), letter);

    // glyph.top() is measured from the baseline and negative for a letter above it, so the bar
    // lies 3 pixels over the letter.
    const qreal top = baseline + glyph.top() - 3;
    const qreal right = left + metrics.horizontalAdvance(letter) + 1;
    QPen pen(ink, 1.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (symbol_ == Symbol::Conjugate) {
        painter.drawLine(QPointF(left + glyph.left(), top), QPointF(right, top));
        return;
    }
    const qreal bottom = baseline + 1;
    const qreal middle = (top + bottom) / 2 + 1;
    QPainterPath root;
    root.moveTo(left - hook, middle + 1);
    root.lineTo(left - hook + 2.5, middle - 0.5);
    root.lineTo(left - hook / 2, bottom);
    root.lineTo(left - 1.5, top);
    root.lineTo(right, top);
    painter.drawPath(root);
}
