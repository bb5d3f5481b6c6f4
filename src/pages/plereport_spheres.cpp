// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/plereport.h"
#include "text/alltext.h"

// Reports of a point, a line, a plane or a sphere with a sphere.

namespace {

// Serves the reports with one sphere; the one with two spheres writes its own numbered input
// lines.
void SphereInput(ReportOut& out, const TKugel& k) {
    if (out.opt.PLE_inputout) out.Add(LangText(Txt::SphereLetter) + ": " + out.Sphere(k));
}

// Without measures nothing is written and the caller goes on to its relation lines.
void SphereInfo(ReportOut& out, const std::optional<SphereMeasures>& m) {
    if (!m) return;
    out.Add(LangText(Txt::SphereVolume) + out.Num(m->volume));
    out.Add(LangText(Txt::SphereSurface) + out.Num(m->surface));
}

// c has to be the circle inside the analysis, passed by reference: Vec and Num find exact values
// by address, so a copy would be written with decimals only.
std::string CircleLine(const ReportOut& out, const TKreis& c) {
    return LangText(Txt::IntersectionCircle) + out.Vec(c.m) + "; r = " + out.Num(c.r) +
           "; n = " + out.Vec(c.n);
}

} // namespace

void ReportPair(ReportOut& out, const PointSpherePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(a.p));
    SphereInput(out, a.k);
    out.StartResults();
    SphereInfo(out, a.measures);
    if (o.PLE_Intersection) {
        // In the order of PointSphereRel.
        static const Txt kEntry[4] = {Txt::PointOnSphere, Txt::PointInsideSphere,
                                      Txt::PointOutsideSphere, Txt::PointIsCentre};
        // The relation is used as an index without a range check, so its values must stay 0 to 3
        // in the order of the table. A new relation needs an entry here, or the read goes past the
        // end.
        out.Add(LangText(kEntry[static_cast<int>(a.relation)]));
    }
    if (o.PLE_DistanceOut) {
        out.Add(LangText(Txt::DistanceToSurface) + out.Num(a.surfaceDistance));
        out.Add(LangText(Txt::DistanceToCentre) + out.Num(a.centreDistance));
    }
}

void ReportPair(ReportOut& out, const LineSpherePair& a) {
    if (out.opt.PLE_inputout) out.Add("G: " + out.Line(a.g));
    SphereInput(out, a.k);
    out.StartResults();
    SphereInfo(out, a.measures);
    // Without a relation the report ends after the measures; the points must not be read as
    // results then.
    if (!a.relation) return;
    switch (*a.relation) {
    // A tangent has one common point, so only p1 is written.
    case LineSphereRel::Tangent:
        out.Add(LangText(Txt::LineTouchesSphereAt) + out.Vec(a.points.p1));
        break;
    case LineSphereRel::Secant:
        out.Add(LangText(Txt::IntersectionPoints) + out.Vec(a.points.p1) + "; " +
                out.Vec(a.points.p2));
        break;
    // This case names the relation only; no intersection points are listed.
    case LineSphereRel::ThroughCentre:
        out.Add(LangText(Txt::LineThroughCentre));
        break;
    default:
        out.Add(LangText(Txt::LineMissesSphere));
        out.Add(LangText(Txt::NearestOnLine) + out.Vec(a.points.p1));
        out.Add(LangText(Txt::NearestOnSphere) + out.Vec(a.points.p2));
        break;
    }
}

