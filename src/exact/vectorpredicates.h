// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/exactreal.h"
#include "exact/sign.h"

// The degeneracy checks and the plain relations of vectors, decided exactly.
// Each takes an optional DecisionLog (sign.h) for tests and the benchmark.

int SignOf(const ExactReal& a);                      // radius 0, a negative quantity
int Compare(const ExactReal& a, const ExactReal& b); // sign of a - b
bool IsZeroVector(const ExactVec3& v);
bool AreEqual(const ExactVec3& a, const ExactVec3& b);
bool AreParallel(const ExactVec3& u, const ExactVec3& v, DecisionLog* log = nullptr); // u x v = 0
bool AreCollinear(const ExactVec3& p, const ExactVec3& q, const ExactVec3& r,
                  DecisionLog* log = nullptr); // (q - p) x (r - p) = 0
bool AreOrthogonal(const ExactVec3& u, const ExactVec3& v,
                   DecisionLog* log = nullptr); // u·v = 0: the right angle
// u, v, w in one plane: u·(v x w) = 0.
bool AreCoplanar(const ExactVec3& u, const ExactVec3& v, const ExactVec3& w,
                 DecisionLog* log = nullptr);
