// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where a window of its own (the 3-D view) opens beside the main window.
// All rectangles are window frames in screen coordinates.
struct BesidePlacement {
    QRect screen; // the available area of the main window's screen
    QRect main;   // the main window's frame
    QRect fields; // the part of the main window with the input fields
    QSize wanted; // the window's frame at its initial size
    QSize minimum;
    int gap = 8; // between the windows
};

// The window's frame: to the right of the main window where it has room
// (at least the minimum width), else to the left, else below the input
// fields, else above them, shrunk to the room there up to its wanted size,
// its top (or left) edge level with the main window's. Without room on any
// side it takes its minimum size in the screen's corner where it covers the
// least of the fields (the lower right first). Never past the screen's
// edges; never smaller than the minimum unless the screen is.
QRect PlaceBeside(const BesidePlacement& p);
