// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error.h"
#include "pages/plereport.h"
#include "text/alltext.h"

// The message lines of the degeneracy check.

std::string DegeneracyLine(Degeneracy d, int object) {
    // Objects count from 0 but are named from 1: object 1 gives "2", the digit behind each letter
    // of its message.
    const std::string n = std::to_string(object + 1);
    const std::string line = "G" + n + LangText(Txt::NotALine);
    const std::string plane = "E" + n + LangText(Txt::NotAPlane);
    switch (d) {
    case Degeneracy::LineZeroDirection:
        return line + "b" + n + "=0 !";
    case Degeneracy::LinePointsEqual:
        return line + "a" + n + " = b" + n + "!";
    case Degeneracy::PlaneNoDirections:
        return plane + "b" + n + " = c" + n + " = 0 !";
    case Degeneracy::PlaneFirstZero:
        return plane + "b" + n + " = 0 !";
    case Degeneracy::PlaneSecondZero:
        return plane + "c" + n + " = 0 !";
    // Both causes share one message, since the text names only b and c, whether they are
    // directions or points.
    case Degeneracy::PlaneDirectionsEqual:
    case Degeneracy::PlaneLastPointsEqual:
        return plane + "b" + n + " = c" + n + "!";
    case Degeneracy::PlaneDirectionsParallel:
        // The digit goes into the translated text itself, once per argument: two here, three for
        // collinear points.
        return plane + FillMessage(LangText(Txt::PlaneDirectionsParallel).c_str(), {n, n});
    case Degeneracy::PlanePointsCollinear:
        return plane + FillMessage(LangText(Txt::PlanePointsCollinear).c_str(), {n, n, n});
    case Degeneracy::PlaneAllPointsEqual:
        return plane + "a" + n + " = b" + n + " = c" + n + "!";
    case Degeneracy::PlaneFirstPointsEqual:
        return plane + "a" + n + " = b" + n + "!";
    case Degeneracy::PlaneOuterPointsEqual:
        return plane + "a" + n + " = c" + n + "!";
    case Degeneracy::PlaneZeroNormal:
        return plane + "a" + n + " = b" + n + " = c" + n + " = 0 !";
    case Degeneracy::SphereZeroRadius:
        // The digit follows the translated text directly, so that text has to end with the name
        // the digit belongs to.
        return "K" + n + LangText(Txt::NotASphere) + n + " = 0 !";
    default:
        // Degeneracy::None and values without a case end here; ReportObjectPair tests for None
        // first, so it adds no blank line for a sound object.
        return "";
    }
}
