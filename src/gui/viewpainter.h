// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "geometry/viewpaint.h"
#include "geometry/viewscene.h"
#include "gui/viewcolours.h"

class QPainter;

// Painting one frame of the 3-D view with QPainter, in logical pixels (the
// painter's device takes care of HiDPI). The paint list comes from PaintView;
// the painting notes are in geometry/viewpaint.h.

// One line of the legend: a swatch in the colour and shape of the entry,
// then its text.
struct ViewLegendLine {
    ViewRole role = ViewRole::Result;
    ViewShape shape = ViewShape::Point;
    bool mirror = false; // dashed, like the mirror image itself
    QString text;
};

// Paints the primitives far to near, then the labels. texts are the
// geometry's texts (ViewGeometry::texts) as QStrings; scene tells what each
// primitive's item is.
void PaintViewFrame(QPainter& painter, const ViewScene& scene, const ViewPaintList& list,
                    const std::vector<QString>& texts, const ViewColours& colours);

// The legend in the top left corner, on a box of the background colour.
void PaintViewLegend(QPainter& painter, const std::vector<ViewLegendLine>& lines,
                     const ViewColours& colours);
