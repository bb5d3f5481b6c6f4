// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <type_traits>

#include <gmpxx.h>

#include "exact/bounded.h"
#include "exact/exactreal.h"
#include "exact/integral.h"
#include "exact/smallrational.h"
#include "exact/vec3.h"

// How the predicates decide, and what they counted. Tests and the benchmark
// pass one; the program passes none (the filter, then exact arithmetic).
struct DecisionLog {
    enum class Mode {
        Filtered,  // the filter first; exact arithmetic where its sign is uncertain
        ExactOnly, // exact arithmetic always
        Checked,   // as Filtered, and every sign of the filter also computed exactly
    };
    Mode mode = Mode::Filtered;
    long byFilter = 0;      // signs the filter proved
    long byExact = 0;       // signs computed exactly
    long disagreements = 0; // Checked: the filter's sign was not the exact one
};

namespace decide {

// What a predicate's inputs are in the filter and in exact arithmetic.
inline const Bounded& FilterView(const ExactReal& r) {
    return r.filter;
}
inline const Vec3<Bounded>& FilterView(const ExactVec3& v) {
    return v.filter;
}
// The first filter's view: the number when it is exactly an integer.
inline Integral IntegralView(const ExactReal& r) {
    return IntegralOf(r.filter.v, r.filter.e == 0 && !r.filter.failed);
}
inline Vec3<Integral> IntegralView(const ExactVec3& v) {
    const auto one = [](const Bounded& b) { return IntegralOf(b.v, b.e == 0 && !b.failed); };
    return {one(v.filter.x), one(v.filter.y), one(v.filter.z)};
}
// The exact stage before GMP: the rationals as small ones, where they are.
inline SmallExact SmallView(const ExactReal& r) {
    return SmallExactOf(r.exact);
}
inline Vec3<SmallExact> SmallView(const ExactVec3& v) {
    return {SmallExactOf(v.exact.x), SmallExactOf(v.exact.y), SmallExactOf(v.exact.z)};
}
inline const mpq_class& ExactView(const ExactReal& r) {
    return r.exact;
}
inline const Vec3<mpq_class>& ExactView(const ExactVec3& v) {
    return v.exact;
}

inline DecisionLog::Mode ModeOf(const DecisionLog* log) {
    return log != nullptr ? log->mode : DecisionLog::Mode::Filtered;
}

inline int ExactSign(const mpq_class& q) {
    return sgn(q) > 0 ? 1 : sgn(q) < 0 ? -1 : 0;
}

// Whether a filter's vector is zero: false when one coordinate is certainly
// not 0, true when all three certainly are, else nothing.
template <class T> std::optional<bool> ZeroOf(const Vec3<T>& w) {
    const std::optional<int> s[3] = {CertainSign(w.x), CertainSign(w.y), CertainSign(w.z)};
    if ((s[0] && *s[0] != 0) || (s[1] && *s[1] != 0) || (s[2] && *s[2] != 0)) return false;
    if (s[0] && s[1] && s[2]) return true;
    return std::nullopt;
}

} // namespace decide

// The sign (-1, 0, +1) of poly(in...), where poly is a polynomial written once
// for any number type T: it takes Vec3<T> and T and returns T, built with
// T(...) around each gmpxx expression (an expression of temporaries must not
// outlive them). The filters evaluate it on integer inputs in plain extended
// arithmetic (integral.h), then on the inputs' Bounded views; where neither
// proves a sign, it is evaluated exactly: on small rationals while every step
// stays small (smallrational.h), else on the exact rationals in GMP. Checked
// compares the filters' and the small rationals' signs with GMP's.
template <class Poly, class... In> int Sign(DecisionLog* log, const Poly& poly, const In&... in) {
    static_assert(std::is_same_v<decltype(poly(decide::ExactView(in)...)), mpq_class>,
                  "a polynomial returns its number type T, never a gmpxx expression");
    const DecisionLog::Mode mode = decide::ModeOf(log);
    const auto checked = [&](int s) {
        if (mode == DecisionLog::Mode::Checked &&
            decide::ExactSign(poly(decide::ExactView(in)...)) != s)
            ++log->disagreements;
        return s;
    };
    if (mode != DecisionLog::Mode::ExactOnly) {
        std::optional<int> s = CertainSign(poly(decide::IntegralView(in)...));
        if (!s) s = CertainSign(poly(decide::FilterView(in)...));
        if (s) {
            if (log == nullptr) return *s;
            ++log->byFilter;
            return checked(*s);
        }
        s = CertainSign(poly(decide::SmallView(in)...));
        if (s) {
            if (log == nullptr) return *s;
            ++log->byExact;
            return checked(*s);
        }
    }
    const int s = decide::ExactSign(poly(decide::ExactView(in)...));
    if (log != nullptr) ++log->byExact;
    return s;
}

// Whether the vector poly(in...) is exactly zero; poly returns Vec3<T>.
template <class Poly, class... In>
bool IsZero(DecisionLog* log, const Poly& poly, const In&... in) {
    static_assert(std::is_same_v<decltype(poly(decide::ExactView(in)...)), Vec3<mpq_class>>,
                  "a vector polynomial returns Vec3<T>");
    const DecisionLog::Mode mode = decide::ModeOf(log);
    const auto exactZero = [&] {
        const Vec3<mpq_class> w = poly(decide::ExactView(in)...);
        return sgn(w.x) == 0 && sgn(w.y) == 0 && sgn(w.z) == 0;
    };
    const auto checked = [&](bool zero) {
        if (mode == DecisionLog::Mode::Checked && exactZero() != zero) ++log->disagreements;
        return zero;
    };
    if (mode != DecisionLog::Mode::ExactOnly) {
        std::optional<bool> zero = decide::ZeroOf(poly(decide::IntegralView(in)...));
        if (!zero) zero = decide::ZeroOf(poly(decide::FilterView(in)...));
        if (zero) {
            if (log == nullptr) return *zero;
            ++log->byFilter;
            return checked(*zero);
        }
        zero = decide::ZeroOf(poly(decide::SmallView(in)...));
        if (zero) {
            if (log == nullptr) return *zero;
            ++log->byExact;
            return checked(*zero);
        }
    }
    const bool zero = exactZero();
    if (log != nullptr) ++log->byExact;
    return zero;
}
