// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfenv>

// Floating-point status as errors: invalid operation, division by zero and
// overflow raise a QuadrelError; underflow, denormals and inexact do not.
//
// Clear once per evaluation (or per handler), then test after each step that
// may fail.

void ClearFloatFlags();

// Throws the QuadrelError that belongs to the error flags in `flags`. When
// several are set, division by zero wins over overflow, and both over invalid
// operation: an infinity from the first two is what usually makes a later
// operation invalid. Does nothing when none of the three is set.
void RaiseFloatError(int flags);

// The error flags (FE_DIVBYZERO, FE_OVERFLOW, FE_INVALID) now set. Cheap:
// two status reads (on x86 the x87 status word and MXCSR, whose flag bits
// are those of <cfenv>).
inline int ErrorFlags() {
    constexpr int kErrors = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
#if defined(__x86_64__) || defined(__i386__)
    unsigned short status = 0;
    unsigned int control = 0;
    asm volatile("fnstsw %0" : "=am"(status));
    asm volatile("stmxcsr %0" : "=m"(control));
    return static_cast<int>((status | control) & kErrors);
#else
    return std::fetestexcept(kErrors);
#endif
}

// Throws QuadrelError with kMsgDivByZero, kMsgOverflow or kMsgInvalidOp when
// one of those flags is set (in that order of precedence); otherwise does
// nothing.
inline void CheckFloatFlags() {
    const int flags = ErrorFlags();
    if (flags != 0) RaiseFloatError(flags);
}

// Makes a computed value exist in memory at this point, so that the compiler
// cannot move its arithmetic past a following flag test.
template <class T> inline void SettleValue(const T& v) {
    asm volatile("" : : "m"(v) : "memory");
}

// The value of f(), made to exist before the flags are tested; throws the
// QuadrelError of an error flag. It does not clear: that is done once, where
// a handler starts.
template <class F> inline auto CheckedResult(F f) {
    auto v = f();
    SettleValue(v);
    CheckFloatFlags();
    return v;
}

// One computation whose floating-point errors are errors, from clear flags:
// the flags are cleared where the scope begins, and Check throws the
// QuadrelError of the flags set since, once the values given exist. It
// stands for ClearFloatFlags ... SettleValue ... CheckFloatFlags in one
// function (the protocol: docs/architecture.md, Floating-point errors).
class FloatErrorScope {
public:
    FloatErrorScope() { ClearFloatFlags(); }
    FloatErrorScope(const FloatErrorScope&) = delete;
    FloatErrorScope& operator=(const FloatErrorScope&) = delete;

    template <class... T> void Check(const T&... values) const {
        (SettleValue(values), ...);
        CheckFloatFlags();
    }
};

// A copy whose value the compiler cannot know before this point, so that work
// on it cannot be moved in front of an earlier flag test.
template <class T> inline T OpaqueValue(T v) {
    asm volatile("" : "+m"(v) : : "memory");
    return v;
}
