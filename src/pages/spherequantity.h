// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/extended.h"
#include "exact/closedform.h"
#include "exact/exactreal.h"
#include "pages/geometrystate.h"

// The sphere quantity selectors of the geometry page (PLE_Kug1_ComboBox,
// PLE_Kug2_ComboBox): the radius edit of a sphere shows its radius, volume
// or surface, by item index 0, 1 or 2.

// The text of the radius edit for radius r shown as quantity index. Throws
// QuadrelError when the quantity overflows.
std::string SphereQuantityText(Extended r, int index, int precision);

// The radius behind value v of the quantity that the selector text of
// object 0 or 1 names (its volume or surface item, current language); v
// itself for any other text. A negative volume or surface throws.
Extended RadiusOfQuantity(Extended v, const std::string& selectorText, int object);
// The same exactly: v itself for the radius, the rational of the radius
// computed from a volume or surface.
ExactReal ExactRadiusOfQuantity(const ExactReal& v, const std::string& selectorText, int object);
// The same in place (v keeps its storage for the radius); on an error v is
// as it was.
void ToRadiusOfQuantity(ExactReal& v, const std::string& selectorText, int object);
// The same over closed forms: v itself for the radius, sqrt(O / (4 pi)) of a
// surface, the cube root of 3 V / (4 pi) of a volume where it is one (a
// rational cube times a power of pi^3); unknown otherwise.
ClosedForm ClosedRadiusOfQuantity(const ClosedForm& v, const std::string& selectorText, int object);

// The quantity selector of object 0 or 1 gets the focus: remembers its text
// and, when the radius slot is flagged, reads radiusText as a plain decimal
// number and converts it to a radius by that text. A bad text or a negative
// volume or surface throws; the radius keeps its value and its flag.
void PleKugEnter(GeometryPageState& s, int object, const std::string& selectorText,
                 const std::string& radiusText);

// The quantity selector of object 0 or 1 changes to item index (0 radius,
// 1 volume, 2 surface): stores the index and returns the radius edit's new
// text. The radius flag and its typed text are cleared; a page whose writing of the text raises
// the edit's change event clears it again after writing. When the text
// cannot be computed (an overflow) QuadrelError is thrown and nothing is
// stored.
std::string PleKugChange(GeometryPageState& s, int object, int index, int precision);

// The sphere quantity that object 0 or 1 shows at start-up, with the text of
// its radius edit.
struct SphereQuantityShown {
    int index = 0; // 0 radius, 1 volume, 2 surface
    std::string text;
};

// The stored quantity index of object 0 or 1 with the text of its radius
// edit. A volume or surface that overflows is shown as the radius instead,
// so that the edit still means what it shows: the stored index becomes 0
// (and a typed text of that quantity is dropped).
SphereQuantityShown SphereShownQuantity(GeometryPageState& s, int object, int precision);
