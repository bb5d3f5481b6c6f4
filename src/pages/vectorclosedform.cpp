// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/vectorclosedform.h"

#include "core/angleunit.h"
#include "exact/closedformtrig.h"
#include "pages/exactvalues.h"
#include "pages/vectorpage.h"

namespace {

// Repeats the vector page's operations and memory statistics over closed forms, beside the decimal
// calculation. Results start as unknown and only the chosen operation fills its own, so an
// unsupported operation or undecidable input stays unknown. Where the course depends on a zero
// length or divisor, the exact finding is compared with the decimal one, and a difference is
// reported instead of a result. The statistics take the caller's running sum and do not add up the
// memory again.
bool IsZero(const ClosedFormVector& v) {
    return v.x.IsZero() && v.y.IsZero() && v.z.IsZero();
}

ClosedForm Length(const ClosedFormVector& v) {
    return Sqrt(SquaredLength(v));
}

// Each coordinate divided by s, as VDivScalar divides.
ClosedFormVector Divided(const ClosedFormVector& v, const ClosedForm& s) {
    return {v.x / s, v.y / s, v.z / s};
}

ClosedFormVector MulComp(const ClosedFormVector& a, const ClosedFormVector& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

} // namespace

ClosedFormVector UnknownVector() {
    return {ClosedForm::Unknown(), ClosedForm::Unknown(), ClosedForm::Unknown()};
}

VectorExactResult VectorExactCalc(int k, const VectorExactInputs& in,
                                  const VectorDecisions& decimal) {
    VectorExactResult r;
    // Every early break below relies on these defaults: fields that are not assigned stay unknown.
    r.d = UnknownVector();
    r.dd = r.degrees = ClosedForm::Unknown();
    const ClosedFormVector& a = in.a;
    const ClosedFormVector& b = in.b;
    switch (k) {
    case kVPlus:
        r.d = a + b;
        break;
    case kVMinus:
        r.d = a - b;
        break;
    case kVScale:
        r.d = in.cc * a;
        break;
    case kVDot:
        r.dd = Dot(a, b);
        break;
    case kVMulComp:
        r.d = MulComp(a, b);
        break;
    case kVCross:
        r.d = Cross(a, b);
        break;
    case kVTriple:
        r.dd = Triple(a, b, in.c);
        break;
    case kVAngle: {
        // Decided only where the coordinates are known.
        if (!SquaredLength(a).Known() || !SquaredLength(b).Known()) break;
        // The angle is defined as 0 when either vector is zero, so one zero vector is enough for
        // the branch.
        const bool zero = IsZero(a) || IsZero(b);
        // If the decimal run saw a tiny nonzero vector and the exact one is zero, the two would
        // answer different questions, so no angle is given.
        if (zero != (decimal.aZero || decimal.bZero)) {
            r.disagrees = true;
            break;
        }
        // atan2(|a x b|, a . b) is the angle whose cosine is a . b / (|a| |b|).
        r.dd = zero ? ClosedForm(0)
                    : ExactArcCos(Dot(a, b) / (Length(a) * Length(b)), AngleUnit::Radians);
        r.degrees = ExactRadiansToDegrees(r.dd);
        break;
    }
    case kVLength:
        r.dd = Length(a);
        break;
    case kVUnit: {
        // With an unknown length it cannot be told whether a is zero, so the unit vector stays
        // unknown without counting as a disagreement.
        if (!SquaredLength(a).Known()) break;
        const bool zero = IsZero(a);
        if (zero != decimal.aZero) {
            r.disagrees = true;
            break;
        }
        r.d = zero ? ClosedFormVector{} : Divided(a, Length(a));
        break;
    }
    case kVDivide:
        // The decimal run divided: c was not 0 there.
        if (in.cc.IsZero()) {
            r.disagrees = true;
            break;
        }
        r.d = Divided(a, in.cc);
        break;
    default:
        break;
    }
    return r;
}

VectorExactStatistics VectorExactStats(const std::vector<ClosedFormVector>& memory,
                                       const ClosedFormVector& sum) {
    const long n = static_cast<long>(memory.size());
    VectorExactStatistics s;
    // The mean of an empty memory is (0, 0, 0), as the division by 0 gives.
    s.mean = n == 0 ? ClosedFormVector{} : Divided(sum, ClosedForm(n));
    // One vector has no sample deviation; returning here keeps dev at (0, 0, 0) and avoids a
    // divisor of 0.
    if (n < 2) return s;
    const ClosedForm divisor(n - 1);
    ClosedFormVector squares;
    // For x values 1 and 3 the mean is 2 and the divisor 1, so the squares add up to 2 and the
    // deviation is Sqrt(2). Each square is divided before it is added, as in the decimal loop.
    for (const ClosedFormVector& e : memory) {
        const ClosedFormVector d = e - s.mean;
        squares = squares + ClosedFormVector{Square(d.x) / divisor, Square(d.y) / divisor,
                                             Square(d.z) / divisor};
    }
    s.dev = {Sqrt(squares.x), Sqrt(squares.y), Sqrt(squares.z)};
    return s;
}
