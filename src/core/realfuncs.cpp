#include "core/realfuncs.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr Extended kLn2 = 0.693147180559945309417232121458176568075500134360255254120680009L;
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

// The processor reduces its argument only below 2^63.
bool OutsideReduction(Extended x) {
    return !(std::fabs(x) < kTwoTo63);
}

} // namespace

Extended ArTanhLimit() {
    // Built from its bits so that the value does not depend on how the
    // compiler rounds a decimal literal.
    const std::uint64_t mantissa = 0xECB12AED7F5875E1ULL;
    const std::uint16_t exponent = 0x7FFE;
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &exponent, sizeof exponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

Extended Sgn(Extended x) {
    if (x < 0) return -1;
    if (x > 0) return 1;
    return 0;
}

void SinhCosh(Extended x, Extended& sh, Extended& ch) {
    const Extended t = std::exp(x) / 2;
    const Extended q = 0.25L / t;
    ch = t + q;
    sh = t - q;
}

Extended Coth(Extended x) {
    Extended sh = 0;
    Extended ch = 0;
    SinhCosh(x, sh, ch);
    return ch / sh;
}

Extended ArcCot(Extended x) {
    const Extended q = x * x - 1;
    return (kPi / 4) * (Sgn(x) - Sgn(x * q)) + 0.5L * std::atan2(2 * x / q, 1.0L);
}

Extended ArCosh(Extended x) {
    if (x <= 1) return 0;
    if (x > 1e10L) return kLn2 + std::log(x);
    return std::log(x + std::sqrt((x - 1) * (x + 1)));
}

Extended ArSinh(Extended x) {
    if (x == 0) return 0;
    const Extended y = std::fabs(x);
    Extended r;
    if (y > 1e10L)
        r = kLn2 + std::log(y);
    else
        r = std::log1p(y + y * y / (1 + std::sqrt(1 + y * y)));
    return x < 0 ? -r : r;
}

Extended ArTanh(Extended x) {
    if (x == 0) return 0;
    const Extended y = std::fabs(x);
    const Extended r = y >= 1 ? ArTanhLimit() : 0.5L * std::log1p(2 * y / (1 - y));
    return x < 0 ? -r : r;
}

#if defined(__x86_64__) || defined(__i386__)

Extended SinX87(Extended x) {
    if (OutsideReduction(x)) return 0;
    asm("fsin" : "+t"(x));
    return x;
}

Extended CosX87(Extended x) {
    if (OutsideReduction(x)) return 0;
    asm("fcos" : "+t"(x));
    return x;
}

Extended TanX87(Extended x) {
    if (OutsideReduction(x)) return 0;
    // fptan pushes 1.0 above the tangent; drop it. st(1) is clobbered so
    // that the compiler leaves a free register for the push.
    asm("fptan\n\tfstp %%st(0)" : "+t"(x) : : "st(1)");
    return x;
}

#else

Extended SinX87(Extended x) {
    return OutsideReduction(x) ? 0 : std::sin(x);
}
Extended CosX87(Extended x) {
    return OutsideReduction(x) ? 0 : std::cos(x);
}
Extended TanX87(Extended x) {
    return OutsideReduction(x) ? 0 : std::tan(x);
}

#endif
