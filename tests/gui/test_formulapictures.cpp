// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gui/flagpictures.h"
#include "gui/formulapictures.h"
#include "pictureink.h"
#include "text/languages.h"

namespace {

// The vector and geometry pages' pictures are drawn in the palette's colour
// on a transparent ground, at the device pixel ratio; an unknown index is
// empty.
TEST(FormulaPictures, DrawnInTheInkAtTheScale) {
    const QColor light(230, 230, 230); // a dark palette's text
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        for (int k = -1; k <= kFormulaPictureCount; ++k) {
            SCOPED_TRACE(k);
            const QPixmap p = FormulaPicture(k, kFormulaPictureSize, light, dpr);
            EXPECT_EQ(p.size(), kFormulaPictureSize * dpr);
            EXPECT_EQ(p.devicePixelRatio(), dpr);
            EXPECT_EQ(p.toImage().pixelColor(0, 0).alpha(), 0);
            const Ink ink = InkOf(p, light);
            EXPECT_EQ(ink.opaque > 20, k >= 0 && k < kFormulaPictureCount);
            EXPECT_EQ(ink.foreign, 0);
        }
        for (const QChar letter : {QLatin1Char('a'), QLatin1Char('d'), QLatin1Char('m')}) {
            const QPixmap p = VectorLetterPicture(letter, QSize(24, 21), light, dpr);
            EXPECT_EQ(p.size(), QSize(24, 21) * dpr);
            const Ink ink = InkOf(p, light);
            EXPECT_GT(ink.opaque, 10);
            EXPECT_EQ(ink.foreign, 0);
        }
    }
}

// The flags keep their own colours; the frame takes the given one, and the
// picture the scale.
TEST(FormulaPictures, FlagsAtTheScale) {
    const QColor frame(200, 200, 200, 128);
    for (const qreal dpr : {1.0, 2.0}) {
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            const QPixmap p = FlagPicture(lang, kFlagPictureSize, frame, dpr);
            EXPECT_EQ(p.size(), kFlagPictureSize * dpr);
            const QImage image = p.toImage();
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // beside the flag
            EXPECT_EQ(image.pixelColor(image.rect().center()).alpha(), 255);
        }
    }
}

} // namespace
