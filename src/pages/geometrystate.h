// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/fieldinput.h"
#include "geometry/pleobject.h"
#include "pages/reportlines.h"
#include "pages/reportoptions.h"

// One of the two objects of the geometry page: its value slots with their
// changed flags, its sphere quantity selector and its type code. Object i
// (0 or 1) is "object i + 1" to the user: its settings keys and control
// names carry that digit (Pa1, PKugR1, PLE_Kug1Index, PLE_a1x_Edit ...).
struct PleObjectState {
    TVektorInput a, b, c; // the vector slots (keys Pa<d>, Pb<d>, Pc<d>)
    TValueInput k[4];     // coefficients a, b, c, d of the coordinate form (Pka<d> ... Pkd<d>)
    TValueInput r{false, 1, {}}; // the radius (PKugR<d>)
    int kugIndex = 0;            // quantity shown: 0 radius, 1 volume, 2 surface (PLE_Kug<d>Index)
    std::string kugEnterText;    // text of the quantity selector when it last got the focus
    int typeCode = 0;            // type code 0..7 (PLE_L<d>ImageIndex; geometry/pleobject.h)
    // Beside each value, what it stands for exactly: the rational its field's
    // formula denotes, or the exact result of the fields it is derived from
    // (a point form's B - A, a coordinate form's point and directions). Kept
    // by the reading; a value stored without it (from the settings without a
    // typed text, say) is the rational of that value.
    PleExactValues exact;
};

// The geometry page's state.
struct GeometryPageState {
    bool PLE_ParDarst = true;
    int PLE_FormIndex[6] = {0, 0, 0, 0, 0, 0}; // [0] line form, [1] plane form
    int CurFormIndex = 0;
    std::array<PleObjectState, 2> objects; // object 1 at index 0, object 2 at index 1
    PleReportOptions options;
    ReportLines report; // the lines of PLE_Memo
};

// Vector group g (0 a, 1 b, 2 c) of an object's slots, texts or writes.
template <class Object> auto& VectorGroup(Object& o, int g) {
    return g == 0 ? o.a : g == 1 ? o.b : o.c;
}

// What the slots of an object hold, for the report.
inline PleObjectValues ValuesOf(const PleObjectState& o) {
    return {o.a.value, o.b.value,
            o.c.value, {o.k[0].value, o.k[1].value, o.k[2].value, o.k[3].value},
            o.r.value, o.exact};
}
