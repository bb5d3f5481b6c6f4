// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-pngcheck FILE WIDTH MIN_HEIGHT MAX_HEIGHT: checks that FILE is a PNG
// image WIDTH pixels wide and MIN_HEIGHT to MAX_HEIGHT pixels high, of which
// at least 0.5 % differ from its background (the colour of the top left pixel),
// so that something was drawn. Prints what is wrong and exits with 1.
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: quadrel-pngcheck FILE WIDTH MIN_HEIGHT MAX_HEIGHT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    if (reader.format() != "png") {
        std::printf("%s is not a PNG image\n", argv[1]);
        return 1;
    }
    const QImage image = reader.read();
    const int width = std::atoi(argv[2]);
    const int minHeight = std::atoi(argv[3]);
    const int maxHeight = std::atoi(argv[4]);
    if (image.isNull() || image.width() != width || image.height() < minHeight ||
        image.height() > maxHeight) {
        std::printf("%s is %d x %d, expected %d x %d..%d\n", argv[1], image.width(), image.height(),
                    width, minHeight, maxHeight);
        return 1;
    }
    const QRgb background = image.pixel(0, 0);
    long long drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++drawn;
    const long long all = static_cast<long long>(image.width()) * image.height();
    if (drawn * 200 < all) {
        std::printf("%s has only %lld of %lld pixels drawn\n", argv[1], drawn, all);
        return 1;
    }
    return 0;
}
