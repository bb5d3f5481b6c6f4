// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "exact/exactreal.h"
#include "geometry/pairanalysis.h"
#include "geometry/predicates.h"

// Generated pairs of objects for the tests' tables: objects of each kind
// whose numbers are drawn as a group says, each exactly the rationals of its
// values (exact thirds: the thirds their formulas denote), and the requests
// that leave out each group of results.

// How the numbers of a group are drawn.
enum class Draw { SmallIntegers, Thirds, Reals, Extremes, Units, ExactThirds };

class PairObjects {
public:
    PairObjects(Draw draw, unsigned seed) : draw_(draw), random_(seed) {}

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
                const bool spans = draw_ == Draw::ExactThirds ? !ParallelDirections(*b, *c)
                                                              : n.x != 0 || n.y != 0 || n.z != 0;
                if (spans) return PleBody(kind, a, b, c, nullptr);
            }
        }
        default: {
            Extended r = 0;
            while (r <= 0)
                r = Number();
            return PleBody(kind, a, nullptr, nullptr, MakeExactSlot(Exact(r)));
        }
        }
    }

private:
    // The number as the page reads it; an exact third is the integer k drawn
    // standing for k/3.
    ExactReal Exact(Extended x) const {
        if (draw_ != Draw::ExactThirds) return ExactOfValue(x);
        const long k = static_cast<long>(x);
        mpq_class third(k);
        third /= 3;
        return ExactOfRational(Extended(k) / 3, third);
    }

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
            return MakeExactSlot(MakeExactVec3(Exact(v.x), Exact(v.y), Exact(v.z)));
        }
    }

    Draw draw_;
    std::mt19937 random_;
};

// The requests: all results, then each group left out.
inline std::vector<PairRequest> Requests() {
    std::vector<PairRequest> r(5);
    r[1].relation = false;
    r[2].distances = false;
    r[3].extras = false;
    r[4].mirrors = false;
    return r;
}
