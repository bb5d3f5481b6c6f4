// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// The matrix page's pictures, drawn at run time in the given text colour on
// a transparent ground (so they follow the palette), sharp at `dpr`.

// MatrixC_ImageList: the formula of the operation of image index k (0..7,
// 9, 11; see pages/matrixpage.h). Any other k gives an empty picture.
inline constexpr QSize kMatrixPictureSize(89, 27);
QPixmap MatrixOperationPicture(int k, QSize size, const QColor& text, qreal dpr);

// A vector's bold letter with an arrow above it, followed by "=" (Mx_Image,
// Mb_Image).
QPixmap MatrixLetterPicture(QChar letter, QSize size, const QColor& text, qreal dpr);
