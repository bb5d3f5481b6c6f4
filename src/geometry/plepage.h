#pragma once

#include <optional>
#include <string>

#include "geometry/pleinput.h"
#include "geometry/plestate.h"

// The geometry page's choice of object types and input forms, without the
// widgets: what a type selector or a form radio group changes.

// Text-table entry of the object name of type code `code` (381 point,
// 382 line, 383 plane, 384 sphere); 0 for a code outside 0..7.
int PleObjectNameEntry(int code);

// The object type that a type selector's text names in the current language
// (entries 381..384); nullopt for any other text.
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
