// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/plereport.h"
#include "text/alltext.h"

// Reports of a point with a point, a line and a plane.

void ReportPP(ReportOut& out, TVektor p1, TVektor p2) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P1: " + out.Vec(p1));
    if (o.PLE_inputout) out.Add("P2: " + out.Vec(p2));
    const Extended delta = DistPP(p1, p2);
    // Coinciding points end the report whatever the options are. The steps below rely on that,
    // since two equal points give no direction for the line through them.
    if (delta == 0) {
        out.Add("P1 = P2");
        return;
    }
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(delta));
    if (o.PLE_AddInfo) out.Add(LangText(Txt::Midpoint) + out.Vec(Midpoint(p1, p2)));
    if (o.PLE_AddInfo)
        out.Add(LangText(Txt::LineThroughP1P2) + out.Line(LineThroughPoints(p1, p2)));
    if (o.PLE_mirror) {
        // Each point is the centre of the other's reflection: with P1 = (0, 0, 0) and P2 = (1, 2,
        // 3), P1´ is (2, 4, 6) and P2´ is (-1, -2, -3).
        out.Add("P1" + LangText(Txt::ReflectedAt) +
                "P2: P1´ = " + out.Vec(MirrorPointAtPoint(p1, p2)));
        out.Add("P2" + LangText(Txt::ReflectedAt) +
                "P1: P2´ = " + out.Vec(MirrorPointAtPoint(p2, p1)));
    }
}

void ReportPG(ReportOut& out, TVektor p, const TGerade& g) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(p));
    if (o.PLE_inputout) out.Add("G: " + out.Line(g));
    const Extended delta = DistPG(p, g);
    if (delta == 0 && o.PLE_Intersection) {
        out.Add("P" + LangText(Txt::LiesOn) + "G.");
        return;
    }
    // The foot, the perpendicular and its line depend on no option. The perpendicular runs from P
    // to the foot: for P = (0, 3, 0) and the x axis the foot is the origin, the vector (0, -3, 0)
    // and the distance 3.
    const TVektor f = FootOnLine(p, g);
    out.Add(LangText(Txt::FootPoint) + out.Vec(f));
    out.Add(LangText(Txt::Perpendicular) + out.Vec(VSub(f, p)));
    out.Add(LangText(Txt::PerpendicularLine) + out.Line(PerpLine(p, g)));
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(delta));
    if (o.PLE_AddInfo) {
        // The area is computed from the same three corners that are printed, so the line is
        // consistent in itself.
        const TTriangle t = TrianglePoints(p, g);
        out.Add(LangText(Txt::TriangleArea) + out.Vec(t.a) + "," + out.Vec(t.b) + "," +
                out.Vec(t.c) + ":  " + out.Num(TriangleArea(t.a, t.b, t.c)));
    }
    if (o.PLE_mirror) {
        out.Add("P" + LangText(Txt::ReflectedAt) + "G: P´ = " + out.Vec(MirrorPointAtLine(p, g)));
        out.Add("G" + LangText(Txt::ReflectedAt) + "P: G´: " + out.Line(MirrorLineAtPoint(g, p)));
    }
}

void ReportPE(ReportOut& out, TVektor p, const TEbene& e) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(p));
    if (o.PLE_inputout) PlaneInputLine(out, e);
    const Extended s = SignedDistPE(p, e);
    // The return does not depend on the option, so everything below can count on s being non-zero.
    if (s == 0) {
        if (o.PLE_Intersection) out.Add("P" + LangText(Txt::LiesOn) + "E");
        return;
    }
    if (o.PLE_AddInfo) {
        // A plane through the origin leaves the origin on neither side: no line.
        const Extended s0 = SignedDistPE(ZeroVektor, e);
        // Only the agreement of the signs counts, not the direction of the normal. For the plane z
        // = 2 with its normal upwards, a point at z = 5 has s = 3 against s0 = -2 and lies on the
        // other side; at z = 1, s = -1 and the sides agree.
        if ((s > 0 && s0 > 0) || (s < 0 && s0 < 0))
            out.Add(LangText(Txt::SameSideAsOrigin));
        else if (s0 != 0)
            out.Add(LangText(Txt::OtherSideThanOrigin));
    }
    out.Add(LangText(Txt::NormalVector) + out.Vec(UnitNormal(e)));
    out.Add(LangText(Txt::FootOfPerpendicular) + out.Vec(FootOnPlane(p, e)));
    // The sign of s told the side; the distance is shown without it.
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(s < 0 ? -s : s));
    if (o.PLE_mirror) {
        out.Add("P" + LangText(Txt::ReflectedAt) + "E: P´ = " + out.Vec(MirrorPointAtPlane(p, e)));
        out.Add("E" + LangText(Txt::ReflectedAt) + "P: E´: " + out.Plane(MirrorPlaneAtPoint(e, p)));
    }
}
