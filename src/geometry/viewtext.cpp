// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewtext.h"

#include "core/numtext.h"

const char* ViewShapeWord(ViewShape s) {
    // Indexed directly by the enum value, so the words must stay in the order of ViewShape.
    static const char* const kWords[] = {"point", "line", "plane", "sphere", "segment", "circle"};
    return kWords[static_cast<int>(s)];
}

const char* ViewResultWord(ViewResult r) {
    // Same rule for ViewResult; the empty first entry stands for None and keeps the later words
    // aligned.
    static const char* const kWords[] = {"",
                                         "intersection point",
                                         "intersection line",
                                         "intersection circle",
                                         "touching point",
                                         "foot point",
                                         "perpendicular",
                                         "common perpendicular",
                                         "nearest point",
                                         "mirror image"};
    return kWords[static_cast<int>(r)];
}

namespace {

std::string GeometryText(const ViewItem& it, int precision) {
    switch (it.shape) {
    case ViewShape::Line:
        return LineText({it.p, it.u}, precision);
    case ViewShape::Plane:
        return PlaneText({it.p, it.u, it.v}, precision);
    case ViewShape::Sphere:
        return SphereText({it.p, it.r}, precision);
    case ViewShape::Segment:
        // A segment keeps its end point in u, not a direction, so both are printed as points.
        return VektorText(it.p, precision) + " - " + VektorText(it.u, precision);
    case ViewShape::Circle:
        return "m = " + VektorText(it.p, precision) + "; r = " + NumText(it.r, precision) +
               "; n = " + VektorText(it.u, precision);
    default:
        return VektorText(it.p, precision);
    }
}

} // namespace

std::vector<std::string> ViewSceneText(const ViewScene& scene, int precision) {
    std::vector<std::string> lines;
    lines.reserve(scene.items.size());
    for (const ViewItem& it : scene.items) {
        std::string line = it.label.empty() ? "" : it.label + " ";
        // Objects are named by shape, the rest by result. A mirrored line therefore reads "G1´
        // mirror image x= ...", and its shape shows just in the numbers.
        line += it.result == ViewResult::None ? ViewShapeWord(it.shape) : ViewResultWord(it.result);
        lines.push_back(line + " " + GeometryText(it, precision));
    }
    return lines;
}
