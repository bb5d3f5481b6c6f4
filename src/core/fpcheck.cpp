#include "core/fpcheck.h"

#include "core/error.h"

void ClearFloatFlags() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void RaiseFloatError(int flags) {
    if ((flags & FE_DIVBYZERO) != 0) throw QuadrelError(kMsgDivByZero);
    if ((flags & FE_OVERFLOW) != 0) throw QuadrelError(kMsgOverflow);
    if ((flags & FE_INVALID) != 0) throw QuadrelError(kMsgInvalidOp);
}
