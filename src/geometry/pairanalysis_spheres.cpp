// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis_spheres.h"

// Instantiates the four sphere pair analyses for the run type DecimalRun.
QUADREL_PAIRS_SPHERES(DecimalRun)
