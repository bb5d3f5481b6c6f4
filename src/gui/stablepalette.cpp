// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stablepalette.h"

#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

// Draws push buttons and combo boxes through Qt's style with a palette taken from a small kept
// list instead of the widget's own. Both paintEvent methods fill a style option from the widget,
// exchange its palette through Stable for an equal kept one and draw with that. The controls hold
// the list by reference, so the StablePalettes object must outlive them.
QPalette StablePalettes::Stable(const QPalette& palette) {
    const auto found = std::find(kept_.begin(), kept_.end(), palette);
    if (found != kept_.end()) return *found;
    // The list is in order of arrival and a hit above does not move its entry, so a ninth palette
    // drops the one added first, even if it is still in use.
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.push_back(palette);
    return kept_.back();
}

StablePushButton::StablePushButton(StablePalettes& palettes, const QString& caption,
                                   QWidget* parent)
    : QPushButton(caption, parent), palettes_(palettes) {}

void StablePushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = palettes_.Stable(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

StableComboBox::StableComboBox(StablePalettes& palettes, QWidget* parent)
    : QComboBox(parent), palettes_(palettes) {}

void StableComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = palettes_.Stable(option.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
