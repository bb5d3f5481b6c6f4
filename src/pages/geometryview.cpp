// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryview.h"

#include "core/error.h"
#include "core/fpcheck.h"
#include "geometry/degeneracy.h"
#include "geometry/viewflags.h"
#include "text/alltext.h"

// Builds the scene for the 3-D view and names its legend entries. PleViewScene reads the pending
// edits into a copy of the two objects, reduces each object to the body its degeneracy check
// yields and passes both bodies to BuildViewScene with the mirror option. ViewLegendText joins an
// entry's label with a name in the current language, picked by result or, without one, by shape.
std::optional<ViewScene> PleViewScene(const GeometryPageState& s, const PleEditTexts& texts,
                                      bool startupDone, AngleUnit unit) {
    // Covers the early return as well as the normal one, so it has to stand before the first
    // calculation.
    const KeepFloatFlags keep;
    // Only the objects are copied: the report may be long.
    GeometryPageState copy;
    copy.objects = s.objects;
    PleBody objects[2];
    try {
        ReadPLEValues(copy, texts, copy.objects[0].typeCode, copy.objects[1].typeCode, startupDone,
                      unit);
        // Turns an overflow that the reading left only in the flags into the exception handled
        // below.
        CheckFloatFlags();
        // The degeneracy messages are the report's business, not the picture's.
        for (int i = 0; i < 2; ++i)
            objects[i] = CheckObject(ValuesOf(copy.objects[i]), copy.objects[i].typeCode).body;
    } catch (const QuadrelError&) {
        return std::nullopt;
    }
    ViewSceneOptions options;
    options.mirror = s.options.PLE_mirror;
    options.sphereLetter = LangText(Txt::SphereLetter);
    return BuildViewScene(objects[0], objects[1], options);
}

namespace {

Txt ShapeEntry(ViewShape shape) {
    switch (shape) {
    case ViewShape::Line:
        return Txt::LineName;
    case ViewShape::Plane:
        return Txt::PlaneName;
    case ViewShape::Sphere:
        return Txt::SphereName;
    default:
        return Txt::PointName;
    }
}

Txt ResultEntry(ViewResult result) {
    switch (result) {
    case ViewResult::IntersectionPoint:
        return Txt::ViewIntersectionPoint;
    case ViewResult::IntersectionLine:
        return Txt::ViewIntersectionLine;
    case ViewResult::IntersectionCircle:
        return Txt::ViewIntersectionCircle;
    case ViewResult::TouchingPoint:
        return Txt::ViewTouchingPoint;
    case ViewResult::FootPoint:
        return Txt::ViewFootPoint;
    case ViewResult::Perpendicular:
        return Txt::ViewPerpendicular;
    case ViewResult::CommonPerpendicular:
        return Txt::ViewCommonPerpendicular;
    case ViewResult::NearestPoint:
        return Txt::ViewNearestPoint;
    // Mirror images have no case of their own and end up here; ViewLegendText sorts out None
    // before calling.
    default:
        return Txt::ViewMirrorImage;
    }
}

} // namespace

std::string ViewLegendText(const ViewLegendEntry& entry) {
    const std::string& name = LangText(
        entry.result == ViewResult::None ? ShapeEntry(entry.shape) : ResultEntry(entry.result));
    return entry.label.empty() ? name : entry.label + " " + name;
}
