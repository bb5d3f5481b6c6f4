// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/plereport.h"
#include "geometry/sphereformulas.h"
#include "text/alltext.h"

// Reports of a point, a line, a plane or a sphere with a sphere.

namespace {

// Tests the option itself, so callers need no check. ReportKK writes its own input lines, because
// it has to number the two spheres.
void SphereInput(ReportOut& out, const TKugel& k) {
    if (out.opt.PLE_inputout) out.Add(LangText(Txt::SphereLetter) + ": " + out.Sphere(k));
}

void SphereInfo(ReportOut& out, const TKugel& k) {
    if (!out.opt.PLE_AddInfo) return;
    out.Add(LangText(Txt::SphereVolume) + out.Num(SphereVolume(k.r)));
    out.Add(LangText(Txt::SphereSurface) + out.Num(SphereSurface(k.r)));
}

// Gives centre, radius and normal of the circle; it tests no option, so ReportEK and ReportKK call
// it only once they know that a circle exists.
std::string CircleLine(const ReportOut& out, const TKreis& c) {
    return LangText(Txt::IntersectionCircle) + out.Vec(c.m) + "; r = " + out.Num(c.r) +
           "; n = " + out.Vec(c.n);
}

} // namespace

void ReportPK(ReportOut& out, TVektor p, const TKugel& k) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(p));
    SphereInput(out, k);
    SphereInfo(out, k);
    const TRelation rel = RelPointSphere(p, k);
    if (o.PLE_Intersection) {
        // Indexed directly by rel.code, so the order of the entries is fixed by RelPointSphere: 0
        // on the surface, 1 inside, 2 outside, 3 the centre. A further code would need an entry
        // here.
        static const Txt kEntry[4] = {Txt::PointOnSphere, Txt::PointInsideSphere,
                                      Txt::PointOutsideSphere, Txt::PointIsCentre};
        out.Add(LangText(kEntry[rel.code]));
    }
    if (o.PLE_DistanceOut) {
        // rel.value is the signed distance to the surface, negative inside. With radius 5 and a
        // point 3 from the centre it is -2: the lines show 2 to the surface and 5 - 2 = 3 to the
        // centre.
        out.Add(LangText(Txt::DistanceToSurface) + out.Num(std::fabs(rel.value)));
        out.Add(LangText(Txt::DistanceToCentre) + out.Num(k.r + rel.value));
    }
}

void ReportGK(ReportOut& out, const TGerade& g, const TKugel& k) {
    if (out.opt.PLE_inputout) out.Add("G: " + out.Line(g));
    SphereInput(out, k);
    SphereInfo(out, k);
    if (!out.opt.PLE_Intersection) return;
    const int code = RelLineSphere(g, k).code;
    // What the two points mean depends on the code: for a touching line only p1 is used, for a
    // cutting line both are intersections, and for a line that misses, p1 lies on the line and p2
    // on the sphere. For a sphere of radius 2 about the origin and the line y = 5 in the xy plane,
    // these are (0, 5, 0) and (0, 2, 0).
    const TPointPair x = PointsLineSphere(g, k, code);
    switch (code) {
    case 0:
        out.Add(LangText(Txt::LineTouchesSphereAt) + out.Vec(x.p1));
        break;
    case 1:
        out.Add(LangText(Txt::IntersectionPoints) + out.Vec(x.p1) + "; " + out.Vec(x.p2));
        break;
    case 3:
        out.Add(LangText(Txt::LineThroughCentre));
        break;
    default:
        out.Add(LangText(Txt::LineMissesSphere));
        out.Add(LangText(Txt::NearestOnLine) + out.Vec(x.p1));
        out.Add(LangText(Txt::NearestOnSphere) + out.Vec(x.p2));
        break;
    }
}

