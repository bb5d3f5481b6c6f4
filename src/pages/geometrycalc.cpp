// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometrycalc.h"

#include <array>
#include <string>
#include <vector>

#include "core/fpcheck.h"
#include "pages/geometryclosedform.h"
#include "pages/plereport.h"

void PLECalculate(GeometryPageState& s, const PleEditTexts& texts, bool startupDone, int precision,
                  AngleUnit unit, const ExactMode& exact) {
    // A calculation that fails leaves the page as it was: the objects keep
    // their values and flags, the report gets nothing.
    const std::array<PleObjectState, 2> before = s.objects;
    try {
        ClearFloatFlags();
        PleObjectState& o1 = s.objects[0];
        PleObjectState& o2 = s.objects[1];
        ReadPLEValues(s, texts, o1.typeCode, o2.typeCode, startupDone, unit);
        CheckFloatFlags();

        // The whole report first; it reaches the memo only once it is complete.
        const PleReportOptions& opt = s.options;
        std::vector<std::string> lines;
        const ClosedSlotsOf slots = [&](int object, const ExactBudget& budget) {
            return GeometryClosedSlots(s.objects[object], before[object], texts[object], object,
                                       unit, &budget);
        };
        ReportObjectPair(opt, precision, ValuesOf(o1), o1.typeCode, ValuesOf(o2), o2.typeCode,
                         lines, nullptr, exact, slots);
        StartReport(s.report, opt.PLE_Clear, opt.PLE_Trennstrich);
        s.report.lines.insert(s.report.lines.end(), lines.begin(), lines.end());
    } catch (...) {
        s.objects = before;
        throw;
    }
}
