// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

// Every number of the system is an 80-bit x87 extended real.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit mantissa");

// The number of the given 64-bit mantissa (explicit leading bit) and 16 bits
// of sign and biased exponent: a value independent of how the compiler rounds
// a decimal literal.
inline Extended ExtendedFromBits(std::uint64_t mantissa, std::uint16_t signAndExponent) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}
