// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "pages/geometryfields.h"
#include "pages/geometrystate.h"
#include "text/textnames.h"

// The geometry page's choice of object types and input forms, without the
// widgets: what a type selector or a form radio group changes, and which
// field groups the chosen types show.

// The object name of type code `code` (Txt::PointName ... Txt::SphereName);
// nullopt for a code outside 0..7.
std::optional<Txt> PleObjectNameEntry(int code);

// The object type that a type selector's text names in the current language
// (Txt::PointName ... Txt::SphereName); nullopt for any other text.
std::optional<PleObject> PleObjectOfName(const std::string& text);

// Which field groups of one object are shown.
struct PleObjectLayout {
    bool aEdits = false;       // the three edits of vector group a
    bool aImage = false;       // PLE_a<d>_Image
    bool b = false;            // vector group b with its picture
    bool c = false;            // vector group c with its picture
    bool coefficients = false; // the four coefficient edits with their labels
    bool sphere = false;       // PLE_Kug<d>_ComboBox, PLE_m<d>_Image, PLE_r<d>_Edit
};

struct PleLayout {
    std::array<PleObjectLayout, 2> object; // object 1, object 2
    bool coefficientsEnabled = false; // all eight coefficient edits take input (else read-only)
    bool ppnkVisible = false;         // PLE_PPNK_RadioGroup
    bool papuVisible = false;         // PLE_PaPu_RadioGroup
};

PleLayout SetPLELayout(PleObject type1, PleObject type2, int curFormIndex);

// What the page shows after a type selector changed.
struct PleSelectorChange {
    std::optional<int> formItem;     // new selected item of both form radio groups
    std::optional<PleLayout> layout; // field layout, when both texts name objects
    int picture = 0;                 // formula picture of the changed object
    PleObjectWrites writes;          // texts for the changed object's edits
};

// Type selector of object 0 or 1 changed; text1 and text2 are the texts of
// both selectors. Sets CurFormIndex, the shared line/plane form (parameter or
// point form) and the changed object's type code; a text that names no object
// leaves the type code and the layout alone. The input edits keep their
// texts; those that the new type shows and the old did not are flagged, so
// that the next calculation takes what they show (PleFlagRevealedFields).
// Only a plane's normal form, which is shown and never read, gets texts:
// those of the plane the calculation takes (PleShowSlotsInNormalForm), in
// `writes`. Throws QuadrelError when they overflow; nothing changes then.
PleSelectorChange PleTypeSelectorChange(GeometryPageState& s, int object, const std::string& text1,
                                        const std::string& text2, int precision);

// Form radio group `group` (0 line forms, 1 plane forms) chose item `item`:
// CurFormIndex and the group's form index become the item. An item outside
// the group's range (none selected) changes nothing.
void PleFormSelect(GeometryPageState& s, int group, int item);

// Form radio group `group` (0 line forms, 1 plane forms) chose `item`: the
// pending edits are read in the form still in force (as ReadPLEValues), then
// the form is selected (PleFormSelect) and both type selectors are evaluated
// again with their texts text1 and text2. An edit that cannot be read, or
// slots that cannot be shown in the new forms (an overflow), throw and
// leave the state as it was, so the group can be put back to the form in
// force. The page then shows the slots in the new forms (ShowPLEValues).
std::array<PleSelectorChange, 2> PleFormRadioClick(GeometryPageState& s, const PleEditTexts& t,
                                                   int group, int item, const std::string& text1,
                                                   const std::string& text2, bool startupDone,
                                                   int precision,
                                                   AngleUnit unit = AngleUnit::Radians);
