// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexclosedform.h"

#include "core/angleunit.h"
#include "exact/closedformtrig.h"
#include "pages/complexpage.h"

namespace {

// Looks at both parts together: a number with only one zero part still has an argument of its own.
bool IsZero(const ClosedForm& re, const ClosedForm& im) {
    return re.IsZero() && im.IsZero();
}

// Exact angles are held in radians here, whatever unit the page shows.
ClosedForm Sin(const ClosedForm& x) {
    return ExactSin(x, AngleUnit::Radians);
}

ClosedForm Cos(const ClosedForm& x) {
    return ExactCos(x, AngleUnit::Radians);
}

ComplexExactParts FromCartesian(const ExactComplex& z) {
    return ExactFromCartesian(z.re, z.im);
}

ExactComplex Cartesian(const ComplexExactParts& z) {
    return {z.re, z.im};
}

// Whether the exact number decides as the decimal result did on its argument:
// 0 takes the convention's pi/2, every other number atan2's value.
bool SameZero(const ComplexExactParts& e, const TComplex& decimal) {
    // With an unknown part there is nothing to compare, which counts as agreement.
    if (!e.re.Known() || !e.im.Known()) return true;
    return IsZero(e.re, e.im) == (decimal.Re == 0 && decimal.Im == 0);
}

} // namespace

// Returns a reference into z, through which ExactTyped writes. Any number other than 0, 1 and 2
// means phi.
ClosedForm& ExactPart(ComplexExactParts& z, int part) {
    return part == 0 ? z.re : part == 1 ? z.im : part == 2 ? z.r : z.phi;
}

const ClosedForm& ExactPart(const ComplexExactParts& z, int part) {
    return part == 0 ? z.re : part == 1 ? z.im : part == 2 ? z.r : z.phi;
}

ComplexExactParts ExactFromCartesian(const ClosedForm& re, const ClosedForm& im) {
    ComplexExactParts z;
    z.re = re;
    z.im = im;
    const ExactComplex c{re, im};
    z.r = Modulus(c);
    z.phi = IsZero(re, im) ? ClosedForm::Pi() / ClosedForm(2) : Argument(c);
    return z;
}

// With r = 2 and phi = 3 pi the cartesian parts are -2 and 0, while phi stays 3 pi and is not
// reduced to pi.
ComplexExactParts ExactFromPolar(const ClosedForm& r, const ClosedForm& phi) {
    ComplexExactParts z;
    z.r = r;
    z.phi = phi;
    z.re = Cos(phi) * r;
    z.im = Sin(phi) * r;
    return z;
}

// The new value goes in first, then the pair it belongs to yields the other pair. For the number
// 1, typing 1 as Im gives (1, 1), hence r = sqrt(2) and phi = pi/4.
ComplexExactParts ExactTyped(const ComplexExactParts& old, int part, const ClosedForm& value) {
    ComplexExactParts z = old;
    ExactPart(z, part) = value;
    return part >= 2 ? ExactFromPolar(z.r, z.phi) : ExactFromCartesian(z.re, z.im);
}

ComplexExactParts ExactOfReset(int value) {
    const ClosedForm halfPi = ClosedForm::Pi() / ClosedForm(2);
    if (value == static_cast<int>(ComplexResetValue::One)) return {1, 0, 1, 0};
    if (value == static_cast<int>(ComplexResetValue::I)) return {0, 1, 1, halfPi};
    // Any other value means 0, with the same argument pi/2 that ExactFromCartesian gives it.
    return {0, 0, 0, halfPi};
}

