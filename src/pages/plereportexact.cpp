// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/plereportexact.h"

#include <vector>

#include "exact/closedformtext.h"
#include "geometry/pairparts.h"

namespace {

// The parts of one analysis in order: where each number and vector is, and
// the rest (presences, relations) to compare the shapes by.
template <class V> struct Parts {
    // Addresses, not copies: those of the decimal parts become the lookup keys, those of the exact
    // parts the results. Both analyses must therefore outlive the ReportExact.
    std::vector<const NumOf<V>*> numbers;
    std::vector<const V*> vectors;
    std::vector<long> rest;
    void Num(const NumOf<V>& x) { numbers.push_back(&x); }
    void Vec(const V& v) { vectors.push_back(&v); }
    void Int(long v) { rest.push_back(v); }
};

} // namespace

ReportExact::ReportExact(const PairResults& decimal, const PairResultsOf<ClosedVec>& exact,
                         const ExactMode& mode)
    : mode_(mode) {
    // Both analyses are walked in the same order, so equal positions belong together. If the
    // shapes differ, the return leaves both maps empty and the report falls back to decimals
    // instead of pairing unrelated values.
    Parts<TVektor> d;
    Parts<ClosedVec> x;
    PairParts<TVektor>(d, decimal);
    PairParts<ClosedVec>(x, exact);
    if (d.rest != x.rest || d.numbers.size() != x.numbers.size() ||
        d.vectors.size() != x.vectors.size())
        return;
    for (std::size_t i = 0; i < d.numbers.size(); ++i)
        numbers_[d.numbers[i]] = x.numbers[i];
    for (std::size_t i = 0; i < d.vectors.size(); ++i)
        vectors_[d.vectors[i]] = x.vectors[i];
}

// The lookup goes by address, not by value: a local copy of a number finds nothing, even when it
// is equal.
const ClosedForm* ReportExact::NumberOf(const Extended& x) const {
    const auto it = numbers_.find(&x);
    return it == numbers_.end() ? nullptr : it->second;
}

const ClosedVec* ReportExact::VectorOf(const TVektor& v) const {
    const auto it = vectors_.find(&v);
    return it == vectors_.end() ? nullptr : it->second;
}

// For n = (sqrt(2), 0, -1) and d = 3/2 the loop writes "sqrt(2)*x", skips y and adds " - z"; the
// right side completes it to "sqrt(2)*x - z = 3/2".
std::optional<std::string> ExactCoordFormText(const ClosedVec& n, const ClosedForm& d) {
    static const char* const kNames[3] = {"x", "y", "z"};
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const ClosedForm& c = Component(n, i);
        if (!c.Known()) return std::nullopt;
        if (c.IsZero()) continue;
        // The sign is split off so that a later term is joined by " - " and not by " + -".
        const std::optional<int> sign = SignOf(c);
        if (!sign) return std::nullopt;
        const std::optional<std::string> size = ExactText(*sign < 0 ? -c : c);
        if (!size) return std::nullopt;
        if (text.empty())
            text = *sign < 0 ? "-" : "";
        else
            text += *sign < 0 ? " - " : " + ";
        text += *size == "1" ? kNames[i] : *size + "*" + kNames[i];
    }
    const std::optional<std::string> right = ExactText(d);
    // With all three coefficients zero there is no left side, hence no form.
    if (text.empty() || !right) return std::nullopt;
    text += " = " + *right;
    if (text.size() > kMaxExactTextLength) return std::nullopt;
    return text;
}
