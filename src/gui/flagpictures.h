// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// FlagImageList: the flag of language number lang (its design in
// text/languages.h), drawn at run time and centred on a transparent picture
// at the device pixel ratio `dpr`, in a thin frame of the colour `frame` (a
// palette colour). Any other number gives an empty picture.
inline constexpr QSize kFlagPictureSize(196, 44);
QPixmap FlagPicture(int lang, QSize size, const QColor& frame, qreal dpr);
