// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// An operation button of a page's tool bar. The keyboard focus shows as a
// frame in the palette's highlight colour, clearly visible with every style
// and in light and dark palettes (flat tool buttons show little of it else).
class FocusToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
