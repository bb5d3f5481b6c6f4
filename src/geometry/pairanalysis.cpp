// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis.h"

#include "core/fpcheck.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/viewflags.h"

// Analyses two bodies in decimal arithmetic, handing them on with the lower kind first and noting
// a swap, while the run carries the decision log and the optional tape.
PairAnalysis AnalysePair(const PleBody& o1, const PleBody& o2, const PairRequest& request,
                         DecisionLog* log, BranchTape* tape) {
    const KeepFloatFlags keep;
    ClearFloatFlags();
    PairAnalysis a;
    a.objects[0] = o1;
    a.objects[1] = o2;
    a.swapped = o1.kind > o2.kind;
    DecimalRun run{ExactDecider{log}, tape};
    a.pair = a.swapped ? AnalyseLowerFirst(o2, o1, request, run)
                       : AnalyseLowerFirst(o1, o2, request, run);
    SettleValue(a);
    // Read after SettleValue, so that flags raised there count as well.
    a.errorFlags = ErrorFlags();
    return a;
}
