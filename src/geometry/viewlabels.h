// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "geometry/viewpaint.h"

// Where the labels of one frame go, so that none covers another or an axis
// tick. Greedy, by rank: the axis names first, then the labels of the
// objects and results in the scene's order, then the origin's "0", then the
// ticks' numbers. Each label takes the first of its places that is free of
// the labels placed before it and of every tick mark, preferring places
// inside the viewport; a label with no free place is left out.
//   Beside  up and right of its point (the place PaintView gives it), then
//           up left, down right, down left, right, left, above, below; then
//           the same eight one text height farther out.
//   OnAxis  centred on its point, then the eight places of Beside.
//   Tick    on its side of the axis, clear of the tick mark; then on the
//           other side; then each a text height farther out.

// The size of the texts as the painter's font sets them, logical pixels.
struct ViewLabelMetrics {
    std::vector<double> widths; // per entry of ViewGeometry::texts
    double ascent = 0;
    double descent = 0;
};

// The rectangle that label t covers where it stands now.
ViewRect ViewLabelRect(const ViewText& t, const ViewLabelMetrics& m);

// Pairs of labels of `list` that cover each other, and labels that cover a
// tick mark, where they stand now: 0 after PlaceViewLabels.
int CountViewLabelOverlaps(const ViewPaintList& list, const ViewLabelMetrics& m);

// Moves the labels of `list` to their places and drops those that find none
// (the others keep their order). width, height: the viewport.
void PlaceViewLabels(ViewPaintList& list, const ViewLabelMetrics& m, double width, double height);
