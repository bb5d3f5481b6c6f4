// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfenv>

// The arithmetic of the pair analysis and of the view must not leave an
// error flag behind that a later check of a page handler would report: it
// restores the flags on leaving.
// Reading and restoring the flags once per call is cheap next to the work.
class KeepFloatFlags {
public:
    KeepFloatFlags() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~KeepFloatFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    KeepFloatFlags(const KeepFloatFlags&) = delete;
    KeepFloatFlags& operator=(const KeepFloatFlags&) = delete;

private:
    std::fexcept_t saved_;
};
