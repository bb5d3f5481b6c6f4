// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpcheck.h"
#include "core/vektor.h"
#include "pages/geometryfields.h"
#include "pages/spherequantity.h"

// The texts that show the slots, by input form; clearing.

namespace {

// Formats the value slots of the page's two objects as texts for their edits. ShowPLEValues sends
// each object through ShowObject, where the type code decides which slots get a text and whether
// it shows a stored value, a sum or a normalised coefficient; the other entries stay unset.
// Results go back as write sets rather than into widgets. Derived values are checked for
// floating-point errors before their texts are written.
void WriteVektor(std::array<std::optional<std::string>, 3>& w, const TVektor& v, int precision) {
    const std::array<std::string, 3> texts = VektorInputTexts(v, precision);
    for (int i = 0; i < 3; ++i)
        w[i] = texts[i];
}

// The normal form: the coefficients divided by the length of the normal
// vector (all 0 for a zero normal).
void WriteNormalForm(std::array<std::optional<std::string>, 4>& w, const TValueInput (&k)[4],
                     int precision) {
    Extended n[4] = {0, 0, 0, 0};
    ClearFloatFlags();
    Extended len = VLength({k[0].value, k[1].value, k[2].value});
    SettleValue(len);
    // A zero normal skips the division, so the four zeros stand even when d is not 0. Otherwise d
    // is divided by the same length, which keeps the plane: 0, 3, 4, 10 has length 5 and shows 0,
    // 0.6, 0.8, 2.
    if (len > 0)
        for (int i = 0; i < 4; ++i) {
            n[i] = k[i].value / len;
            SettleValue(n[i]);
        }
    CheckFloatFlags();
    for (int i = 0; i < 4; ++i)
        w[i] = ValueInputText(n[i], precision);
}

void ShowObject(const PleObjectState& o, PleObjectWrites& w, int kind, int precision) {
    const TVektor a = o.a.value;
    switch (kind) {
    case 0:
        WriteVektor(w.a, a, precision);
        break;
    case 1:
    case 3:
        WriteVektor(w.a, a, precision);
        WriteVektor(w.b, o.b.value, precision);
        if (kind == 3) WriteVektor(w.c, o.c.value, precision);
        break;
    case 2:
    case 4: {
        ClearFloatFlags();
        // Slots b and c hold directions from a, so the points are sums: a = (1, 2, 3) and b = (4,
        // 0, -1) show B = (5, 2, 2). A line has no third point, so its slot c is left out and
        // cannot cause an overflow.
        const TVektor pb = CheckedResult([&] { return VAdd(a, o.b.value); });
        const TVektor pc =
            kind == 4 ? CheckedResult([&] { return VAdd(a, o.c.value); }) : ZeroVektor;
        WriteVektor(w.a, a, precision);
        WriteVektor(w.b, pb, precision);
        if (kind == 4) WriteVektor(w.c, pc, precision);
        break;
    }
    case 5:
        WriteNormalForm(w.k, o.k, precision);
        break;
    case 6:
        for (int i = 0; i < 4; ++i)
            w.k[i] = ValueInputText(o.k[i].value, precision);
        break;
    case kPleSphereCode:
        WriteVektor(w.a, a, precision);
        w.r = SphereQuantityText(o.r.value, o.kugIndex, precision);
        break;
    default:
        break;
    }
}

} // namespace

PleEditWrites ShowPLEValues(const GeometryPageState& s, int kind1, int kind2, int precision) {
    PleEditWrites w;
    const int kinds[2] = {kind1, kind2};
    for (int object = 0; object < 2; ++object)
        ShowObject(s.objects[object], w[object], kinds[object], precision);
    return w;
}

PleObjectWrites PleShowSlotsInNormalForm(PleObjectState& o, int precision) {
    ClearFloatFlags();
    // The conversion works on a copy, so a failure there or in the texts leaves o untouched.
    PleObjectState shown = o;
    PleStoreCoordinateForm(shown);
    PleObjectWrites w;
    WriteNormalForm(w.k, shown.k, precision);
    // Stored only once its texts are there.
    for (int i = 0; i < 4; ++i) {
        // The slots take the coefficients as converted, with their exact values; only the texts
        // are normalised.
        o.k[i].value = shown.k[i].value;
        o.exact.k[i] = shown.exact.k[i];
    }
    return w;
}

PleEditWrites ClearPLEValues(GeometryPageState& s) {
    PleEditWrites w;
    for (int object = 0; object < 2; ++object) {
        PleObjectState& o = s.objects[object];
        // Fresh inputs drop typed texts and changed flags along with the values, while type code
        // and sphere quantity stay.
        o.a = o.b = o.c = TVektorInput{};
        for (TValueInput& k : o.k)
            k = TValueInput{};
        o.r = TValueInput{};
        o.exact = PleExactValues{}; // the rationals of the zeros
        PleObjectWrites& ow = w[object];
        for (auto* group : {&ow.a, &ow.b, &ow.c})
            group->fill("0");
        ow.k.fill("0");
        ow.r = "0";
    }
    return w;
}

PleEditWrites PleStartTypedTexts(GeometryPageState& s) {
    PleEditWrites w;
    for (int object = 0; object < 2; ++object) {
        PleObjectState& o = s.objects[object];
        PleObjectWrites& ow = w[object];
        for (int v = 0; v < 3; ++v) {
            TVektorInput& group = VectorGroup(o, v);
            for (int i = 0; i < 3; ++i)
                VectorGroup(ow, v)[i] = StartField(group.typed[i], ChangedFlag(group, i));
        }
        for (int k = 0; k < 4; ++k)
            ow.k[k] = StartField(o.k[k].typed, o.k[k].changed);
        ow.r = StartField(o.r.typed, o.r.changed);
    }
    return w;
}
