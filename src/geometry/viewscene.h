// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "geometry/pairanalysis.h"
#include "geometry/pleobject.h"

// What the 3-D view of the geometry page shows: the two objects and the
// results of their pair analysis (pairanalysis.h), the rendering of it
// beside the report. No text here is translated: labels are the report's
// own letters, and the kinds and roles are for the caller to name from the
// text table.

// The geometric shape of an item.
enum class ViewShape : unsigned char { Point, Line, Plane, Sphere, Segment, Circle };

// The colour role of an item; mirror images take their object's colour.
enum class ViewRole : unsigned char { Object1, Object2, Mirror1, Mirror2, Result, Axis };

// What a result is; None for the objects themselves.
enum class ViewResult : unsigned char {
    None,
    IntersectionPoint,   // lines, line-plane, line-sphere
    IntersectionLine,    // plane-plane
    IntersectionCircle,  // plane-sphere, sphere-sphere
    TouchingPoint,       // line, plane or sphere touching a sphere
    FootPoint,           // of a point on a line or plane; of the common perpendicular
    Perpendicular,       // segment from a point (or a line) to its foot (or nearest point)
    CommonPerpendicular, // segment between the foot points of skew lines
    NearestPoint,        // line and sphere without a common point: on the line, on the sphere
    MirrorImage,
};

struct ViewItem {
    ViewShape shape = ViewShape::Point;
    ViewRole role = ViewRole::Result;
    ViewResult result = ViewResult::None;
    std::string label; // "P1", "G2", "E1", "K2", "G1´" (mirror image); empty for results
    TVektor p;         // point; support point of a line or plane; centre; start of a segment
    TVektor u;         // direction of a line; first direction of a plane; end of a segment;
                       // normal of a circle
    TVektor v;         // second direction of a plane
    Extended r = 0;    // radius of a sphere or circle
};

// One line of the legend: colour role, what it shows, and its label.
struct ViewLegendEntry {
    ViewRole role = ViewRole::Result;
    ViewShape shape = ViewShape::Point;
    ViewResult result = ViewResult::None;
    std::string label;
};

struct ViewScene {
    // Object 1, object 2, then the results in the report's order, then the
    // mirror images. Results that came out infinite or NaN are left out.
    std::vector<ViewItem> items;
    // The objects, each kind of result once, the mirror images.
    std::vector<ViewLegendEntry> legend;
};

struct ViewSceneOptions {
    bool mirror = true;             // PLE_mirror: the report shows mirror images
    std::string sphereLetter = "K"; // Txt::SphereLetter in the current language
};

// What the view asks of the analysis: the relation's results and the common
// perpendicular; the mirror images when they are shown.
PairRequest ViewRequest(bool mirror);

// The scene of an analysis: its two objects and every result it holds.
// Results that came out infinite or NaN are left out.
ViewScene ViewSceneOf(const PairAnalysis& analysis, const std::string& sphereLetter);

// The scene of the pair (o1, o2), analysed with ViewRequest(opt.mirror).
// Never throws, and leaves the floating-point status flags as it found them.
ViewScene BuildViewScene(const PleBody& o1, const PleBody& o2, const ViewSceneOptions& opt);
