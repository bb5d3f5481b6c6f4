#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "geometry/pleinput.h"
#include "geometry/plestate.h"
#include "geometry/reportout.h"

// The geometry report. PLECalculate reads both objects from the page's
// edits, prepares the memo (clearing it or appending a separator), checks
// both objects for degeneracy and appends the report of their pair, the
// lower kind first. Errors (a field that is no formula, an overflow in the
// report) propagate as QuadrelError; lines appended before the error stay.
void PLECalculate(GeometryPageState& s, const PleEditTexts& texts, bool startupDone, int precision,
                  std::vector<std::string>& memo);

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
