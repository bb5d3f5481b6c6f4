// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/viewcolours.h"

#include <QPalette>

// Derives the 3-D view's colours from a palette and picks one of them by role. The Active group is
// read whatever the window's state, so losing focus does not recolour the picture. The
// background's lightness chooses the hues: white (1.0) gets the darker set, black (0.0) the
// lighter one.
ViewColours ViewColoursOf(const QPalette& palette) {
    ViewColours c;
    c.background = palette.color(QPalette::Active, QPalette::Base);
    c.text = palette.color(QPalette::Active, QPalette::Text);
    c.frame = palette.color(QPalette::Active, QPalette::Mid);
    // Blue, orange and magenta stay apart for most colour-blind eyes too.
    const bool dark = c.background.lightnessF() < 0.5;
    c.object1 = dark ? QColor(0x6e, 0xa8, 0xff) : QColor(0x1f, 0x5f, 0xc8);
    c.object2 = dark ? QColor(0xff, 0x9a, 0x5c) : QColor(0xd2, 0x46, 0x1e);
    c.result = dark ? QColor(0xf0, 0x7c, 0xe8) : QColor(0xa2, 0x17, 0x9a);
    return c;
}

QColor RoleColour(const ViewColours& c, ViewRole role) {
    switch (role) {
    case ViewRole::Object1:
    case ViewRole::Mirror1:
        return c.object1;
    case ViewRole::Object2:
    case ViewRole::Mirror2:
        return c.object2;
    case ViewRole::Result:
        return c.result;
    default:
        return c.text;
    }
}
