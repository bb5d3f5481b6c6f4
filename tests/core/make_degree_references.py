#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes degree_references.h: random arguments of the circular functions in
degrees and of their inverses, with their exact values (mpmath, the argument
reduced modulo 360 in rational arithmetic first).

    python3 tests/core/make_degree_references.py > tests/core/degree_references.h
    clang-format -i tests/core/degree_references.h

Each exact value is written as hi + ulps * Ulp(hi): hi the Extended nearest
to it, ulps (|ulps| <= 1/2) the rest in units of the last place of hi."""

import random
from fractions import Fraction

from mpmath import mp, mpf

mp.prec = 400
rng = random.Random(20240627)


def extended(m, e):
    """The Extended m * 2^e, m an integer of at most 64 bits."""
    return Fraction(m) * Fraction(2) ** e


def nearest(v):
    """The Extended (64-bit mantissa, normal or subnormal) nearest to the
    exact value v (a Fraction or an mpf), as (mantissa, exponent)."""
    if v == 0:
        return 0, 0
    sign = -1 if v < 0 else 1
    a = abs(v)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    e = max(e - 63, -16445)  # unit of the last place
    m = a / Fraction(2) ** e
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    if n == 1 << 64:
        n >>= 1
        e += 1
    return sign * n, e


def ulp(hi_m, hi_e):
    return Fraction(2) ** max(hi_e + abs(hi_m).bit_length() - 64, -16445)


def literal(m, e):
    if m == 0:
        return "0.0L"
    sign = "-" if m < 0 else ""
    m = abs(m)
    shift = 64 - m.bit_length()
    return "%s0x%016xp%dL" % (sign, m << shift, e - shift)


def exact_fraction(v):
    sign, man, exp, _ = mpf(v)._mpf_
    return (-1) ** sign * Fraction(int(man)) * Fraction(2) ** int(exp)


def reference(exact):
    """'hi, ulps' of an exact value given as an mpf."""
    value = exact_fraction(exact)
    hi_m, hi_e = nearest(value)
    rest = (value - extended(hi_m, hi_e)) / ulp(hi_m, hi_e)
    return "{%s, %.4f}" % (literal(hi_m, hi_e), float(rest))


def random_extended(lo_exp, hi_exp):
    """Random sign, magnitude with a uniformly chosen exponent."""
    m = rng.getrandbits(64) | (1 << 63)
    e = rng.randint(lo_exp, hi_exp) - 64
    return (-m if rng.random() < 0.5 else m), e


def forward_arguments(n):
    out = []
    while len(out) < n:
        kind = len(out) % 8
        if kind in (0, 1):  # uniform in [-720, 720]
            v = Fraction(rng.uniform(-720, 720)) + Fraction(rng.getrandbits(20), 1 << 60)
            x = nearest(v)
        elif kind in (2, 3):  # scattered up to 2^70 (beyond 1e20)
            x = random_extended(-40, 70)
        elif kind == 4:  # anywhere in the range, tiny to huge
            x = random_extended(-16300, 16383)
        else:  # near a multiple of 30 or 45, a few to a million ulps away
            step = rng.choice([90, 90, 30, 45, 60])
            k = rng.choice([rng.randint(-4000000, 4000000), rng.randint(-(1 << 50), 1 << 50)])
            if k == 0:
                k = 1
            m, e = nearest(Fraction(step * k))
            off = rng.choice([1, 2, 3, rng.randint(1, 1 << 20)])
            x = (m + off if rng.random() < 0.5 else m - off), e
        value = extended(*x)
        if value % 90 == 0:
            continue
        out.append(x)
    return out


def in_radians(x):
    """x degrees reduced exactly modulo 360 (to -180 .. 180), in radians."""
    v = extended(*x)
    r = v - 360 * round(v / 360)
    return mpf(r.numerator) / r.denominator * mp.pi / 180


def forward_row(x):
    t = in_radians(x)
    s, c = mp.sin(t), mp.cos(t)
    return "{%s, %s, %s, %s, %s}," % (literal(*x), reference(s), reference(c),
                                      reference(s / c), reference(c / s))


def unit_arguments(n):
    out = []
    while len(out) < n:
        kind = len(out) % 4
        if kind == 0:
            v = Fraction(rng.uniform(-1, 1))
        elif kind == 1:
            m, e = random_extended(-70, 0)
            v = extended(m, e)
        elif kind == 2:  # near +-1
            v = 1 - Fraction(rng.choice([1, 2, rng.randint(1, 1 << 30)]), 1 << 64)
            v = -v if rng.random() < 0.5 else v
        else:  # near +-0.5 (30 degrees)
            v = Fraction(1, 2) + Fraction(rng.randint(-(1 << 20), 1 << 20), 1 << 64)
            v = -v if rng.random() < 0.5 else v
        out.append(nearest(v))
    return out


def wide_arguments(n):
    out = []
    while len(out) < n:
        kind = len(out) % 4
        if kind == 0:
            x = nearest(Fraction(rng.uniform(-10, 10)))
        elif kind == 1:
            x = random_extended(-16000, 16000)
        elif kind == 2:
            x = random_extended(-70, 70)
        else:  # near +-1 (45 degrees)
            v = 1 + Fraction(rng.randint(-(1 << 20), 1 << 20), 1 << 63)
            x = nearest(-v if rng.random() < 0.5 else v)
        if x[0] != 0:
            out.append(x)
    return out


def mp_of(x):
    v = extended(*x)
    return mpf(v.numerator) / v.denominator


def degrees(radians):
    return radians * 180 / mp.pi


def inverse_table(comment, name, arguments, first, second):
    print("// " + comment)
    print("inline constexpr InverseArgument %s[] = {" % name)
    for x in arguments:
        v = mp_of(x)
        print("{%s, %s, %s}," % (literal(*x), reference(degrees(first(v))),
                                 reference(degrees(second(v)))))
    print("};")
    print()


def main():
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print("// Generated by make_degree_references.py; do not edit.")
    print("#pragma once")
    print()
    print('#include "core/extended.h"')
    print()
    print("// An exact value: hi + ulps * Ulp(hi).")
    print("struct DegreeReference {")
    print("    Extended hi;")
    print("    double ulps;")
    print("};")
    print()
    print("struct DegreeArgument {")
    print("    Extended x;")
    print("    DegreeReference sin, cos, tan, cot;")
    print("};")
    print()
    print("struct InverseArgument {")
    print("    Extended x;")
    print("    DegreeReference first, second;")
    print("};")
    print()
    print("// One argument a line.")
    print("// clang-format off")
    print()
    print("// sin, cos, tan and cot of x degrees.")
    print("inline constexpr DegreeArgument kDegreeArguments[] = {")
    for x in forward_arguments(600):
        print(forward_row(x))
    print("};")
    print()
    inverse_table("arcsin x and arccos x in degrees.", "kArcSinCosArguments",
                  unit_arguments(300), mp.asin, mp.acos)
    inverse_table("arctan x and arccot x = arctan(1/x) in degrees.", "kArcTanCotArguments",
                  wide_arguments(300), mp.atan, lambda v: mp.atan(1 / v))
    print("// clang-format on")


if __name__ == "__main__":
    main()
