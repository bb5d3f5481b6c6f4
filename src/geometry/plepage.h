#pragma once

#include <array>
#include <optional>
#include <string>

#include "geometry/pleinput.h"
#include "geometry/plestate.h"
#include "text/textnames.h"

// The geometry page's choice of object types and input forms, without the
// widgets: what a type selector or a form radio group changes.

// The type code of a sphere, the last code.
inline constexpr int kPleSphereCode = 7;

// The object name of type code `code` (Txt::PointName ... Txt::SphereName);
// nullopt for a code outside 0..7.
std::optional<Txt> PleObjectNameEntry(int code);

// The object type that a type selector's text names in the current language
// (Txt::PointName ... Txt::SphereName); nullopt for any other text.
std::optional<PleObject> PleObjectOfName(const std::string& text);

// What the page shows after a type selector changed.
struct PleSelectorChange {
    std::optional<int> formItem;     // new selected item of both form radio groups
    std::optional<PleLayout> layout; // field layout, when both texts name objects
    int picture = 0;                 // formula picture of the changed object
};

// Type selector of object 1 or 2 changed; text1 and text2 are the texts of
// both selectors. Sets CurFormIndex, the shared line/plane form (parameter or
// point form) and the changed object's type code; a text that names no object
// leaves the type code and the layout alone.
PleSelectorChange PleTypeSelectorChange(GeometryPageState& s, int object, const std::string& text1,
                                        const std::string& text2);

// Form radio group `group` (0 line forms, 1 plane forms) chose item `item`:
// CurFormIndex and the group's form index become the item. An item outside
// the group's range (none selected) changes nothing.
void PleFormSelect(GeometryPageState& s, int group, int item);

// Form radio group `group` (0 line forms, 1 plane forms) chose `item`: the
// pending edits are read in the form still in force (as ReadPLEValues), then
// the form is selected (PleFormSelect) and both type selectors are evaluated
// again with their texts text1 and text2. An edit that cannot be read throws
// before any form changes, so the group can be put back to the form in
// force. The page then shows the slots in the new forms (ShowPLEValues).
std::array<PleSelectorChange, 2> PleFormRadioClick(GeometryPageState& s, const PleEditTexts& t,
                                                   int group, int item, const std::string& text1,
                                                   const std::string& text2, bool startupDone);

// Field numbers of one object's edits: vector group g (0 a, 1 b, 2 c) and
// axis j (0 x, 1 y, 2 z) are 3 * g + j, then the coefficients a..d, then the
// radius.
inline constexpr int kPleCoefficientField = 9; // + 0..3
inline constexpr int kPleRadiusField = 13;
inline constexpr int kPleFieldCount = 14;

// The edit `field` of object 1 or 2 changed: sets the changed flag of its
// slot. Other objects and fields are ignored.
void PleFieldChanged(GeometryPageState& s, int object, int field);

// The sphere quantity that object 1 or 2 shows at start-up, with the text of
// its radius edit.
struct SphereQuantityShown {
    int index = 0; // 0 radius, 1 volume, 2 surface
    std::string text;
};

// The stored quantity index of sphere 1 or 2 with the text of its radius
// edit. A volume or surface that overflows is shown as the radius instead,
// so that the edit still means what it shows: the stored index becomes 0.
SphereQuantityShown SphereShownQuantity(GeometryPageState& s, int object, int precision);
