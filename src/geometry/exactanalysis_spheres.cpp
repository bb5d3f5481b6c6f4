// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exactdecider.h"
#include "geometry/pairanalysis_spheres.h"

// Expands the sphere pairs' macro for ExactRun, over closed forms.
QUADREL_PAIRS_SPHERES(ExactRun)
