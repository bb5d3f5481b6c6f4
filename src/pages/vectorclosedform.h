// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact part of the vector page (pages/exactvalues.h): its operations
// and the memory's statistics over exact values, in the decimal page's
// order, with the decisions the decimal run took to compare.

#include <vector>

#include "exact/closedform.h"
#include "exact/vec3.h"

using ClosedFormVector = Vec3<ClosedForm>;

// A vector whose coordinates are all unknown.
ClosedFormVector UnknownVector();

struct VectorExactInputs {
    ClosedFormVector a, b, c;
    ClosedForm cc;
};

// What the decimal run decided: a (and b) has the length 0, so that the unit
// vector is the zero vector and the angle 0.
struct VectorDecisions {
    bool aZero = false;
    bool bZero = false;
};

struct VectorExactResult {
    ClosedFormVector d;
    ClosedForm dd;
    ClosedForm degrees; // the angle's
    bool disagrees = false;
};

// Operation k (a VectorOperation) over exact inputs. disagrees when the
// exact values decide otherwise than the decimal run (a length 0, c = 0).
VectorExactResult VectorExactCalc(int k, const VectorExactInputs& in,
                                  const VectorDecisions& decimal);

// The memory's statistics over exact values, as the decimal ones: mean =
// sum / n, deviation sqrt(sum of (e - mean)^2 / (n - 1)) ((0, 0, 0) for n <= 1).
struct VectorExactStatistics {
    ClosedFormVector mean;
    ClosedFormVector dev;
};
VectorExactStatistics VectorExactStats(const std::vector<ClosedFormVector>& memory,
                                       const ClosedFormVector& sum);
