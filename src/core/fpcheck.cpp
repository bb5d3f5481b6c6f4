// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpcheck.h"

#include "core/error.h"

void ClearFloatFlags() {
#if defined(__x86_64__) || defined(__i386__)
    // feclearexcept reloads the whole x87 environment; clearing all flags
    // needs only fnclex and the flag bits of MXCSR.
    unsigned int control = 0;
    asm volatile("fnclex\n\tstmxcsr %0" : "=m"(control) : : "memory");
    control &= ~0x3Fu;
    asm volatile("ldmxcsr %0" : : "m"(control) : "memory");
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

void RaiseFloatError(int flags) {
    if ((flags & FE_DIVBYZERO) != 0) throw QuadrelError(ErrorId::DivByZero, kMsgDivByZero);
    if ((flags & FE_OVERFLOW) != 0) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    if ((flags & FE_INVALID) != 0) throw QuadrelError(ErrorId::InvalidOp, kMsgInvalidOp);
}
