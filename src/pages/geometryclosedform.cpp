// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometryclosedform.h"

#include <functional>

#include "pages/exactvalues.h"
#include "pages/spherequantity.h"

namespace {

bool Flag(const TVektorInput& v, int i) {
    return i == 0 ? v.changedX : i == 1 ? v.changedY : v.changedZ;
}

// How the slots of one object are found.
class Reader {
public:
    Reader(const PleObjectState& read, const PleObjectState& unread, const PleObjectTexts& t,
           AngleUnit unit, const ExactBudget* budget)
        : o_(read), before_(unread), t_(t), unit_(unit), budget_(budget) {}

    // A number the reading took exactly as its rational; else `otherwise`.
    ClosedForm Rational(const ExactReal& e, const std::function<ClosedForm()>& otherwise) const {
        if (e.rational) return WithBudgetOf(ClosedForm(e.exact), budget_);
        return otherwise();
    }

    ClosedForm Field(const std::string& text, bool flagged, const TypedText& typed,
                     Extended value) const {
        return FieldExact({}, text, flagged, typed, value, unit_, false, budget_);
    }

    // Vector group g read from its three edits.
    ClosedVec Read(int g) const {
        const TVektorInput& in = VectorGroup(o_, g);
        const ExactVectorSlot slot = ExactSlotFor(in.value, VectorGroup(o_.exact, g));
        ClosedVec v;
        for (int i = 0; i < 3; ++i)
            Component(v, i) = Rational(Coordinate(*slot, i), [&] {
                return Field(VectorGroup(t_, g)[i], Flag(VectorGroup(before_, g), i), in.typed[i],
                             Component(in.value, i));
            });
        return v;
    }

    // A point form: the point a, and the offset of point g (1 B, 2 C) from it.
    ClosedVec Offset(int g, const ClosedVec& a) const {
        const TVektorInput& in = VectorGroup(o_, g);
        const ExactVectorSlot slot = ExactSlotFor(in.value, VectorGroup(o_.exact, g));
        ClosedVec v;
        for (int i = 0; i < 3; ++i)
            Component(v, i) = Rational(Coordinate(*slot, i), [&] {
                const bool flagged = Flag(before_.a, i) || Flag(VectorGroup(before_, g), i);
                const Extended point = Component(o_.a.value, i) + Component(in.value, i);
                return Field(VectorGroup(t_, g)[i], flagged, in.typed[i], point) - Component(a, i);
            });
        return v;
    }

    // A slot the reading did not take from the edits: its rational or unknown.
    ClosedVec Kept(int g) const {
        const TVektorInput& in = VectorGroup(o_, g);
        const ExactVectorSlot slot = ExactSlotFor(in.value, VectorGroup(o_.exact, g));
        ClosedVec v;
        for (int i = 0; i < 3; ++i)
            Component(v, i) = Rational(Coordinate(*slot, i), [] { return ClosedForm::Unknown(); });
        return v;
    }

    ClosedForm Coefficient(int i) const {
        const TValueInput& k = o_.k[i];
        return Rational(*ExactSlotFor(k.value, o_.exact.k[i]),
                        [&] { return Field(t_.k[i], before_.k[i].changed, k.typed, k.value); });
    }

    ClosedForm Radius(int object) const {
        const TValueInput& r = o_.r;
        return Rational(*ExactSlotFor(r.value, o_.exact.r), [&] {
            const ClosedForm v = Field(t_.r, before_.r.changed, r.typed, r.value);
            return ClosedRadiusOfQuantity(v, t_.kug, object);
        });
    }

    bool AllRational(int g) const {
        const TVektorInput& in = VectorGroup(o_, g);
        const ExactVectorSlot slot = ExactSlotFor(in.value, VectorGroup(o_.exact, g));
        return slot->rational.x && slot->rational.y && slot->rational.z;
    }

private:
    const PleObjectState& o_;
    const PleObjectState& before_;
    const PleObjectTexts& t_;
    AngleUnit unit_;
    const ExactBudget* budget_;
};

// The axis of the first coefficient that is not 0, on the exact rationals
// as the reading chose it (exact/coordplane.h), and on the closed forms:
// nothing where they cannot tell.
int RationalAxis(const PleObjectState& o) {
    for (int i = 0; i < 3; ++i)
        if (sgn(ExactSlotFor(o.k[i].value, o.exact.k[i])->exact) != 0) return i;
    return 3;
}

std::optional<int> ClosedAxis(const ClosedForm (&k)[4]) {
    for (int i = 0; i < 3; ++i) {
        if (!k[i].Known()) return std::nullopt;
        if (!k[i].IsZero()) return i;
    }
    return 3;
}

} // namespace

ClosedSlots GeometryClosedSlots(const PleObjectState& read, const PleObjectState& unread,
                                const PleObjectTexts& t, int object, AngleUnit unit,
                                const ExactBudget* budget) {
    const Reader in(read, unread, t, unit, budget);
    ClosedSlots s;
    switch (read.typeCode) {
    case 0:
        s.a = in.Read(0);
        break;
    case 1:
    case 3:
        s.a = in.Read(0);
        s.b = in.Read(1);
        if (read.typeCode == 3) s.c = in.Read(2);
        break;
    case 2:
    case 4:
        s.a = in.Read(0);
        s.b = in.Offset(1, s.a);
        if (read.typeCode == 4) s.c = in.Offset(2, s.a);
        break;
    case 6: {
        for (int i = 0; i < 4; ++i)
            s.k[i] = in.Coefficient(i);
        if (in.AllRational(0) && in.AllRational(1) && in.AllRational(2)) {
            s.a = in.Kept(0);
            s.b = in.Kept(1);
            s.c = in.Kept(2);
            break;
        }
        // The plane in parameter form on the axis the reading took, from the
        // closed forms of the coefficients.
        const int axis = RationalAxis(read);
        const std::optional<int> own = ClosedAxis(s.k);
        if (own && *own != axis) s.disagrees = true;
        BranchTape tape;
        tape.Record(axis);
        const ClosedPlane e = CoordToParamForm(ClosedVec{s.k[0], s.k[1], s.k[2]}, s.k[3], &tape);
        s.a = e.a;
        s.b = e.b;
        s.c = e.c;
        break;
    }
    case kPleSphereCode:
        s.a = in.Read(0);
        s.r = in.Radius(object);
        break;
    default: // the normal form (shown only) and unknown codes keep their slots
        s.a = in.Kept(0);
        s.b = in.Kept(1);
        s.c = in.Kept(2);
        break;
    }
    return s;
}
