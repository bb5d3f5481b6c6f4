// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/anglefield.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/vektor.h"
#include "pages/geometryfields.h"
#include "pages/spherequantity.h"

// Reading the edits into the slots, by input form.

namespace {

// The reading below needs no clearing of its own: the reading functions
// start from clear flags, and FormulaValue returns only with the error flags
// clear (it clears and tests every step).

// An error of a field names it as PleFieldNumber does; `first` is the number
// of the object's field 0.

// Point form: the point's component i and, behind it, the component of the
// other point (group bGroup), stored as the difference to the first. aKnown:
// component i of a has been read from textA already (it is not evaluated twice).
void ReadPointComponent(const std::array<std::string, 3>& textA,
                        const std::array<std::string, 3>& textB, int i, bool aKnown,
                        TVektorInput& a, TVektorInput& b, AngleUnit unit, int first, int bGroup) {
    const Extended na = aKnown ? Component(a.value, i)
                               : InField(first + i, [&] { return FormulaValue(textA[i], unit); });
    const Extended nb =
        InField(first + 3 * bGroup + i, [&] { return FormulaValue(textB[i], unit); });
    const Extended diff = CheckedResult([&] { return nb - na; });
    Component(a.value, i) = na;
    Component(b.value, i) = diff;
}

void StoreNormalForm(PleObjectState& o) {
    const TKoordForm k =
        CheckedResult([&] { return PlaneNormalForm(o.a.value, o.b.value, o.c.value); });
    o.k[0].value = k.n.x;
    o.k[1].value = k.n.y;
    o.k[2].value = k.n.z;
    o.k[3].value = k.d;
}

void ReadVektor(const std::array<std::string, 3>& t, TVektorInput& v, AngleUnit unit, int first,
                int group) {
    ReadVektorFields(t, v, first + 3 * group, unit);
}

// Points A, B (and C for a plane) into a and the differences b = B - A, c = C - A.
void ReadPointForm(PleObjectState& o, const PleObjectTexts& t, bool plane, AngleUnit unit,
                   int first) {
    bool changed = false;
    bool aRead[3] = {false, false, false};
    for (int i = 0; i < 3; ++i)
        if (ChangedFlag(o.a, i) || ChangedFlag(o.b, i)) {
            ReadPointComponent(t.a, t.b, i, false, o.a, o.b, unit, first, 1);
            aRead[i] = changed = true;
        }
    if (plane)
        for (int i = 0; i < 3; ++i)
            if (ChangedFlag(o.a, i) || ChangedFlag(o.c, i)) {
                ReadPointComponent(t.a, t.c, i, aRead[i], o.a, o.c, unit, first, 2);
                changed = true;
            }
    SetFlags(o.a, false);
    SetFlags(o.b, false);
    if (plane) {
        SetFlags(o.c, false);
        if (changed) StoreNormalForm(o);
    }
}

void ReadCoordinateForm(PleObjectState& o, const PleObjectTexts& t, AngleUnit unit, int first) {
    bool changed = false;
    for (const TValueInput& k : o.k)
        changed = changed || k.changed;
    if (!changed) return;
    for (int i = 0; i < 4; ++i)
        ReadValueField(t.k[i], o.k[i], first + kPleCoefficientField + i, unit);
    const TEbene e = CheckedResult([&] {
        return CoordToParamForm({o.k[0].value, o.k[1].value, o.k[2].value}, o.k[3].value);
    });
    o.a.value = e.a;
    o.b.value = e.b;
    o.c.value = e.c;
}

void ReadObject(PleObjectState& o, const PleObjectTexts& t, int kind, int object, AngleUnit unit) {
    const int first = PleFieldNumber(object, 0);
    switch (kind) {
    case 0:
        ReadVektor(t.a, o.a, unit, first, 0);
        break;
    case 1:
        ReadVektor(t.a, o.a, unit, first, 0);
        ReadVektor(t.b, o.b, unit, first, 1);
        break;
    case 2:
    case 4:
        ReadPointForm(o, t, kind == 4, unit, first);
        break;
    case 3: {
        const bool changed = AnyFlag(o.a) || AnyFlag(o.b) || AnyFlag(o.c);
        ReadVektor(t.a, o.a, unit, first, 0);
        ReadVektor(t.b, o.b, unit, first, 1);
        ReadVektor(t.c, o.c, unit, first, 2);
        if (changed) StoreNormalForm(o);
        break;
    }
    case 5: // the normal form is shown only
        break;
    case 6:
        ReadCoordinateForm(o, t, unit, first);
        break;
    case kPleSphereCode:
        ReadVektor(t.a, o.a, unit, first, 0);
        if (o.r.changed) {
            o.r.value = InField(first + kPleRadiusField, [&] {
                return RadiusOfQuantity(FormulaValue(t.r, unit), t.kug, object);
            });
            o.r.changed = false;
        }
        break;
    default: // an unknown code reads nothing
        break;
    }
}

void ClearObjectFlags(PleObjectState& o) {
    SetFlags(o.a, false);
    SetFlags(o.b, false);
    SetFlags(o.c, false);
    for (TValueInput& k : o.k)
        k.changed = false;
    o.r.changed = false;
}

} // namespace

