#pragma once

#include <string>

#include "core/fieldinput.h"

// Report options of the geometry page.
struct PleReportOptions {
    bool PLE_Clear = true;        // clear the report before each calculation
    bool PLE_inputout = true;     // echo the input values
    bool PLE_mirror = true;       // reflections
    bool PLE_DistanceOut = true;  // distances
    bool PLE_AddInfo = true;      // additional information
    bool PLE_Intersection = true; // intersection information
    bool PLE_Trennstrich = true;  // separator line between calculations
};

// The geometry page's state: the 16 value slots and the page variables.
struct GeometryPageState {
    bool PLE_ParDarst = true;
    int PLE_FormIndex[6] = {0, 0, 0, 0, 0, 0}; // [0] line form, [1] plane form
    int PLE_L1ImageIndex = 0; // type code of object 1 (0..7)
    int PLE_L2ImageIndex = 0; // type code of object 2
    int PLE_Kug1Index = 0;    // sphere quantity shown: 0 radius, 1 volume, 2 surface
    int PLE_Kug2Index = 0;
    int CurFormIndex = 0;

    TVektorInput Pa1, Pb1, Pc1, Pa2, Pb2, Pc2;
    TValueInput Pka1, Pkb1, Pkc1, Pkd1, Pka2, Pkb2, Pkc2, Pkd2;
    TValueInput PKugR1{false, 1}, PKugR2{false, 1};

    PleReportOptions options;

    // Text of each sphere quantity selector when it last got the focus.
    std::string PLE_Kug1EnterText;
    std::string PLE_Kug2EnterText;
};
