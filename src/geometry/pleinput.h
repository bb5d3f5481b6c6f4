#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/plestate.h"

// Input of the two geometry objects: reading the page's edits into the value
// slots by type code, showing the slots in the edits, the degeneracy check
// and the field layout.
//
// Type codes: 0 point, 1 line (point, direction), 2 line (points A, B),
// 3 plane (point, two directions), 4 plane (points A, B, C), 5 plane in
// normal form (shown only), 6 plane in coordinate form, 7 sphere.

// Texts of the page's geometry edits, as the page supplies them.
struct PleEditTexts {
    std::array<std::string, 3> a1, b1, c1, a2, b2, c2;  // vector groups (x, y, z)
    std::string ka1, kb1, kc1, kd1, ka2, kb2, kc2, kd2; // PLE_a1_Edit ... PLE_d2_Edit
    std::string r1, r2;                                 // PLE_r1_Edit, PLE_r2_Edit
    std::string kug1, kug2; // texts of PLE_Kug1_ComboBox, PLE_Kug2_ComboBox
};

// Texts to write into the edits; an empty optional leaves that edit alone.
struct PleEditWrites {
    std::array<std::optional<std::string>, 3> a1, b1, c1, a2, b2, c2;
    std::optional<std::string> ka1, kb1, kc1, kd1, ka2, kb2, kc2, kd2;
    std::optional<std::string> r1, r2;
};

// Kind of an object after the degeneracy check.
enum BodyKind {
    kBodyPoint = 0,  // slot a
    kBodyLineAB = 1, // line (a, b)
    kBodyLineAC = 2, // line (a, c): a plane with b = 0 or A = B
    kBodyPlane = 3,  // plane (a, b, c)
    kBodySphere = 4, // sphere (a, R)
};

// Reads the edits of object 1 by type code kind1 and of object 2 by kind2
// into the slots; only flagged fields are evaluated. Before start-up is done
// no edit is read and all flags are cleared. Errors of FormulaValue and of
// the arithmetic propagate as QuadrelError; the failing slot keeps its value
// and its flag. Clears the floating-point flags first.
void ReadPLEValues(GeometryPageState& s, const PleEditTexts& t, int kind1, int kind2,
                   bool startupDone);

// The texts that show the slots in the forms of kind1 and kind2. Throws
// QuadrelError on overflow (e.g. the volume of a huge radius).
PleEditWrites ShowPLEValues(const GeometryPageState& s, int kind1, int kind2, int precision);

// The BodyKind of object 1 or 2 read by type code kind; a degenerate object
// appends one message line to memo.
int CheckBody(const GeometryPageState& s, int kind, int object, std::vector<std::string>& memo);

// Sets every value and flag of the 16 slots to 0; returns "0" for every edit.
PleEditWrites ClearPLEValues(GeometryPageState& s);

// Quantity selector of sphere 1 or 2 gets the focus: remembers its text and,
// when the radius slot is flagged, reads radiusText as a plain decimal number
// and converts it to a radius by that text. A bad text or a negative volume
// or surface throws; the radius keeps its value and its flag.
void PleKugEnter(GeometryPageState& s, int object, const std::string& selectorText,
                 const std::string& radiusText);

// Quantity selector of sphere 1 or 2 changes to item index (0 radius,
// 1 volume, 2 surface): stores the index and returns the radius edit's new
// text. The radius flag is cleared; a page whose writing of the text raises
// the edit's change event clears it again after writing. When the text
// cannot be computed (an overflow) QuadrelError is thrown and nothing is
// stored.
std::string PleKugChange(GeometryPageState& s, int object, int index, int precision);

// The text of the radius edit for radius r shown as quantity index.
std::string SphereQuantityText(Extended r, int index, int precision);

// Object types as chosen in the type selectors.
enum class PleObject { Point = 0, Line = 1, Plane = 2, Sphere = 3 };

// The object type of a type code (0..7); Point for anything else.
PleObject PleObjectOfCode(int kind);

// Which field groups of one object are shown.
struct PleObjectLayout {
    bool aEdits = false;       // the three edits of vector group a
    bool aImage = false;       // PLE_a<i>_Image
    bool b = false;            // vector group b with its picture
    bool c = false;            // vector group c with its picture
    bool coefficients = false; // the four coefficient edits with their labels
    bool sphere = false;       // PLE_Kug<i>_ComboBox, PLE_m<i>_Image, PLE_r<i>_Edit
};

struct PleLayout {
    PleObjectLayout object[2];        // object 1, object 2
    bool coefficientsEnabled = false; // all eight coefficient edits
    bool ppnkVisible = false;         // PLE_PPNK_RadioGroup
    bool papuVisible = false;         // PLE_PaPu_RadioGroup
};

PleLayout SetPLELayout(PleObject type1, PleObject type2, int curFormIndex);
