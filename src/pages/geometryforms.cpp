// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryforms.h"

#include "text/alltext.h"

namespace {

// Works out what a change of object type or input form does to the page state and the visible
// fields. PleTypeSelectorChange turns the selector texts into object types, derives form and type
// code, and collects layout and texts in one change record; PleFormRadioClick reads pending edits,
// selects the form and runs that evaluation for both objects. SetPLELayout maps types and form to
// field groups without touching the state. On an error the first has stored nothing yet, and the
// second restores its copies.
bool Names(const std::string& text, Txt entry) {
    return text == LangText(entry);
}

} // namespace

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
                                        const std::string& text2, int precision) {
    const std::optional<PleObject> type1 = PleObjectOfName(text1);
    const std::optional<PleObject> type2 = PleObjectOfName(text2);
    const auto either = [&](PleObject t) { return type1 == t || type2 == t; };

    // Everything is worked out first and stored at the end, so that an
    // error leaves the state as it was.
    int curFormIndex = 0;
    // A plane decides the form when both types are present; with neither, the index stays 0. Line
    // form 0 with plane form 1 gives 1 for both, hence codes 2 and 4; plane form 3 leaves the line
    // at 0, codes 1 and 6.
    if (either(PleObject::Plane))
        curFormIndex = s.PLE_FormIndex[1];
    else if (either(PleObject::Line))
        curFormIndex = s.PLE_FormIndex[0];
    int lineForm = s.PLE_FormIndex[0];
    int planeForm = s.PLE_FormIndex[1];

    PleSelectorChange change;
    // Parameter and point form are shared by lines and planes; normal and
    // coordinate form leave the line form as it is.
    if (curFormIndex == 0 || curFormIndex == 1) {
        lineForm = planeForm = curFormIndex;
        change.formItem = curFormIndex;
    }

    const std::optional<PleObject> mine = object == 1 ? type2 : type1;
    const std::optional<PleObject> other = object == 1 ? type1 : type2;
    PleObjectState o = s.objects[object];
    const int before = o.typeCode;
    int code = before;
    if (mine) {
        switch (*mine) {
        case PleObject::Point:
            code = 0;
            break;
        case PleObject::Line:
            code = lineForm + 1;
            break;
        case PleObject::Plane:
            code = planeForm + 3;
            break;
        case PleObject::Sphere:
            code = kPleSphereCode;
            break;
        }
        // mine and other cover both texts between them, so type1 and type2 both hold a value here.
        if (other) change.layout = SetPLELayout(*type1, *type2, curFormIndex);
    }
    if (code != before) {
        // Flags are set on the copy o, whose typeCode is still the old one, so a failure while
        // making the texts leaves s unchanged.
        PleFlagRevealedFields(o, before, code);
        // Code 5 is the plane's normal form; an object that already was a plane gets no texts
        // here.
        if (code == 5 && PleObjectOfCode(before) != PleObject::Plane)
            change.writes = PleShowSlotsInNormalForm(o, precision);
    }

    s.CurFormIndex = curFormIndex;
    s.PLE_FormIndex[0] = lineForm;
    s.PLE_FormIndex[1] = planeForm;
    o.typeCode = code;
    s.objects[object] = o;
    change.picture = code;
    return change;
}

void PleFormSelect(GeometryPageState& s, int group, int item) {
    const int count = group == 0 ? 2 : 4;
    // Checked before either write: item 2 is out of range for lines but is the normal form for
    // planes.
    if (group < 0 || group > 1 || item < 0 || item >= count) return;
    s.CurFormIndex = item;
    s.PLE_FormIndex[group] = item;
}

std::array<PleSelectorChange, 2> PleFormRadioClick(GeometryPageState& s, const PleEditTexts& t,
                                                   int group, int item, const std::string& text1,
                                                   const std::string& text2, bool startupDone,
                                                   int precision, AngleUnit unit) {
    // On an error the form in force stays, with the objects as they were.
    const int curFormIndex = s.CurFormIndex;
    const int lineForm = s.PLE_FormIndex[0];
    const int planeForm = s.PLE_FormIndex[1];
    // Reading the edits changes the objects too, so they are saved along with the form indices.
    const std::array<PleObjectState, 2> objects = s.objects;
    try {
        // Pending edits are taken in the form still in force.
        ReadPLEValues(s, t, s.objects[0].typeCode, s.objects[1].typeCode, startupDone, unit);
        PleFormSelect(s, group, item);
        std::array<PleSelectorChange, 2> changes;
        // Both type codes are recomputed for the newly selected form, which is why the edits had
        // to be read before, by the old codes.
        for (int object = 0; object < 2; ++object)
            changes[object] = PleTypeSelectorChange(s, object, text1, text2, precision);
        // The page shows the slots in the new forms next: they must fit.
        ShowPLEValues(s, s.objects[0].typeCode, s.objects[1].typeCode, precision);
        return changes;
    } catch (...) {
        // Catches every exception type, since a failure after the read can leave the work half
        // done; the caller still gets the error.
        s.CurFormIndex = curFormIndex;
        s.PLE_FormIndex[0] = lineForm;
        s.PLE_FormIndex[1] = planeForm;
        s.objects = objects;
        throw;
    }
}

PleLayout SetPLELayout(PleObject type1, PleObject type2, int curFormIndex) {
    PleLayout l;
    const PleObject types[2] = {type1, type2};
    for (int i = 0; i < 2; ++i) {
        PleObjectLayout& o = l.object[i];
        switch (types[i]) {
        case PleObject::Point:
            o.aEdits = o.aImage = true;
            break;
        case PleObject::Line:
            o.aEdits = o.aImage = o.b = true;
            break;
        case PleObject::Plane:
            if (curFormIndex < 2)
                o.aEdits = o.aImage = o.b = o.c = true;
            else
                o.coefficients = true;
            break;
        case PleObject::Sphere:
            o.aEdits = o.sphere = true;
            break;
        }
    }
    l.coefficientsEnabled = curFormIndex != 2;
    l.ppnkVisible = type1 == PleObject::Plane || type2 == PleObject::Plane;
    // The line group appears only without a plane, since with one present the plane's form index
    // decides.
    l.papuVisible = (type1 == PleObject::Line || type2 == PleObject::Line) && !l.ppnkVisible;
    return l;
}
