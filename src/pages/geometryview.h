// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "geometry/viewscene.h"
#include "pages/geometryfields.h"
#include "pages/geometrystate.h"

// The 3-D view of the geometry page's two objects, without the widgets.

// The scene of the two objects as the page holds them now: the pending
// (flagged) edits are read, as a calculation would read them, into a copy of
// the objects, so the page's own values and changed flags stay as they are;
// each object is then taken as the kind its degeneracy check gives. Mirror
// images appear when the report shows them (PLE_mirror); the other report
// options choose lines of the report, not what the objects are, and leave the
// picture alone. nullopt when a pending edit cannot be read or overflows: the
// view keeps its last picture. Leaves the floating-point flags as found.
std::optional<ViewScene> PleViewScene(const GeometryPageState& s, const PleEditTexts& texts,
                                      bool startupDone, AngleUnit unit = AngleUnit::Radians);

// The legend's text of one entry in the current language: the label and the
// object's name for an object ("P1 Punkt"), the result's name for a result
// ("Schnittpunkt"), the label and "Spiegelbild" for a mirror image
// ("G1´ Spiegelbild").
std::string ViewLegendText(const ViewLegendEntry& entry);
