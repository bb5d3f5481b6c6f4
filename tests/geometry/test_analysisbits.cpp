// SPDX-License-Identifier: GPL-3.0-or-later
// The pair analysis over Extended, bit for bit: every number of every result
// (sign and payload of zeros and NaNs included) on a table of generated
// pairs, hashed per group. The hashes were taken before the constructions
// became templates over the number type, so this proves that their Extended
// instance is the analysis as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/separator.h"
#include "exact/exactreal.h"
#include "geometry/pairanalysis.h"

namespace {

// FNV-1a over the bytes of the results.
class Hash {
public:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ULL;
        }
    }
    // The 80 bits of an Extended, not its padding.
    void Num(Extended x) { Bytes(&x, 10); }
    void Int(long v) { Bytes(&v, sizeof v); }
    void Vec(const TVektor& v) {
        Num(v.x);
        Num(v.y);
        Num(v.z);
    }
    void Line(const TGerade& g) {
        Vec(g.a);
        Vec(g.b);
    }
    void Plane(const TEbene& e) {
        Vec(e.a);
        Vec(e.b);
        Vec(e.c);
    }
    void Sphere(const TKugel& k) {
        Vec(k.m);
        Num(k.r);
    }
    void Circle(const TKreis& c) {
        Vec(c.m);
        Vec(c.n);
        Num(c.r);
    }
    template <class T> void Opt(const std::optional<T>& o, void (Hash::*f)(const T&)) {
        Int(o ? 1 : 0);
        if (o) (this->*f)(*o);
    }
    template <class E> void Enum(E e) { Int(static_cast<long>(e)); }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ULL;
};

void Add(Hash& h, const SphereMeasures& m) {
    h.Num(m.volume);
    h.Num(m.surface);
}

void AddMeasures(Hash& h, const std::optional<SphereMeasures>& m) {
    h.Int(m ? 1 : 0);
    if (m) Add(h, *m);
}

void AddPair(Hash& h, const PointPointPair& r) {
    h.Vec(r.p1);
    h.Vec(r.p2);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Opt(r.midpoint, &Hash::Vec);
    h.Opt(r.line, &Hash::Line);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Vec(r.mirrors->first);
        h.Vec(r.mirrors->second);
    }
}

void AddPair(Hash& h, const PointLinePair& r) {
    h.Vec(r.p);
    h.Line(r.g);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Int(r.foot ? 1 : 0);
    if (r.foot) {
        h.Vec(r.foot->foot);
        h.Vec(r.foot->perpendicular);
        h.Line(r.foot->line);
    }
    h.Int(r.triangle ? 1 : 0);
    if (r.triangle) {
        h.Vec(r.triangle->a);
        h.Vec(r.triangle->b);
        h.Vec(r.triangle->c);
    }
    h.Num(r.triangleArea);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Vec(r.mirrors->first);
        h.Line(r.mirrors->second);
    }
}

void AddPair(Hash& h, const PointPlanePair& r) {
    h.Vec(r.p);
    h.Plane(r.e);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Int(r.side ? 1 + static_cast<long>(*r.side) : 0);
    h.Vec(r.unitNormal);
    h.Vec(r.foot);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Vec(r.mirrors->first);
        h.Plane(r.mirrors->second);
    }
}

void AddPair(Hash& h, const LineLinePair& r) {
    h.Line(r.g1);
    h.Line(r.g2);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    h.Opt(r.cut, &Hash::Vec);
    h.Int(r.nearest ? 1 : 0);
    if (r.nearest) {
        h.Vec(r.nearest->p1);
        h.Vec(r.nearest->p2);
    }
    h.Int(r.selfMirrored);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Line(r.mirrors->first);
        h.Line(r.mirrors->second);
    }
}

void AddPair(Hash& h, const LinePlanePair& r) {
    h.Line(r.g);
    h.Plane(r.e);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    h.Opt(r.cut, &Hash::Vec);
    h.Int(r.selfMirrored);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Line(r.mirrors->first);
        h.Plane(r.mirrors->second);
    }
}

void AddPair(Hash& h, const PlanePlanePair& r) {
    h.Plane(r.e1);
    h.Plane(r.e2);
    h.Enum(r.relation);
    h.Num(r.distance);
    h.Num(r.angle);
    h.Num(r.angleDegrees);
    h.Opt(r.line, &Hash::Line);
    h.Int(r.selfMirrored);
    h.Int(r.mirrors ? 1 : 0);
    if (r.mirrors) {
        h.Plane(r.mirrors->first);
        h.Plane(r.mirrors->second);
    }
}

void AddPair(Hash& h, const PointSpherePair& r) {
    h.Vec(r.p);
    h.Sphere(r.k);
    AddMeasures(h, r.measures);
    h.Enum(r.relation);
    h.Num(r.surfaceDistance);
    h.Num(r.centreDistance);
}

void AddPair(Hash& h, const LineSpherePair& r) {
    h.Line(r.g);
    h.Sphere(r.k);
    AddMeasures(h, r.measures);
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    h.Vec(r.points.p1);
    h.Vec(r.points.p2);
}

void AddPair(Hash& h, const PlaneSpherePair& r) {
    h.Plane(r.e);
    h.Sphere(r.k);
    AddMeasures(h, r.measures);
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    h.Circle(r.circle);
    h.Vec(r.touch);
    h.Int(r.caps ? 1 : 0);
    if (r.caps) {
        h.Num(r.caps->area);
        Add(h, r.caps->cap1);
        Add(h, r.caps->cap2);
    }
}

