// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/fpcheck.h"
#include "pages/plereport.h"
#include "support/errorof.h"
#include "support/germantexttest.h"
#include "text/alltext.h"

namespace {

using Lines = std::vector<std::string>;

// One object as the page stores it: type code and slot values.
struct Obj {
    // Type code handed to ReportObjectPair next to the vectors. The builders below use 0 for a
    // point, 1 for a line, 3 for a plane and 7 for a sphere; the codes are not consecutive, so
    // they can't serve as a table index.
    int code = 0;
    // What a slot means depends on the code: a is the point itself, the support point of a line or
    // plane, or the centre of a sphere; b and c hold directions. Slots a kind doesn't use are left
    // as {}.
    TVektor a, b, c;
    // Radius, filled in by Sphere alone; the other builders store 0.
    Extended r = 0;
};

Obj Point(TVektor a) {
    return {0, a, {}, {}, 0};
}
// b is a direction, not a second point: Line({2, 0, 0}, {-3, 0, 0}) is reported as x= (2 ;0 ;0) +
// t * (-3 ;0 ;0), which is still the x axis.
Obj Line(TVektor a, TVektor b) {
    return {1, a, b, {}, 0};
}
// Spanned from a by the directions b and c, so neither has to be a point of the plane.
Obj Plane(TVektor a, TVektor b, TVektor c) {
    return {3, a, b, c, 0};
}
Obj Sphere(TVektor m, Extended r) {
    return {7, m, {}, {}, r};
}

// The flags are positional and all bool, so a swapped pair compiles without complaint. The order
// is intersection, distance, additional information, mirror images, echo of the input.
PleReportOptions Options(bool i, bool d, bool a, bool m, bool in) {
    PleReportOptions o;
    o.PLE_Intersection = i;
    o.PLE_DistanceOut = d;
    o.PLE_AddInfo = a;
    o.PLE_mirror = m;
    o.PLE_inputout = in;
    return o;
}

// The only preset that echoes the input, so its expected lists carry the lines describing both
// objects before the results.
const PleReportOptions kAll = Options(true, true, true, true, true);
// Leaves the statement on relative position and any intersection. Two distinct points have
// neither, so their report under this preset is empty.
const PleReportOptions kI = Options(true, false, false, false, false);
const PleReportOptions kIDM = Options(true, true, false, true, false);
const PleReportOptions kIM = Options(true, false, false, true, false);

// Carries the geometry only. The type code stays behind in Obj and has to be passed separately, as
// Report does.
PleObjectValues Values(const Obj& o) {
    PleObjectValues v;
    v.a = o.a;
    v.b = o.b;
    v.c = o.c;
    v.r = o.r;
    return v;
}

// The report as the calculate button appends it, from clear flags.
void Report(const Obj& o1, const Obj& o2, const PleReportOptions& opt, Lines& lines) {
    // Floating-point exception flags are sticky: once raised they stay set until cleared. Without
    // this call, flags left by an earlier report, above all an overflowing one, would still be set
    // when the next one starts.
    ClearFloatFlags();
    // Lines are appended to the caller's list rather than returned, so whatever was written before
    // an error remains readable. The overflow test depends on that.
    ReportObjectPair(opt, 5, Values(o1), o1.code, Values(o2), o2.code, lines);
}

// The same fixture as the calculate button's tests (test_geometrycalc.cpp).
using PleReportTest = GermanTextTest;

// Starts each report from an empty list, which lets a test compare the whole result. If Report
// throws, the local list is lost, so error cases call Report directly.
Lines ReportOf(const Obj& o1, const Obj& o2, const PleReportOptions& opt) {
    Lines lines;
    Report(o1, o2, opt, lines);
    return lines;
}

// Objects in one source file are initialised in order of definition, so kO must stay above kXAxis
// and kZ0, and all three above the case table that copies them.
const TVektor kO{0, 0, 0};
const Obj kXAxis = Line(kO, {1, 0, 0});
// The plane z = 0. Its directions have the cross product (0, 0, 1), which is the normal vector the
// point-plane cases expect.
const Obj kZ0 = Plane(kO, {1, 0, 0}, {0, 1, 0});

TEST_F(PleReportTest, CompleteReportOfTwoPoints) {
    // The difference is (3, 4, 0), hence the distance 5 and the direction of the joining line.
    // Mirroring is 2 * P2 - P1 = (7, 10, 3) and, the other way round, 2 * P1 - P2 = (-2, -2, 3).
    const Lines want = {
        "P1: (1 ;2 ;3)",
        "P2: (4 ;6 ;3)",
        "Abstand: 5",
        "Mittelpunkt: (2.5 ;4 ;3)",
        "Gerade durch P1 und P2: x= (1 ;2 ;3) + t * (3 ;4 ;0)",
        "P1 gespiegelt an P2: P1´ = (7 ;10 ;3)",
        "P2 gespiegelt an P1: P2´ = (-2 ;-2 ;3)",
    };
    EXPECT_EQ(ReportOf(Point({1, 2, 3}), Point({4, 6, 3}), kAll), want);
}

TEST_F(PleReportTest, CompleteReportOfSkewLines) {
    // G2 runs parallel to the z axis at x = 0, y = 1. Mirroring in a line is a half turn about it:
    // about G2, (x, y, z) becomes (-x, 2 - y, z), so the nearest point (0, 0, 0) moves to (0, 2,
    // 0) and the direction flips to (-1, 0, 0). About the x axis, (0, 1, 0) becomes (0, -1, 0).
    const Lines want = {
        "G1: x= (0 ;0 ;0) + t * (1 ;0 ;0)",
        "G2: x= (0 ;1 ;1) + t * (0 ;0 ;1)",
        "G1 und G2 sind windschief.",
        "Abstand: 1",
        "Punkt auf G1 mit kürzestem Abstand zu G2: P1=(0 ;0 ;0)",
        "Punkt auf G2 mit kürzestem Abstand zu G1: P2=(0 ;1 ;0)",
        "G1 gespiegelt an G2: G1´: x= (0 ;2 ;0) + t * (-1 ;0 ;0)",
        "G2 gespiegelt an G1: G2´: x= (0 ;-1 ;0) + t * (0 ;0 ;-1)",
    };
    EXPECT_EQ(ReportOf(kXAxis, Line({0, 1, 1}, {0, 0, 1}), kAll), want);
}

struct PairCase {
    // Printed when the comparison fails; all cases share one EXPECT_EQ, so this is what tells them
    // apart.
    const char* name;
    // Order of entry. For mixed pairs the report names the objects in the order point, line,
    // plane, sphere instead, so either order may be used here. Messages about degenerate objects
    // keep the entry position, as in K2 for a second sphere of radius 0.
    Obj o1, o2;
    PleReportOptions opt;
    // Complete report, compared line by line in order; an empty list demands that nothing is
    // written. Numbers show at most five significant digits without trailing zeros: a sphere of
    // radius 5 has the volume 523.5988, expected as 523.6.
    Lines want;
};

// Values in "EK circle": the plane is 3 from the centre of a sphere of radius 5, so the circle has
// r = sqrt(25 - 9) = 4 and area 16 * pi = 50.265. The caps are 2 and 8 high; the smaller has the
// volume pi * 4 * (15 - 2) / 3 = 54.454 and the curved surface 2 * pi * 5 * 2 = 62.832. In "KK
// circle" the radius is sqrt(1 - 0.25) = 0.86603. The line-plane input line omits the coordinate
// form that point-plane and plane-sphere input lines carry.
const PairCase kPairCases[] = {
    // point - point
    {"PP equal",
     Point({1, 2, 3}),
     Point({1, 2, 3}),
     kAll,
     {"P1: (1 ;2 ;3)", "P2: (1 ;2 ;3)", "P1 = P2"}},
    {"PP apart, intersection only", Point({1, 2, 3}), Point({1, 2, 4}), kI, {}},
    // point - line, the line entered first: the point is reported first, without digits
    {"PG on the line", kXAxis, Point({2, 0, 0}), kI, {"P liegt auf G."}},
    {"PG off the line",
     Point({0, 0, 1}),
     kXAxis,
     kAll,
     {"P: (0 ;0 ;1)", "G: x= (0 ;0 ;0) + t * (1 ;0 ;0)", "Fußpunkt: (0 ;0 ;0)", "Lot: (0 ;0 ;-1)",
      "Lotgerade: x= (0 ;0 ;0) + t * (0 ;0 ;-1)", "Abstand: 1",
      "Fläche des Dreiecks (0 ;0 ;1),(0 ;0 ;0),(1 ;0 ;0):  0.5",
      "P gespiegelt an G: P´ = (0 ;0 ;-1)", "G gespiegelt an P: G´: x= (0 ;0 ;2) + t * (1 ;0 ;0)"}},
    {"PG on the line without intersection",
     Point({2, 0, 0}),
     kXAxis,
     Options(false, true, false, false, false),
     {"Fußpunkt: (2 ;0 ;0)", "Lot: (0 ;0 ;0)", "Lotgerade: x= (2 ;0 ;0) + t * (0 ;0 ;0)",
      "Abstand: 0"}},
    // point - plane
    {"PE on the plane", kZ0, Point({1, 1, 0}), kI, {"P liegt auf E"}},
    {"PE on the plane without intersection",
     Point({1, 1, 0}),
     kZ0,
     Options(false, true, true, true, false),
     {}},
    {"PE same side",
     Point({0, 0, 1}),
     Plane({0, 0, -1}, {1, 0, 0}, {0, 1, 0}),
     kAll,
     {"P: (0 ;0 ;1)", "E: x= (0 ;0 ;-1) + t * (1 ;0 ;0) + s * (0 ;1 ;0) ;bzw E: + z = -1",
      "P liegt auf der gleichen Seite von E wie der Nullpunkt.", "Normalvektor: (0 ;0 ;1)",
      "Fußpunkt des Lotes: (0 ;0 ;-1)", "Abstand: 2", "P gespiegelt an E: P´ = (0 ;0 ;-3)",
      "E gespiegelt an P: E´: x= (0 ;0 ;3) + t * (1 ;0 ;0) + s * (0 ;1 ;0)"}},
    {"PE other side",
     Point({0, 0, -5}),
     Plane({0, 0, -1}, {1, 0, 0}, {0, 1, 0}),
     Options(false, false, true, false, false),
     {"P liegt auf der anderen Seite von E wie der Nullpunkt.", "Normalvektor: (0 ;0 ;1)",
      "Fußpunkt des Lotes: (0 ;0 ;-1)"}},
    {"PE plane through the origin: no side line",
     Point({0, 0, 2}),
     kZ0,
     Options(false, false, true, false, false),
     {"Normalvektor: (0 ;0 ;1)", "Fußpunkt des Lotes: (0 ;0 ;0)"}},
    // line - line
    {"GG identical",
     kXAxis,
     Line({2, 0, 0}, {-3, 0, 0}),
     kAll,
     {"G1: x= (0 ;0 ;0) + t * (1 ;0 ;0)", "G2: x= (2 ;0 ;0) + t * (-3 ;0 ;0)",
      "G1 = G2: x= (0 ;0 ;0) + t * (1 ;0 ;0)"}},
    {"GG parallel",
     kXAxis,
     Line({0, 2, 0}, {1, 0, 0}),
     kIDM,
     {"G1 und G2 sind parallel.", "Abstand: 2",
      "G1 gespiegelt an G2: G1´: x= (0 ;4 ;0) + t * (1 ;0 ;0)",
      "G2 gespiegelt an G1: G2´: x= (0 ;-2 ;0) + t * (1 ;0 ;0)"}},
    {"GG perpendicular",
     kXAxis,
     Line({1, 1, 0}, {0, 1, 0}),
     kIM,
     {"Schnittpunkt: (1 ;0 ;0)", "Schnittwinkel: 1.5708  = 90°", "G1 gespiegelt an G2: G1´= G1 ",
      "G2 gespiegelt an G1: G2´= G2 "}},
    {"GG at 45 degrees",
     Line(kO, {1, 1, 0}),
     kXAxis,
     kIM,
     {"Schnittpunkt: (0 ;0 ;0)", "Schnittwinkel: 0.7854  = 45°",
      "G1 gespiegelt an G2: G1´: x= (0 ;0 ;0) + t * (1 ;-1 ;0)",
      "G2 gespiegelt an G1: G2´: x= (0 ;0 ;0) + t * (0 ;1 ;0)"}},
    {"GG skew, intersection only",
     kXAxis,
     Line({0, 1, 1}, {0, 0, 1}),
     kI,
     {"G1 und G2 sind windschief."}},
    // line - plane, the plane entered first
    {"GE in the plane", kZ0, Line({1, 1, 0}, {1, 2, 0}), kI, {"G liegt auf E."}},
    {"GE parallel",
     Line({0, 0, 2}, {1, 0, 0}),
     kZ0,
     kIDM,
     {"G und E sind parallel.", "Abstand: 2",
      "G gespiegelt an E: G´: x= (0 ;0 ;-2) + t * (1 ;0 ;0)",
      "E gespiegelt an G: E´: x= (0 ;0 ;4) + t * (1 ;0 ;0) + s * (0 ;1 ;0)"}},
    {"GE perpendicular",
     Line({1, 1, 5}, {0, 0, 1}),
     kZ0,
     kIM,
     {"Schnittpunkt: (1 ;1 ;0)", "Schnittwinkel: 1.5708  = 90°", "G gespiegelt an E: G´ = G.",
      "E gespiegelt an G: E´ = E."}},
    {"GE at 45 degrees",
     Line({0, 0, 1}, {1, 0, 1}),
     kZ0,
     Options(true, true, true, true, true),
     {"G: x= (0 ;0 ;1) + t * (1 ;0 ;1)", "E: x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
      "Schnittpunkt: (-1 ;0 ;0)", "Schnittwinkel: 0.7854  = 45°",
      "G gespiegelt an E: G´: x= (-1 ;0 ;0) + t * (1 ;0 ;-1)",
      "E gespiegelt an G: E´: x= (-1 ;0 ;0) + t * (0 ;0 ;1) + s * (0 ;-1 ;0)"}},
    // plane - plane
    {"EE identical", kZ0, Plane({5, 5, 0}, {1, 1, 0}, {2, 0, 0}), kIDM, {"E1 = E2"}},
    {"EE parallel",
     kZ0,
     Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0}),
     kIDM,
     {"E1 und E2 sind parallel.", "Abstand: 2",
      "E1 gespiegelt an E2: E1´: x= (0 ;0 ;4) + t * (1 ;0 ;0) + s * (0 ;1 ;0)",
      "E2 gespiegelt an E1: E2´: x= (0 ;0 ;-2) + t * (1 ;0 ;0) + s * (0 ;1 ;0)"}},
    {"EE perpendicular",
     kZ0,
     Plane(kO, {0, 1, 0}, {0, 0, 1}),
     kIM,
     {"Schnittgerade G: x= (0 ;0 ;0) + t * (0 ;1 ;0)", "Schnittwinkel: 1.5708  = 90°",
      "E1 gespiegelt an E2: E1´ = E1", "E2 gespiegelt an E1: E2´ = E2"}},
    {"EE at 45 degrees",
     kZ0,
     Plane({1, 0, 0}, {1, 0, 1}, {0, 1, 0}),
     kIM,
     {"Schnittgerade G: x= (1 ;0 ;0) + t * (0 ;1 ;0)", "Schnittwinkel: 0.7854  = 45°",
      "E1 gespiegelt an E2: E1´: x= (1 ;0 ;0) + t * (0 ;1 ;0) + s * (0 ;0 ;1)",
      "E2 gespiegelt an E1: E2´: x= (1 ;0 ;0) + t * (0 ;1 ;0) + s * (-1 ;0 ;1)"}},
    // point - sphere, the sphere entered first for one case
    {"PK on the surface", Sphere(kO, 5), Point({0, 0, 5}), kI, {"P liegt auf Kugelrand."}},
    {"PK outside", Point({0, 6, 0}), Sphere(kO, 5), kI, {"P liegt außerhalb K."}},
    {"PK centre", Point(kO), Sphere(kO, 5), kI, {"P ist Mittelpunkt von K."}},
    {"PK inside",
     Point({0, 0, 3}),
     Sphere(kO, 5),
     kAll,
     {"P: (0 ;0 ;3)", "K: m = (0 ;0 ;0); r = 5", "Kugelvolumen V: 523.6",
      "Kugeloberfläche O: 314.16", "P liegt innerhalb K.",
      "Abstand zwischen P und Oberfläche von K: 2", "Abstand zwischen P und Mittelpunkt von K: 3"}},
    // line - sphere
    {"GK tangent",
     Line({0, 0, 5}, {1, 0, 0}),
     Sphere(kO, 5),
     kI,
     {"G und K berühren sich bei: (0 ;0 ;5)"}},
    {"GK secant",
     Sphere(kO, 5),
     Line({0, 0, 3}, {2, 0, 0}),
     kI,
     {"Schnittpunkte: (4 ;0 ;3); (-4 ;0 ;3)"}},
    {"GK apart",
     Line({0, 0, 7}, {1, 0, 0}),
     Sphere(kO, 5),
     Options(true, true, true, true, true),
     {"G: x= (0 ;0 ;7) + t * (1 ;0 ;0)", "K: m = (0 ;0 ;0); r = 5", "Kugelvolumen V: 523.6",
      "Kugeloberfläche O: 314.16", "G und K schneiden sich nicht.",
      "Nächster Punkt auf G: (0 ;0 ;7)", "Nächster Punkt auf K: (0 ;0 ;5)"}},
    {"GK through the centre",
     Line({-1, 0, 0}, {1, 0, 0}),
     Sphere(kO, 5),
     kI,
     {"G geht durch Mittelpunkt von K."}},
    // plane - sphere
    {"EK circle",
     kZ0,
     Sphere({0, 0, 3}, 5),
     kAll,
     {"E: x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0) ;bzw E: + z = 0", "K: m = (0 ;0 ;3); r = 5",
      "Kugelvolumen V: 523.6", "Kugeloberfläche O: 314.16",
      "Schnittkreis: m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)", "Schnittfläche: 50.265",
      "Kugelabschnitt 1: Volumen V1:  54.454; Oberfläche O1:  62.832 (ohne Schnittfläche)",
      "Kugelabschnitt 2: Volumen V2:  469.14; Oberfläche O2:  251.33 (ohne Schnittfläche)"}},
    {"EK circle, intersection only",
     Sphere({0, 0, 3}, 5),
     kZ0,
     kI,
     {"Schnittkreis: m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)"}},
    {"EK halves", kZ0, Sphere({1, 2, 0}, 5), kI, {"E schneidet K in zwei Hälften."}},
    {"EK touching", kZ0, Sphere({0, 0, -5}, 5), kI, {"E und K berühren sich bei: (0 ;0 ;0)"}},
    {"EK apart", kZ0, Sphere({0, 0, 6}, 5), kI, {"E und K schneiden sich nicht."}},
    // sphere - sphere
    {"KK circle",
     Sphere(kO, 1),
     Sphere({1, 0, 0}, 1),
     kAll,
     {"K1:  m1 =(0 ;0 ;0); R1 =1", "K2:  m2 =(1 ;0 ;0); R2 =1",
      "Kugelvolumen: V1 = 4.1888;   V2 = 4.1888", "Kugeloberflächen: O1 = 12.566;   O2 = 12.566",
      "Schnittkreis: m = (0.5 ;0 ;0); r = 0.86603; n = (1 ;0 ;0)", "Schnittfläche: 2.3562"}},
    {"KK circle area without additional information",
     Sphere(kO, 1),
     Sphere({1, 0, 0}, 1),
     kI,
     {"Schnittkreis: m = (0.5 ;0 ;0); r = 0.86603; n = (1 ;0 ;0)", "Schnittfläche: 2.3562"}},
    {"KK touching outside",
     Sphere({-1, 0, 0}, 1),
     Sphere({1, 0, 0}, 1),
     kI,
     {"K1 und K2 berühren sich bei: (0 ;0 ;0)"}},
    {"KK touching inside 1",
     Sphere(kO, 1),
     Sphere({1, 0, 0}, 2),
     kI,
     {"K1 berührt K2 von innen bei: (-1 ;0 ;0)"}},
    {"KK touching inside 2",
     Sphere(kO, 2),
     Sphere({1, 0, 0}, 1),
     kI,
     {"K2 berührt K1 von innen bei: (2 ;0 ;0)"}},
    {"KK apart", Sphere(kO, 1), Sphere({5, 0, 0}, 1), kI, {"K1 und K2 schneiden sich nicht."}},
    {"KK identical", Sphere({1, 1, 1}, 2), Sphere({1, 1, 1}, 2), kI, {"K1 = K2"}},
    {"KK concentric 1",
     Sphere({1, 1, 1}, 1),
     Sphere({1, 1, 1}, 2),
     kI,
     {"K1 liegt zentrisch innerhalb K2."}},
    {"KK concentric 2",
     Sphere({1, 1, 1}, 3),
     Sphere({1, 1, 1}, 2),
     kI,
     {"K2 liegt zentrisch innerhalb K1."}},
    {"KK inside 1", Sphere(kO, 1), Sphere({1, 0, 0}, 5), kI, {"K1 liegt innerhalb K2."}},
    {"KK inside 2", Sphere(kO, 5), Sphere({1, 0, 0}, 1), kI, {"K2 liegt innerhalb K1."}},
    // degenerate objects are reported as the lower kind, after their message
    {"sphere of radius 0",
     Point({3, 4, 0}),
     Sphere(kO, 0),
     kAll,
     {"K2 ist keine Kugel, weil r2 = 0 !", "P1: (3 ;4 ;0)", "P2: (0 ;0 ;0)", "Abstand: 5",
      "Mittelpunkt: (1.5 ;2 ;0)", "Gerade durch P1 und P2: x= (3 ;4 ;0) + t * (-3 ;-4 ;0)",
      "P1 gespiegelt an P2: P1´ = (-3 ;-4 ;0)", "P2 gespiegelt an P1: P2´ = (6 ;8 ;0)"}},
    {"plane with b = 0 is the line (a, c)",
     Plane(kO, kO, {0, 1, 0}),
     Point({0, 5, 0}),
     kI,
     {"E1 ist keine Ebene, weil b1 = 0 !", "P liegt auf G."}},
    {"line with zero direction is its point",
     Line({1, 2, 3}, kO),
     Line({1, 2, 3}, {1, 0, 0}),
     kI,
     {"G1 ist keine Gerade, weil b1=0 !", "P liegt auf G."}},
};

