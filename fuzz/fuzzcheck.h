// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/dual.h"
#include "core/error.h"

// A broken invariant stops the run like a crash, so that libFuzzer keeps the
// input. The detail is printed escaped: fuzz inputs are rarely printable.
inline void FuzzExpect(bool ok, const char* what, const std::string& detail) {
    if (ok) return;
    std::fprintf(stderr, "broken invariant: %s\n  input: '", what);
    for (const char c : detail) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && u != '\\')
            std::fputc(u, stderr);
        else
            std::fprintf(stderr, "\\x%02X", u);
    }
    std::fputs("'\n", stderr);
    std::abort();
}

// An error of the program's own kind must have a message to show.
inline void FuzzExpectMessage(const QuadrelError& e, const std::string& input) {
    FuzzExpect(e.what()[0] != '\0', "an error without a message", input);
}

// A formula's result: a finite value, and a finite derivative or NaN (the
// derivative is not a number where only its own steps failed).
inline void FuzzExpectResult(const TDual& d, const std::string& input) {
    FuzzExpect(std::isfinite(d.v[0]), "a value that is not finite", input);
    FuzzExpect(std::isfinite(d.v[1]) || std::isnan(d.v[1]), "an infinite derivative", input);
}
