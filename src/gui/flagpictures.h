// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// FlagImageList: the flag of language number lang (0 German, 1 English,
// 2 Spanish, 3 Italian, 4 Portuguese), drawn at run time and centred on a
// transparent picture at the device pixel ratio `dpr`, in a thin frame of
// the colour `frame` (a palette colour). Any other number gives an empty
// picture.
inline constexpr int kFlagPictureCount = 5;
inline constexpr QSize kFlagPictureSize(196, 44);
QPixmap FlagPicture(int lang, QSize size, const QColor& frame, qreal dpr);
