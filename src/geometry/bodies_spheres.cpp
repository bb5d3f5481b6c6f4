// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/bodies_spheres.h"

// Instantiates the templates for lines, planes and spheres meeting spheres with TVektor.
QUADREL_BODIES_SPHERES(TVektor)
