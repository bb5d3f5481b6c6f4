// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "gui/matrixpictures.h"
#include "gui/memofont.h"
#include "pages/matrixpage.h"
#include "pictureink.h"

namespace {

// Every picture is drawn in the palette's text colour on a transparent
// ground, at the device pixel ratio; the unused indices are empty.
TEST(MatrixPictures, DrawnInTheTextColour) {
    const QColor light(230, 230, 230); // a dark palette's text
    for (const qreal dpr : {1.0, 2.0}) {
        for (int k = 0; k < kMImageCount; ++k) {
            SCOPED_TRACE(k);
            const QPixmap p = MatrixOperationPicture(k, kMatrixPictureSize, light, dpr);
            EXPECT_EQ(p.size(), kMatrixPictureSize * dpr);
            EXPECT_EQ(p.toImage().pixelColor(0, 0).alpha(), 0);
            const Ink ink = InkOf(p, light);
            EXPECT_EQ(ink.opaque > 20, MIsOperation(k));
            EXPECT_EQ(ink.foreign, 0);
        }
        for (const QChar letter : {QLatin1Char('x'), QLatin1Char('b')}) {
            const Ink ink = InkOf(MatrixLetterPicture(letter, QSize(30, 25), light, dpr), light);
            EXPECT_GT(ink.opaque, 10);
            EXPECT_EQ(ink.foreign, 0);
        }
    }
}

// The memo's font is fixed-pitch where it is drawn, so the brackets line up.
TEST(MatrixPictures, MemoFontHasFixedPitch) {
    const QFont font = MatrixMemoFont();
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("||||")),
              metrics.horizontalAdvance(QStringLiteral("0.5/")));
}

} // namespace