void ReadPLEValues(GeometryPageState& s, const PleEditTexts& t, int kind1, int kind2,
                   bool startupDone, AngleUnit unit) {
    ClearFloatFlags();
    if (!startupDone) {
        for (PleObjectState& o : s.objects)
            ClearObjectFlags(o);
        return;
    }
    const int kinds[2] = {kind1, kind2};
    for (int object = 0; object < 2; ++object)
        ReadObject(s.objects[object], t[object], kinds[object], object, unit);
}

namespace {

// Whether type code `kind` shows field `field` (numbered as for PleFieldChanged).
bool Shows(int kind, int field) {
    if (field < kPleCoefficientField) {
        const int group = field / 3;
        if (kind == 0 || kind == kPleSphereCode) return group == 0;
        if (kind == 1 || kind == 2) return group <= 1;
        return kind == 3 || kind == 4;
    }
    if (field < kPleRadiusField) return kind == 5 || kind == 6;
    return kind == kPleSphereCode;
}

void FlagField(PleObjectState& o, int field) {
    if (field < kPleCoefficientField)
        ChangedFlag(VectorGroup(o, field / 3), field % 3) = true;
    else if (field < kPleRadiusField)
        o.k[field - kPleCoefficientField].changed = true;
    else
        o.r.changed = true;
}

} // namespace

void PleFlagRevealedFields(PleObjectState& o, int before, int after) {
    for (int field = 0; field < kPleFieldCount; ++field)
        if (Shows(after, field) && !Shows(before, field)) FlagField(o, field);
}

void PleFieldChanged(GeometryPageState& s, int object, int field, const std::string& text) {
    if (object < 0 || object > 1 || field < 0 || field >= kPleFieldCount) return;
    PleObjectState& o = s.objects[object];
    FlagField(o, field);
    if (field < kPleCoefficientField)
        VectorGroup(o, field / 3).typed[field % 3] = text;
    else if (field < kPleRadiusField)
        o.k[field - kPleCoefficientField].typed = text;
    else
        o.r.typed = text;
}

void PleKeepPendingTexts(GeometryPageState& s, const PleEditTexts& t) {
    for (int object = 0; object < 2; ++object) {
        PleObjectState& o = s.objects[object];
        const PleObjectTexts& texts = t[object];
        const auto keep = [](bool changed, TypedText& typed, const std::string& text) {
            if (changed && !typed) typed = text;
        };
        for (int v = 0; v < 3; ++v) {
            TVektorInput& group = VectorGroup(o, v);
            for (int i = 0; i < 3; ++i)
                keep(ChangedFlag(group, i), group.typed[i], VectorGroup(texts, v)[i]);
        }
        for (int k = 0; k < 4; ++k)
            keep(o.k[k].changed, o.k[k].typed, texts.k[k]);
        keep(o.r.changed, o.r.typed, texts.r);
    }
}

void PleAngleUnitChanged(GeometryPageState& s, const PleEditTexts& t) {
    for (int object = 0; object < 2; ++object) {
        const PleObjectTexts& o = t[object];
        for (int field = 0; field < kPleFieldCount; ++field) {
            const std::string& text = field < kPleCoefficientField
                                          ? VectorGroup(o, field / 3)[field % 3]
                                      : field < kPleRadiusField ? o.k[field - kPleCoefficientField]
                                                                : o.r;
            if (FormulaUsesAngleUnit(text)) FlagField(s.objects[object], field);
        }
    }
}