TEST_F(PleReportTest, PairCases) {
    // EXPECT_EQ doesn't end the test, so one run lists every failing case. Each report gets its
    // own list and cleared flags, which keeps the cases independent of their order.
    for (const PairCase& c : kPairCases)
        EXPECT_EQ(ReportOf(c.o1, c.o2, c.opt), c.want) << c.name;
}

TEST_F(PleReportTest, FragmentsInAllLanguages) {
    struct Case {
        int lang;
        // One report that is fixed text and one where a vector follows the text, so both the
        // wording and the joining of text and numbers are checked.
        Lines pe, kk;
    };
    // Object letters are part of the translated text: the spheres are K1 and K2 in German but S1
    // and S2 in the other four languages.
    const Case cases[] = {
        {0, {"P liegt auf E"}, {"K1 berührt K2 von innen bei: (-1 ;0 ;0)"}},
        {1, {"P lies on E"}, {"S1 touches S2 from inside at: (-1 ;0 ;0)"}},
        {2, {"P está en E"}, {"S1 toca S2 por dentro en: (-1 ;0 ;0)"}},
        {3, {"P giace su E"}, {"S1 tocca S2 dall'interno in: (-1 ;0 ;0)"}},
        {4, {"P está em E"}, {"S1 toca S2 por dentro em: (-1 ;0 ;0)"}},
    };
    for (const Case& c : cases) {
        // Languages are selected in steps of 1000, from 0 for German to 4000 for Portuguese. The
        // setting is shared state that the reports below read, so it must come before them.
        SetTextLanguage(c.lang * 1000);
        EXPECT_EQ(ReportOf(Point({1, 1, 0}), kZ0, kI), c.pe) << c.lang;
        // The centres are 1 apart, exactly the difference of the radii 2 and 1, so the spheres
        // touch from inside, on the side away from the second centre: 1 - 2 = -1 on the x axis.
        EXPECT_EQ(ReportOf(Sphere(kO, 1), Sphere({1, 0, 0}, 2), kI), c.kk) << c.lang;
    }
    // The loop ends in Portuguese, so English has to be selected again for the longer report.
    SetTextLanguage(1000);
    // Same geometry as the German skew-line test, but kIDM drops the two input lines and six
    // remain.
    const Lines skew = {"G1 and G2 are skew.",
                        "Distance: 1",
                        "Point on G1 nearest to G2: P1=(0 ;0 ;0)",
                        "Point on G2 nearest to G1: P2=(0 ;1 ;0)",
                        "G1 reflected in G2: G1´: x= (0 ;2 ;0) + t * (-1 ;0 ;0)",
                        "G2 reflected in G1: G2´: x= (0 ;-1 ;0) + t * (0 ;0 ;-1)"};
    EXPECT_EQ(ReportOf(kXAxis, Line({0, 1, 1}, {0, 0, 1}), kIDM), skew);
}

