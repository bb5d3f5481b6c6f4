// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pleobject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/vektor.h" // VEqual
#include "exact/rational.h"
#include "exact/vectorpredicates.h"

namespace {

// The slots of 0 that every default object shares.
const ExactVectorSlot& ZeroVector() {
    static const ExactVectorSlot zero = MakeExactSlot(ExactOfVektor(ZeroVektor));
    return zero;
}

const ExactNumberSlot& ZeroNumber() {
    static const ExactNumberSlot zero = MakeExactSlot(ExactOfValue(0));
    return zero;
}

ExactVectorSlot OrZero(ExactVectorSlot s) {
    return s ? std::move(s) : ZeroVector();
}

ExactNumberSlot OrZero(ExactNumberSlot s) {
    return s ? std::move(s) : ZeroNumber();
}

ExactVectorSlot SlotOf(const TVektor& v) {
    return MakeExactSlot(ExactOfVektor(v));
}

long Magnitude(const mpq_class& q) {
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// The direction d for the constructions (PleBody::ConstructionLine).
TVektor PreciseDirection(const ExactVec3& d) {
    const TVektor& v = d.value;
    const Extended m = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
    if (m >= std::numeric_limits<Extended>::min() || IsZeroVector(d)) return v;
    // Scaled so that the largest component lies near 1.
    long top = std::numeric_limits<long>::min();
    for (int i = 0; i < 3; ++i)
        if (sgn(Component(d.exact, i)) != 0) top = std::max(top, Magnitude(Component(d.exact, i)));
    TVektor r;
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

ExactVectorSlot ExactSlotFor(const TVektor& v, const ExactVectorSlot& slot) {
    if (slot && VEqual(slot->value, v)) return slot;
    return SlotOf(v);
}

ExactNumberSlot ExactSlotFor(Extended v, const ExactNumberSlot& slot) {
    if (slot && slot->value == v) return slot;
    return MakeExactSlot(ExactOfValue(v));
}

void KeepSlotFor(const TVektor& v, ExactVectorSlot& slot) {
    if (!slot || !VEqual(slot->value, v)) slot = SlotOf(v);
}

void KeepSlotFor(Extended v, ExactNumberSlot& slot) {
    if (!slot || slot->value != v) slot = MakeExactSlot(ExactOfValue(v));
}

PleBody::PleBody()
    : exactA_(ZeroVector()), exactB_(ZeroVector()), exactC_(ZeroVector()), exactR_(ZeroNumber()) {}

PleBody::PleBody(TVektor p) : PleBody(PleObject::Point, SlotOf(p), nullptr, nullptr, nullptr) {}

PleBody::PleBody(const TGerade& g)
    : PleBody(PleObject::Line, SlotOf(g.a), SlotOf(g.b), nullptr, nullptr) {}

PleBody::PleBody(const TEbene& e)
    : PleBody(PleObject::Plane, SlotOf(e.a), SlotOf(e.b), SlotOf(e.c), nullptr) {}

PleBody::PleBody(const TKugel& k)
    : PleBody(PleObject::Sphere, SlotOf(k.m), nullptr, nullptr, ExactSlotFor(k.r, nullptr)) {}

PleBody::PleBody(PleObject kind, ExactVectorSlot a, ExactVectorSlot b, ExactVectorSlot c,
                 ExactNumberSlot r)
    : exactA_(OrZero(std::move(a))), exactB_(OrZero(std::move(b))), exactC_(OrZero(std::move(c))),
      exactR_(OrZero(std::move(r))) {
    this->kind = kind;
    this->a = exactA_->value;
    this->b = exactB_->value;
    this->c = exactC_->value;
    this->r = exactR_->value;
    constructionB_ =
        kind == PleObject::Line || kind == PleObject::Plane ? PreciseDirection(*exactB_) : this->b;
    constructionC_ = kind == PleObject::Plane ? PreciseDirection(*exactC_) : this->c;
}
