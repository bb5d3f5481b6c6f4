// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "geometry/degeneracy.h"
#include "geometry/exactanalysis.h"
#include "geometry/pairanalysis.h"
#include "geometry/pleobject.h"
#include "pages/exactvalues.h"
#include "pages/reportoptions.h"
#include "pages/reportout.h"

// The geometry report: the rendering of the pair analysis in lines of the
// current language (the 3-D view's scene is the other rendering).

// The closed forms of the slots of object 0 or 1, read for one calculation's
// budget (pages/geometryclosedform.h).
using ClosedSlotsOf = std::function<ClosedSlots(int object, const ExactBudget& budget)>;

// The geometry report of two objects with type codes code1 and code2: checks
// both for degeneracy (CheckObject; a message line for a degenerate one),
// analyses their pair and appends its report (ReportAnalysis). An overflow
// propagates as QuadrelError; lines appended before the error stay. The log,
// when given, counts the decisions (geometry/predicates.h).
//
// With the exact values on (pages/exactvalues.h) the pair is analysed a
// second time over the exact slots (geometry/exactanalysis.h), within the
// mode's budget. Where that run takes the decimal run's branches, the report
// writes the exact values (ReportOut::UseExact); where the exact values
// would decide otherwise, the decimal report is followed by
// Txt::ExactRoundingNote; where the budget runs out, the decimal report
// stands alone.
void ReportObjectPair(const PleReportOptions& options, int precision, const PleObjectValues& o1,
                      int code1, const PleObjectValues& o2, int code2,
                      std::vector<std::string>& lines, DecisionLog* log = nullptr,
                      const ExactMode& exact = {}, const ClosedSlotsOf& slots = {});

// What the report asks of the analysis under its options.
PairRequest ReportRequest(const PleReportOptions& options);

// The message line of object `object` (0 or 1; the message carries the digit
// object + 1) for its degeneracy, as "G1 ist keine Gerade, weil b1=0 !";
// empty for Degeneracy::None.
std::string DegeneracyLine(Degeneracy d, int object);

// Appends the report of an analysis that was computed with the request of
// out.opt: the input lines, then the results. An error of the analysis's
// arithmetic is raised after the input lines.
void ReportAnalysis(ReportOut& out, const PairAnalysis& analysis);

// Appends the input line of plane e: its parameter form and its normal form.
void PlaneInputLine(ReportOut& out, const TEbene& e);

// The ten pair reports; each appends its lines through out.
void ReportPair(ReportOut& out, const PointPointPair& a);
void ReportPair(ReportOut& out, const PointLinePair& a);
void ReportPair(ReportOut& out, const PointPlanePair& a);
void ReportPair(ReportOut& out, const LineLinePair& a);
void ReportPair(ReportOut& out, const LinePlanePair& a);
void ReportPair(ReportOut& out, const PlanePlanePair& a);
void ReportPair(ReportOut& out, const PointSpherePair& a);
void ReportPair(ReportOut& out, const LineSpherePair& a);
void ReportPair(ReportOut& out, const PlaneSpherePair& a);
void ReportPair(ReportOut& out, const SphereSpherePair& a);
