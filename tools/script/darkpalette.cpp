// SPDX-License-Identifier: GPL-3.0-or-later
#include "darkpalette.h"

#include <QColor>

// Builds the palette from the window colour, so that Qt derives the roles not set here, such as
// the bevel shades, from a dark tone. The named roles are then set for the active, inactive and
// disabled groups alike.
QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x38);
    const QColor base(0x23, 0x23, 0x26);
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor disabled(0x80, 0x80, 0x84);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x6E, 0x6E));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xE6));
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::ToolTipBase, QColor(0x4A, 0x4A, 0x50));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Link, QColor(0x6E, 0xB4, 0xFF));
    // Must follow the calls above: setColor() without a group writes the disabled group too and
    // would undo this grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}
