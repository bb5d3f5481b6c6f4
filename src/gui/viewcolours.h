// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "geometry/viewscene.h"

class QPalette;

// The colours of the 3-D view, taken from the palette: the background and the
// axes from its roles, the objects and the results in hues of their own,
// lighter on a dark background so that they stay legible.
struct ViewColours {
    QColor background; // QPalette::Base
    QColor text;       // QPalette::Text: axis names, ticks and their texts
    QColor frame;      // QPalette::Mid: the legend's frame
    QColor object1, object2, result;
};

ViewColours ViewColoursOf(const QPalette& palette);

// The colour of a role: mirror images take their object's colour.
QColor RoleColour(const ViewColours& c, ViewRole role);
