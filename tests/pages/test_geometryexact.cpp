// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry report with the exact values on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "pages/exactvalues.h"
#include "pages/geometrycalc.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;

// The page with two objects typed into its fields, the report options all
// on, the exact values on and checked.
struct Page {
    GeometryPageState s;
    PleEditTexts t;
    ExactCheckLog log;
    ExactMode exact;

    Page() {
        exact.on = true;
        exact.check = &log;
        for (PleObjectState& o : s.objects)
            o.typeCode = 0;
    }
    // Object `object` of type code `code` with its vector groups.
    void Object(int object, int code, std::array<std::string, 3> a,
                std::array<std::string, 3> b = {"0", "0", "0"},
                std::array<std::string, 3> c = {"0", "0", "0"}) {
        s.objects[object].typeCode = code;
        PleObjectTexts& o = t[object];
        o.a = a;
        o.b = b;
        o.c = c;
        for (int field = 0; field < 9; ++field)
            PleFieldChanged(s, object, field, VectorGroup(o, field / 3)[field % 3]);
    }
    void Radius(int object, const std::string& r, Txt quantity) {
        t[object].r = r;
        t[object].kug = LangText(quantity);
        PleFieldChanged(s, object, kPleRadiusField, r);
    }
    void Coefficients(int object, std::array<std::string, 4> k) {
        s.objects[object].typeCode = 6;
        for (int i = 0; i < 4; ++i) {
            t[object].k[i] = k[i];
            PleFieldChanged(s, object, kPleCoefficientField + i, k[i]);
        }
    }
    Lines Report(const ExactMode& mode) {
        GeometryPageState copy = s;
        PLECalculate(copy, t, true, 5, AngleUnit::Radians, mode);
        return copy.report.lines;
    }
    Lines Report() { return Report(exact); }
};

using GeometryExactTest = GermanTextTest;

// The foot of the perpendicular from P(0 | 3 | 0) to the line along (1, 1, 0)
// and the distance 3*sqrt(2)/2; beside the decimals that do not say them,
// the exact values.
TEST_F(GeometryExactTest, FootPointAndDistance) {
    Page p;
    p.Object(0, 0, {"0", "3", "0"});
    p.Object(1, 1, {"0", "0", "0"}, {"1", "1", "0"});
    const Lines want = {
        "P: (0 ;3 ;0)",
        "G: x= (0 ;0 ;0) + t * (1 ;1 ;0)",
        "Fußpunkt: (1.5 ;1.5 ;0)",
        "Lot: (1.5 ;-1.5 ;0)",
        "Lotgerade: x= (1.5 ;1.5 ;0) + t * (1.5 ;-1.5 ;0)",
        "Abstand: 2.1213 (= 3*sqrt(2)/2)",
        "Fläche des Dreiecks (0 ;3 ;0),(0 ;0 ;0),(1 ;1 ;0):  1.5",
        "P gespiegelt an G: P´ = (3 ;0 ;0)",
        "G gespiegelt an P: G´: x= (-1.5 ;4.5 ;0) + t * (1 ;1 ;0)",
    };
    EXPECT_EQ(p.Report(), want);
    EXPECT_TRUE(p.log.disagreements.empty());
}

