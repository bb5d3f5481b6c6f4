// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/plereport.h"
#include "text/alltext.h"

// Reports of a point with a point, a line and a plane.

void ReportPair(ReportOut& out, const PointPointPair& a) {
    // The input lines come before StartResults, so they are already in the memo when that call
    // throws for a failed analysis.
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P1: " + out.Vec(a.p1));
    if (o.PLE_inputout) out.Add("P2: " + out.Vec(a.p2));
    out.StartResults();
    // Coinciding points end the report here, so not even a zero distance is written, whatever the
    // options say.
    if (a.relation == PointPointRel::Equal) {
        out.Add("P1 = P2");
        return;
    }
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
    if (a.midpoint) out.Add(LangText(Txt::Midpoint) + out.Vec(*a.midpoint));
    if (a.line) out.Add(LangText(Txt::LineThroughP1P2) + out.Line(*a.line));
    // Each image is the point carried through the other: P1 = (0, 0, 0) and P2 = (1, 2, 3) give
    // P1´ = 2*P2 - P1 = (2, 4, 6).
    if (a.mirrors) {
        out.Add("P1" + LangText(Txt::ReflectedAt) + "P2: P1´ = " + out.Vec(a.mirrors->first));
        out.Add("P2" + LangText(Txt::ReflectedAt) + "P1: P2´ = " + out.Vec(a.mirrors->second));
    }
}

void ReportPair(ReportOut& out, const PointLinePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(a.p));
    if (o.PLE_inputout) out.Add("G: " + out.Line(a.g));
    out.StartResults();
    // No foot means that P is on G. The return also guards the three reads through a.foot below,
    // which would otherwise dereference an empty optional.
    if (!a.foot) {
        out.Add("P" + LangText(Txt::LiesOn) + "G.");
        return;
    }
    out.Add(LangText(Txt::FootPoint) + out.Vec(a.foot->foot));
    out.Add(LangText(Txt::Perpendicular) + out.Vec(a.foot->perpendicular));
    out.Add(LangText(Txt::PerpendicularLine) + out.Line(a.foot->line));
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
    // triangleArea is read only when the triangle is present.
    if (a.triangle) {
        const TTriangle& t = *a.triangle;
        out.Add(LangText(Txt::TriangleArea) + out.Vec(t.a) + "," + out.Vec(t.b) + "," +
                out.Vec(t.c) + ":  " + out.Num(a.triangleArea));
    }
    if (a.mirrors) {
        out.Add("P" + LangText(Txt::ReflectedAt) + "G: P´ = " + out.Vec(a.mirrors->first));
        out.Add("G" + LangText(Txt::ReflectedAt) + "P: G´: " + out.Line(a.mirrors->second));
    }
}

void ReportPair(ReportOut& out, const PointPlanePair& a) {
    const PleReportOptions& o = out.opt;
    if (o.PLE_inputout) out.Add("P: " + out.Vec(a.p));
    if (o.PLE_inputout) PlaneInputLine(out, a.e);
    out.StartResults();
    // The return does not depend on the option: with PLE_Intersection off, a point on the plane
    // adds nothing after its input lines.
    if (a.relation == PointPlaneRel::On) {
        if (o.PLE_Intersection) out.Add("P" + LangText(Txt::LiesOn) + "E");
        return;
    }
    // A plane through the origin leaves the origin on neither side: no line.
    if (a.side == OriginSide::Same) out.Add(LangText(Txt::SameSideAsOrigin));
    if (a.side == OriginSide::Other) out.Add(LangText(Txt::OtherSideThanOrigin));
    out.Add(LangText(Txt::NormalVector) + out.Vec(a.unitNormal));
    out.Add(LangText(Txt::FootOfPerpendicular) + out.Vec(a.foot));
    if (o.PLE_DistanceOut) out.Add(LangText(Txt::Distance) + out.Num(a.distance));
    // The presence of the images decides here; PLE_mirror is not consulted in these reports.
    if (a.mirrors) {
        out.Add("P" + LangText(Txt::ReflectedAt) + "E: P´ = " + out.Vec(a.mirrors->first));
        out.Add("E" + LangText(Txt::ReflectedAt) + "P: E´: " + out.Plane(a.mirrors->second));
    }
}
