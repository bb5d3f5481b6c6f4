// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vector page without widgets: every button is a function on the page
// state and on the texts of its fields, returning the texts to be written.
// The Qt page only moves texts between widgets and these functions.
//
// Errors are QuadrelError. A field that cannot be evaluated abandons the
// operation; fields read before it keep their new values (lazy reading of
// core/fieldinput.h), nothing else changes and nothing is to be written.
//
// Change events: writing a text into a field normally sets its changed flag.
// The functions below already set the flags of the fields whose texts they
// return, so the widget may let its change events run or block them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/angleunit.h"
#include "core/extended.h"
#include "pages/vectorstate.h"

// At most this many vectors fit in the memory.
inline constexpr int kVectorMemoryCapacity = 1001;
// The German pattern of ErrorId::VectorMemoryFull (text/errortext.h).
inline constexpr const char* kMsgVectorMemoryFull =
    "Der Vektorspeicher ist voll (höchstens 1001 Vektoren)";

// Operations by V_Status (= the tool button's image index).
enum VectorOperation : int {
    kVPlus = 0,    // a + b
    kVMinus = 1,   // a - b
    kVScale = 2,   // c * a
    kVDot = 3,     // a . b              (number)
    kVMulComp = 4, // (ax*bx, ay*by, az*bz)
    kVCross = 5,   // a x b
    kVTriple = 6,  // a . (b x c)        (number)
    kVAngle = 7,   // angle of a and b   (number, plus the degree label)
    kVLength = 8,  // |a|                (number)
    kVUnit = 9,    // a / |a|
    kVDivide = 10, // a / c (c = 0 is refused)
    kVCopyXA = 11, // toggles V_XACopy; not an operation
};
inline constexpr int kVOperationCount = 11;

// True for the operations whose result is the number d (3, 6, 7, 8).
bool VIsNumberOperation(int k);

// Field positions (tab order) used by the changed flags; an error of a
// field names its position (QuadrelError::Field).
// 0..2 a, 3..5 b, 6..8 c, 9..11 d, 12 c_Edit, 13 d_Edit.
inline constexpr int kVFieldCount = 14;
inline constexpr int kVdPosition = 9;
inline constexpr int kVccPosition = 12;
inline constexpr int kVddPosition = 13;

// The texts of the fourteen edit fields.
struct VectorFieldTexts {
    std::array<std::string, 3> a{"0", "0", "0"}; // ax_Edit, ay_Edit, az_Edit
    std::array<std::string, 3> b{"0", "0", "0"}; // bx_Edit ...
    std::array<std::string, 3> c{"0", "0", "0"}; // cx_Edit ...
    std::array<std::string, 3> d{"0", "0", "0"}; // dx_Edit ...
    std::string cc = "0";                        // c_Edit
    std::string dd = "0";                        // d_Edit
};

// Fixed columns and sizes of the page.
inline constexpr int kVColumnLeft = 112;   // first column
inline constexpr int kVColumnMiddle = 216; // second column
inline constexpr int kVColumnC = 320;      // c vector fields
inline constexpr int kVColumnD = 424;      // d fields, d_Edit and VAngle_Label
inline constexpr int kVEditWidth = 97;

// Where the fields of operation k are and which are shown.
struct VectorLayout {
    int image = 0;                             // picture of Formel_ImageList shown in Image1
    std::array<bool, kVOperationCount> down{}; // down state of the tool button of image index i
    bool aShown = true;
    int aLeft = kVColumnLeft;           // ax_Edit .. az_Edit
    int aImageLeft = kVColumnLeft + 16; // V_a_Image (shown with a)
    bool bShown = true;
    int bLeft = kVColumnMiddle;
    int bImageLeft = kVColumnMiddle + 16; // V_b_Image (shown with b)
    bool cShown = false;                  // cx_Edit .. cz_Edit and V_c_Image
    int cLeft = kVColumnC;
    bool ccShown = false;           // c_Edit and V_c_Label
    std::optional<int> ccLeft;      // c_Edit's left; empty: leave where it is
    std::optional<int> ccLabelLeft; // V_c_Label's left (ccLeft + 40)
    bool dVectorShown = true;       // dx_Edit .. dz_Edit
    bool dNumberShown = false;      // d_Edit
    int dLeft = kVColumnD;
    bool angleShown = false; // VAngle_Label (its text is left as it is)
};

