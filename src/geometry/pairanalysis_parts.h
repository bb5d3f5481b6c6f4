// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/pairanalysis.h"

// The ten pair analyses behind AnalysePair, first object first. Each decides
// the relation with the predicates and then constructs what the request asks.

// The bodies are of the kinds the names say (P point, G line, E plane, K
// sphere); the log counts the decisions (predicates.h).
PointPointPair AnalysePP(const PleBody& p1, const PleBody& p2, const PairRequest& rq,
                         DecisionLog* log);
PointLinePair AnalysePG(const PleBody& p, const PleBody& g, const PairRequest& rq,
                        DecisionLog* log);
PointPlanePair AnalysePE(const PleBody& p, const PleBody& e, const PairRequest& rq,
                         DecisionLog* log);
LineLinePair AnalyseGG(const PleBody& g1, const PleBody& g2, const PairRequest& rq,
                       DecisionLog* log);
LinePlanePair AnalyseGE(const PleBody& g, const PleBody& e, const PairRequest& rq,
                        DecisionLog* log);
PlanePlanePair AnalyseEE(const PleBody& e1, const PleBody& e2, const PairRequest& rq,
                         DecisionLog* log);
PointSpherePair AnalysePK(const PleBody& p, const PleBody& k, const PairRequest& rq,
                          DecisionLog* log);
LineSpherePair AnalyseGK(const PleBody& g, const PleBody& k, const PairRequest& rq,
                         DecisionLog* log);
PlaneSpherePair AnalyseEK(const PleBody& e, const PleBody& k, const PairRequest& rq,
                          DecisionLog* log);
SphereSpherePair AnalyseKK(const PleBody& k1, const PleBody& k2, const PairRequest& rq,
                           DecisionLog* log);