void ReportEK(ReportOut& out, const TEbene& e, const TKugel& k) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) PlaneInputLine(out, e);
    SphereInput(out, k);
    SphereInfo(out, k);
    if (!o.PLE_Intersection) return;
    const TPlaneSphere ps = CirclePlaneSphere(e, k);
    switch (ps.kind) {
    case PlaneSphereCase::Circle: {
        out.Add(CircleLine(out, ps.circle));
        if (o.PLE_AddInfo) {
            out.Add(LangText(Txt::IntersectionArea) + out.Num(CircleArea(ps.circle)));
            // h is the height of the first cap, the radius less the centre's distance ps.s from
            // the plane. With radius 5 and distance 3, h is 2 and the circle has radius 4; the
            // cap's curved surface is then pi * (16 + 4) = 20 pi.
            const Extended h = k.r - ps.s;
            const Extended v1 = CapVolume(k.r, h);
            const Extended o1 = CapSurface(ps.circle.r, h);
            out.Add(LangText(Txt::Cap1Volume) + out.Num(v1) + LangText(Txt::Cap1Surface) +
                    out.Num(o1) + LangText(Txt::WithoutIntersectionArea));
            // The second cap is the rest of the sphere, so both caps add up to the whole before
            // rounding for display. In the example its surface is 100 pi - 20 pi = 80 pi.
            out.Add(LangText(Txt::Cap2Volume) + out.Num(SphereVolume(k.r) - v1) +
                    LangText(Txt::Cap2Surface) + out.Num(SphereSurface(k.r) - o1) +
                    LangText(Txt::WithoutIntersectionArea));
        }
        break;
    }
    // A plane through the centre is a case of its own and gets neither circle nor cap lines.
    case PlaneSphereCase::Halves:
        out.Add(LangText(Txt::PlaneHalvesSphere));
        break;
    case PlaneSphereCase::Touching:
        out.Add(LangText(Txt::PlaneAndSphere) + LangText(Txt::TouchAt) + out.Vec(ps.touch));
        break;
    default:
        out.Add(LangText(Txt::PlaneAndSphere) + LangText(Txt::DoNotIntersect));
        break;
    }
}

void ReportKK(ReportOut& out, const TKugel& k1, const TKugel& k2) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) {
        out.Add("K1:  m1 =" + out.Vec(k1.m) + "; R1 =" + out.Num(k1.r));
        out.Add("K2:  m2 =" + out.Vec(k2.m) + "; R2 =" + out.Num(k2.r));
    }
    if (o.PLE_AddInfo) {
        // The digit 1 is joined straight onto the translated text, so that text has to end where
        // the number of the first sphere belongs.
        out.Add(LangText(Txt::SphereVolumes) + "1 = " + out.Num(SphereVolume(k1.r)) +
                ";   V2 = " + out.Num(SphereVolume(k2.r)));
        out.Add(LangText(Txt::SphereSurfaces) + "1 = " + out.Num(SphereSurface(k1.r)) + ";   " +
                LangText(Txt::SurfaceLetter) + "2 = " + out.Num(SphereSurface(k2.r)));
    }
    if (!o.PLE_Intersection) return;
    const TSphereSphere ss = CircleSphereSphere(k1, k2);
    const std::string& s = LangText(Txt::SphereLetter);
    // There is no default branch: a kind not listed would add no line, so a new SphereSphereCase
    // needs its own branch. The digit in a kind's name tells which sphere is the inner one.
    switch (ss.kind) {
    case SphereSphereCase::Circle:
        out.Add(CircleLine(out, ss.circle));
        out.Add(LangText(Txt::IntersectionArea) + out.Num(CircleArea(ss.circle)));
        break;
    case SphereSphereCase::TouchingOutside:
        out.Add(LangText(Txt::TwoSpheres) + LangText(Txt::TouchAt) + out.Vec(ss.touch));
        break;
    // Sphere 1 is the inner one and the centres are as far apart as the radii differ, such as
    // radii 2 and 5 with centres 3 apart.
    case SphereSphereCase::TouchingInside1:
        out.Add(s + "1 " + LangText(Txt::Touches) + s + "2 " + LangText(Txt::FromInsideAt) +
                out.Vec(ss.touch));
        break;
    case SphereSphereCase::TouchingInside2:
        out.Add(s + "2 " + LangText(Txt::Touches) + s + "1 " + LangText(Txt::FromInsideAt) +
                out.Vec(ss.touch));
        break;
    case SphereSphereCase::Apart:
        out.Add(LangText(Txt::TwoSpheres) + LangText(Txt::DoNotIntersect));
        break;
    case SphereSphereCase::Identical:
        out.Add(s + "1 = " + s + "2");
        break;
    case SphereSphereCase::ConcentricInside1:
        out.Add(s + "1" + LangText(Txt::LiesCentredInside) + s + "2.");
        break;
    case SphereSphereCase::ConcentricInside2:
        out.Add(s + "2" + LangText(Txt::LiesCentredInside) + s + "1.");
        break;
    // Inside without contact and with different centres; equal centres were told apart above.
    // Radii 1 and 5 with centres 2 apart belong here, since 2 is less than 5 - 1.
    case SphereSphereCase::Inside1:
        out.Add(s + "1" + LangText(Txt::LiesInside) + s + "2.");
        break;
    case SphereSphereCase::Inside2:
        out.Add(s + "2" + LangText(Txt::LiesInside) + s + "1.");
        break;
    }
}
