// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/bodies_planar.h"

QUADREL_BODIES_PLANAR(TVektor)