// The layout of operation k (0..10); any other k gives the layout of 0.
VectorLayout VectorLayoutFor(int k);

// What a tool button click asks the widget to do.
struct VectorSelection {
    std::optional<VectorLayout> layout; // empty: layout unchanged (the CopyXA toggle)
    bool copyXADown = false;            // down state of CopyXA_ToolButton
};

// V_ToolButtonChanged: k is the button's image index. k = 11 toggles
// V_XACopy only; k = 0..10 selects the operation (V_Status := k). Any other k
// changes nothing (layout empty).
VectorSelection V_Select(VectorPageState& s, int k);

// Start-up after the settings were loaded: the layout of V_Status and the
// CopyXA down state. A V_Status outside 0..10 is set to 0.
VectorSelection V_Startup(VectorPageState& s);

// V_EditChanged: field `position` (0..13) now reads `text`: sets its changed
// flag, and for a, b, c and the number c keeps the text as the field's typed
// text. Other positions are ignored.
void V_FieldChanged(VectorPageState& s, int position, const std::string& text);

// The texts that a, b, c and the number c show at start-up, after the
// settings were read (StartVektorInput: a typed text where one was kept,
// otherwise the value; the flags set exactly for typed texts that read).
// The widget writes them without change events. d is not set.
VectorFieldTexts V_ShowStored(VectorPageState& s, int precision);

// Reads Va, Vb, Vc, then Vcc and Vdd (only flagged fields are evaluated),
// the formulas in `unit`; Vdd is an angle field while the angle operation is
// selected. Also used before the settings are written.
void V_ReadInputs(VectorPageState& s, const VectorFieldTexts& t,
                  AngleUnit unit = AngleUnit::Radians);

// What V_Calc and Copy ask to be written.
struct VectorCalcResult {
    std::optional<std::array<std::string, 3>> d; // texts of dx_Edit .. dz_Edit
    std::optional<std::string> dd;               // text of d_Edit
    std::optional<std::string> angle;            // caption of VAngle_Label: "= " + degrees + "°"
    std::optional<std::array<std::string, 3>> a; // texts of ax_Edit .. az_Edit (copy into a)
    // With the exact values on: the hints of the d fields (the exact value
    // where the decimal text is not exact, else empty) and the note when the
    // exact values decide otherwise (else empty; Txt::ExactRoundingNote).
    std::optional<std::array<std::string, 3>> dHints;
    std::optional<std::string> ddHint;
    std::optional<std::string> note;
};

