// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widthstretch.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

// Keeps a design rectangle and an anchor for each control and computes the control's real geometry
// from them. TakeChildren fills the table and must run while the page still has its design layout;
// Apply then places everything after a resize, while SetAnchor and Move change one entry and place
// that control at once. Since each placement starts from the stored design and not from the
// current geometry, rounding does not add up over many resizes. The table holds plain pointers, so
// the controls must live as long as they are placed.
WidthStretch::WidthStretch(QWidget* page, int from, int to) : page_(page), from_(from), to_(to) {}

WidthStretch::Anchor WidthStretch::AnchorOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        // A sunken label is a field that shows a number or a picture's frame.
        if (label->frameShape() != QFrame::NoFrame) return Anchor::Widen;
        return label->alignment() & Qt::AlignRight ? Anchor::Right : Anchor::Centre;
    }
    // QLabel and the scroll areas are QFrames too: labels are therefore dealt with above, and a
    // frame that is no line goes on to the tests below, where a scroll area still widens.
    if (auto* frame = qobject_cast<const QFrame*>(w)) {
        const QFrame::Shape shape = frame->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) return Anchor::Widen;
    }
    // A group of radio buttons keeps the size of its items, at its left edge.
    if (qobject_cast<const QGroupBox*>(w)) return Anchor::Left;
    const bool widens = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                        qobject_cast<const QAbstractButton*>(w) ||
                        qobject_cast<const QAbstractScrollArea*>(w);
    return widens ? Anchor::Widen : Anchor::Centre;
}

void WidthStretch::TakeChildren(std::initializer_list<const QWidget*> skip) {
    // Direct children only: deeper ones move along with their parent.
    for (QWidget* w : page_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (std::find(skip.begin(), skip.end(), w) != skip.end()) continue;
        // Taking a control again replaces its entry, with its geometry at that moment as the new
        // design.
        entries_.insert(w, {w->geometry(), AnchorOf(w)});
    }
}

void WidthStretch::SetAnchor(QWidget* w, Anchor anchor) {
    auto it = entries_.find(w);
    // A control that was not taken, such as a skipped one, is left alone.
    if (it == entries_.end()) return;
    it->anchor = anchor;
    Show(w, *it);
}

void WidthStretch::Move(QWidget* w, int designLeft) {
    auto it = entries_.find(w);
    if (it == entries_.end()) return;
    it->design.moveLeft(designLeft);
    Show(w, *it);
}

void WidthStretch::Move(QWidget* w, const QPoint& designTopLeft) {
    auto it = entries_.find(w);
    if (it == entries_.end()) return;
    it->design.moveTopLeft(designTopLeft);
    Show(w, *it);
}

void WidthStretch::Apply() {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        Show(it.key(), it.value());
}

// The window's minimum size is its design size: what it is wider, the page is.
int WidthStretch::Growth() const {
    const QWidget* window = page_->window();
    if (window == page_) return 0;
    return std::max(0, window->width() - window->minimumWidth());
}

int WidthStretch::X(int designX) const {
    const int growth = Growth();
    // The last test also keeps the division below from a span of zero.
    if (designX <= from_ || growth == 0 || to_ <= from_) return designX;
    // With from 100, to 500 and a growth of 200 the scale is 1.5: 300 maps to 400, and 500 to 700.
    const double scale = double(to_ - from_ + growth) / double(to_ - from_);
    return from_ + qRound((designX - from_) * scale);
}

QRect WidthStretch::Mapped(const QRect& design, Anchor anchor) const {
    const int left = design.left();
    // One past the last pixel, unlike QRect::right(), so that controls that touch in the design
    // still touch after rounding.
    const int right = left + design.width();
    switch (anchor) {
    case Anchor::Widen:
        return QRect(X(left), design.top(), X(right) - X(left), design.height());
    case Anchor::Left:
        return design.translated(X(left) - left, 0);
    case Anchor::Right:
        return design.translated(X(right) - right, 0);
    case Anchor::Centre:
        break;
    }
    const int centre = left + design.width() / 2;
    return design.translated(X(centre) - centre, 0);
}

void WidthStretch::Show(QWidget* w, const Entry& e) const {
    w->setGeometry(Mapped(e.design, e.anchor));
}
