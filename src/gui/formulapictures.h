// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn at run time, so the program needs no artwork files. They
// are drawn in the given ink (a palette colour) on a transparent ground, so
// they follow the palette, and at the device pixel ratio `dpr`, so they stay
// sharp when the desktop scales; `size` is in device-independent pixels.

// A formula as HTML, centred in `size`, at `pixelSize` or smaller until it
// fits within `size` less `padding`.
QPixmap RenderHtml(const QString& html, QSize size, int pixelSize, const QColor& ink, qreal dpr,
                   QSize padding = QSize(2, 0));

// An empty picture of `size`.
QPixmap BlankPicture(QSize size, qreal dpr);

// Formel_ImageList: the formula of vector operation k (0..10) and the
// auto-copy picture (11). Any other k gives an empty picture.
inline constexpr int kFormulaPictureCount = 12;
inline constexpr QSize kFormulaPictureSize(65, 26);
QPixmap FormulaPicture(int k, QSize size, const QColor& ink, qreal dpr);

// The bold letter of a vector with an arrow above it, followed by `after` in
// the plain font (nothing when empty), the two centred together.
QPixmap ArrowLetterPicture(QChar letter, const QString& after, QSize size, const QColor& ink,
                           qreal dpr);

// The bold letter of a vector with an arrow above it ("a", "b", "c").
QPixmap VectorLetterPicture(QChar letter, QSize size, const QColor& ink, qreal dpr);