bool HasInfOrNan(const Lines& lines) {
    // Taken by value because the text is lowercased in place, while the caller's lines must stay
    // as they are.
    for (std::string l : lines) {
        // The lambda takes unsigned char since std::tolower is undefined for negative values other
        // than EOF, and the bytes of umlauts can be negative where char is signed.
        std::transform(l.begin(), l.end(), l.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        // A plain substring search, so a word containing "inf" or "nan" would match too. It suits
        // the lines checked here, which hold only labels and numbers.
        if (l.find("inf") != std::string::npos || l.find("nan") != std::string::npos) return true;
    }
    return false;
}

TEST_F(PleReportTest, OverflowKeepsEarlierLinesAndRaises) {
    struct Case {
        const char* name;
        Obj o1, o2;
        // Lines expected in the list once the error has been raised: here the two that echo the
        // input.
        size_t kept;
    };
    // The literals need the range of 80-bit extended numbers, whose largest value is about
    // 1.19e4932. The inputs fit, but results derived from them don't: mirroring the origin in the
    // first point gives 2e4932, the radius cubed is 1e6000, and the two support points of the
    // lines differ by 2e4932 in x.
    const Case cases[] = {
        // A mirror image lies beyond the largest number: the input lines stay.
        {"points", Point({1e4932L, 0, 0}), Point(kO), 2},
        // The sphere volume overflows before anything else is written.
        {"sphere volume", Point(kO), Sphere(kO, 1e2000L), 2},
        {"skew lines", Line({-1e4932L, 0, 0}, {1, 0, 0}), Line({1e4932L, 1, 1}, {0, 0, 1}), 2},
    };
    for (const Case& c : cases) {
        // Declared outside the lambda so that the lines written before the error can still be
        // inspected afterwards.
        Lines memo;
        EXPECT_EQ(ErrorOf([&] { Report(c.o1, c.o2, kAll, memo); }), kMsgOverflow) << c.name;
        EXPECT_EQ(memo.size(), c.kept) << c.name;
        // The overflow has to be noticed before the affected value is turned into text; a check
        // made only at the end of the report would leave an infinite number in the list.
        EXPECT_FALSE(HasInfOrNan(memo)) << c.name;
    }
}

} // namespace
