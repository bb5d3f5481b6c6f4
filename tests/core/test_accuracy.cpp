// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "core/degree_references.h"
#include "core/dual.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/realfuncs.h"
#include "core/trigfuncs.h"

// Function values of the formula language against exact values: hard
// arguments to within one ulp, and identities over random arguments to within
// a few ulp. The exact values are pairs hi + lo computed once with a 60-digit
// reference (mpmath).

namespace {

using Unary = void (*)(const TDual&, TDual&);

// Text of a number for the failure messages: hexadecimal first, which is exact and can go straight
// back into a table row, then decimal with 21 significant digits, enough to tell neighbouring
// 64-bit significands apart. A text longer than 63 characters would be cut by snprintf.
std::string Show(Extended x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", x, x);
    return buffer;
}

// Runs a function of one argument at the plain number x: DualConstant wraps x as the operand, f
// writes into r, and v[0] of r is the value that the tests compare. The rest of r is not looked
// at, so these tests say nothing about it.
Extended Of(Unary f, Extended x) {
    TDual r;
    f(DualConstant(x), r);
    return r.v[0];
}

// The same for the power, whose two operands do not fit the Unary signature.
Extended PowerOf(Extended a, Extended b) {
    TDual r;
    DualPower(DualConstant(a), DualConstant(b), r);
    return r.v[0];
}

// One unit in the last place at the size of y.
Extended Ulp(Extended y) {
    // A 64-bit significand puts neighbours in [2^e, 2^(e+1)) at a distance of 2^(e-63): 2^-63 at y
    // = 1, 2^-64 at y = 0.75. Below the normal range the spacing shrinks no further, so the
    // exponent stops at -16382 and the unit at 2^-16445, the smallest denormal. Zero gets that
    // unit too, without asking ilogb, which has no real exponent to give for it; so dividing by
    // the unit of a zero is no division by zero.
    const int e = y == 0 ? -16382 : std::max(std::ilogb(y), -16382);
    return std::ldexp(1.0L, e - 63);
}

// |got - (hi + lo)| in ulps of the exact value (got - hi is exact: both are close).
Extended UlpsOff(Extended got, Extended hi, Extended lo) {
    // The order matters: hi + lo formed first would round back to hi and lose lo. In the first row
    // of the table, sin 1e18, lo is 0.36 ulp of hi and has its sign, so a result equal to hi is
    // 0.36 off, the next number away from zero 0.64 and the next one towards zero 1.36.
    return std::fabs((got - hi) - lo) / Ulp(hi);
}

// |got - want| in ulps of want, where want is computed otherwise.
Extended UlpsApart(Extended got, Extended want) {
    // Here want has rounding errors of its own. The outcome holds the misses of both sides
    // together: a small one shows that they agree, a large one does not tell which side is wrong.
    return std::fabs(got - want) / Ulp(want);
}

// One function at one argument with its exact value. Writing x in hexadecimal makes it the very
// number the reference was computed for; a remark such as "1e-10" in the table names only the
// decimal number next to it.
struct HardCase {
    Unary f;
    Extended x;
    Extended hi; // the exact value is hi + lo
    // What the exact value has beyond hi, with a sign of its own: opposite signs mean that the
    // exact value is nearer to zero than hi. It is 0.0L where the remainder is too small for the
    // type, as for sin 1e-4000, which differs from its argument by some 1e-12000.
    Extended lo;
};

// Arguments where a plain method loses digits. For the circular functions these are huge numbers
// and numbers close to a multiple of Pi/2, where the reduction cancels nearly all digits: the sine
// of Pi rounded to 64 bits is not 0 but about -5.0e-20, the rounding error of Pi itself. The same
// arguments serve sin, cos, tan and cot, since a small value of one is a large or flat one of
// another: in [2^29, 2^30) the sine rounds to 1, the cosine is 1.1e-20 and the tangent 8.8e19. The
// other functions get tiny arguments, ends of their domains and results near overflow.
const HardCase kHardCases[] = {
    {DualSin, 0xde0b6b3a76400000p-4L, -0xfe333cc682e96d39p-64L, -0xb70547ecd02d6df3p-129L}, // 1e18
    {DualSin, 0x8ac7230489e80000p0L, -0xed5402fb8152e223p-64L, -0x909b12e0f5d12bccp-131L},  // 1e19
    {DualSin, 0xaf6c4815f2bc2169p-43L, -0xab0972335a2d61c4p-117L,
     -0x94ae596ccce9991ep-182L}, // near 457431 pi
    {DualSin, 0x8000000000000000p0L, 0xfffb6fea16e2a218p-64L, 0xbc0576b00a88bd95p-129L}, // 2^63
    {DualSin, 0xffffffffffffffffp0L, 0xda9ee3fec64a4815p-64L, 0xc8e01e3329422dd6p-130L}, // 2^64 - 1
    {DualSin, 0xbf21e44003acdd2dp933L, 0xb5412e861ddef8ecp-64L, -0xdecbc42425942be0p-129L}, // 1e300
    {DualSin, 0xd1ba8323fe558c61p13224L, 0x90de0837a745738ap-64L,
     -0xa02d13c4d1b1cefep-132L}, // 1e4000
    {DualSin, 0xffffffffffffffffp16320L, 0xfdfd9d4b6d0e5f7cp-64L,
     -0xd35e6a9e1578e28ep-129L}, // largest
    {DualSin, 0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L, -0xb7ed8fbbacc19c60p-193L}, // Pi
    {DualSin, 0xc90fdaa22168c235p-63L, 0x8000000000000000p-63L, -0xdb39b8b315341a84p-195L}, // Pi/2
    {DualSin, 0xb29430a256d213d1p-12L, 0x83972b3acb0b3b66p-77L,
     -0xda826f764babb2ccp-143L}, // near 1e15 Pi
    {DualSin, 0xdbe6fecebdedd5bfp-97L, 0xdbe6fecebdedd5bfp-97L, -0xd8587ff47d715043p-166L}, // 1e-10
    {DualSin, 0x9c3d73864f3805c0p-13351L, 0x9c3d73864f3805c0p-13351L, 0.0L}, // 1e-4000
    {DualSin, 0x8000000000000000p-64L, 0xf57743a2582f7f44p-65L, -0x9b43c9b027c8499ap-130L}, // 0.5
    {DualSin, 0x9a09018f04f2c2d4p-34L, 0x8000000000000000p-63L,
     -0xb4398422dd968592p-197L}, // closest to a multiple of Pi/2 in [2^29, 2^30)
    {DualSin, 0x9a09018f04f2c2d4p-33L, 0xd6cbe4558032b85bp-129L,
     0xd80e2827db67fdbdp-194L}, // closest to a multiple of Pi/2 in [2^30, 2^31)
    {DualSin, 0x85839279a64e5b61p12577L, 0x859a196508568d26p-134L,
     -0x824c06f268c8e9a6p-199L}, // closest to a multiple of Pi/2 in [2^12640, 2^12641)
    {DualSin, 0xf25c5ce9aabe5e4fp549L, 0x8000000000000000p-63L,
     -0xc27d7ffd2d5ac8a6p-205L}, // closest to a multiple of Pi/2 in [2^612, 2^613)
    {DualSin, 0xd2a2050c56393de3p15778L, -0x8052d09069fa8abfp-133L,
     0xca397a24f8cdd53ep-198L}, // closest to a multiple of Pi/2 in [2^15841, 2^15842)
    {DualSin, 0xfb3ab09a4ba1d149p-15L, -0x8000000000000000p-63L,
     0xc050fbaddd8b9f04p-201L}, // closest to a multiple of Pi/2 in [2^48, 2^49)
    {DualSin, 0x8cfa9dccae6cf42cp-54L, -0x8000000000000000p-63L,
     0xbe5536838dd7d4bbp-199L}, // closest to a multiple of Pi/2 in [2^9, 2^10)
    {DualSin, 0x92ebc57f85963e64p-3L, -0x8000000000000000p-63L,
     0xc4dfddc3206ca563p-199L}, // closest to a multiple of Pi/2 in [2^60, 2^61)
    {DualCos, 0xde0b6b3a76400000p-4L, 0xf26d039603acd38cp-67L, -0xa4562053a2bb7830p-132L}, // 1e18
    {DualCos, 0x8ac7230489e80000p0L, -0xbff39204a4b1ae2ep-65L, -0xb406e99d4b264b9bp-130L}, // 1e19
    {DualCos, 0xaf6c4815f2bc2169p-43L, 0x8000000000000000p-63L,
     -0xe48b3dd3aa0d7cd5p-172L}, // near 457431 pi
    {DualCos, 0x8000000000000000p0L, 0xc1551bad9e19f383p-70L, 0xc6e6375697d6dda7p-136L}, // 2^63
    {DualCos, 0xffffffffffffffffp0L, -0x8532032eca847e58p-64L,
     0xbef72a2e6509f91fp-130L}, // 2^64 - 1
    {DualCos, 0xbf21e44003acdd2dp933L, -0xb4c8a3d095a93267p-64L,
     -0xacb94b7db29b4bfbp-129L}, // 1e300
    {DualCos, 0xd1ba8323fe558c61p13224L, 0xd31143593ff9dec5p-64L,
     0xf3d9e87b6f89de5dp-132L}, // 1e4000
    {DualCos, 0xffffffffffffffffp16320L, -0x800bbd0061d4f543p-66L,
     0x8580943c0a46dbe9p-132L}, // largest
    {DualCos, 0xc90fdaa22168c235p-62L, -0x8000000000000000p-63L, 0xdb39b8b315341a84p-193L}, // Pi
    {DualCos, 0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L,
     -0xb7ed8fbbacc19c60p-194L}, // Pi/2
    {DualCos, 0xb29430a256d213d1p-12L, 0xfffffff78b7e0f96p-64L,
     -0xd4cfd4f56e672c5ap-132L}, // near 1e15 Pi
    {DualCos, 0xdbe6fecebdedd5bfp-97L, 0x8000000000000000p-63L, -0xbce5086492111aebp-131L}, // 1e-10
    {DualCos, 0x9c3d73864f3805c0p-13351L, 0x8000000000000000p-63L, 0.0L}, // 1e-4000
    {DualCos, 0x8000000000000000p-64L, 0xe0a94032dbea7ceep-64L, -0x8444c4ba0a0a4cf5p-129L}, // 0.5
    {DualCos, 0x9a09018f04f2c2d4p-34L, 0xd6cbe4558032b85bp-130L,
     0xd80e2827db67fdbdp-195L}, // closest to a multiple of Pi/2 in [2^29, 2^30)
    {DualCos, 0x9a09018f04f2c2d4p-33L, -0x8000000000000000p-63L,
     0xb4398422dd968592p-195L}, // closest to a multiple of Pi/2 in [2^30, 2^31)
    {DualCos, 0x85839279a64e5b61p12577L, -0x8000000000000000p-63L,
     0x8b72f64b1579b497p-206L}, // closest to a multiple of Pi/2 in [2^12640, 2^12641)
    {DualCos, 0xf25c5ce9aabe5e4fp549L, -0xdf22b743b8ec5a71p-134L,
     -0xdf12a57464e27f95p-199L}, // closest to a multiple of Pi/2 in [2^612, 2^613)
    {DualCos, 0xd2a2050c56393de3p15778L, 0x8000000000000000p-63L,
     -0x80a5d6b560d2d9dcp-204L}, // closest to a multiple of Pi/2 in [2^15841, 2^15842)
    {DualCos, 0xfb3ab09a4ba1d149p-15L, -0xdde293c6704a0ec2p-132L,
     -0xd4434353691a55cep-198L}, // closest to a multiple of Pi/2 in [2^48, 2^49)
    {DualCos, 0x8cfa9dccae6cf42cp-54L, 0xdcbce5e4b5396af8p-131L,
     -0x8edb7e85e3edabb8p-197L}, // closest to a multiple of Pi/2 in [2^9, 2^10)
    {DualCos, 0x92ebc57f85963e64p-3L, -0xe07fc7fd31b3447ap-131L,
     0xcc8f08d345ac62d2p-196L}, // closest to a multiple of Pi/2 in [2^60, 2^61)
    {DualTan, 0xde0b6b3a76400000p-4L, -0x86377fdeb0569285p-60L, 0x9105f869bb850bedp-125L}, // 1e18
    {DualTan, 0x8ac7230489e80000p0L, 0x9e4240c88410a8a2p-62L, 0x8abab8b66a03f2f1p-128L},   // 1e19
    {DualTan, 0xaf6c4815f2bc2169p-43L, -0xab0972335a2d61c4p-117L,
     -0x94ae596cccfcaf4cp-182L}, // near 457431 pi
    {DualTan, 0x8000000000000000p0L, 0xa97a873abca0e600p-57L, -0xa483d1f95e548163p-122L}, // 2^63
    {DualTan, 0xffffffffffffffffp0L, -0xd217debef20b9d96p-63L,
     0x93cbcef2be79be9bp-129L}, // 2^64 - 1
    {DualTan, 0xbf21e44003acdd2dp933L, -0x805558d665b191bcp-63L,
     -0xd543ef40afcdb5b7p-129L}, // 1e300
    {DualTan, 0xd1ba8323fe558c61p13224L, 0xafb4fff78a51d56bp-64L,
     -0x97607bc4f542420ap-134L}, // 1e4000
    {DualTan, 0xffffffffffffffffp16320L, -0xfde654994ce86fdbp-61L,
     0x822f7692d4c78e6dp-129L}, // largest
    {DualTan, 0xc90fdaa22168c235p-62L, 0xece675d1fc8f8cbbp-128L, 0xb7ed8fbbacc19c60p-193L}, // Pi
    {DualTan, 0xc90fdaa22168c235p-63L, -0x8a51e04daabda35fp2L, 0xc47f804cb6454844p-64L},    // Pi/2
    {DualTan, 0xb29430a256d213d1p-12L, 0x83972b3f23a7dfb9p-77L,
     -0xecde768f1a6a406bp-142L}, // near 1e15 Pi
    {DualTan, 0xdbe6fecebdedd5bfp-97L, 0xdbe6fecebdedd5bfp-97L, 0xd8587ff47d715043p-165L}, // 1e-10
    {DualTan, 0x9c3d73864f3805c0p-13351L, 0x9c3d73864f3805c0p-13351L, 0.0L}, // 1e-4000
    {DualTan, 0x8000000000000000p-64L, 0x8bda7adf9a3a5219p-64L, -0x869b7f877dbbb337p-129L}, // 0.5
    {DualTan, 0x9a09018f04f2c2d4p-34L, 0x988dc13a1bf3d2e8p3L,
     0x887f277abeca6b9cp-62L}, // closest to a multiple of Pi/2 in [2^29, 2^30)
    {DualTan, 0x9a09018f04f2c2d4p-33L, -0xd6cbe4558032b85bp-129L,
     -0xd80e2827db67fdbdp-194L}, // closest to a multiple of Pi/2 in [2^30, 2^31)
    {DualTan, 0x85839279a64e5b61p12577L, -0x859a196508568d26p-134L,
     0x824c06f268c8e9a6p-199L}, // closest to a multiple of Pi/2 in [2^12640, 2^12641)
    {DualTan, 0xf25c5ce9aabe5e4fp549L, -0x92da36fa19978a67p7L,
     0xd2c940f28a5249d3p-58L}, // closest to a multiple of Pi/2 in [2^612, 2^613)
    {DualTan, 0xd2a2050c56393de3p15778L, -0x8052d09069fa8abfp-133L,
     0xca397a24f8cdd53ep-198L}, // closest to a multiple of Pi/2 in [2^15841, 2^15842)
    {DualTan, 0xfb3ab09a4ba1d149p-15L, 0x93ae1864cdb21f76p5L,
     0xa3cdb4646fe0170bp-60L}, // closest to a multiple of Pi/2 in [2^48, 2^49)
    {DualTan, 0x8cfa9dccae6cf42cp-54L, -0x9472934207bd6f20p4L,
     0xe870ae3d61204f6dp-63L}, // closest to a multiple of Pi/2 in [2^9, 2^10)
    {DualTan, 0x92ebc57f85963e64p-3L, 0x91f5e1233835ac5cp4L,
     -0xc61b3220a08f809ep-63L}, // closest to a multiple of Pi/2 in [2^60, 2^61)
    {DualCot, 0xde0b6b3a76400000p-4L, -0xf4246f3c7878719fp-67L, 0x92354c8773d167ccp-132L}, // 1e18
    {DualCot, 0x8ac7230489e80000p0L, 0xcf0da22b1b5912e5p-65L, -0xecf97b110e5da7e4p-130L},  // 1e19
    {DualCot, 0xaf6c4815f2bc2169p-43L, -0xbf959a9c76ce47a3p-10L,
     -0xea39b5344be80034p-75L}, // near 457431 pi
    {DualCot, 0x8000000000000000p0L, 0xc1588de231c5613dp-70L, -0xf5c1f574a8d8fad8p-137L}, // 2^63
    {DualCot, 0xffffffffffffffffp0L, -0x9bf8061adc565c65p-64L,
     -0xe1ec9d4ccf17143bp-129L}, // 2^64 - 1
    {DualCot, 0xbf21e44003acdd2dp933L, -0xff55bfd7f877e7d0p-64L, 0xe40bb9d3878949b0p-132L}, // 1e300
    {DualCot, 0xd1ba8323fe558c61p13224L, 0xba7e0447e10ddfeap-63L,
     -0xbef24379c2fd5870p-128L}, // 1e4000
    {DualCot, 0xffffffffffffffffp16320L, -0x810f0eff4ad1db69p-66L,
     -0xeb822ae069a405c4p-132L},                                                         // largest
    {DualCot, 0xc90fdaa22168c235p-62L, 0x8a51e04daabda35fp1L, -0xc47f804cb6454844p-65L}, // Pi
    {DualCot, 0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L,
     -0xb7ed8fbbacc19c60p-194L}, // Pi/2
    {DualCot, 0xb29430a256d213d1p-12L, 0xf903d26d16d6310dp-50L,
     -0xc583ec4938034346p-115L}, // near 1e15 Pi
    {DualCot, 0xdbe6fecebdedd5bfp-97L, 0x9502f90000000000p-30L, -0xeeb7c659bc1fa3a0p-96L},  // 1e-10
    {DualCot, 0x8000000000000000p-64L, 0xea4d6bf23e051527p-63L, -0xef9b0880bb07fd44p-128L}, // 0.5
    {DualCot, 0x9a09018f04f2c2d4p-34L, 0xd6cbe4558032b85bp-130L,
     0xd80e2827db67fdbdp-195L}, // closest to a multiple of Pi/2 in [2^29, 2^30)
    {DualCot, 0x9a09018f04f2c2d4p-33L, -0x988dc13a1bf3d2e8p2L,
     -0x887f277abeca6b9cp-63L}, // closest to a multiple of Pi/2 in [2^30, 2^31)
    {DualCot, 0x85839279a64e5b61p12577L, -0xf54410cafb04cfabp7L,
     -0xb7d6b7ea022bfc96p-59L}, // closest to a multiple of Pi/2 in [2^12640, 2^12641)
    {DualCot, 0xf25c5ce9aabe5e4fp549L, -0xdf22b743b8ec5a71p-134L,
     -0xdf12a57464e27f95p-199L}, // closest to a multiple of Pi/2 in [2^612, 2^613)
    {DualCot, 0xd2a2050c56393de3p15778L, -0xff5ac9c31d94b58bp6L,
     0xf758a141afd6c29ap-59L}, // closest to a multiple of Pi/2 in [2^15841, 2^15842)
    {DualCot, 0xfb3ab09a4ba1d149p-15L, 0xdde293c6704a0ec2p-132L,
     0xd4434353691a55cep-198L}, // closest to a multiple of Pi/2 in [2^48, 2^49)
    {DualCot, 0x8cfa9dccae6cf42cp-54L, -0xdcbce5e4b5396af8p-131L,
     0x8edb7e85e3edabb8p-197L}, // closest to a multiple of Pi/2 in [2^9, 2^10)
    {DualCot, 0x92ebc57f85963e64p-3L, 0xe07fc7fd31b3447ap-131L,
     -0xcc8f08d345ac62d2p-196L}, // closest to a multiple of Pi/2 in [2^60, 2^61)
    {DualSinh, 0xbce5086492111aebp-130L, 0xbce5086492111aebp-130L,
     0x892018e398cb767ap-265L},                                                             // 1e-20
    {DualSinh, 0x8637bd05af6c69b6p-83L, 0x8637bd05af850233p-83L, 0xbe1831f7ef726b22p-150L}, // 1e-6
    {DualSinh, -0xdbe6fecebdedd5bfp-97L, -0xdbe6fecebdedd5bfp-97L,
     -0xd8587ff47d715043p-166L}, // -1e-10
    {DualSinh, 0x8000000000000000p-64L, 0x8566807f31dcb652p-64L, -0xa876a89e5199ddb6p-129L}, // 0.5
    {DualSinh, 0x8000000000000000p-63L, 0x966cfe2275cc12d4p-63L, 0x92521fc193ff5731p-134L},  // 1
    {DualSinh, 0xb733333333333333p-59L, 0x8363f381649801d8p-31L, -0x8705a66aab5f9e01p-98L},  // 22.9
    {DualSinh, 0xbc00000000000000p-59L, 0xef68b2f427d6b085p-31L, 0xe871bae8a8f009f7p-100L},  // 23.5
    {DualSinh, 0xf000000000000000p-59L, 0x9b823857614764f4p-21L, 0xf8807738dcda8010p-87L},   // 30
    {DualSinh, -0xaf13333333333333p-54L, -0x9fb68158bf63669cp946L,
     0x922810ea12cb7e67p881L}, // -700.3
    {DualSinh, 0xb170000000000000p-50L, 0x97ae01b5ed4a38fcp16319L,
     0x81247e0e3df6e10ap16254L}, // 11356
    {DualSinh, 0xb174cccccccccccdp-50L, 0xfbcc14c61aab4f91p16320L,
     -0xf0dafaf7a42f23eep16255L}, // 11357.2
    {DualSinh, -0xb174cccccccccccdp-50L, -0xfbcc14c61aab4f91p16320L,
     0xf0dafaf7a42f23eep16255L}, // -11357.2
    {DualCosh, 0xbce5086492111aebp-130L, 0x8000000000000000p-63L,
     0x8b61313bbabce2c7p-197L},                                                             // 1e-20
    {DualCosh, 0x8637bd05af6c69b6p-83L, 0x8000000000465e66p-63L, 0x96f5d6df91be8e6bp-132L}, // 1e-6
    {DualCosh, -0xdbe6fecebdedd5bfp-97L, 0x8000000000000000p-63L,
     0xbce5086492111aebp-131L}, // -1e-10
    {DualCosh, 0x8000000000000000p-64L, 0x90560c3157468323p-63L, -0xfb8b61f3effe2ee6p-129L}, // 0.5
    {DualCosh, 0x8000000000000000p-63L, 0xc583aa8ecfaa8261p-63L, 0xbd28100196a4f66bp-128L},  // 1
    {DualCosh, 0xb733333333333333p-59L, 0x8363f381649801d8p-31L, 0xb5e210f77dd56c2bp-97L},   // 22.9
    {DualCosh, 0xbc00000000000000p-59L, 0xef68b2f427d6b085p-31L, 0xa5ed0917d02d951ap-97L},   // 23.5
    {DualCosh, 0xf000000000000000p-59L, 0x9b823857614764f4p-21L, 0xf88084644d3bd650p-87L},   // 30
    {DualCosh, -0xaf13333333333333p-54L, 0x9fb68158bf63669cp946L,
     -0x922810ea12cb7e67p881L}, // -700.3
    {DualCosh, 0xb170000000000000p-50L, 0x97ae01b5ed4a38fcp16319L,
     0x81247e0e3df6e10ap16254L}, // 11356
    {DualCosh, 0xb174cccccccccccdp-50L, 0xfbcc14c61aab4f91p16320L,
     -0xf0dafaf7a42f23eep16255L}, // 11357.2
    {DualCosh, -0xb174cccccccccccdp-50L, 0xfbcc14c61aab4f91p16320L,
     -0xf0dafaf7a42f23eep16255L}, // -11357.2
    {DualTanh, 0xbce5086492111aebp-130L, 0xbce5086492111aebp-130L,
     -0x892018e398cb767ap-264L}, // 1e-20
    {DualTanh, 0x8637bd05af6c69b6p-83L, 0x8637bd05af3b38bcp-83L, -0xbe17d09ce91132d5p-149L}, // 1e-6
    {DualTanh, -0xdbe6fecebdedd5bfp-97L, -0xdbe6fecebdedd5bfp-97L,
     0xd8587ff47d715043p-165L}, // -1e-10
    {DualTanh, 0x8000000000000000p-64L, 0xec9a9ebab4579b29p-65L, -0xd711de39a4f72c58p-130L}, // 0.5
    {DualTanh, 0x8000000000000000p-63L, 0xc2f7d5a8a79ca2acp-64L, 0xc657c527884e9fccp-130L},  // 1
    {DualTanh, 0xb733333333333333p-59L, 0x8000000000000000p-63L, -0xf2f56ba241de4dcfp-129L}, // 22.9
    {DualTanh, 0xbc00000000000000p-59L, 0x8000000000000000p-63L, -0x925b018da4ded382p-130L}, // 23.5
    {DualTanh, 0xf000000000000000p-59L, 0x8000000000000000p-63L, -0xad70c8d4cac2d1aep-149L}, // 30
    {DualTanh, -0xaf13333333333333p-54L, -0x8000000000000000p-63L,
     0xa46df69b672969edp-2083L},                                                           // -700.3
    {DualTanh, 0xb170000000000000p-50L, 0x8000000000000000p-63L, 0.0L},                    // 11356
    {DualCoth, 0xbce5086492111aebp-130L, 0xad78ebc5ac620000p3L, -0xdaa63aa9f850a922p-62L}, // 1e-20
    {DualCoth, 0x8637bd05af6c69b6p-83L, 0xf424000000597a7dp-44L, 0xc110ddeed21575ddp-109L}, // 1e-6
    {DualCoth, -0xdbe6fecebdedd5bfp-97L, -0x9502f90000000000p-30L,
     0xa56ac6bf7cd05c60p-96L}, // -1e-10
    {DualCoth, 0x8000000000000000p-64L, 0x8a7e367584cdf6ebp-62L, -0xa3e3aba93559dc1bp-127L}, // 0.5
    {DualCoth, 0x8000000000000000p-63L, 0xa8118a4cdb58ea50p-63L, -0xfd8bcee0d3f1834cp-129L}, // 1
    {DualCoth, 0xb733333333333333p-59L, 0x8000000000000000p-63L, 0xf2f56ba241de4dd0p-129L},  // 22.9
    {DualCoth, 0xbc00000000000000p-59L, 0x8000000000000000p-63L, 0x925b018da4ded382p-130L},  // 23.5
    {DualCoth, 0xf000000000000000p-59L, 0x8000000000000000p-63L, 0xad70c8d4cac2d1aep-149L},  // 30
    {DualCoth, -0xaf13333333333333p-54L, -0x8000000000000000p-63L,
     -0xa46df69b672969edp-2083L},                                       // -700.3
    {DualCoth, 0xb170000000000000p-50L, 0x8000000000000000p-63L, 0.0L}, // 11356
    {DualCoth, 0x9c3d73864f3805c0p-13351L, 0xd1ba8323fe558c61p13224L,
     0xfaa2dd8d9e3fceb1p13158L}, // 1e-4000
    {DualExp, 0x8000000000000000p-63L, 0xadf85458a2bb4a9bp-62L, -0xa04753bfb185861cp-127L}, // 1
    {DualExp, 0xbce5086492111aebp-130L, 0x8000000000000000p-63L, 0xbce5086492111aebp-130L}, // 1e-20
    {DualExp, -0xb17217f56a24e1e2p-65L, 0xb504f334d38a26f5p-64L,
     -0x9cc9c6985c4ffaabp-130L}, // -ln2/2
    {DualExp, 0xb172147ae147ae14p-50L, 0xff212516b14a9f13p16320L,
     0xe508d44d25ce3522p16251L}, // near the largest
    {DualExp, -0xb090000000000000p-50L, 0xbae3966c2032fab9p-16366L,
     -0xd4c3ec4c5f7a5b84p-16431L}, // -11300
    {DualExp, 0xe6422daa5aa78ce4p-56L, 0x924d692ca61be775p269L,
     -0xa94ba1efc9bad99ap203L}, // near 1e100
    {DualLn, 0x8000000000000001p-63L, 0xffffffffffffffffp-127L,
     0xaaaaaaaaaaaaaaaap-254L}, // 1 + 2^-63
    {DualLn, 0xffffffffffffffffp-64L, -0x8000000000000000p-127L,
     -0x8000000000000000p-192L}, // 1 - 2^-64
    {DualLn, 0x8000000000000000p-16508L, -0xb21b38b6aa03736cp-50L,
     0xf97f7d833ca516f7p-116L}, // smallest denormal
    {DualLn, 0xffffffffffffffffp16320L, 0xb17217f7d1cf79acp-50L,
     -0xd881319ff0342543p-116L}, // largest
    {DualLn, 0x8000000000000000p-62L, 0xb17217f7d1cf79acp-64L, -0xd871319ff0342543p-130L}, // 2
    {DualLn, 0xb504f333f9de6484p-64L, -0xb17217f7d1cf79adp-65L,
     0xe3f95c3a136f45c1p-131L}, // sqrt(1/2)
    {DualLn, 0xadf85458a2bb4a9bp-62L, 0x8000000000000000p-63L, 0xebda53a93587a868p-129L}, // e
    {DualArcSin, 0xffffffffffffffffp-64L, 0xc90fdaa16c63cf01p-63L,
     -0xd46007e39edcaf45p-129L}, // 1 - 2^-64
    {DualArcSin, -0xfffffffffffffffdp-64L, -0xc90fdaa0e7dfe0f4p-63L,
     -0xcacdeaec0183413cp-129L}, // -1 + 3 2^-64
    {DualArcSin, 0xffffffff920c8099p-64L, 0xc90f640020214721p-63L,
     0xd432c8ecc0ab18ccp-129L}, // 0.9999999999
    {DualArcSin, 0x8000000000000000p-64L, 0x860a91c16b9b2c23p-64L, 0xb7665c1eacf5a22ep-130L}, // 0.5
    {DualArcSin, -0x8000000000000000p-64L, -0x860a91c16b9b2c23p-64L,
     -0xb7665c1eacf5a22ep-130L}, // -0.5
    {DualArcSin, 0xdbe6fecebdedd5bfp-97L, 0xdbe6fecebdedd5bfp-97L,
     0xd8587ff47d715043p-166L},                                                 // 1e-10
    {DualArcSin, 0x9c3d73864f3805c0p-13351L, 0x9c3d73864f3805c0p-13351L, 0.0L}, // 1e-4000
    {DualArcSin, 0xb504f333f9de6484p-64L, 0xc90fdaa22168c234p-64L,
     0x8c6ecfbd8a8701c2p-129L}, // sqrt(1/2)
    {DualArcCos, 0xffffffffffffffffp-64L, 0xb504f333f9de6484p-95L,
     0xd1269144e98fe354p-160L}, // 1 - 2^-64
    {DualArcCos, -0xfffffffffffffffdp-64L, 0xc90fdaa184a45194p-62L,
     0xf779dd46813ced20p-127L}, // -1 + 3 2^-64
    {DualArcCos, 0xffffffff920c8099p-64L, 0xed44028ef6271f73p-80L,
     0xc14142c55a78794bp-145L}, // 0.9999999999
    {DualArcCos, 0x8000000000000000p-64L, 0x860a91c16b9b2c23p-63L, 0xb7665c1eacf5a22ep-129L}, // 0.5
    {DualArcCos, -0x8000000000000000p-64L, 0x860a91c16b9b2c23p-62L,
     0xb7665c1eacf5a22ep-128L}, // -0.5
    {DualArcCos, 0xdbe6fecebdedd5bfp-97L, 0xc90fdaa1ea6f0281p-63L,
     0xaa5768ddf95b5e8ap-130L}, // 1e-10
    {DualArcCos, 0x9c3d73864f3805c0p-13351L, 0xc90fdaa22168c235p-63L,
     -0xece675d1fc8f8cbbp-129L}, // 1e-4000
    {DualArcCos, 0xb504f333f9de6484p-64L, 0xc90fdaa22168c235p-64L,
     0x86aaba7078e97182p-129L}, // sqrt(1/2)
    {DualArcTan, 0x8000000000000000p-63L, 0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L}, // 1
    {DualArcTan, -0x8000000000000000p-63L, -0xc90fdaa22168c235p-64L,
     0xece675d1fc8f8cbbp-130L},                                                               // -1
    {DualArcTan, 0x8000000000000000p-62L, 0x8db70c975df22363p-63L, 0xd19aa220a39af321p-128L}, // 2
    {DualArcTan, 0x8000000000000000p-64L, 0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L}, // 0.5
    {DualArcTan, 0xbce5086492111aebp-130L, 0xbce5086492111aebp-130L,
     -0x892018e398cb767ap-264L}, // 1e-20
    {DualArcTan, 0xad78ebc5ac620000p3L, 0xc90fdaa22168c235p-63L, -0xa5ac7d0222cc0d18p-128L}, // 1e20
    {DualArcTan, -0xd1ba8323fe558c61p13224L, -0xc90fdaa22168c235p-63L,
     0xece675d1fc8f8cbbp-129L}, // -1e4000
    {DualArcCot, 0x8000000000000000p-63L, 0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L}, // 1
    {DualArcCot, -0x8000000000000000p-63L, -0xc90fdaa22168c235p-64L,
     0xece675d1fc8f8cbbp-130L},                                                               // -1
    {DualArcCot, 0x8000000000000000p-62L, 0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L}, // 2
    {DualArcCot, 0x8000000000000000p-64L, 0x8db70c975df22363p-63L, 0xd19aa220a39af321p-128L}, // 0.5
    {DualArcCot, 0xbce5086492111aebp-130L, 0xc90fdaa22168c235p-63L,
     -0xa5ac7d0222cc0d18p-128L}, // 1e-20
    {DualArcCot, 0xad78ebc5ac620000p3L, 0xbce5086492111aebp-130L,
     -0xee1689c6b28614f8p-195L}, // 1e20
    {DualArcCot, -0xd1ba8323fe558c61p13224L, -0x9c3d73864f3805c0p-13351L,
     -0xbab6f7d61bb29044p-13417L}, // -1e4000
    {DualArSinh, 0xbce5086492111aebp-130L, 0xbce5086492111aebp-130L,
     -0x892018e398cb767ap-265L}, // 1e-20
    {DualArSinh, -0xdbe6fecebdedd5bfp-97L, -0xdbe6fecebdedd5bfp-97L,
     0xd8587ff47d715043p-166L}, // -1e-10
    {DualArSinh, 0x8000000000000000p-64L, 0xf661657628b04ca6p-65L,
     -0xfdefdab4b9c7ef96p-133L}, // 0.5
    {DualArSinh, 0x8000000000000000p-63L, 0xe1a1b30bcea13661p-64L, -0x9c1985c8b6b9d6b1p-130L}, // 1
    {DualArSinh, 0x8000000000000000p-30L, 0xbc8939774eec7147p-59L,
     -0xf1fc225cf79bb3ccp-124L}, // 2^33
    {DualArSinh, 0xd1ba8323fe558c61p13224L, 0x8fec2252d887ff4cp-50L,
     0x8f0f66f14d6891bdp-115L}, // 1e4000
    {DualArSinh, -0xc000000000000000p-62L, -0xe8c2da83f6e06ff0p-63L,
     0x9ac3a4fe206c6298p-128L}, // -3
    {DualArCosh, 0x8000000000000001p-63L, 0x8000000000000000p-94L,
     -0xaaaaaaaaaaaaaaaap-161L}, // 1 + 2^-63
    {DualArCosh, 0x8000000036f9bfb4p-63L, 0xed44028ff961dc98p-80L,
     0x933f3c9697f0af93p-148L}, // 1.0000000001
    {DualArCosh, 0x8000000000000000p-62L, 0xa892138cc021a4dfp-63L, 0xd097a0311aa59d99p-129L}, // 2
    {DualArCosh, 0x9502f90000000000p-30L, 0xbdc08214d3e152eap-59L,
     0xb74db3bc5796f6c8p-129L}, // 1e10
    {DualArCosh, 0xe2025615dbea8de3p8241L, 0xb3e93f3dd691748ep-51L,
     -0xe65863a370245ea8p-117L}, // 1e2500
    {DualArCosh, 0xffffffffffffffffp16320L, 0xb174ddc031aec0eap-50L,
     -0x9ee249b25b59f30ap-115L}, // largest
    {DualArTanh, 0xffffffffffffffffp-64L, 0xb437e057b116b792p-59L,
     0xee1684ccc8058514p-124L}, // 1 - 2^-64
    {DualArTanh, -0xffffffff920c8099p-64L, -0xbdc08214d9125f0cp-60L,
     -0xd410a0d4945b8df3p-125L}, // -0.9999999999
    {DualArTanh, 0x8000000000000000p-64L, 0x8c9f53d5681854bbp-64L, 0xa4198d55053b7cb6p-129L}, // 0.5
    {DualArTanh, 0xdbe6fecebdedd5bfp-97L, 0xdbe6fecebdedd5bfp-97L,
     0xd8587ff47d715043p-165L}, // 1e-10
    {DualArTanh, 0xbce5086492111aebp-130L, 0xbce5086492111aebp-130L,
     0x892018e398cb767ap-264L}, // 1e-20
};

// A power a^b with its exact value hi + lo, split as in HardCase.
struct HardPower {
    Extended a;
    Extended b;
    Extended hi;
    Extended lo;
};

// Powers that punish a plain e^(b ln a). In the first row b ln a is about 11163, where a 64-bit
// number has a unit of 2^-50; half a unit of error there moves the result by about 8000 ulps, so
// the logarithm has to carry extra digits. Negative bases have whole exponents, and the sign
// follows from odd or even: (-3)^-3 is -1/27. The row 0.5^16382 is exactly 2^-16382, at the lower
// end of the normal numbers.
const HardPower kHardPowers[] = {
    {0xcc15df20e92cf56fp-55L, 0xe81cec8dc7d43f88p-53L, 0xfcd1336a54479b6bp16041L,
     -0xd9b8e1ec0d8d2a0bp15974L}, // large fractional power
    {0x8000000000000001p-63L, 0x8000000000000000p7L, 0xcaf2a62eea10bb95p121L,
     0x994e465f9cac06cep55L}, // (1 + 2^-63)^(2^70)
    {0x8000000000000000p-62L, 0x8000000000000000p-64L, 0xb504f333f9de6484p-63L,
     0xb2fb1366ea957d3ep-128L}, // 2^0.5
    {0xa000000000000000p-60L, -0x9920000000000000p-51L, 0xbbb4df56baf62972p-16341L,
     0xd25544b1042da30bp-16406L}, // 10^-4900
    {-0xc000000000000000p-62L, -0xc000000000000000p-62L, -0x97b425ed097b425fp-68L,
     0xbda12f684bda12f7p-134L}, // (-3)^-3
    {0x8000000000000000p-64L, 0xfff8000000000000p-50L, 0x8000000000000000p-16445L,
     0.0L}, // smallest normal
    {0x800000d6bf94d5e5p-63L, 0x9502f90000000000p-30L, 0xcf3674c8b3b0835cp1379L,
     -0x9ee44c29a478cb60p1314L}, // near 1, huge exponent
    {0xe000000000000000p-61L, 0xc800000000000000p-57L, 0xd51d96298ceaf24ap217L,
     0xc9a977611d99b7b6p152L}, // 7^100
    {-0xe000000000000000p-61L, 0xca00000000000000p-57L, -0xba79e3645b4d9401p220L,
     -0xc1d121d3e79a02fcp153L}, // (-7)^101
};

// Each row is measured by itself and EXPECT goes on after a failure, so one run lists all rows
// that miss.
TEST(FunctionAccuracy, HardArgumentsWithinOneUlp) {
    for (const HardCase& c : kHardCases) {
        // Floating-point flags stay set until they are cleared, so without this a row would start
        // with those raised by the row before.
        ClearFloatFlags();
        const Extended got = Of(c.f, c.x);
        // A bound of 1 admits the numbers on both sides of the exact value, not just the nearer
        // one: for sin 1e18 the misses of 0.36 and 0.64 both pass, 1.36 fails. A NaN fails too,
        // since no comparison with it holds.
        EXPECT_LE(UlpsOff(got, c.hi, c.lo), 1) << Show(c.x) << " gives " << Show(got);
    }
    for (const HardPower& c : kHardPowers) {
        ClearFloatFlags();
        const Extended got = PowerOf(c.a, c.b);
        EXPECT_LE(UlpsOff(got, c.hi, c.lo), 1)
            << Show(c.a) << " ^ " << Show(c.b) << " gives " << Show(got);
    }
}

// Plain functions of one number, so that the identities further down read like formulas. They run
// the functions under test, not those of the standard library; std::sin in their place would turn
// an identity into a comparison of two libraries.
Extended Sin(Extended x) {
    return Of(DualSin, x);
}
Extended Cos(Extended x) {
    return Of(DualCos, x);
}
Extended Tan(Extended x) {
    return Of(DualTan, x);
}
Extended Exp(Extended x) {
    return Of(DualExp, x);
}
Extended Ln(Extended x) {
    return Of(DualLn, x);
}
Extended ArcTan(Extended x) {
    return Of(DualArcTan, x);
}
Extended Sinh(Extended x) {
    return Of(DualSinh, x);
}
Extended Cosh(Extended x) {
    return Of(DualCosh, x);
}
Extended Tanh(Extended x) {
    return Of(DualTanh, x);
}

using Random = std::mt19937_64;

// Uniform in [lo, hi).
Extended Uniform(Random& g, Extended lo, Extended hi) {
    // A 64-bit integer fits the significand exactly, so scaling by 2^-64 gives a fraction from 0
    // to 1 - 2^-64 with all its random bits kept.
    return lo + (hi - lo) * std::ldexp(static_cast<Extended>(g()), -64);
}

// Random sign, magnitude between 2^(lo-1) and 2^hi, its exponent uniform.
Extended Scattered(Random& g, int lo, int hi) {
    // Setting the top bit puts the integer into [2^63, 2^64) and m into [0.5, 1). Without it a
    // draw with leading zeros would fall below 0.5 and the exponent chosen next would no longer
    // fix the size of the result.
    const Extended m = std::ldexp(static_cast<Extended>(g() | (1ULL << 63)), -64);
    const Extended v =
        std::ldexp(m, lo + static_cast<int>(g() % static_cast<unsigned>(hi - lo + 1)));
    return (g() & 1) != 0 ? -v : v;
}

// Half of the arguments uniform in [-w, w], half scattered over 2^lo .. 2^hi.
Extended Mixed(Random& g, Extended w, int lo, int hi) {
    // Neither half would do alone. Of the 16424 exponents in -40 .. 16383 only 45 give magnitudes
    // below 16, so scattered numbers would hardly ever meet the everyday range, while uniform ones
    // would hardly ever be tiny and never huge.
    return (g() & 1) != 0 ? Uniform(g, -w, w) : Scattered(g, lo, hi);
}

// Carries the sign of x over to r, for odd functions whose identity is computed with |x|. It
// negates r and does not take its absolute value first, so callers pass a positive r; an x of zero
// counts as positive.
Extended WithSignOf(Extended x, Extended r) {
    return x < 0 ? -r : r;
}

// An identity to be tried at random arguments. Both functions are plain pointers, so the lambdas
// in the table cannot capture anything and get the generator handed in.
struct Property {
    const char* identity;
    // Draws x from where the identity can be computed without overflow and without losing digits
    // in the check itself. For ln x^2, for example, the magnitudes lie in [4, 2^8000) or, after
    // the factor 2^-8002, in [2^-8000, 1/4): x * x stays within the normal numbers, and x stays
    // away from 1, where the logarithm is near zero and the rounding of x * x would swamp the
    // result.
    Extended (*argument)(Random&);
    // The generator is there for identities with a second operand; the power draws its exponent
    // from it.
    Extended (*ulpsOff)(Extended x, Random& g); // how far the identity misses at x, in ulps
};

// Each row compares functions with one another, and many change their formula with the size of x.
// The rule for choosing is that the check must not magnify the rounding of a correct result: an
// inverse is put back into its function only where that function is neither too steep nor, for the
// sake of a sharp test, too flat. A new row needs its range and its formulas chosen together in
// this way.
const Property kProperties[] = {
    {"sin x = 2 sin(x/2) cos(x/2)", [](Random& g) { return Mixed(g, 10, -40, 16383); },
     [](Extended x, Random&) { return UlpsApart(Sin(x), 2 * Sin(x / 2) * Cos(x / 2)); }},
    {"sin^2 x + cos^2 x = 1", [](Random& g) { return Mixed(g, 10, -40, 16383); },
     [](Extended x, Random&) { return UlpsApart(Sin(x) * Sin(x) + Cos(x) * Cos(x), 1); }},
    {"tan x = sin x / cos x", [](Random& g) { return Mixed(g, 10, -40, 16383); },
     [](Extended x, Random&) { return UlpsApart(Tan(x), Sin(x) / Cos(x)); }},
    {"cot x = cos x / sin x", [](Random& g) { return Mixed(g, 10, -40, 16383); },
     [](Extended x, Random&) { return UlpsApart(Of(DualCot, x), Cos(x) / Sin(x)); }},
    {"sinh x = (e^x - e^-x) / 2",
     // |x| >= 1, where the difference does not cancel; mostly below 30, where
     // e^-x still counts.
     [](Random& g) {
         // One draw serves only for the sign, the other gives the magnitude. The upper end of
         // 11000 keeps e^x in range, which ends near 11356.5.
         return WithSignOf(Uniform(g, -1, 1),
                           (g() & 1) != 0 ? Uniform(g, 1, 30) : Uniform(g, 30, 11000));
     },
     [](Extended x, Random&) { return UlpsApart(Sinh(x), (Exp(x) - Exp(-x)) / 2); }},
    {"cosh x = (e^x + e^-x) / 2", [](Random& g) { return Mixed(g, 30, -40, 13); },
     [](Extended x, Random&) { return UlpsApart(Cosh(x), (Exp(x) + Exp(-x)) / 2); }},
    {"tanh x = sinh x / cosh x", [](Random& g) { return Mixed(g, 25, -40, 5); },
     [](Extended x, Random&) { return UlpsApart(Tanh(x), Sinh(x) / Cosh(x)); }},
    {"coth x = cosh x / sinh x", [](Random& g) { return Mixed(g, 25, -40, 5); },
     [](Extended x, Random&) { return UlpsApart(Of(DualCoth, x), Cosh(x) / Sinh(x)); }},
    {"e^x e^-x = 1", [](Random& g) { return Mixed(g, 11000, -60, 13); },
     [](Extended x, Random&) { return UlpsApart(Exp(x) * Exp(-x), 1); }},
    {"ln x^2 = 2 ln x",
     [](Random& g) { return std::fabs(Scattered(g, 3, 8000)) * ((g() & 1) != 0 ? 1 : 0x1p-8002L); },
     [](Extended x, Random&) { return UlpsApart(Ln(x * x), 2 * Ln(x)); }},
    {"sin arcsin x = x", [](Random& g) { return Mixed(g, 1, -60, 0); },
     [](Extended x, Random&) { return UlpsApart(Sin(Of(DualArcSin, x)), x); }},
    {"sin arccos x = sqrt(1 - x^2), arccos x = Pi - arccos(-x)",
     [](Random& g) { return Mixed(g, 1, -60, 0); },
     [](Extended x, Random&) {
         const Extended a = Of(DualArcCos, x);
         // For x near -1 the angle is near Pi and its sine near 0, so the rounding of a alone
         // would shift the sine by many ulps. Negative x is therefore checked by reflection
         // against the positive side, which the line below checks by the sine.
         if (x < 0) return UlpsApart(a, kPi - Of(DualArcCos, -x));
         // The factors keep what 1 - x * x would lose. At x = 1 - 2^-40 the square is 1 - 2^-39 +
         // 2^-80, and its last term vanishes in rounding; that is a relative 2^-41 of 1 - x^2,
         // which is millions of ulps. In the product, 1 - x is exact for x from 0.5 to 1.
         return UlpsApart(Sin(a), std::sqrt((1 - x) * (1 + x)));
     }},
    {"tan arctan x = x, arctan x = Pi/2 - arctan 1/x",
     [](Random& g) { return Mixed(g, 2, -60, 16000); },
     [](Extended x, Random&) {
         const Extended a = ArcTan(x);
         // Going back through the tangent is fair only for small angles. At x = 1000 the tangent
         // is so steep that half an ulp in a becomes nearly 1000 ulps in Tan(a).
         if (std::fabs(x) <= 1) return UlpsApart(Tan(a), x);
         // The range of the arguments ends at 2^16000 so that 1 / x is still a normal number with
         // its full precision. Pi/2 takes the sign of x because the arctangent is odd.
         return UlpsApart(a, WithSignOf(x, kPi / 2) - ArcTan(1 / x));
     }},
    {"arccot x = arctan 1/x, = Pi/2 - arctan x", [](Random& g) { return Mixed(g, 2, -60, 16000); },
     [](Extended x, Random&) {
         const Extended a = Of(DualArcCot, x);
         // For large |x| the result is small, and Pi/2 - arctan x would cancel down to a few
         // digits; the arctangent of 1 / x has the small value directly.
         if (std::fabs(x) >= 1) return UlpsApart(a, ArcTan(1 / x));
         // The arccotangent is odd here, with arccot(-1) = -Pi/4 as in the hard cases, and not the
         // variant with values from 0 to Pi. That is why Pi/2 gets the sign of x.
         return UlpsApart(a, WithSignOf(x, kPi / 2) - ArcTan(x));
     }},
    {"sinh arsinh x = x, arsinh x = ln(x + sqrt(x^2 + 1))",
     [](Random& g) { return Mixed(g, 1, -60, 6000); },
     [](Extended x, Random&) {
         const Extended a = Of(DualArSinh, x);
         // Near zero the logarithm formula would take the logarithm of a number close to 1 and
         // lose the digits of x, so small arguments go back through the hyperbolic sine. For large
         // ones that way is closed: it multiplies the relative error of a by about a itself, which
         // reaches some 4000 at x = 2^6000.
         if (std::fabs(x) <= 1) return UlpsApart(Sinh(a), x);
         // With a negative x the sum x + sqrt(x^2 + 1) would cancel, so the formula runs on |x|
         // and the sign is put back afterwards. The square stays finite because |x| is below
         // 2^6000.
         const Extended y = std::fabs(x);
         return UlpsApart(a, WithSignOf(x, Ln(y + std::sqrt(y * y + 1))));
     }},
    {"sinh arcosh x = sqrt(x^2 - 1), arcosh x = ln(x + sqrt(x^2 - 1))",
     [](Random& g) { return 1 + std::fabs(Mixed(g, 1, -63, 6000)); },
     [](Extended x, Random&) {
         const Extended a = Of(DualArCosh, x);
         // Close to 1 the result is small and the logarithm formula loses digits, as for arsinh.
         // The product of x - 1, which is exact for x in [1, 2), and x + 1 avoids the rounding of
         // x * x before the subtraction.
         if (x < 2) return UlpsApart(Sinh(a), std::sqrt((x - 1) * (x + 1)));
         // From 2 on x * x - 1 is at least 3, so nothing cancels, and the logarithm is well away
         // from zero.
         return UlpsApart(a, Ln(x + std::sqrt(x * x - 1)));
     }},
    {"tanh artanh x = x, artanh x = ln((1 + x) / (1 - x)) / 2",
     [](Random& g) { return Mixed(g, 1, -64, -1); },
     [](Extended x, Random&) {
         const Extended a = Of(DualArTanh, x);
         // Towards 1 the hyperbolic tangent becomes flat and would hide errors of a: many
         // different a have the same Tanh(a). Only the lower half goes back through it.
         if (std::fabs(x) < 0.5L) return UlpsApart(Tanh(a), x);
         const Extended y = std::fabs(x);
         // From y = 0.5 on 1 - y is exact and the quotient at least 3, so the logarithm is not
         // close to zero.
         return UlpsApart(a, WithSignOf(x, Ln((1 + y) / (1 - y)) / 2));
     }},
    {"a^b a^-b = 1, (-a)^n = (-1)^n a^n", [](Random& g) { return Uniform(g, -1000, 1000); },
     [](Extended a, Random& g) {
         if (a > 0) {
             // Dividing by |ln a| keeps b ln a within 11000 either way, so that both a^b and a^-b
             // stay in range: for a near 1000, where ln a is 6.9, |b| goes up to about 1592. The
             // lower bound of 1 stops b from growing without limit near a = 1, where the logarithm
             // vanishes. std::log only sets the range here and is not under test.
             const Extended b = Uniform(g, -11000, 11000) / std::fmax(std::fabs(std::log(a)), 1);
             return UlpsApart(PowerOf(a, b) * PowerOf(a, -b), 1);
         }
         // A negative base has a real power only for a whole exponent. With |a| up to 1000 and |n|
         // up to 50 the result lies between 1e-150 and 1e150 for ordinary a, far from overflow.
         const Extended n = std::trunc(Uniform(g, -50, 50));
         // The remainder takes the sign of n, so an odd negative n gives -1 and not 1; comparing
         // with 0 treats both signs alike.
         const Extended sign = std::fmod(n, 2) == 0 ? 1 : -1;
         // The right side uses the positive base -a, so this line tests how the power handles the
         // sign and leaves its size to the branch above.
         return UlpsApart(PowerOf(a, n), sign * PowerOf(-a, n));
     }},
};

// Looks for the worst miss of each identity and reports that one with its argument, instead of one
// message for each of the 4000 draws.
TEST(FunctionAccuracy, IdentitiesOverRandomArgumentsWithinAFewUlps) {
    constexpr int kArguments = 4000;
    // More than the single ulp of the hard cases, because both sides are rounded several times:
    // sin^2 x + cos^2 x alone takes two function values, two products and a sum.
    constexpr Extended kFewUlps = 4;
    // The fixed seed lets a run of the same build be repeated with the same arguments. One
    // generator goes through the whole table, so a row added, removed or moved changes the
    // arguments of the rows after it.
    Random g(20240601);
    for (const Property& p : kProperties) {
        Extended worst = 0;
        Extended worstAt = 0;
        // The try encloses the loop over the arguments but lies inside the loop over the
        // identities: an exception ends the current identity, the next one still runs, and the
        // worst miss found up to then is still compared below.
        try {
            for (int i = 0; i < kArguments; ++i) {
                const Extended x = p.argument(g);
                // Cleared after the draw, as drawing x rounds too and can raise flags of its own.
                ClearFloatFlags();
                const Extended off = p.ulpsOff(x, g);
                if (!(off <= worst)) {
                    worst = off;
                    worstAt = x;
                }
            }
        } catch (const QuadrelError& e) {
            ADD_FAILURE() << p.identity << ": " << e.what();
        }
        EXPECT_LE(worst, kFewUlps) << p.identity << " at " << Show(worstAt);
    }
}

// The circular functions in degrees and their inverses against exact values
// over random arguments (tests/core/make_degree_references.py: wide ranges,
// beyond 1e20, and near multiples of 30, 45 and 90): within one ulp.
TEST(FunctionAccuracy, DegreeFunctionsWithinOneUlp) {
    // The largest miss of one function so far and where it occurred. Giving only the name leaves
    // the other two at 0, the start for the search.
    struct Worst {
        const char* name;
        Extended ulps = 0;
        Extended at = 0;
        // Evaluates f at x and keeps the miss if it is the largest so far, x included.
        void Measure(Unary f, Extended x, const DegreeReference& want) {
            ClearFloatFlags();
            const Extended got = Of(f, x);
            // These references hold the remainder in ulps of hi, not as a second number like lo.
            // With a remainder of 0.25, a result equal to hi is 0.25 off, the next number above
            // 0.75, and the next one below 1.25, which is too far.
            const Extended off = std::fabs((got - want.hi) / Ulp(want.hi) - want.ulps);
            if (!(off <= ulps)) {
                ulps = off;
                at = x;
            }
        }
    };
    // For the rest of this test sin, cos and tan name these records and no longer the library
    // functions.
    Worst sin{"sin"}, cos{"cos"}, tan{"tan"}, cot{"cot"};
    for (const DegreeArgument& a : kDegreeArguments) {
        // One argument carries the references of all four functions, so that a large tangent and
        // the small cosine behind it are measured at the same place.
        sin.Measure(DualSinDeg, a.x, a.sin);
        cos.Measure(DualCosDeg, a.x, a.cos);
        tan.Measure(DualTanDeg, a.x, a.tan);
        cot.Measure(DualCotDeg, a.x, a.cot);
    }
    // The inverses need two sets of arguments, as arcsin and arccos exist only from -1 to 1, while
    // arctan and arccot take any number. Both sets have the same row type: first belongs to arcsin
    // or arctan, second to arccos or arccot, so mixing them up would still compile.
    Worst arcsin{"arcsin"}, arccos{"arccos"}, arctan{"arctan"}, arccot{"arccot"};
    for (const InverseArgument& a : kArcSinCosArguments) {
        arcsin.Measure(DualArcSinDeg, a.x, a.first);
        arccos.Measure(DualArcCosDeg, a.x, a.second);
    }
    for (const InverseArgument& a : kArcTanCotArguments) {
        arctan.Measure(DualArcTanDeg, a.x, a.first);
        arccot.Measure(DualArcCotDeg, a.x, a.second);
    }
    // The braces copy the eight records, so this has to come after the last Measure.
    for (const Worst& w : {sin, cos, tan, cot, arcsin, arccos, arctan, arccot})
        EXPECT_LE(w.ulps, 1) << w.name << " in degrees at " << Show(w.at);
}

// An infinite angle has no sine: NaN with the invalid flag, never a number
// from a reduction of infinity.
TEST(FunctionAccuracy, InfiniteAngleIsInvalid) {
    // Both signs are tried, and the functions are called directly on Extended numbers, without the
    // dual wrapping of Of.
    for (const Extended x :
         {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity()}) {
        // Needed inside the loop: an invalid flag left from the first sign would satisfy the check
        // for the second.
        ClearFloatFlags();
        // Starting from 0 makes the NaN check prove that SineCosine has written both results.
        Extended s = 0, c = 0;
        SineCosine(x, s, c);
        EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << x;
        // The separate functions are checked next to the combined one, as a caller may use either.
        EXPECT_TRUE(std::isnan(Sine(x)) && std::isnan(Cosine(x))) << x;
        // The flags add up over the calls above, so this single look finds an invalid operation
        // raised by any of them.
        EXPECT_NE(ErrorFlags() & FE_INVALID, 0) << x;
    }
    // The test raises the invalid flag on purpose; cleared here, it does not reach whatever runs
    // next in the same process.
    ClearFloatFlags();
}

} // namespace
