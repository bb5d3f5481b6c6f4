#include <cmath>

#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/globals.h"
#include "geometry/plereport.h"
#include "text/alltext.h"

// Reports of a point, a line, a plane or a sphere with a sphere.

namespace {

void SphereInput(ReportOut& out, const TKugel& k) {
    if (out.opt.PLE_inputout) out.Add(LangText(401) + ": " + out.Sphere(k));
}

void SphereInfo(ReportOut& out, const TKugel& k) {
    if (!out.opt.PLE_AddInfo) return;
    out.Add(LangText(507) + out.Num(SphereVolume(k.r)));
    out.Add(LangText(508) + out.Num(SphereSurface(k.r)));
}

std::string CircleLine(const ReportOut& out, const TKreis& c) {
    return LangText(541) + out.Vec(c.m) + "; r = " + out.Num(c.r) + "; n = " + out.Vec(c.n);
}

} // namespace

void ReportPK(ReportOut& out, TVektor p, const TKugel& k) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(p));
    SphereInput(out, k);
    SphereInfo(out, k);
    const TRelation rel = RelPointSphere(p, k);
    if (o.PLE_Intersection) {
        static const int kEntry[4] = {510, 511, 512, 509};
        out.Add(LangText(kEntry[rel.code]));
    }
    if (o.PLE_DistanceOut) {
        out.Add(LangText(513) + out.Num(std::fabs(rel.value)));
        out.Add(LangText(514) + out.Num(k.r + rel.value));
    }
}

void ReportGK(ReportOut& out, const TGerade& g, const TKugel& k) {
    if (out.opt.PLE_inputout) out.Add("G: " + out.Line(g));
    SphereInput(out, k);
    SphereInfo(out, k);
    if (!out.opt.PLE_Intersection) return;
    const int code = RelLineSphere(g, k).code;
    const TPointPair x = PointsLineSphere(g, k, code);
    switch (code) {
    case 0:
        out.Add(LangText(524) + out.Vec(x.p1));
        break;
    case 1:
        out.Add(LangText(528) + out.Vec(x.p1) + "; " + out.Vec(x.p2));
        break;
    case 3:
        out.Add(LangText(521));
        break;
    default:
        out.Add(LangText(525));
        out.Add(LangText(526) + out.Vec(x.p1));
        out.Add(LangText(527) + out.Vec(x.p2));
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
            out.Add(LangText(544) + out.Num(CircleArea(ps.circle)));
            const Extended h = k.r - ps.s;
            const Extended v1 = CapVolume(k.r, h);
            const Extended o1 = CapSurface(ps.circle.r, h);
            out.Add(LangText(545) + out.Num(v1) + LangText(546) + out.Num(o1) + LangText(550));
            out.Add(LangText(548) + out.Num(SphereVolume(k.r) - v1) + LangText(549) +
                    out.Num(SphereSurface(k.r) - o1) + LangText(550));
        }
        break;
    }
    case PlaneSphereCase::Halves:
        out.Add(LangText(540));
        break;
    case PlaneSphereCase::Touching:
        out.Add(LangText(499) + LangText(529) + out.Vec(ps.touch));
        break;
    default:
        out.Add(LangText(499) + LangText(530));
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
        out.Add(LangText(504) + "1 = " + out.Num(SphereVolume(k1.r)) +
                ";   V2 = " + out.Num(SphereVolume(k2.r)));
        out.Add(LangText(505) + "1 = " + out.Num(SphereSurface(k1.r)) + ";   " + LangText(506) +
                "2 = " + out.Num(SphereSurface(k2.r)));
    }
    if (!o.PLE_Intersection) return;
    const TSphereSphere ss = CircleSphereSphere(k1, k2);
    const std::string& s = LangText(401);
    switch (ss.kind) {
    case SphereSphereCase::Circle:
        out.Add(CircleLine(out, ss.circle));
        out.Add(LangText(544) + out.Num(CircleArea(ss.circle)));
        break;
    case SphereSphereCase::TouchingOutside:
        out.Add(LangText(500) + LangText(529) + out.Vec(ss.touch));
        break;
    case SphereSphereCase::TouchingInside1:
        out.Add(s + "1 " + LangText(542) + s + "2 " + LangText(551) + out.Vec(ss.touch));
        break;
    case SphereSphereCase::TouchingInside2:
        out.Add(s + "2 " + LangText(542) + s + "1 " + LangText(551) + out.Vec(ss.touch));
        break;
    case SphereSphereCase::Apart:
        out.Add(LangText(500) + LangText(530));
        break;
    case SphereSphereCase::Identical:
        out.Add(s + "1 = " + s + "2");
        break;
    case SphereSphereCase::ConcentricInside1:
        out.Add(s + "1" + LangText(501) + s + "2.");
        break;
    case SphereSphereCase::ConcentricInside2:
        out.Add(s + "2" + LangText(501) + s + "1.");
        break;
    case SphereSphereCase::Inside1:
        out.Add(s + "1" + LangText(502) + s + "2.");
        break;
    case SphereSphereCase::Inside2:
        out.Add(s + "2" + LangText(502) + s + "1.");
        break;
    }
}
