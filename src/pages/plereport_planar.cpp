// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"
#include "pages/plereport.h"
#include "text/alltext.h"

// Reports of line-line, line-plane and plane-plane pairs.

namespace {

// Both values arrive computed, and nothing is converted here: a right angle shows as about 1.57,
// then as 90°.
std::string AngleLine(const ReportOut& out, const Extended& radians, const Extended& degrees) {
    return LangText(Txt::IntersectionAngle) + out.Num(radians) + "  = " + out.Num(degrees) + "°";
}

} // namespace

// Puts both forms on one line under the plain label "E: ". The pair reports below write their
// planes with out.Plane alone.
void PlaneInputLine(ReportOut& out, const TEbene& e) {
    // The normal form is another way of writing the input, worked out here.
    out.Add("E: " + out.Plane(e) + LangText(Txt::OrE) + out.CoordOf(e));
}

// The relation picks the result lines and the options filter them. The mirror lines come last and
// do not depend on the relation tested here.
void ReportPair(ReportOut& out, const LineLinePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("G1: " + out.Line(a.g1));
    if (o.PLE_inputout) out.Add("G2: " + out.Line(a.g2));
    // Has to stay behind the input lines: an error of the analysis's arithmetic is raised only
    // after these are written.
    out.StartResults();
    switch (a.relation) {
    case LineLineRel::Identical:
        if (o.PLE_Intersection) out.Add("G1 = G2: " + out.Line(a.g1));
        break;
    case LineLineRel::Parallel:
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinesParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
        break;
    case LineLineRel::Intersecting:
        // No option is tested here: the optional itself tells whether the analysis supplied a
        // point, and the angle is shown only along with it.
        if (a.cut) {
            out.Add(LangText(Txt::IntersectionPoint) + out.Vec(*a.cut));
            out.Add(AngleLine(out, a.angle, a.angleDegrees));
        }
        break;
    // Takes each relation not named above, which is the skew case. The sentence hangs on
    // PLE_Intersection, the numbers below on whether the nearest points exist.
    default:
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinesSkew));
        if (a.nearest) {
            // Unlike the parallel case, the distance here goes with the two nearest points and is
            // not tested against PLE_DistanceOut.
            out.Add(LangText(Txt::Distance) + out.Num(a.distance));
            out.Add(LangText(Txt::NearestOnG1) + out.Vec(a.nearest->p1));
            out.Add(LangText(Txt::NearestOnG2) + out.Vec(a.nearest->p2));
        }
        break;
    }
    // Tested before the mirrors: when each line is its own image, the fixed sentences replace the
    // computed lines. With neither set, nothing is added.
    if (a.selfMirrored) {
        out.Add("G1" + LangText(Txt::ReflectedAt) + "G2: G1´= G1 ");
        out.Add("G2" + LangText(Txt::ReflectedAt) + "G1: G2´= G2 ");
    } else if (a.mirrors) {
        // The order of the pair matters: first is the image of G1, second that of G2.
        out.Add("G1" + LangText(Txt::ReflectedAt) + "G2: G1´: " + out.Line(a.mirrors->first));
        out.Add("G2" + LangText(Txt::ReflectedAt) + "G1: G2´: " + out.Line(a.mirrors->second));
    }
}

// Same course as for two lines, but the objects differ in kind, so their labels "G" and "E" need
// no digit.
void ReportPair(ReportOut& out, const LinePlanePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("G: " + out.Line(a.g));
    if (o.PLE_inputout) out.Add("E: " + out.Plane(a.e));
    out.StartResults();
    switch (a.relation) {
    case LinePlaneRel::InPlane:
        if (o.PLE_Intersection) out.Add("G" + LangText(Txt::LiesOn) + "E.");
        break;
    case LinePlaneRel::Parallel:
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinePlaneParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
        break;
    // What is neither in the plane nor parallel cuts it; without a cut point the case adds no
    // line.
    default:
        if (a.cut) {
            out.Add(LangText(Txt::IntersectionPoint) + out.Vec(*a.cut));
            out.Add(AngleLine(out, a.angle, a.angleDegrees));
        }
        break;
    }
    if (a.selfMirrored) {
        out.Add("G" + LangText(Txt::ReflectedAt) + "E: G´ = G.");
        out.Add("E" + LangText(Txt::ReflectedAt) + "G: E´ = E.");
    } else if (a.mirrors) {
        out.Add("G" + LangText(Txt::ReflectedAt) + "E: G´: " + out.Line(a.mirrors->first));
        // The two images differ in type: first is a line, second a plane, so each needs its own
        // formatter.
        out.Add("E" + LangText(Txt::ReflectedAt) + "G: E´: " + out.Plane(a.mirrors->second));
    }
}

void ReportPair(ReportOut& out, const PlanePlanePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("E1: " + out.Plane(a.e1));
    if (o.PLE_inputout) out.Add("E2: " + out.Plane(a.e2));
    out.StartResults();
    switch (a.relation) {
    case PlanePlaneRel::Identical:
        if (o.PLE_Intersection) out.Add("E1 = E2");
        break;
    case PlanePlaneRel::Parallel:
        if (o.PLE_Intersection) out.Add(LangText(Txt::PlanesParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
        break;
    // The remaining case is two planes that cut each other: the result is a line instead of a
    // point, and the angle again depends on its presence.
    default:
        if (a.line) {
            out.Add(LangText(Txt::IntersectionLine) + out.Line(*a.line));
            out.Add(AngleLine(out, a.angle, a.angleDegrees));
        }
        break;
    }
    if (a.selfMirrored) {
        out.Add("E1" + LangText(Txt::ReflectedAt) + "E2: E1´ = E1");
        out.Add("E2" + LangText(Txt::ReflectedAt) + "E1: E2´ = E2");
    } else if (a.mirrors) {
        out.Add("E1" + LangText(Txt::ReflectedAt) + "E2: E1´: " + out.Plane(a.mirrors->first));
        out.Add("E2" + LangText(Txt::ReflectedAt) + "E1: E2´: " + out.Plane(a.mirrors->second));
    }
}
