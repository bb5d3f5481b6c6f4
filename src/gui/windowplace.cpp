// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/windowplace.h"

#include <algorithm>
#include <optional>

namespace {

// Within the screen: moved inside, shrunk to it where it is larger.
QRect Inside(QRect r, const QRect& screen) {
    r.setWidth(std::min(r.width(), screen.width()));
    r.setHeight(std::min(r.height(), screen.height()));
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() - r.height() + 1));
    return r;
}

// A side with `room` pixels across: the length the window takes there, or
// nullopt when even its minimum does not fit.
std::optional<int> Across(int room, int wanted, int minimum) {
    if (room < minimum) return std::nullopt;
    return std::min(wanted, room);
}

int Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

QRect PlaceBeside(const BesidePlacement& p) {
    const QRect& s = p.screen;
    const QSize wanted = p.wanted.expandedTo(p.minimum);
    const int height = std::min(wanted.height(), s.height());
    const int width = std::min(wanted.width(), s.width());

    const int right = s.right() - p.main.right() - p.gap;
    if (const auto w = Across(right, wanted.width(), p.minimum.width()))
        return Inside(QRect(p.main.right() + 1 + p.gap, p.main.top(), *w, height), s);
    const int left = p.main.left() - s.left() - p.gap;
    if (const auto w = Across(left, wanted.width(), p.minimum.width()))
        return Inside(QRect(p.main.left() - p.gap - *w, p.main.top(), *w, height), s);
    const int below = s.bottom() - p.fields.bottom() - p.gap;
    if (const auto h = Across(below, wanted.height(), p.minimum.height()))
        return Inside(QRect(p.main.left(), p.fields.bottom() + 1 + p.gap, width, *h), s);
    const int above = p.fields.top() - s.top() - p.gap;
    if (const auto h = Across(above, wanted.height(), p.minimum.height()))
        return Inside(QRect(p.main.left(), p.fields.top() - p.gap - *h, width, *h), s);

    // No room anywhere: at its minimum size in the screen's corner where it
    // covers the least of the fields.
    const QSize size = p.minimum.boundedTo(s.size());
    QRect best;
    int least = -1;
    for (const QPoint corner :
         {QPoint(s.right() - size.width() + 1, s.bottom() - size.height() + 1),
          QPoint(s.right() - size.width() + 1, s.top()),
          QPoint(s.left(), s.bottom() - size.height() + 1), s.topLeft()}) {
        const QRect r(corner, size);
        const int covered = Overlap(r, p.fields);
        if (least < 0 || covered < least) {
            least = covered;
            best = r;
        }
    }
    return best;
}
