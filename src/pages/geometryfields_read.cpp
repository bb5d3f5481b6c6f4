// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <optional>
#include <utility>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/vektor.h"
#include "exact/coordplane.h"
#include "pages/geometryfields.h"
#include "pages/spherequantity.h"

// Reading the edits into the slots, by input form.

namespace {

// The reading below needs no clearing of its own: the reading functions
// start from clear flags, and the parser returns only with the error flags
// clear (it clears and tests every step). Each field read gives its value
// and, beside it, the exact value the text stands for (ExactFieldValue).
// An error of a field names it as PleFieldNumber does; `first` is the number
// of the object's field 0.

// The exact value of a vector slot to change: a new one where every
// coordinate is read anew, else a copy of the slot as it stands; built in its
// shared place (a move of a rational costs as much as a copy).
std::shared_ptr<ExactVec3> ExactToChange(const TVektorInput& v, const ExactVectorSlot& slot,
                                         bool allRead) {
    if (allRead) return std::make_shared<ExactVec3>();
    return std::make_shared<ExactVec3>(*ExactSlotFor(v.value, slot));
}

// Evaluates the flagged fields of vector group `group`, x then y then z,
// clearing each flag after success. On an error the failing field keeps its
// flag and value, later ones are not read, and the error propagates.
void ReadVektor(const std::array<std::string, 3>& t, TVektorInput& v, ExactVectorSlot& slot,
                AngleUnit unit, int first, int group) {
    if (!AnyFlag(v)) return;
    const std::shared_ptr<ExactVec3> x =
        ExactToChange(v, slot, v.changedX && v.changedY && v.changedZ);
    try {
        for (int i = 0; i < 3; ++i) {
            if (!ChangedFlag(v, i)) continue;
            InField(first + 3 * group + i, [&] { ExactFieldInto(t[i], *x, i, unit); });
            Component(v.value, i) = Component(x->value, i);
            ChangedFlag(v, i) = false;
        }
    } catch (...) {
        slot = x;
        throw;
    }
    slot = x;
}

void ReadValue(const std::string& text, TValueInput& v, ExactNumberSlot& slot, AngleUnit unit,
               int field) {
    if (!v.changed) return;
    const std::shared_ptr<ExactReal> r = std::make_shared<ExactReal>();
    InField(field, [&] { ExactFieldInto(text, *r, unit); });
    v.value = r->value;
    slot = r;
    v.changed = false;
}

// Point form: the point's component i and, behind it, the component of the
// other point (group bGroup), stored as the difference to the first (exactly
// B - A beside it). aKnown: component i of a has been read from textA
// already (it is not evaluated twice).
void ReadPointComponent(const std::array<std::string, 3>& textA,
                        const std::array<std::string, 3>& textB, int i, bool aKnown, AngleUnit unit,
                        int first, int bGroup, TVektorInput& a, ExactVec3& ea, TVektorInput& b,
                        ExactVec3& eb) {
    ExactReal na;
    if (!aKnown) InField(first + i, [&] { ExactFieldInto(textA[i], na, unit); });
    ExactReal nb;
    InField(first + 3 * bGroup + i, [&] { ExactFieldInto(textB[i], nb, unit); });
    // Component i of A, as read now or before.
    const Extended va = aKnown ? Component(ea.value, i) : na.value;
    const mpq_class& qa = aKnown ? Component(ea.exact, i) : na.exact;
    const Bounded& fa = aKnown ? Component(ea.filter, i) : na.filter;
    const bool ra = aKnown ? Component(ea.rational, i) : na.rational;
    // B - A as nb - na computes it, the rational into b's own.
    const auto [diff, filter] =
        CheckedResult([&] { return std::pair<Extended, Bounded>(nb.value - va, nb.filter - fa); });
    Component(a.value, i) = va;
    Component(b.value, i) = diff;
    Component(eb.value, i) = diff;
    mpq_sub(Component(eb.exact, i).get_mpq_t(), nb.exact.get_mpq_t(), qa.get_mpq_t());
    Component(eb.filter, i) = filter;
    Component(eb.rational, i) = nb.rational && ra;
    if (!aKnown) SetCoordinate(ea, i, std::move(na));
}

// Points A, B (and C for a plane) into a and the differences b = B - A, c = C - A.
void ReadPointForm(PleObjectState& o, const PleObjectTexts& t, bool plane, AngleUnit unit,
                   int first) {
    bool changed = false;
    bool aRead[3] = {false, false, false};
    if (!AnyFlag(o.a) && !AnyFlag(o.b) && !(plane && AnyFlag(o.c))) return;
    // Copies: what a failing field leaves unread keeps its exact value.
    const std::shared_ptr<ExactVec3> ea = ExactToChange(o.a, o.exact.a, false);
    const std::shared_ptr<ExactVec3> eb = ExactToChange(o.b, o.exact.b, false);
    const std::shared_ptr<ExactVec3> ec = plane ? ExactToChange(o.c, o.exact.c, false) : nullptr;
    // What is read is kept, also when a later field fails.
    const auto store = [&] {
        o.exact.a = ea;
        o.exact.b = eb;
        if (plane) o.exact.c = ec;
    };
    try {
        for (int i = 0; i < 3; ++i)
            if (ChangedFlag(o.a, i) || ChangedFlag(o.b, i)) {
                ReadPointComponent(t.a, t.b, i, false, unit, first, 1, o.a, *ea, o.b, *eb);
                aRead[i] = changed = true;
            }
        if (plane)
            for (int i = 0; i < 3; ++i)
                if (ChangedFlag(o.a, i) || ChangedFlag(o.c, i)) {
                    ReadPointComponent(t.a, t.c, i, aRead[i], unit, first, 2, o.a, *ea, o.c, *ec);
                    changed = true;
                }
    } catch (...) {
        store();
        throw;
    }
    store();
    SetFlags(o.a, false);
    SetFlags(o.b, false);
    if (plane) {
        SetFlags(o.c, false);
        if (changed) PleStoreCoordinateForm(o);
    }
}

// The coefficients, then the plane in parameter form: the exact one of the
// coefficients (a point on the axis of the first coefficient that is not 0),
// its values computed as CoordToParamForm computes them; three zero vectors
// for coefficients that are all 0.
void ReadCoordinateForm(PleObjectState& o, const PleObjectTexts& t, AngleUnit unit, int first) {
    bool changed = false;
    for (const TValueInput& k : o.k)
        changed = changed || k.changed;
    if (!changed) return;
    for (int i = 0; i < 4; ++i)
        ReadValue(t.k[i], o.k[i], o.exact.k[i], unit, first + kPleCoefficientField + i);
    ExactNumberSlot k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = ExactSlotFor(o.k[i].value, o.exact.k[i]);
    // Built in their shared places.
    const std::shared_ptr<ExactVec3> a = std::make_shared<ExactVec3>();
    const std::shared_ptr<ExactVec3> b = std::make_shared<ExactVec3>();
    const std::shared_ptr<ExactVec3> c = std::make_shared<ExactVec3>();
    const bool plane = CheckedResult(
        [&] { return ParameterFormOfCoordinateForm(*k[0], *k[1], *k[2], *k[3], *a, *b, *c); });
    if (!plane) {
        o.a.value = o.b.value = o.c.value = ZeroVektor;
        o.exact.a = o.exact.b = o.exact.c = nullptr;
        return;
    }
    o.a.value = a->value;
    o.b.value = b->value;
    o.c.value = c->value;
    o.exact.a = a;
    o.exact.b = b;
    o.exact.c = c;
}

void ReadObject(PleObjectState& o, const PleObjectTexts& t, int kind, int object, AngleUnit unit) {
    const int first = PleFieldNumber(object, 0);
    PleExactValues& x = o.exact;
    switch (kind) {
    case 0:
        ReadVektor(t.a, o.a, x.a, unit, first, 0);
        break;
    case 1:
        ReadVektor(t.a, o.a, x.a, unit, first, 0);
        ReadVektor(t.b, o.b, x.b, unit, first, 1);
        break;
    case 2:
    case 4:
        ReadPointForm(o, t, kind == 4, unit, first);
        break;
    case 3: {
        const bool changed = AnyFlag(o.a) || AnyFlag(o.b) || AnyFlag(o.c);
        ReadVektor(t.a, o.a, x.a, unit, first, 0);
        ReadVektor(t.b, o.b, x.b, unit, first, 1);
        ReadVektor(t.c, o.c, x.c, unit, first, 2);
        if (changed) PleStoreCoordinateForm(o);
        break;
    }
    case 5: // the normal form is shown only
        break;
    case 6:
        ReadCoordinateForm(o, t, unit, first);
        break;
    case kPleSphereCode:
        ReadVektor(t.a, o.a, x.a, unit, first, 0);
        if (o.r.changed) {
            const std::shared_ptr<ExactReal> r = std::make_shared<ExactReal>();
            InField(first + kPleRadiusField, [&] {
                ExactFieldInto(t.r, *r, unit);
                ToRadiusOfQuantity(*r, t.kug, object);
            });
            o.r.value = r->value;
            x.r = r;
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

// A slot that every object's check takes, whose value was stored without
// its exact value (restored from the settings), gets the rational of that
// value, once. (The coefficients count only in the coordinate form, which
// reads them.)
void KeepExactInStep(PleObjectState& o) {
    PleExactValues& x = o.exact;
    KeepSlotFor(o.a.value, x.a);
    KeepSlotFor(o.b.value, x.b);
    KeepSlotFor(o.c.value, x.c);
    KeepSlotFor(o.r.value, x.r);
}

} // namespace

void ReadPLEValues(GeometryPageState& s, const PleEditTexts& t, int kind1, int kind2,
                   bool startupDone, AngleUnit unit) {
    ClearFloatFlags();
    if (!startupDone) {
        for (PleObjectState& o : s.objects) {
            ClearObjectFlags(o);
            KeepExactInStep(o);
        }
        return;
    }
    const int kinds[2] = {kind1, kind2};
    for (int object = 0; object < 2; ++object) {
        PleObjectState& o = s.objects[object];
        ReadObject(o, t[object], kinds[object], object, unit);
        KeepExactInStep(o);
    }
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

void PleStoreCoordinateForm(PleObjectState& o) {
    const TKoordForm k =
        CheckedResult([&] { return PlaneNormalForm(o.a.value, o.b.value, o.c.value); });
    o.k[0].value = k.n.x;
    o.k[1].value = k.n.y;
    o.k[2].value = k.n.z;
    o.k[3].value = k.d;
    // No decision takes them: the plane is a, b, c (its normal exactly b x c).
    for (ExactNumberSlot& x : o.exact.k)
        x = nullptr;
}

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
