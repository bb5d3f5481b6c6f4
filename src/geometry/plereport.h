// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "geometry/pleobject.h"
#include "geometry/reportoptions.h"
#include "geometry/reportout.h"

// The geometry report of two objects with type codes code1 and code2: checks
// both for degeneracy (CheckBody, a message line for a degenerate one), then
// appends the report of their pair, the lower kind first. An overflow in the
// report propagates as QuadrelError; lines appended before the error stay.
void ReportObjectPair(const PleReportOptions& options, int precision, const PleObjectValues& o1,
                      int code1, const PleObjectValues& o2, int code2,
                      std::vector<std::string>& lines);

// Appends the input line of plane e: its parameter form and its normal form.
void PlaneInputLine(ReportOut& out, const TEbene& e);

// The ten pair reports; each appends its lines through out.
void ReportPP(ReportOut& out, TVektor p1, TVektor p2);
void ReportPG(ReportOut& out, TVektor p, const TGerade& g);
void ReportPE(ReportOut& out, TVektor p, const TEbene& e);
void ReportGG(ReportOut& out, const TGerade& g1, const TGerade& g2);
void ReportGE(ReportOut& out, const TGerade& g, const TEbene& e);
void ReportEE(ReportOut& out, const TEbene& e1, const TEbene& e2);
void ReportPK(ReportOut& out, TVektor p, const TKugel& k);
void ReportGK(ReportOut& out, const TGerade& g, const TKugel& k);
void ReportEK(ReportOut& out, const TEbene& e, const TKugel& k);
void ReportKK(ReportOut& out, const TKugel& k1, const TKugel& k2);
