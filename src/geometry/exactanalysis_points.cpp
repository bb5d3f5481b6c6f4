// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exactdecider.h"
#include "geometry/pairanalysis_points.h"

// Expands the point pairs' macro for ExactRun, over closed forms.
QUADREL_PAIRS_POINTS(ExactRun)
