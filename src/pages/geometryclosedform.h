// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact part of the geometry page (pages/exactvalues.h): the slots of
// an object as closed forms, as the page's reading made its values.

#include <string>

#include "core/angleunit.h"
#include "exact/exactbudget.h"
#include "geometry/exactanalysis.h"
#include "pages/geometryfields.h"
#include "pages/geometrystate.h"

// The closed forms of object `object`'s slots after a reading: `read` is the
// object after it, `unread` before it (its changed flags tell which fields
// were read just now), t the texts of its edits. A slot the reading took as
// a rational (exact.rational) is that rational; one read from a formula is
// the formula's closed form (FieldExact), one derived from such (a point
// form's B - A, a coordinate form's point and directions, a radius from its
// volume or surface) is derived from those; any other is unknown.
ClosedSlots GeometryClosedSlots(const PleObjectState& read, const PleObjectState& unread,
                                const PleObjectTexts& t, int object, AngleUnit unit,
                                const ExactBudget* budget);
