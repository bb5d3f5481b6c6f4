// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D view of the geometry page: the real picture widget, offscreen at
// 1920 x 1080, painting into an image while it is turned a little before
// each frame (so no frame repeats the last). For each pair of objects: the
// number of primitives painted, the mean and the slowest of the frames, and
// the time to take a new scene (what every edit of a field costs). A frame
// should take under 16 ms.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchmarks.h"
#include "core/separator.h"
#include "geometry/viewscene.h"
#include "gui/viewcanvas.h"
#include "text/alltext.h"

namespace {

struct ViewPair {
    const char* name;
    PleBody o1, o2;
};

double Ms(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Drag(ViewCanvas& canvas, QPointF at, Qt::MouseButtons buttons, QEvent::Type type) {
    QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

} // namespace

int RunViewBench() {
    constexpr int kWidth = 1920, kHeight = 1080;
    constexpr int kFrames = 240;
    constexpr int kSceneChanges = 200;
    OverrideDecimalSeparator('.');
    AllTextInit();
    const TGerade xAxis{{0, 0, 0}, {1, 0, 0}};
    const TEbene planeZ0{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const ViewPair pairs[] = {
        {"skew lines, mirror images", xAxis, TGerade{{0, 1, 1}, {0, 0, 1}}},
        {"two planes, mirror images", planeZ0, TEbene{{1, 0, 0}, {1, 0, 1}, {0, 1, 0}}},
        {"plane and sphere, circle", planeZ0, TKugel{{0, 0, 3}, 5}},
        {"two spheres, circle", TKugel{{0, 0, 0}, 2}, TKugel{{2, 1, 0}, 1.5L}},
        {"line through a sphere", TGerade{{-3, 0, 1}, {1, 0.2L, 0.1L}}, TKugel{{0, 0, 0}, 2}},
        {"point and plane, mirror images", TVektor{1, 2, 3}, planeZ0},
    };
    ViewSceneOptions options;
    options.sphereLetter = LangText(Txt::SphereLetter);

    ViewCanvas canvas;
    canvas.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::printf("3-D view at %d x %d, %d frames each, turned 3 pixels before each frame:\n", kWidth,
                kHeight, kFrames);
    double worstMean = 0;
    for (const ViewPair& pair : pairs) {
        const ViewScene scene = BuildViewScene(pair.o1, pair.o2, options);
        canvas.SetScene(scene, 15);
        canvas.ResetCamera();

        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSceneChanges; ++i)
            canvas.SetScene(BuildViewScene(pair.o1, pair.o2, options), 15);
        const double sceneMs = Ms(start, std::chrono::steady_clock::now()) / kSceneChanges;

        std::vector<double> ms;
        ms.reserve(kFrames);
        QPointF at(kWidth / 2.0, kHeight / 2.0);
        Drag(canvas, at, Qt::LeftButton, QEvent::MouseButtonPress);
        for (int i = 0; i < kFrames; ++i) {
            at += QPointF(3, i % 40 < 20 ? 1 : -1);
            Drag(canvas, at, Qt::LeftButton, QEvent::MouseMove);
            start = std::chrono::steady_clock::now();
            canvas.render(&image);
            ms.push_back(Ms(start, std::chrono::steady_clock::now()));
        }
        Drag(canvas, at, Qt::NoButton, QEvent::MouseButtonRelease);
        double sum = 0;
        for (double m : ms)
            sum += m;
        const double mean = sum / kFrames;
        const double slowest = *std::max_element(ms.begin(), ms.end());
        worstMean = std::max(worstMean, mean);
        std::printf("  %-32s %4d primitives: %6.2f ms per frame, slowest %6.2f ms; "
                    "new scene %6.3f ms\n",
                    pair.name, canvas.PrimitiveCount(), mean, slowest, sceneMs);
    }
    std::printf("  slowest pair: %.2f ms per frame (under 16 wanted)\n", worstMean);
    return 0;
}