// The lines meet in S(1/3 | 2/3 | 0) at pi/4; the plane through three
// points (point form) has its coordinate form and foot in thirds; the
// circle of a plane and a sphere, its caps and the sphere's measures in pi.
TEST_F(GeometryExactTest, TextbookReports) {
    Page lines;
    lines.Object(0, 1, {"0", "0", "0"}, {"1", "2", "0"});
    lines.Object(1, 1, {"0", "5/3", "0"}, {"1", "-3", "0"});
    const Lines gg = lines.Report();
    ASSERT_GE(gg.size(), 4u);
    EXPECT_EQ(gg[2], "Schnittpunkt: (0.33333 ;0.66667 ;0) (= (1/3 ; 2/3 ; 0))");
    EXPECT_EQ(gg[3], "Schnittwinkel: 0.7854 (= pi/4)  = 45°");

    Page plane;
    plane.Object(0, 0, {"0", "0", "0"});
    plane.Object(1, 4, {"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"});
    const Lines pe = plane.Report();
    ASSERT_GE(pe.size(), 7u);
    EXPECT_EQ(pe[1], "E: x= (1 ;0 ;0) + t * (-1 ;1 ;0) + s * (-1 ;0 ;1)" + LangText(Txt::OrE) +
                         "x + y + z = 1");
    EXPECT_EQ(pe[4], "Fußpunkt des Lotes: (0.33333 ;0.33333 ;0.33333) (= (1/3 ; 1/3 ; 1/3))");
    EXPECT_EQ(pe[5], "Abstand: 0.57735 (= sqrt(3)/3)");

    Page sphere;
    sphere.Object(0, 3, {"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"});
    sphere.Object(1, 7, {"0", "0", "3"});
    sphere.Radius(1, "5", Txt::Radius2);
    const Lines ek = sphere.Report();
    ASSERT_EQ(ek.size(), 8u);
    EXPECT_EQ(ek[2], "Kugelvolumen V: 523.6 (= 500*pi/3)");
    EXPECT_EQ(ek[3], "Kugeloberfläche O: 314.16 (= 100*pi)");
    EXPECT_EQ(ek[4], "Schnittkreis: m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)");
    EXPECT_EQ(ek[5], "Schnittfläche: 50.265 (= 16*pi)");
    EXPECT_EQ(ek[6], "Kugelabschnitt 1: Volumen V1:  54.454 (= 52*pi/3); Oberfläche O1:  62.832 "
                     "(= 20*pi) (ohne Schnittfläche)");
    EXPECT_TRUE(sphere.log.disagreements.empty());
}

// Derived slots: the radius of a sphere given by its volume 32*pi/3 is 2;
// the plane sqrt(2)*x + y = 1 given in coordinate form.
TEST_F(GeometryExactTest, RadiusOfAVolumeAndACoordinateForm) {
    Page p;
    p.Object(0, 0, {"1", "0", "0"});
    p.Object(1, 7, {"0", "0", "0"});
    p.Radius(1, "32*pi/3", Txt::Volume2);
    const Lines pk = p.Report();
    ASSERT_GE(pk.size(), 2u);
    EXPECT_EQ(pk[1], "K: m = (0 ;0 ;0); r = 2");
    EXPECT_EQ(pk[2], "Kugelvolumen V: 33.51 (= 32*pi/3)");

    Page e;
    e.Object(0, 0, {"0", "0", "0"});
    e.Coefficients(1, {"sqrt(2)", "1", "0", "1"});
    const Lines pe = e.Report();
    ASSERT_GE(pe.size(), 6u);
    EXPECT_EQ(pe[5], "Abstand: 0.57735 (= sqrt(3)/3)");
    EXPECT_TRUE(e.log.disagreements.empty());
}

// With the values off the report is the decimal one; with a budget that
// has run out, too.
TEST_F(GeometryExactTest, OffOrOutOfTimeIsTheDecimalReport) {
    Page p;
    p.Object(0, 0, {"1/3", "sqrt(2)", "0"});
    p.Object(1, 1, {"0", "0", "0"}, {"1", "1", "0"});
    const Lines decimal = p.Report(ExactMode{});
    for (const std::string& line : decimal)
        EXPECT_EQ(line.find("(= "), std::string::npos) << line;
    ExactMode late = p.exact;
    late.limit = std::chrono::milliseconds(-1);
    EXPECT_EQ(p.Report(late), decimal);
    EXPECT_NE(p.Report(), decimal);
}

// The point (sqrt(2) | 2 | 0) lies on the plane through the origin along
// (1, sqrt(2), 0) and (0, 0, 1), which the decisions, taking sqrt(2) by its
// extended value, do not find: the decimal report, then the note.
TEST_F(GeometryExactTest, ExactValuesThatDecideOtherwiseLeaveTheDecimalsWithTheNote) {
    Page p;
    p.Object(0, 0, {"sqrt(2)", "2", "0"});
    p.Object(1, 3, {"0", "0", "0"}, {"1", "sqrt(2)", "0"}, {"0", "0", "1"});
    Lines want = p.Report(ExactMode{});
    want.push_back(LangText(Txt::ExactRoundingNote));
    EXPECT_EQ(p.Report(), want);
    // Directions parallel only exactly: the decimal check takes a plane.
    Page q;
    q.Object(0, 0, {"1", "0", "0"});
    q.Object(1, 3, {"0", "0", "0"}, {"1", "sqrt(2)", "0"}, {"sqrt(2)", "2", "0"});
    EXPECT_EQ(q.Report().back(), LangText(Txt::ExactRoundingNote));
}

} // namespace
