// SPDX-License-Identifier: GPL-3.0-or-later
// The pair analysis over Extended, bit for bit: every number of every result
// (sign and payload of zeros and NaNs included) on a table of generated
// pairs, hashed per group. The hashes were taken before the constructions
// became templates over the number type, so this proves that their Extended
// instance is the analysis as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/separator.h"
#include "geometry/pairanalysis.h"
#include "geometry/pairparts.h"
#include "support/pairtable.h"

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
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ULL;
};

void AddAnalysis(Hash& h, const PairAnalysis& a) {
    h.Int(a.swapped);
    h.Int(a.errorFlags);
    PairParts<TVektor>(h, a.pair);
}

// With a tape, the analysis records its branches and computes the same.
std::uint64_t GroupHash(PleObject k1, PleObject k2, Draw draw, bool withTape) {
    PairObjects objects(draw, 28u + 7u * static_cast<unsigned>(k1) +
                                  31u * static_cast<unsigned>(k2) +
                                  101u * static_cast<unsigned>(draw));
    Hash h;
    for (int n = 0; n < 100; ++n) {
        const PleBody o1 = objects.Of(k1);
        const PleBody o2 = objects.Of(k2);
        for (const PairRequest& rq : Requests()) {
            BranchTape tape;
            AddAnalysis(h, AnalysePair(o1, o2, rq, nullptr, withTape ? &tape : nullptr));
        }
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
        for (const bool withTape : {false, true})
            EXPECT_EQ(GroupHash(g.k1, g.k2, g.draw, withTape), g.hash)
                << static_cast<int>(g.k1) << static_cast<int>(g.k2) << " draw "
                << static_cast<int>(g.draw) << (withTape ? " recording" : "");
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
                                static_cast<P>(k1), static_cast<P>(k2), static_cast<D>(d), false)));
}

} // namespace
