// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/plereport.h"
#include "text/alltext.h"

// Reports of line-line, line-plane and plane-plane pairs.

namespace {

// phi is in radians and is printed twice, first as it is and then in degrees: kPi / 2 comes out as
// 90°. The degrees are worked out from phi itself, not from the formatted radian text.
std::string AngleLine(const ReportOut& out, Extended phi) {
    return LangText(Txt::IntersectionAngle) + out.Num(phi) + "  = " + out.Num(phi * 180 / kPi) +
           "°";
}

} // namespace

// Does not look at PLE_inputout itself, so the caller tests the option first, as ReportPE and
// ReportEK do.
void PlaneInputLine(ReportOut& out, const TEbene& e) {
    out.Add("E: " + out.Plane(e) + LangText(Txt::OrE) + out.Coord(PlaneNormalForm(e.a, e.b, e.c)));
}

void ReportGG(ReportOut& out, const TGerade& g1, const TGerade& g2) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("G1: " + out.Line(g1));
    if (o.PLE_inputout) out.Add("G2: " + out.Line(g2));
    const TRelation rel = RelLineLine(g1, g2);
    const Extended phi = AngleLineLine(g1, g2);
    // The relation code steers the whole report: 0 is the same line, 1 parallel, 2 crossing,
    // anything else skew. rel.value is read as the distance only for parallel and skew lines, and
    // phi is printed only for crossing ones.
    switch (rel.code) {
    case 0:
        if (o.PLE_Intersection) out.Add("G1 = G2: " + out.Line(g1));
        break;
    case 1:
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinesParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(std::fabs(rel.value)));
        break;
    case 2:
        if (o.PLE_Intersection) {
            out.Add(LangText(Txt::IntersectionPoint) +
                    out.Vec(LineLineCut(g1.a, g1.b, g2.a, g2.b)));
            out.Add(AngleLine(out, phi));
        }
        break;
    default: {
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinesSkew));
        if (o.PLE_DistanceOut) {
            TVektor n1, n2;
            // n1 and n2 are filled by the call: n1 is shown as the nearest point on G1, n2 as the
            // one on G2. The order of the lines in the call has to match the two texts below.
            CommonPerpendicular(g1.a, g1.b, g2.a, g2.b, n1, n2);
            out.Add(LangText(Txt::Distance) + out.Num(std::fabs(rel.value)));
            out.Add(LangText(Txt::NearestOnG1) + out.Vec(n1));
            out.Add(LangText(Txt::NearestOnG2) + out.Vec(n2));
        }
        break;
    }
    }
    // Identical lines are left out, since a line reflected at itself does not change.
    if (o.PLE_mirror && rel.code != 0) {
        // Lines crossing at a right angle map onto themselves, so a fixed text replaces the
        // computed image. The code test is needed because skew lines can be perpendicular too: the
        // x axis, reflected at a line along y at height z = 1, lands at z = 2.
        if (rel.code == 2 && phi == kPi / 2) {
            out.Add("G1" + LangText(Txt::ReflectedAt) + "G2: G1´= G1 ");
            out.Add("G2" + LangText(Txt::ReflectedAt) + "G1: G2´= G2 ");
        } else {
            out.Add("G1" + LangText(Txt::ReflectedAt) +
                    "G2: G1´: " + out.Line(MirrorLineAtLine(g1, g2, rel.code)));
            out.Add("G2" + LangText(Txt::ReflectedAt) +
                    "G1: G2´: " + out.Line(MirrorLineAtLine(g2, g1, rel.code)));
        }
    }
}

void ReportGE(ReportOut& out, const TGerade& g, const TEbene& e) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("G: " + out.Line(g));
    if (o.PLE_inputout) out.Add("E: " + out.Plane(e));
    const TRelation rel = RelLinePlane(g, e);
    // The angle exists only for a line that meets the plane.
    const Extended phi = rel.code == 2 ? AngleLinePlane(g, e) : 0;
    // Code 0 is a line in the plane, 1 a parallel line at the distance rel.value; the default
    // branch takes the line that meets the plane.
    switch (rel.code) {
    case 0:
        if (o.PLE_Intersection) out.Add("G" + LangText(Txt::LiesOn) + "E.");
        break;
    case 1:
        if (o.PLE_Intersection) out.Add(LangText(Txt::LinePlaneParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(std::fabs(rel.value)));
        break;
    default:
        if (o.PLE_Intersection) {
            out.Add(LangText(Txt::IntersectionPoint) +
                    out.Vec(LinePlaneCut(g.a, g.b, e.a, e.b, e.c)));
            out.Add(AngleLine(out, phi));
        }
        break;
    }
    if (o.PLE_mirror && rel.code != 0) {
        // A line perpendicular to the plane and the plane itself are both unchanged by the
        // reflection. The comparison is exact, so only a phi equal to kPi / 2 to the last bit gets
        // the short text.
        if (rel.code == 2 && phi == kPi / 2) {
            out.Add("G" + LangText(Txt::ReflectedAt) + "E: G´ = G.");
            out.Add("E" + LangText(Txt::ReflectedAt) + "G: E´ = E.");
        } else {
            out.Add("G" + LangText(Txt::ReflectedAt) +
                    "E: G´: " + out.Line(MirrorLineAtPlane(g, e, rel.code)));
            // Reflecting at a line is a half turn about it: the plane z = 0, reflected at a
            // parallel line at height z = 1, becomes z = 2.
            out.Add("E" + LangText(Txt::ReflectedAt) +
                    "G: E´: " + out.Plane(MirrorPlaneAtLine(e, g, rel.code)));
        }
    }
}

void ReportEE(ReportOut& out, const TEbene& e1, const TEbene& e2) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("E1: " + out.Plane(e1));
    if (o.PLE_inputout) out.Add("E2: " + out.Plane(e2));
    const TRelation rel = RelPlanePlane(e1, e2);
    const Extended phi = AnglePlanePlane(e1, e2);
    switch (rel.code) {
    case 0:
        if (o.PLE_Intersection) out.Add("E1 = E2");
        break;
    case 1:
        if (o.PLE_Intersection) out.Add(LangText(Txt::PlanesParallel));
        if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(std::fabs(rel.value)));
        break;
    default:
        if (o.PLE_Intersection) {
            out.Add(LangText(Txt::IntersectionLine) + out.Line(IntersectPlanePlane(e1, e2)));
            out.Add(AngleLine(out, phi));
        }
        break;
    }
    if (o.PLE_mirror && rel.code != 0) {
        // No code test is needed here, unlike in ReportGG: planes at a right angle must meet, as
        // there are no skew planes.
        if (phi == kPi / 2) {
            out.Add("E1" + LangText(Txt::ReflectedAt) + "E2: E1´ = E1");
            out.Add("E2" + LangText(Txt::ReflectedAt) + "E1: E2´ = E2");
        } else {
            out.Add("E1" + LangText(Txt::ReflectedAt) +
                    "E2: E1´: " + out.Plane(MirrorPlaneAtPlane(e1, e2, rel.code)));
            out.Add("E2" + LangText(Txt::ReflectedAt) +
                    "E1: E2´: " + out.Plane(MirrorPlaneAtPlane(e2, e1, rel.code)));
        }
    }
}