void ReportPair(ReportOut& out, const PlaneSpherePair& a) {
    if (out.opt.PLE_inputout) PlaneInputLine(out, a.e);
    SphereInput(out, a.k);
    out.StartResults();
    SphereInfo(out, a.measures);
    if (!a.relation) return;
    switch (*a.relation) {
    case PlaneSphereRel::Circle:
        out.Add(CircleLine(out, a.circle));
        // The caps are optional even when there is a circle; the circle line stands alone without
        // them.
        if (a.caps) {
            const PlaneSpherePair::Caps& c = *a.caps;
            out.Add(LangText(Txt::IntersectionArea) + out.Num(c.area));
            // The cap surface is the curved part only, which the closing text points out. With
            // radius 2 and a cap of height 1 that is 2*pi*2*1 = 4*pi, while the cutting disc has
            // 3*pi and is listed on the line above.
            out.Add(LangText(Txt::Cap1Volume) + out.Num(c.cap1.volume) +
                    LangText(Txt::Cap1Surface) + out.Num(c.cap1.surface) +
                    LangText(Txt::WithoutIntersectionArea));
            out.Add(LangText(Txt::Cap2Volume) + out.Num(c.cap2.volume) +
                    LangText(Txt::Cap2Surface) + out.Num(c.cap2.surface) +
                    LangText(Txt::WithoutIntersectionArea));
        }
        break;
    case PlaneSphereRel::Halves:
        out.Add(LangText(Txt::PlaneHalvesSphere));
        break;
    case PlaneSphereRel::Touching:
        out.Add(LangText(Txt::PlaneAndSphere) + LangText(Txt::TouchAt) + out.Vec(a.touch));
        break;
    // Every relation without a case above is reported as no intersection, so a new one needs its
    // own case.
    default:
        out.Add(LangText(Txt::PlaneAndSphere) + LangText(Txt::DoNotIntersect));
        break;
    }
}

void ReportPair(ReportOut& out, const SphereSpherePair& a) {
    // The parts are written one by one instead of through Sphere, because centre and radius carry
    // the number of their sphere.
    if (out.opt.PLE_inputout) {
        out.Add("K1:  m1 =" + out.Vec(a.k1.m) + "; R1 =" + out.Num(a.k1.r));
        out.Add("K2:  m2 =" + out.Vec(a.k2.m) + "; R2 =" + out.Num(a.k2.r));
    }
    out.StartResults();
    // Each line pairs both spheres, so both measures must be present; if one is missing, neither
    // sphere gets any.
    if (a.measures1 && a.measures2) {
        out.Add(LangText(Txt::SphereVolumes) + "1 = " + out.Num(a.measures1->volume) +
                ";   V2 = " + out.Num(a.measures2->volume));
        out.Add(LangText(Txt::SphereSurfaces) + "1 = " + out.Num(a.measures1->surface) + ";   " +
                LangText(Txt::SurfaceLetter) + "2 = " + out.Num(a.measures2->surface));
    }
    if (!a.relation) return;
    // The letter for a sphere comes from the language table, so the names of the two spheres are
    // put together from it and a digit.
    const std::string& s = LangText(Txt::SphereLetter);
    // There is no default: a relation that is not listed adds no line.
    switch (*a.relation) {
    case SphereSphereRel::Circle:
        out.Add(CircleLine(out, a.circle));
        out.Add(LangText(Txt::IntersectionArea) + out.Num(a.circleArea));
        break;
    case SphereSphereRel::TouchingOutside:
        out.Add(LangText(Txt::TwoSpheres) + LangText(Txt::TouchAt) + out.Vec(a.touch));
        break;
    // The number in the relation is that of the inner sphere. R1 = 1 and R2 = 3 with centres 2
    // apart touch this way, since 3 - 1 = 2.
    case SphereSphereRel::TouchingInside1:
        out.Add(s + "1 " + LangText(Txt::Touches) + s + "2 " + LangText(Txt::FromInsideAt) +
                out.Vec(a.touch));
        break;
    case SphereSphereRel::TouchingInside2:
        out.Add(s + "2 " + LangText(Txt::Touches) + s + "1 " + LangText(Txt::FromInsideAt) +
                out.Vec(a.touch));
        break;
    case SphereSphereRel::Apart:
        out.Add(LangText(Txt::TwoSpheres) + LangText(Txt::DoNotIntersect));
        break;
    case SphereSphereRel::Identical:
        out.Add(s + "1 = " + s + "2");
        break;
    // Here and in the three cases below the number again names the inner sphere, so the texts
    // differ only in which digit comes first.
    case SphereSphereRel::ConcentricInside1:
        out.Add(s + "1" + LangText(Txt::LiesCentredInside) + s + "2.");
        break;
    case SphereSphereRel::ConcentricInside2:
        out.Add(s + "2" + LangText(Txt::LiesCentredInside) + s + "1.");
        break;
    case SphereSphereRel::Inside1:
        out.Add(s + "1" + LangText(Txt::LiesInside) + s + "2.");
        break;
    case SphereSphereRel::Inside2:
        out.Add(s + "2" + LangText(Txt::LiesInside) + s + "1.");
        break;
    }
}
