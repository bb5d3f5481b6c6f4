// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexfields.h"

#include <algorithm>
#include <cmath>

#include "core/anglefield.h"
#include "core/fieldinput.h"
#include "core/numtext.h"
#include "pages/complexstate.h"

// Carries a complex number between its four text fields and its value, and checks numbers that
// were stored. Reading replaces one part and recomputes the other pair from the pair it belongs
// to; an index out of range returns the old number.
TComplex ReadComplexInput(const std::string& text, int which, const TComplex& old, AngleUnit unit) {
    if (which < 0 || which >= kCPartCount) return old;
    TComplex c = old;
    ComplexPart(c, which) = which == 3 ? AngleFieldValue(text, unit) : FormulaValue(text, unit);
    ComplexSync(c, which >= 2);
    return c;
}

ComplexFieldWrite WriteComplexInput(const TComplex& c, int which, int precision, AngleUnit unit) {
    ComplexFieldWrite w;
    for (int part = 0; part < kCPartCount; ++part) {
        const Extended value = ComplexPart(c, part);
        const bool phi = part == 3;
        // The field named by which gets no text, so that what is being typed is not overwritten;
        // its hint is still set.
        if (part != which)
            w.texts[part] =
                phi ? AngleFieldText(value, unit, precision) : NumText(value, precision);
        w.hints[part] = phi ? AngleFieldHint(value, unit) : AngleHint(false, value);
    }
    return w;
}

Extended ComplexStoredTolerance(Extended r, Extended phi) {
    // The factor first: r times it cannot overflow.
    return 1e-13L * std::clamp(std::fabs(phi), 1.0L, 1e6L) * r;
}

bool ComplexStoredPartsAgree(const TComplex& c) {
    // The negated comparison rejects a NaN modulus along with a negative one.
    if (!(c.r >= 0) || !std::isfinite(c.phi)) return false;
    const TComplex polar = ComplexFromPolar(c.r, c.phi);
    const Extended tolerance = ComplexStoredTolerance(c.r, c.phi);
    // Written so that a NaN disagrees.
    return std::fabs(polar.Re - c.Re) <= tolerance && std::fabs(polar.Im - c.Im) <= tolerance;
}

TComplex ComplexFromStored(const TComplex& c) {
    // Returned untouched, so an argument beyond one turn, such as 3 pi, survives; only a number
    // that disagrees is rebuilt from Re and Im.
    if (ComplexStoredPartsAgree(c)) return c;
    const TComplex mended = ComplexFromCartesian(c.Re, c.Im);
    if (!std::isfinite(mended.r) || !std::isfinite(mended.phi)) return CZero;
    return mended;
}