ComplexExactResult ExactComplexOperation(int op, const ComplexExactParts& e1,
                                         const ComplexExactParts& e2, const ClosedForm& p,
                                         const TComplex& z1, const TComplex& z2,
                                         const TComplex& result) {
    // All parts start unknown, so a case that breaks without setting r.z reports that there is no
    // closed form.
    ComplexExactResult r;
    const ExactComplex a = Cartesian(e1);
    const ExactComplex b = Cartesian(e2);
    switch (static_cast<ComplexOperation>(op)) {
    case ComplexOperation::Plus:
        r.z = FromCartesian(a + b);
        break;
    case ComplexOperation::Minus:
        r.z = FromCartesian(a - b);
        break;
    case ComplexOperation::Mult:
        r.z = FromCartesian(a * b);
        break;
    case ComplexOperation::Div:
    case ComplexOperation::Kehrwert: {
        // Polar: the moduli divided, the arguments subtracted as they are.
        const bool div = static_cast<ComplexOperation>(op) == ComplexOperation::Div;
        // The number divided by: the second operand of a division, the first one for a reciprocal.
        const ComplexExactParts& d = div ? e2 : e1;
        const TComplex& decimal = div ? z2 : z1;
        if (!d.re.Known() || !d.im.Known()) break;
        // The exact divisor has to be 0 just when the decimal modulus is not above 0. If rounding
        // left 1e-20 where the exact value is 0, the decimal run divided and the two disagree.
        if (IsZero(d.re, d.im) != !(decimal.r > 0)) {
            r.disagrees = true;
            break;
        }
        const ExactComplex q = div ? a / b : ExactComplex{1, 0} / a;
        r.z.re = q.re;
        r.z.im = q.im;
        r.z.r = div ? e1.r / e2.r : ClosedForm(1) / e1.r;
        // Not brought back into (-pi, pi]: -3 pi/4 minus 3 pi/4 stays -3 pi/2.
        r.z.phi = div ? e1.phi - e2.phi : -e1.phi;
        // Leaves before the zero check at the end, as this argument comes from the operands and
        // not from the convention for 0.
        return r;
    }
    case ComplexOperation::Power: {
        // An integral exponent only: r^p and p phi, then synchronised from
        // the cartesian parts.
        const std::optional<mpq_class> q = p.Rational();
        // An exponent such as 1/2, or one too large for a long, leaves the result unknown.
        if (!q || q->get_den() != 1 || !q->get_num().fits_slong_p()) break;
        r.z = FromCartesian(IntegralPower(a, q->get_num().get_si()));
        break;
    }
    case ComplexOperation::Sqrt: {
        // The decimal run takes (0, sqrt(-x)) on the non-positive real axis,
        // else sqrt(r) (cos, sin) of phi / 2.
        if (!e1.re.Known() || !e1.im.Known()) break;
        const std::optional<int> sign = SignOf(e1.re);
        // Without a known sign the branch cannot be chosen, so the result stays unknown.
        if (!sign) break;
        const bool axis = e1.im.IsZero() && *sign <= 0;
        // The branch must match the decimal run's. If Im is exactly 0 but the decimal one is a
        // tiny residue, the decimal run halved the angle instead.
        if (axis != (z1.Im == 0 && z1.Re <= 0)) {
            r.disagrees = true;
            break;
        }
        if (axis) {
            // For -4 this gives (0, 2); 0 takes this branch too and gives 0.
            r.z = ExactFromCartesian(0, Sqrt(-e1.re));
        } else {
            // Uses phi as it stands, so the number's turn decides which root comes out: r = 4 with
            // phi = 2 pi gives -2, with phi = 0 it gives 2.
            const ClosedForm half = e1.phi / ClosedForm(2);
            const ClosedForm root = Sqrt(e1.r);
            r.z = ExactFromCartesian(Cos(half) * root, Sin(half) * root);
        }
        break;
    }
    case ComplexOperation::Exp:
        // e^x (cos y, sin y): a closed form for x = 0.
        if (e1.re.IsZero()) r.z = ExactFromCartesian(Cos(e1.im), Sin(e1.im));
        break;
    case ComplexOperation::Ln: {
        // (ln r, phi): ln r is a closed form for r = 1 only.
        if (!e1.r.Known()) break;
        // The same zero test as for a divisor, here on the modulus.
        if (e1.r.IsZero() != !(z1.r > 0)) {
            r.disagrees = true;
            break;
        }
        // When ln r has no closed form, the imaginary part phi is still passed on.
        r.z = ExactFromCartesian(e1.r == ClosedForm(1) ? ClosedForm(0) : ClosedForm::Unknown(),
                                 e1.phi);
        break;
    }
    case ComplexOperation::Sin:
        // (sin x cosh y, cos x sinh y): closed forms for y = 0.
        if (e1.im.IsZero()) r.z = ExactFromCartesian(Sin(e1.re), 0);
        break;
    case ComplexOperation::Cos:
        if (e1.im.IsZero()) r.z = ExactFromCartesian(Cos(e1.re), 0);
        break;
    // The parts stay unknown, which SameZero accepts, so disagrees stays false.
    default:
        break;
    }
    // Catches a result that is exactly 0 while the decimal one kept a small residue, or the
    // reverse: only one of them would then have the argument pi/2.
    if (!SameZero(r.z, result)) r.disagrees = true;
    return r;
}
