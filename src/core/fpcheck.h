#pragma once

#include <cfenv>

// Floating-point status as errors: invalid operation, division by zero and
// overflow raise a QuadrelError; underflow, denormals and inexact do not.
//
// Clearing reloads the FPU environment and is expensive: clear once per
// evaluation (or per handler), then test after each step that may fail.

void ClearFloatFlags();

// Throws the QuadrelError that belongs to the error flags in `flags`. When
// several are set, division by zero wins over overflow, and both over invalid
// operation: an infinity from the first two is what usually makes a later
// operation invalid. Does nothing when none of the three is set.
void RaiseFloatError(int flags);

// Throws QuadrelError with kMsgDivByZero, kMsgOverflow or kMsgInvalidOp when
// one of those flags is set (in that order of precedence); otherwise does
// nothing. Cheap: two status reads.
inline void CheckFloatFlags() {
    const int flags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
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

// A copy whose value the compiler cannot know before this point, so that work
// on it cannot be moved in front of an earlier flag test.
template <class T> inline T OpaqueValue(T v) {
    asm volatile("" : "+m"(v) : : "memory");
    return v;
}
