// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pleobject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "exact/rational.h"
#include "exact/vectorpredicates.h"

namespace {

ExactVectorSlot SlotOf(const TVektor& v) {
    return MakeExactSlot(ExactOfVektor(v));
}

// The binary order of magnitude from bit lengths alone: q lies between 2^(m-1) and 2^(m+1) in
// absolute value. For 3/8 it is 2 - 4 = -2. Zero has no magnitude but would still give a number,
// so callers must skip it.
long Magnitude(const mpq_class& q) {
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// The direction d for the constructions (PleBody::ConstructionLine).
TVektor PreciseDirection(const ExactVec3& d) {
    const TVektor& v = d.value;
    constexpr Extended kMin = std::numeric_limits<Extended>::min();
    // One component in the normal range is enough, since digits lost in smaller ones hardly turn
    // the direction. An exact zero vector has no direction to recover.
    if (std::fabs(v.x) >= kMin || std::fabs(v.y) >= kMin || std::fabs(v.z) >= kMin ||
        IsZeroVector(d))
        return v;
    // Scaled so that the largest component lies near 1.
    long top = std::numeric_limits<long>::min();
    // At least one component is nonzero here, so top never keeps its starting value, which could
    // not be negated below.
    for (int i = 0; i < 3; ++i)
        if (sgn(Component(d.exact, i)) != 0) top = std::max(top, Magnitude(Component(d.exact, i)));
    TVektor r;
    // All components get the same power of two, which preserves the direction. For (3 * 2^-16400,
    // 2^-16400, 0) top is -16399 and the result is (1.5, 0.5, 0). Rounding comes last, once per
    // component.
    for (int i = 0; i < 3; ++i) {
        mpq_class q = Component(d.exact, i);
        if (top > 0)
            mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(top));
        else
            mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-top));
        Component(r, i) = RoundToExtended(q).value;
    }
    return r;
}

} // namespace

ExactVectorSlot MakeExactSlot(ExactVec3 v) {
    return std::make_shared<const ExactVec3>(std::move(v));
}

ExactNumberSlot MakeExactSlot(ExactReal v) {
    return std::make_shared<const ExactReal>(std::move(v));
}

namespace {

// Compares as numbers: 0 equals -0, and a NaN matches nothing, so a slot is never reused for it.
bool SameValue(const TVektor& a, const TVektor& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

// Reusing the slot keeps precision: a slot for 1/3 holds the exact third, while a new one would
// hold only the rational of the rounded value.
ExactVectorSlot ExactSlotFor(const TVektor& v, const ExactVectorSlot& slot) {
    if (slot && SameValue(slot->value, v)) return slot;
    return SlotOf(v);
}

ExactNumberSlot ExactSlotFor(Extended v, const ExactNumberSlot& slot) {
    if (slot && slot->value == v) return slot;
    return MakeExactSlot(ExactOfValue(v));
}

// The new slot is made before the assignment, so if making it throws, the old one stays in place.
void KeepSlotFor(const TVektor& v, ExactVectorSlot& slot) {
    if (!slot || !SameValue(slot->value, v)) slot = SlotOf(v);
}

void KeepSlotFor(Extended v, ExactNumberSlot& slot) {
    if (!slot || slot->value != v) slot = MakeExactSlot(ExactOfValue(v));
}

// Built on the first call and kept to the end of the program, so references handed out for empty
// slots stay valid.
const ExactVec3& PleBody::ZeroVector() {
    static const ExactVec3 zero = ExactOfVektor(ZeroVektor);
    return zero;
}

const ExactReal& PleBody::ZeroNumber() {
    static const ExactReal zero = ExactOfValue(0);
    return zero;
}

PleBody::PleBody(TVektor p) : PleBody(PleObject::Point, SlotOf(p), nullptr, nullptr, nullptr) {}

PleBody::PleBody(const TGerade& g)
    : PleBody(PleObject::Line, SlotOf(g.a), SlotOf(g.b), nullptr, nullptr) {}

PleBody::PleBody(const TEbene& e)
    : PleBody(PleObject::Plane, SlotOf(e.a), SlotOf(e.b), SlotOf(e.c), nullptr) {}

PleBody::PleBody(const TKugel& k)
    : PleBody(PleObject::Sphere, SlotOf(k.m), nullptr, nullptr, ExactSlotFor(k.r, nullptr)) {}

namespace {

const TVektor& VectorOf(const ExactVectorSlot& s) {
    return s ? s->value : ZeroVektor;
}

} // namespace

// The base is initialised before the members, so the values are read from the slots before
// std::move empties the parameters. An empty slot gives 0.
PleBody::PleBody(PleObject kind, ExactVectorSlot a, ExactVectorSlot b, ExactVectorSlot c,
                 ExactNumberSlot r)
    : PleShape(kind, VectorOf(a), VectorOf(b), VectorOf(c), r ? r->value : 0),
      exactA_(std::move(a)), exactB_(std::move(b)), exactC_(std::move(c)), exactR_(std::move(r)) {}

// Computed when asked for: most bodies are copied and checked, not constructed with.
TGerade PleBody::ConstructionLine() const {
    return {a, kind == PleObject::Line || kind == PleObject::Plane
                   ? PreciseDirection(Exact(exactB_))
                   : b};
}

// Only directions are made precise; the point a is taken as it is. For kinds without a direction b
// or c, the shape's own value passes through.
TEbene PleBody::ConstructionPlane() const {
    return {a,
            kind == PleObject::Line || kind == PleObject::Plane ? PreciseDirection(Exact(exactB_))
                                                                : b,
            kind == PleObject::Plane ? PreciseDirection(Exact(exactC_)) : c};
}
