#pragma once

// Floating-point status as errors: invalid operation, division by zero and
// overflow raise a QuadrelError; underflow, denormals and inexact do not.
//
// Clearing reloads the FPU environment and is expensive: clear once per
// evaluation (or per handler), then test after each step that may fail.

void ClearFloatFlags();

// Throws QuadrelError with kMsgDivByZero, kMsgInvalidOp or kMsgOverflow when
// one of those flags is set (checked in that order); otherwise does nothing.
void CheckFloatFlags();
