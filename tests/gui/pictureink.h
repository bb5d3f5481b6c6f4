// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// What a picture drawn at run time holds: its opaque pixels, and how many of
// them have another colour than the ink's.
struct Ink {
    int opaque = 0;  // pixels with alpha above half
    int foreign = 0; // of those, pixels of another colour than the text's
};

inline Ink InkOf(const QPixmap& pixmap, const QColor& text) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() <= 127) continue;
            ++ink.opaque;
            if (qAbs(c.red() - text.red()) + qAbs(c.green() - text.green()) +
                    qAbs(c.blue() - text.blue()) >
                24)
                ++ink.foreign;
        }
    }
    return ink;
}
