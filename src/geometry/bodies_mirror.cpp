// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/bodies_mirror.h"

QUADREL_BODIES_MIRROR(TVektor)
