#pragma once

#include <limits>

// Every number of the system is an 80-bit x87 extended real.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit mantissa");
