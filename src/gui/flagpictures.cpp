// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/flagpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The flags' own colours, the same on every palette.
const QColor kFlagWhite(0xFF, 0xFF, 0xFF);
const QColor kFlagBlack(0x00, 0x00, 0x00);

// Width over height of each flag.
constexpr double kAspect[kFlagPictureCount] = {5.0 / 3.0, 2.0, 1.5, 1.5, 1.5};

void HorizontalBands(QPainter& p, const QRectF& r,
                     std::initializer_list<std::pair<double, QColor>> bands) {
    double y = r.top();
    for (const auto& [share, colour] : bands) {
        const double h = r.height() * share;
        p.fillRect(QRectF(r.left(), y, r.width(), h), colour);
        y += h;
    }
}

void VerticalBands(QPainter& p, const QRectF& r,
                   std::initializer_list<std::pair<double, QColor>> bands) {
    double x = r.left();
    for (const auto& [share, colour] : bands) {
        const double w = r.width() * share;
        p.fillRect(QRectF(x, r.top(), w, r.height()), colour);
        x += w;
    }
}

void UnionFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    p.save();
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

void PortugueseFlag(QPainter& p, const QRectF& r) {
    VerticalBands(p, r, {{0.4, QColor(0x04, 0x6A, 0x38)}, {0.6, QColor(0xDA, 0x29, 0x1C)}});
    // The armillary sphere as a yellow ring with the shield in front of it.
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
    pixmap.fill(Qt::transparent);
    if (lang < 0 || lang >= kFlagPictureCount) return pixmap;

    const double h = size.height() - 2;
    const double w = std::min(h * kAspect[lang], size.width() - 2.0);
    const QRectF r((size.width() - w) / 2, 1, w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (lang) {
    case 0:
        HorizontalBands(p, r,
                        {{1.0 / 3, kFlagBlack},
                         {1.0 / 3, QColor(0xDD, 0x00, 0x00)},
                         {1.0 / 3, QColor(0xFF, 0xCE, 0x00)}});
        break;
    case 1:
        UnionFlag(p, r);
        break;
    case 2:
        HorizontalBands(p, r,
                        {{0.25, QColor(0xAA, 0x15, 0x1B)},
                         {0.5, QColor(0xF1, 0xBF, 0x00)},
                         {0.25, QColor(0xAA, 0x15, 0x1B)}});
        break;
    case 3:
        VerticalBands(p, r,
                      {{1.0 / 3, QColor(0x00, 0x92, 0x46)},
                       {1.0 / 3, kFlagWhite},
                       {1.0 / 3, QColor(0xCE, 0x2B, 0x37)}});
        break;
    default:
        PortugueseFlag(p, r);
        break;
    }
    // A thin frame keeps the white and black parts apart from the window colour.
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}