// V_Calc_ButtonClick without the usage counter (the caller adds 1 first):
// reads the inputs, computes operation V_Status, returns the result texts
// (NumText with `precision`), sets the flags of the written result fields,
// and copies d into a when V_XACopy is set. An overflow or invalid result
// raises the floating-point error before anything is stored or written;
// a / c with c = 0 throws kMsgDivByZero likewise. The angle d is written in
// `unit` (the degree label always in degrees).
// With the exact values on (pages/exactvalues.h) the result is computed a
// second time over the exact values of the inputs; where they are known and
// decide as the decimal run did, the result is their nearest Extended,
// written and kept so.
VectorCalcResult V_Calc(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// Copy_ButtonClick: when a vector operation is selected, reads Vd from the d
// texts, Va := Vd and returns the texts for a (flags of a set). Otherwise
// returns nothing and changes nothing.
std::optional<std::array<std::string, 3>> V_Copy(VectorPageState& s,
                                                 const std::array<std::string, 3>& dTexts,
                                                 int precision, AngleUnit unit = AngleUnit::Radians,
                                                 const ExactMode& exact = {});

// A change of the angle unit to `to`, in two steps (as K_AngleUnitTexts).
// V_AngleUnitText: with the angle operation selected, the text of d_Edit for
// the stored angle in `to` (d_Edit only ever shows a result, which no
// operation reads, so its text is not read first); nothing otherwise.
// V_AngleUnitChanged: flags the fields whose formula uses the angle unit,
// and d when its text is given anew (a written result, as after V_Calc).
std::optional<std::string> V_AngleUnitText(const VectorPageState& s, AngleUnit to, int precision);
void V_AngleUnitChanged(VectorPageState& s, const VectorFieldTexts& t);

// Clear_ButtonClick: a, b, c, d, c, d := 0, all flags cleared. Every one of
// the fourteen fields is to show "0". Memory, V_Status, V_XACopy untouched.
void V_Clear(VectorPageState& s);

// The memory statistics as shown in the labels.
struct VectorStatTexts {
    std::string count;               // MemCounter_Label
    std::array<std::string, 3> sum;  // mx_Label, my_Label, mz_Label
    std::array<std::string, 3> mean; // mmx_Label ...
    std::array<std::string, 3> dev;  // Standx_Label ... (sample standard deviation)
    // The labels' hints: with the exact values on, the exact value where the
    // label's decimal text is not exact; else empty.
    std::array<std::string, 3> sumHints, meanHints, devHints;
};

// After a memory button: the whole list and the statistics.
struct VectorMemoryResult {
    std::vector<std::string> lines; // Memory_ListBox, one line per stored vector
    VectorStatTexts stats;
};

// The statistics of the memory (n = memory size): sum, mean = sum / n
// ((0,0,0) for n = 0), deviation sqrt(sum of (e - mean)^2 / (n - 1)) per
// component ((0,0,0) for n <= 1). Throws on an overflow.
// With the exact values on, from the exact memory where it holds.
VectorStatTexts VectorStatistics(const VectorPageState& s, int precision,
                                 const ExactMode& exact = {});

// MS_ButtonClick: reads the inputs, the memory := {a}; the line is written
// with 5 significant digits whatever `precision` is. With the exact values
// on, a is stored as the nearest Extended of its exact value where known.
VectorMemoryResult V_MS(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// MPlus_ButtonClick: reads the inputs and appends a (line in `precision`).
// A full memory refuses with kMsgVectorMemoryFull and changes nothing.
VectorMemoryResult V_MPlus(VectorPageState& s, const VectorFieldTexts& t, int precision,
                           AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// The memory kept from the last run (shell/history.h): the values as they
// were stored and the list's line of each. The running sum is made again by
// the additions of MS and M+, so the statistics are those of before. Throws
// (kMsgVectorMemoryFull, or an overflow of the sum) and changes nothing
// when the values are not such a memory; the sizes must agree.
VectorMemoryResult V_RestoreMemory(VectorPageState& s, const std::vector<TVektor>& values,
                                   const std::vector<std::string>& lines, int precision);

// MC_ButtonClick: empties the memory.
VectorMemoryResult V_MC(VectorPageState& s, int precision);

// "Copy in full" on field `position`: the text of the whole group it belongs
// to (vector a, b, c or d, or the number c or d) at full precision
// (pages/copytext.h): the stored values, or a field's own text where the user
// changed it. QuadrelError, naming the field, for a text that cannot be read.
// The angle d (operation 7) is copied in `unit`, as it is shown.
std::string V_CopyText(const VectorPageState& s, const VectorFieldTexts& t, int position,
                       int precision, AngleUnit unit = AngleUnit::Radians);

// The exact values are switched on or off: the page forgets the exact
// companions of its values (they may no longer belong to them).
void V_ForgetExact(VectorPageState& s);

// The line of one stored vector: x;y;z.
std::string VectorMemoryLine(const TVektor& v, int precision);

// The lines that are saved and printed (the list's lines).
const std::vector<std::string>& VectorMemoryLines(const VectorPageState& s);
