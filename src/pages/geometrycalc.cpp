// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/geometrycalc.h"

#include "core/fpcheck.h"
#include "geometry/plereport.h"

void PLECalculate(GeometryPageState& s, const PleEditTexts& texts, bool startupDone,
                  int precision) {
    ClearFloatFlags();
    PleObjectState& o1 = s.objects[0];
    PleObjectState& o2 = s.objects[1];
    ReadPLEValues(s, texts, o1.typeCode, o2.typeCode, startupDone);
    // An error left by the reading is raised before the memo is touched.
    CheckFloatFlags();

    const PleReportOptions& opt = s.options;
    StartReport(s.report, opt.PLE_Clear, opt.PLE_Trennstrich);
    ReportObjectPair(opt, precision, ValuesOf(o1), o1.typeCode, ValuesOf(o2), o2.typeCode,
                     s.report.lines);
}