void AddPair(Hash& h, const SphereSpherePair& r) {
    h.Sphere(r.k1);
    h.Sphere(r.k2);
    AddMeasures(h, r.measures1);
    AddMeasures(h, r.measures2);
    h.Int(r.relation ? 1 + static_cast<long>(*r.relation) : 0);
    h.Circle(r.circle);
    h.Num(r.circleArea);
    h.Vec(r.touch);
}

void AddAnalysis(Hash& h, const PairAnalysis& a) {
    h.Int(a.swapped);
    h.Int(a.errorFlags);
    h.Int(static_cast<long>(a.pair.index()));
    std::visit([&](const auto& r) { AddPair(h, r); }, a.pair);
}

// How the numbers of a group are drawn.
enum class Draw { SmallIntegers, Thirds, Reals, Extremes, Units };

class Objects {
public:
    Objects(Draw draw, unsigned seed) : draw_(draw), random_(seed) {}

    PleBody Of(PleObject kind) {
        const ExactVectorSlot a = Vector(false);
        switch (kind) {
        case PleObject::Point:
            return PleBody(kind, a, nullptr, nullptr, nullptr);
        case PleObject::Line:
            return PleBody(kind, a, Vector(true), nullptr, nullptr);
        case PleObject::Plane: {
            // Directions that are not parallel, as after the degeneracy check.
            for (;;) {
                ExactVectorSlot b = Vector(true);
                ExactVectorSlot c = Vector(true);
                const TVektor n = {b->value.y * c->value.z - b->value.z * c->value.y,
                                   b->value.z * c->value.x - b->value.x * c->value.z,
                                   b->value.x * c->value.y - b->value.y * c->value.x};
                if (n.x != 0 || n.y != 0 || n.z != 0) return PleBody(kind, a, b, c, nullptr);
            }
        }
        default: {
            Extended r = 0;
            while (r <= 0)
                r = Number();
            return PleBody(kind, a, nullptr, nullptr, MakeExactSlot(ExactOfValue(r)));
        }
        }
    }

private:
    Extended Number() {
        std::uniform_int_distribution<int> small(-3, 3);
        std::uniform_real_distribution<double> real(-5, 5);
        switch (draw_) {
        case Draw::SmallIntegers:
            return small(random_);
        case Draw::Thirds:
            return Extended(small(random_)) / 3;
        case Draw::Reals:
            return real(random_);
        case Draw::Units:
            // Many coincidences: points on lines, parallels, touching spheres.
            return std::uniform_int_distribution<int>(-1, 1)(random_);
        default:
            return small(random_);
        }
    }

    // A nonzero vector for a direction; extremes scale directions into the
    // subnormal or huge range and points far out.
    ExactVectorSlot Vector(bool direction) {
        for (;;) {
            TVektor v{Number(), Number(), Number()};
            if (direction && v.x == 0 && v.y == 0 && v.z == 0) continue;
            if (draw_ == Draw::Extremes) {
                std::uniform_int_distribution<int> which(0, 3);
                const int w = which(random_);
                const int e = w == 0 ? -16440 : w == 1 ? 3000 : w == 2 ? -3000 : 0;
                if (direction || w != 0) {
                    v = {std::ldexp(v.x, e), std::ldexp(v.y, e), std::ldexp(v.z, e)};
                    if (direction && v.x == 0 && v.y == 0 && v.z == 0) continue;
                }
            }
            return MakeExactSlot(ExactOfVektor(v));
        }
    }

    Draw draw_;
    std::mt19937 random_;
};

// The requests: all results, then each group left out.
std::vector<PairRequest> Requests() {
    std::vector<PairRequest> r(5);
    r[1].relation = false;
    r[2].distances = false;
    r[3].extras = false;
    r[4].mirrors = false;
    return r;
}

std::uint64_t GroupHash(PleObject k1, PleObject k2, Draw draw) {
    Objects objects(draw, 28u + 7u * static_cast<unsigned>(k1) + 31u * static_cast<unsigned>(k2) +
                              101u * static_cast<unsigned>(draw));
    Hash h;
    for (int n = 0; n < 100; ++n) {
        const PleBody o1 = objects.Of(k1);
        const PleBody o2 = objects.Of(k2);
        for (const PairRequest& rq : Requests())
            AddAnalysis(h, AnalysePair(o1, o2, rq));
    }
    return h.Value();
}

struct Group {
    PleObject k1, k2;
    Draw draw;
    std::uint64_t hash;
};

using P = PleObject;
using D = Draw;

// Taken from the analysis before the templates (the first kind not above
// the second; a swapped pair takes the same code).
const Group kGroups[] = {
#include "analysisbits.inc"
};

TEST(AnalysisBits, ExtendedInstanceIsTheAnalysisAsItWas) {
    for (const Group& g : kGroups) {
        EXPECT_EQ(GroupHash(g.k1, g.k2, g.draw), g.hash)
            << static_cast<int>(g.k1) << static_cast<int>(g.k2) << " draw "
            << static_cast<int>(g.draw);
    }
}

// Prints the table (run with --gtest_also_run_disabled_tests).
TEST(AnalysisBits, DISABLED_PrintTable) {
    const char* kinds[] = {"P::Point", "P::Line", "P::Plane", "P::Sphere"};
    const char* draws[] = {"D::SmallIntegers", "D::Thirds", "D::Reals", "D::Extremes", "D::Units"};
    for (int k1 = 0; k1 < 4; ++k1)
        for (int k2 = 0; k2 < 4; ++k2)
            for (int d = 0; d < 5; ++d)
                std::printf("    {%s, %s, %s, 0x%016llxULL},\n", kinds[k1], kinds[k2], draws[d],
                            static_cast<unsigned long long>(GroupHash(
                                static_cast<P>(k1), static_cast<P>(k2), static_cast<D>(d))));
}

} // namespace
