// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QLabel>
#include <QPixmap>

// The property that names the picture a control shows (its number in the
// image list it comes from), for the driver's `print NAME index`.
inline constexpr const char* kPictureIndexProperty = "pictureIndex";

// Shows picture number `index` of an image list in the label.
inline void SetPicture(QLabel* image, int index, const QPixmap& pixmap) {
    image->setPixmap(pixmap);
    image->setProperty(kPictureIndexProperty, index);
}

// Pictures drawn at run time take the palette's colours: a page draws them
// anew after these events.
inline bool RedrawsPictures(const QEvent* event) {
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange;
}
