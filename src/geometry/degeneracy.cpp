// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/degeneracy.h"

#include "geometry/degeneracylogic.h"
#include "geometry/predicates.h"

namespace {

// The slots of an object, exactly; an empty or stale slot is the rational
// of the stored value.
struct Slots {
    ExactVectorSlot a, b, c;
    ExactNumberSlot r;
};

Slots SlotsOf(const PleObjectValues& o) {
    return {ExactSlotFor(o.a, o.exact.a), ExactSlotFor(o.b, o.exact.b),
            ExactSlotFor(o.c, o.exact.c), ExactSlotFor(o.r, o.exact.r)};
}

} // namespace

ObjectCheck CheckObject(const PleObjectValues& o, int code, DecisionLog* log) {
    const Slots s = SlotsOf(o);
    ExactNumberSlot k[3];
    // Only code 6 fills these, and FormOf reads them for no other code, so the nulls are never
    // dereferenced.
    const ExactReal* coefficients[3] = {nullptr, nullptr, nullptr};
    if (code == 6) {
        for (int i = 0; i < 3; ++i) {
            k[i] = ExactSlotFor(o.k[i], o.exact.k[i]);
            // Borrowed from k, which therefore has to outlive the FormOf call.
            coefficients[i] = k[i].get();
        }
    }
    ExactDecider d{log};
    const ObjectForm f = FormOf(d, code, *s.b, *s.c, *s.r, coefficients);
    switch (f.kind) {
    case PleObject::Line:
        // A degenerate plane can end up here too. With code 3, b = 0 and c = (1, 0, 0), FormOf
        // gives PlaneFirstZero and the line runs along c; with b = (1, 0, 0) and c = 0 it gives
        // PlaneSecondZero and the line runs along b.
        return {f.degeneracy, PleBody(PleObject::Line, s.a, IsLineAlongC(f.degeneracy) ? s.c : s.b,
                                      nullptr, nullptr)};
    case PleObject::Plane:
        return {f.degeneracy, PleBody(PleObject::Plane, s.a, s.b, s.c, nullptr)};
    case PleObject::Sphere:
        return {f.degeneracy, PleBody(PleObject::Sphere, s.a, nullptr, nullptr, s.r)};
    default:
        return {f.degeneracy, PleBody(PleObject::Point, s.a, nullptr, nullptr, nullptr)};
    }
}
