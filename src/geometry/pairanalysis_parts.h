// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/pairanalysis.h"

// The ten pair analyses behind AnalysePair, first object first. Each decides
// the relation with the predicates and then constructs what the request asks.

PointPointPair AnalysePP(TVektor p1, TVektor p2, const PairRequest& rq);
PointLinePair AnalysePG(TVektor p, const TGerade& g, const PairRequest& rq);
PointPlanePair AnalysePE(TVektor p, const TEbene& e, const PairRequest& rq);
LineLinePair AnalyseGG(const TGerade& g1, const TGerade& g2, const PairRequest& rq);
LinePlanePair AnalyseGE(const TGerade& g, const TEbene& e, const PairRequest& rq);
PlanePlanePair AnalyseEE(const TEbene& e1, const TEbene& e2, const PairRequest& rq);
PointSpherePair AnalysePK(TVektor p, const TKugel& k, const PairRequest& rq);
LineSpherePair AnalyseGK(const TGerade& g, const TKugel& k, const PairRequest& rq);
PlaneSpherePair AnalyseEK(const TEbene& e, const TKugel& k, const PairRequest& rq);
SphereSpherePair AnalyseKK(const TKugel& k1, const TKugel& k2, const PairRequest& rq);
