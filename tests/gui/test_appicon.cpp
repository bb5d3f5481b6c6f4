// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "gui/appicon.h"

namespace {

// Pixels of image whose alpha is above half.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    return count;
}

TEST(AppIcon, ResourceExists) {
    EXPECT_TRUE(QFile::exists(AppIconPath()));
    EXPECT_FALSE(AppIcon().isNull());
}

// The SVG is drawn at the sizes desktops ask for: full size, mostly opaque
// (the rounded tile), and with transparent corners.
TEST(AppIcon, DrawsAtEverySize) {
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image =
            AppIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_GT(OpaquePixels(image), size * size / 2);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

} // namespace
