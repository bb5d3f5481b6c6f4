#include "gui/flagpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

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
    QPen pen(Qt::white, h / 5);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    pen.setColor(QColor(0xC8, 0x10, 0x2E));
    pen.setWidthF(h / 15);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    const QPointF c = r.center();
    p.fillRect(QRectF(r.left(), c.y() - h / 6, r.width(), h / 3), Qt::white);
    p.fillRect(QRectF(c.x() - h / 6, r.top(), h / 3, h), Qt::white);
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
    p.setBrush(Qt::white);
    p.drawRect(shield.adjusted(h * 0.04, h * 0.04, -h * 0.04, -h * 0.04));
}

} // namespace

QPixmap FlagPicture(int lang, QSize size) {
    QPixmap pixmap(size);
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
                        {{1.0 / 3, Qt::black},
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
                       {1.0 / 3, Qt::white},
                       {1.0 / 3, QColor(0xCE, 0x2B, 0x37)}});
        break;
    default:
        PortugueseFlag(p, r);
        break;
    }
    // A thin frame keeps the white parts apart from the window colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.toRect().adjusted(0, 0, -1, -1));
    return pixmap;
}
