// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Report options of the geometry page (set in the options dialog).
struct PleReportOptions {
    bool PLE_Clear = true;        // clear the report before each calculation
    bool PLE_inputout = true;     // echo the input values
    bool PLE_mirror = true;       // reflections
    bool PLE_DistanceOut = true;  // distances
    bool PLE_AddInfo = true;      // additional information
    bool PLE_Intersection = true; // intersection information
    bool PLE_Trennstrich = true;  // separator line between calculations
};
