// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QRect>

class QWidget;

// The controls of a page at their design places, spread over the width the
// main window has grown by beyond its design size (its minimum size): the
// part of the page right of the design x `from` widens by the factor that
// takes the design x `to` (the right edge of the page's rightmost control)
// that much further right, so that the fields share the new width. At the
// design size every control is where the design has it.
//
// A control is placed in design coordinates, and drawn at what they map
// to. How it follows the widening is its anchor: a field, a list or a
// button widens with its column (both edges map); a caption or a picture
// keeps its size and its centre (a right-aligned caption its right edge)
// maps, a radio group its left edge.
// Controls left of `from` keep their places.
class WidthStretch {
public:
    enum class Anchor { Widen, Left, Centre, Right };

    WidthStretch(QWidget* page, int from, int to);

    // Takes every child of the page, except `skip`, at its place now as its
    // design place, with the anchor of its kind (AnchorOf).
    void TakeChildren(std::initializer_list<const QWidget*> skip = {});
    // Another anchor for a control taken before.
    void SetAnchor(QWidget* w, Anchor anchor);
    // A new design place for a control taken before; its design size stays.
    void Move(QWidget* w, int designLeft);
    void Move(QWidget* w, const QPoint& designTopLeft);
    // Puts every control where its design place maps to now (the page's
    // resizeEvent).
    void Apply();
    // Where a design rectangle lies now.
    QRect Mapped(const QRect& design, Anchor anchor = Anchor::Widen) const;

    // The anchor a control gets by its kind.
    static Anchor AnchorOf(const QWidget* w);

private:
    struct Entry {
        QRect design;
        Anchor anchor;
    };
    int X(int designX) const;
    int Growth() const;
    void Show(QWidget* w, const Entry& e) const;

    QWidget* page_;
    int from_;
    int to_;
    QHash<QWidget*, Entry> entries_;
};
