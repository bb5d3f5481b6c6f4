// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/exactvalues.h"
#include "pages/geometryfields.h"
#include "pages/geometrystate.h"

// PLE_Calc_ButtonClick without the usage counter (the caller adds 1 first):
// reads both objects from the page's edits and builds the report of the two
// objects (ReportObjectPair); then prepares s.report (clearing it or
// appending a separator, by the options) and appends it. Errors (a field
// that is no formula, an overflow in the report) propagate as QuadrelError
// and leave the page state as it was: the objects' values and flags, and
// the report. With the exact values on, the report takes them
// (ReportObjectPair) from the closed forms of the objects' fields.
void PLECalculate(GeometryPageState& s, const PleEditTexts& texts, bool startupDone, int precision,
                  AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});
