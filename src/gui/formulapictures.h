#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn at run time, so the program needs no artwork files.

// A formula as HTML (black, centred on white) in `size`, at `pixelSize` or
// smaller until it fits within `size` less `padding`.
QPixmap RenderHtml(const QString& html, QSize size, int pixelSize, QSize padding = QSize(2, 0));

// Formel_ImageList: the formula of vector operation k (0..10) and the
// auto-copy picture (11). Any other k gives an empty picture.
inline constexpr int kFormulaPictureCount = 12;
inline constexpr QSize kFormulaPictureSize(65, 26);
QPixmap FormulaPicture(int k, QSize size = kFormulaPictureSize);

// The bold letter of a vector with an arrow above it ("a", "b", "c").
QPixmap VectorLetterPicture(QChar letter, QSize size);
