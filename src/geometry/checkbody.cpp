// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/checkbody.h"

#include "core/fpcheck.h"
#include "core/vektor.h"
#include "text/alltext.h"

// Decides what an entered object really is once zero or coinciding vectors are taken into account.
// The type code picks the test; a degenerate plane falls back to a line or a point, a degenerate
// line or sphere to a point, and the returned BodyKind tells which slots still count. Each call
// appends at most one message, because every finding returns at once. The differences are formed
// through CheckedResult before the messages of their case, so an overflow leaves the lines
// untouched.
int CheckBody(const PleObjectValues& o, int kind, int object, std::vector<std::string>& lines) {
    const std::string d = std::to_string(object + 1);
    const TVektor a = o.a;
    const TVektor b = o.b;
    const TVektor c = o.c;
    const std::string line = "G" + d + LangText(Txt::NotALine);
    const std::string plane = "E" + d + LangText(Txt::NotAPlane);
    switch (kind) {
    case 1:
        if (VIsZero(b)) {
            lines.push_back(line + "b" + d + "=0 !");
            return kBodyPoint;
        }
        return kBodyLineAB;
    case 2: {
        // An overflow here must stop the calculation before any message line.
        const TVektor p = CheckedResult([&] { return VSub(a, b); });
        // b acts as an offset from a: the difference equals a when b is zero or too small beside a
        // to survive rounding.
        if (VEqual(p, a)) {
            lines.push_back(line + "a" + d + " = b" + d + "!");
            return kBodyPoint;
        }
        return kBodyLineAB;
    }
    case 3:
        // Both zero must be tested first; otherwise the test of b alone would report a line along
        // a zero c.
        if (VIsZero(b) && VIsZero(c)) {
            lines.push_back(plane + "b" + d + " = c" + d + " = 0 !");
            return kBodyPoint;
        }
        if (VIsZero(b)) {
            lines.push_back(plane + "b" + d + " = 0 !");
            return kBodyLineAC;
        }
        if (VIsZero(c)) {
            lines.push_back(plane + "c" + d + " = 0 !");
            return kBodyLineAB;
        }
        if (VEqual(b, c)) {
            lines.push_back(plane + "b" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        return kBodyPlane;
    case 4: {
        // Subtraction can only overflow: one test each gives the same message.
        const TVektor p = CheckedResult([&] { return VSub(a, b); });
        const TVektor q = CheckedResult([&] { return VSub(a, c); });
        // The three-way test comes first, as each pair test below would also match it. After that,
        // the pair that coincides decides which slot still gives a direction.
        if (VEqual(a, p) && VEqual(p, q)) {
            lines.push_back(plane + "a" + d + " = b" + d + " = c" + d + "!");
            return kBodyPoint;
        }
        if (VEqual(a, p)) {
            lines.push_back(plane + "a" + d + " = b" + d + "!");
            return kBodyLineAC;
        }
        if (VEqual(p, q)) {
            lines.push_back(plane + "b" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        if (VEqual(a, q)) {
            lines.push_back(plane + "a" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        return kBodyPlane;
    }
    case 5:
    case 6:
        // Only the first three coefficients count, whatever the others hold.
        if (o.k[0] == 0 && o.k[1] == 0 && o.k[2] == 0) {
            lines.push_back(plane + "a" + d + " = b" + d + " = c" + d + " = 0 !");
            return kBodyPoint;
        }
        return kBodyPlane;
    case 7:
        if (o.r == 0) {
            lines.push_back("K" + d + LangText(Txt::NotASphere) + d + " = 0 !");
            return kBodyPoint;
        }
        return kBodySphere;
    default: // 0 and unknown codes: the point a
        return kBodyPoint;
    }
}
