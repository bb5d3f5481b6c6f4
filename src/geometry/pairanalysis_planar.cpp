// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis_planar.h"

// Instantiates the line-line, line-plane and plane-plane analyses for the decimal run.
QUADREL_PAIRS_PLANAR(DecimalRun)
