// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/flagpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "text/languages.h"

namespace {

// The flags' own colours, the same on every palette.
const QColor kFlagWhite(0xFF, 0xFF, 0xFF);

// The bands one after the other, across or down the flag.
void Bands(QPainter& p, const QRectF& r, const FlagDesign& flag) {
    // The edge where the next band starts, moved on by each band drawn: shares of 0.25, 0.5 and
    // 0.25 on a flag 60 wide start 0, 15 and 45 from its left.
    double at = flag.bandsDown ? r.left() : r.top();
    for (const FlagBand& band : flag.bands) {
        if (band.share == 0) continue;
        const QColor colour{QRgb(band.rgb)};
        if (flag.bandsDown) {
            const double w = r.width() * band.share;
            p.fillRect(QRectF(at, r.top(), w, r.height()), colour);
            at += w;
        } else {
            const double h = r.height() * band.share;
            p.fillRect(QRectF(r.left(), at, r.width(), h), colour);
            at += h;
        }
    }
}

// Paints only the crosses, so Bands must have laid the ground first. Each layer covers the one
// before: white diagonals, red diagonals, the white upright cross, the red upright cross.
void UnionCrosses(QPainter& p, const QRectF& r) {
    p.save();
    // The thick diagonals end in the corners and would stick out of the flag without the clip;
    // save and restore keep it from the frame drawn later.
    p.setClipRect(r);
    const double h = r.height();
    QPen pen(kFlagWhite, h / 5);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    pen.setColor(QColor(0xC8, 0x10, 0x2E));
    pen.setWidthF(h / 15);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    const QPointF c = r.center();
    p.fillRect(QRectF(r.left(), c.y() - h / 6, r.width(), h / 3), kFlagWhite);
    p.fillRect(QRectF(c.x() - h / 6, r.top(), h / 3, h), kFlagWhite);
    p.fillRect(QRectF(r.left(), c.y() - h / 10, r.width(), h / 5), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(QRectF(c.x() - h / 10, r.top(), h / 5, h), QColor(0xC8, 0x10, 0x2E));
    p.restore();
}

// The armillary sphere as a yellow ring with the shield in front of it, on
// the border of the two bands.
void ArmillarySphere(QPainter& p, const QRectF& r) {
    const double h = r.height();
    const QPointF c(r.left() + r.width() * 0.4, r.center().y());
    p.setPen(QPen(QColor(0xFF, 0xE9, 0x00), h / 16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, h * 0.24, h * 0.24);
    const QRectF shield(c.x() - h * 0.11, c.y() - h * 0.13, h * 0.22, h * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDA, 0x29, 0x1C));
    p.drawRect(shield);
    p.setBrush(kFlagWhite);
    p.drawRect(shield.adjusted(h * 0.04, h * 0.04, -h * 0.04, -h * 0.04));
}

} // namespace

QPixmap FlagPicture(int lang, QSize size, const QColor& frame, qreal dpr) {
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, so it is cleared before the early return for an unknown
    // number.
    pixmap.fill(Qt::transparent);
    if (lang < 0 || lang >= kLanguageCount) return pixmap;
    const FlagDesign& flag = kLanguages[lang].flag;

    // One unit stays free above and below: 44 gives a height of 42, and an aspect of 1.5 then a
    // width of 63, starting at 66.5 of 196. A flag too wide for the picture is narrowed, not
    // lowered.
    const double h = size.height() - 2;
    const double w = std::min(h * flag.aspect, size.width() - 2.0);
    const QRectF r((size.width() - w) / 2, 1, w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Bands(p, r, flag);
    switch (flag.emblem) {
    case FlagEmblem::None:
        break;
    case FlagEmblem::UnionCrosses:
        UnionCrosses(p, r);
        break;
    case FlagEmblem::ArmillarySphere:
        ArmillarySphere(p, r);
        break;
    }
    // A thin frame keeps the white and black parts apart from the window colour.
    p.setPen(QPen(frame, 1));
    // ArmillarySphere leaves its white brush set; with it the frame's rectangle would be filled
    // and hide the flag.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}
