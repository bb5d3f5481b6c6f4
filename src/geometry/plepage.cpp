/*
 * Turns choices in the type selectors and form groups into the type codes by which the edits are
 * read and shown. Selector texts give the object types, the types decide which form index is in
 * force, and type and form together give the code. Changing a form first reads pending edits under
 * the old codes, because the same edit means something else in another form.
 */
#include "geometry/plepage.h"

#include "core/error.h"
#include "text/alltext.h"

namespace {

bool Names(const std::string& text, Txt entry) {
    return text == LangText(entry);
}

} // namespace

// The range is tested first because PleObjectOfCode maps unknown codes to Point, which would give
// them a name.
std::optional<Txt> PleObjectNameEntry(int code) {
    if (code < 0 || code > kPleSphereCode) return std::nullopt;
    switch (PleObjectOfCode(code)) {
    case PleObject::Point:
        return Txt::PointName;
    case PleObject::Line:
        return Txt::LineName;
    case PleObject::Plane:
        return Txt::PlaneName;
    case PleObject::Sphere:
        return Txt::SphereName;
    }
    return std::nullopt;
}

std::optional<PleObject> PleObjectOfName(const std::string& text) {
    if (Names(text, Txt::PointName)) return PleObject::Point;
    if (Names(text, Txt::LineName)) return PleObject::Line;
    if (Names(text, Txt::PlaneName)) return PleObject::Plane;
    if (Names(text, Txt::SphereName)) return PleObject::Sphere;
    return std::nullopt;
}

PleSelectorChange PleTypeSelectorChange(GeometryPageState& s, int object, const std::string& text1,
                                        const std::string& text2) {
    const std::optional<PleObject> type1 = PleObjectOfName(text1);
    const std::optional<PleObject> type2 = PleObjectOfName(text2);
    const auto either = [&](PleObject t) { return type1 == t || type2 == t; };

    // A plane governs the form even beside a line, since it has four forms and the line two.
    if (either(PleObject::Plane))
        s.CurFormIndex = s.PLE_FormIndex[1];
    else if (either(PleObject::Line))
        s.CurFormIndex = s.PLE_FormIndex[0];
    else
        s.CurFormIndex = 0;

    PleSelectorChange change;
    // Parameter and point form are shared by lines and planes; normal and
    // coordinate form leave the line form as it is.
    if (s.CurFormIndex == 0 || s.CurFormIndex == 1) {
        // With a line, a plane and plane form 1, both indices become 1 and the codes are 2 and 4.
        // With plane form 3 the line keeps its index, while the plane's code is 6.
        s.PLE_FormIndex[0] = s.CurFormIndex;
        s.PLE_FormIndex[1] = s.CurFormIndex;
        change.formItem = s.CurFormIndex;
    }

    const std::optional<PleObject> mine = object == 2 ? type2 : type1;
    const std::optional<PleObject> other = object == 2 ? type1 : type2;
    // A reference into the state: only the changed object's code is updated, and an unknown text
    // leaves it as it was.
    int& code = object == 2 ? s.PLE_L2ImageIndex : s.PLE_L1ImageIndex;
    if (mine) {
        switch (*mine) {
        case PleObject::Point:
            code = 0;
            break;
        case PleObject::Line:
            code = s.PLE_FormIndex[0] + 1;
            break;
        case PleObject::Plane:
            code = s.PLE_FormIndex[1] + 3;
            break;
        case PleObject::Sphere:
            code = kPleSphereCode;
            break;
        }
        // The layout depends on both types, so it is left out while the other text names no
        // object.
        if (other) change.layout = SetPLELayout(*type1, *type2, s.CurFormIndex);
    }
    change.picture = code;
    return change;
}

void PleFormSelect(GeometryPageState& s, int group, int item) {
    const int count = group == 0 ? 2 : 4;
    // Both form indices feed the type codes, so a value outside the group must not be stored.
    if (group < 0 || group > 1 || item < 0 || item >= count) return;
    s.CurFormIndex = item;
    s.PLE_FormIndex[group] = item;
}

std::array<PleSelectorChange, 2> PleFormRadioClick(GeometryPageState& s, const PleEditTexts& t,
                                                   int group, int item, const std::string& text1,
                                                   const std::string& text2, bool startupDone) {
    // Pending edits are taken in the form still in force.
    ReadPLEValues(s, t, s.PLE_L1ImageIndex, s.PLE_L2ImageIndex, startupDone);
    PleFormSelect(s, group, item);
    std::array<PleSelectorChange, 2> changes;
    // Both objects are evaluated again, as each call sets one code and the new form may concern
    // the two of them.
    for (int object = 1; object <= 2; ++object)
        changes[object - 1] = PleTypeSelectorChange(s, object, text1, text2);
    return changes;
}

// Only marks the slot; the text is evaluated at the next reading. Field 7 is 3 * 2 + 1 and marks y
// of c, field 11 marks k[2].
void PleFieldChanged(GeometryPageState& s, int object, int field) {
    if ((object != 1 && object != 2) || field < 0 || field >= kPleFieldCount) return;
    const PleObjectSlots o = PleSlotsOf(s, object);
    TVektorInput* vectors[3] = {&o.a, &o.b, &o.c};
    if (field < kPleCoefficientField)
        ChangedFlag(*vectors[field / 3], field % 3) = true;
    else if (field < kPleRadiusField)
        o.k[field - kPleCoefficientField]->changed = true;
    else
        o.r.changed = true;
}

SphereQuantityShown SphereShownQuantity(GeometryPageState& s, int object, int precision) {
    const PleObjectSlots o = PleSlotsOf(s, object);
    try {
        return {o.kugIndex, SphereQuantityText(o.r.value, o.kugIndex, precision)};
    } catch (const QuadrelError&) {
        // Index 0 needs no sphere formula, so the second attempt avoids the calculation that
        // failed.
        o.kugIndex = 0;
        return {0, SphereQuantityText(o.r.value, 0, precision)};
    }
}
