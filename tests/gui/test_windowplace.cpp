// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gui/windowplace.h"

namespace {

// Runs PlaceBeside over a table of screens, main windows and fields, and compares the frame it
// gives for the view. The rows go through the fallbacks: right of the main window, left of it,
// below the fields, and at last a corner of the screen at the minimum size. Rectangles are x, y,
// width, height.
struct Case {
    const char* what;
    QRect screen, main, fields;
    QRect want;
};

// The 3-D view's frame: 656 x 640 wanted, 336 x 340 at least; the fields
// are the upper half of the main window.
TEST(WindowPlace, BesideTheMainWindow) {
    const QRect hd(0, 0, 1920, 1080);
    // A gap of 8 separates the windows: 100 + 560 + 8 = 668 on the right, 1300 - 8 - 656 = 636 on
    // the left. A narrowed frame on the right goes before a full one on the left: at x = 900 the
    // right keeps 1920 - 1468 = 452, above the minimum of 336, though 656 would fit on the left.
    const Case cases[] = {
        {"right of it", hd, {100, 100, 560, 520}, {100, 150, 560, 260}, {668, 100, 656, 640}},
        {"left at the screen's right edge",
         hd,
         {1300, 100, 560, 520},
         {1300, 150, 560, 260},
         {636, 100, 656, 640}},
        {"narrower to fit on the right",
         hd,
         {900, 100, 560, 520},
         {900, 150, 560, 260},
         {1468, 100, 452, 640}},
        {"up from the screen's bottom",
         hd,
         {100, 600, 560, 470},
         {100, 650, 560, 200},
         {668, 440, 656, 640}},
        {"below the fields on a small screen",
         {0, 0, 900, 1000},
         {200, 0, 560, 520},
         {200, 30, 560, 260},
         {200, 298, 656, 640}},
        {"lower, shorter, below the fields",
         {0, 0, 800, 700},
         {0, 0, 560, 520},
         {0, 30, 560, 260},
         {0, 298, 656, 402}},
        {"no room: the corner clear of the fields",
         {0, 0, 800, 600},
         {0, 0, 560, 520},
         {0, 30, 560, 260},
         {464, 260, 336, 340}},
        {"no room, fields at the bottom",
         {0, 0, 800, 600},
         {0, 80, 560, 520},
         {0, 340, 560, 260},
         {464, 0, 336, 340}},
        {"main window partly off the screen",
         hd,
         {-300, -50, 560, 520},
         {-300, 0, 560, 260},
         {268, 0, 656, 640}},
        {"screen smaller than the minimum",
         {0, 0, 300, 200},
         {0, 0, 300, 200},
         {0, 0, 300, 100},
         {0, 0, 300, 200}},
        {"a second screen's coordinates",
         {1920, 0, 1280, 1024},
         {2000, 50, 560, 520},
         {2000, 100, 560, 260},
         {2568, 50, 632, 640}},
    };
    for (const Case& c : cases) {
        BesidePlacement p;
        p.screen = c.screen;
        p.main = c.main;
        p.fields = c.fields;
        p.wanted = {656, 640};
        p.minimum = {336, 340};
        const QRect got = PlaceBeside(p);
        EXPECT_EQ(got, c.want) << c.what;
        // Holds for each row, even where the screen is below the minimum and the frame shrinks to
        // 300 x 200.
        EXPECT_TRUE(c.screen.contains(got)) << c.what;
    }
}

} // namespace
