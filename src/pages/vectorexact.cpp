// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/vectorexact.h"

#include "core/angleunit.h"
#include "exact/closedformtrig.h"
#include "pages/exactvalues.h"
#include "pages/vectorpage.h"

namespace {

// Carries out the vector page's operations and memory statistics on exact coordinates. One switch
// selects the operation and fills either the vector or the number of a result that begins as
// unknown. The zero tests for the angle, the unit vector and the division are held against what
// the decimal run decided, and a mismatch ends the calculation with a flag. The mean is formed
// from the sum passed in, and the deviation from that mean.
bool IsZero(const ExactVector& v) {
    return v.x.IsZero() && v.y.IsZero() && v.z.IsZero();
}

ClosedForm Length(const ExactVector& v) {
    return Sqrt(SquaredLength(v));
}

// Each coordinate divided by s, as VDivScalar divides.
ExactVector Divided(const ExactVector& v, const ClosedForm& s) {
    return {v.x / s, v.y / s, v.z / s};
}

ExactVector MulComp(const ExactVector& a, const ExactVector& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

} // namespace

ExactVector UnknownVector() {
    return {ClosedForm::Unknown(), ClosedForm::Unknown(), ClosedForm::Unknown()};
}

VectorExactResult VectorExactCalc(int k, const VectorExactInputs& in,
                                  const VectorDecisions& decimal) {
    VectorExactResult r;
    // Set before the switch so that a break without an assignment, or an unlisted k, returns
    // unknown rather than a default value.
    r.d = UnknownVector();
    r.dd = r.degrees = ClosedForm::Unknown();
    const ExactVector& a = in.a;
    const ExactVector& b = in.b;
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
        // Both lengths are known here, so the zero test is a real decision and not a guess about
        // an unknown coordinate.
        const bool zero = IsZero(a) || IsZero(b);
        if (zero != (decimal.aZero || decimal.bZero)) {
            r.disagrees = true;
            break;
        }
        // atan2(|a x b|, a . b) is the angle whose cosine is a . b / (|a| |b|).
        r.dd = zero ? ClosedForm(0)
                    : ExactArcCos(Dot(a, b) / (Length(a) * Length(b)), AngleUnit::Radians);
        // Taken from the exact radians: pi / 2 becomes 90, and an unknown angle gives no degrees
        // of its own.
        r.degrees = ExactRadiansToDegrees(r.dd);
        break;
    }
    case kVLength:
        r.dd = Length(a);
        break;
    case kVUnit: {
        // Leaves before the zero test, since an unknown a can neither confirm nor contradict the
        // decimal decision.
        if (!SquaredLength(a).Known()) break;
        const bool zero = IsZero(a);
        if (zero != decimal.aZero) {
            r.disagrees = true;
            break;
        }
        // The zero vector is its own unit vector here, which keeps Divided from dividing by a
        // length of 0.
        r.d = zero ? ExactVector{} : Divided(a, Length(a));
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

VectorExactStatistics VectorExactStats(const std::vector<ExactVector>& memory,
                                       const ExactVector& sum) {
    const long n = static_cast<long>(memory.size());
    VectorExactStatistics s;
    // The mean of an empty memory is (0, 0, 0), as the division by 0 gives.
    s.mean = n == 0 ? ExactVector{} : Divided(sum, ClosedForm(n));
    // Below two vectors n - 1 would be 0 or negative, so the deviation keeps its default (0, 0,
    // 0).
    if (n < 2) return s;
    const ClosedForm divisor(n - 1);
    ExactVector squares;
    for (const ExactVector& e : memory) {
        // The deviation is measured from the exact mean: y values 2, 4 and 6 have mean 4 and
        // divisor 2, so the sum is 4/2 + 0 + 4/2 = 4 and the deviation 2.
        const ExactVector d = e - s.mean;
        squares = squares +
                  ExactVector{Square(d.x) / divisor, Square(d.y) / divisor, Square(d.z) / divisor};
    }
    s.dev = {Sqrt(squares.x), Sqrt(squares.y), Sqrt(squares.z)};
    return s;
}
