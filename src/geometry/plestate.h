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
    int PLE_L1ImageIndex = 0;                  // type code of object 1 (0..7)
    int PLE_L2ImageIndex = 0;                  // type code of object 2
    int PLE_Kug1Index = 0; // sphere quantity shown: 0 radius, 1 volume, 2 surface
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

// The slots of object 1 or 2 of the page (any other number: object 1).
struct PleObjectSlots {
    TVektorInput& a;
    TVektorInput& b;
    TVektorInput& c;
    TValueInput* k[4]; // coefficients a, b, c, d of the coordinate form
    TValueInput& r;
    int& kugIndex;
    std::string& enterText;
};

struct PleConstObjectSlots {
    const TVektorInput& a;
    const TVektorInput& b;
    const TVektorInput& c;
    const TValueInput* k[4];
    const TValueInput& r;
    const int& kugIndex;
    const std::string& enterText;
};

inline PleObjectSlots PleSlotsOf(GeometryPageState& s, int object) {
    if (object == 2)
        return {s.Pa2,
                s.Pb2,
                s.Pc2,
                {&s.Pka2, &s.Pkb2, &s.Pkc2, &s.Pkd2},
                s.PKugR2,
                s.PLE_Kug2Index,
                s.PLE_Kug2EnterText};
    return {s.Pa1,
            s.Pb1,
            s.Pc1,
            {&s.Pka1, &s.Pkb1, &s.Pkc1, &s.Pkd1},
            s.PKugR1,
            s.PLE_Kug1Index,
            s.PLE_Kug1EnterText};
}

// The same slots, read only; nothing is written through the cast.
inline PleConstObjectSlots PleSlotsOf(const GeometryPageState& s, int object) {
    const PleObjectSlots o = PleSlotsOf(const_cast<GeometryPageState&>(s), object);
    return {o.a, o.b, o.c, {o.k[0], o.k[1], o.k[2], o.k[3]}, o.r, o.kugIndex, o.enterText};
}
