// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The matrix page without widgets: every button is a function on the page
// state and on the texts of its fields, returning the texts to be written.
// The Qt page only moves texts between widgets and these functions, and
// shows s.report (the lines of Matrix_Memo) by appending what is new.
//
// Errors are QuadrelError. A field that cannot be evaluated abandons the
// operation; fields read before it keep their new values (lazy reading of
// core/fieldinput.h). A calculation whose result or report overflows is
// abandoned before anything is stored, written or appended.
//
// Change events: writing a text into a field sets its changed flag. The
// functions below set the flags themselves where the value must come from
// the written text next time, so the widget may let its change events run.

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "pages/matrixstate.h"

// Operations by m_Status (= the tool button's image index).
enum MatrixOperation : int {
    kMAdd = 0,          // C = A + B
    kMSub = 1,          // C = A - B
    kMMul = 2,          // C = A * B
    kMScale = 3,        // C = d * A
    kMDivide = 4,       // C = A / d (d = 0 is refused)
    kMInverse = 5,      // C = A^-1 (C unchanged when A is singular)
    kMVecMul = 6,       // b = A * x
    kMSolve = 7,        // x = A^-1 * b (x unchanged when A is singular)
    kMRotation = 9,     // C = rotation about the axis x by the angle d (radians)
    kMDeterminant = 11, // d = det A
};
// Pictures of MatrixC_ImageList, by image index (8 and 10 are unused).
inline constexpr int kMImageCount = 12;
// The image indices of the ten tool buttons, from top to bottom.
inline constexpr std::array<int, 10> kMOperations = {kMAdd,      kMSub,        kMMul,    kMScale,
                                                     kMDivide,   kMInverse,    kMVecMul, kMSolve,
                                                     kMRotation, kMDeterminant};

// True for the ten operations.
bool MIsOperation(int k);

// Matrices by number: 0 A, 1 B, 2 C.
inline constexpr int kMatrixA = 0;
inline constexpr int kMatrixB = 1;
inline constexpr int kMatrixC = 2;

// Field positions (tab order) used by the changed flags: 0..26 the matrix
// fields (see MatrixFieldAt), then x, b and d. An error of a field names its
// position (QuadrelError::Field).
inline constexpr int kMMatrixFieldCount = 27;
inline constexpr int kMxPosition = 27; // Mxx_Edit, Mxy_Edit, Mxz_Edit
inline constexpr int kMbPosition = 30; // Mbx_Edit, Mby_Edit, Mbz_Edit
inline constexpr int kMdPosition = 33; // Md_Edit
inline constexpr int kMFieldCount = 34;

// The matrix field of tab order 0..26: 0..8 A, 9..17 B, 18..26 C; within a
// matrix the order runs down the columns ((1,1), (2,1), (3,1), (1,2), ...).
// Row and column 0-based.
struct MatrixField {
    int matrix = 0;
    int row = 0;
    int col = 0;
};
MatrixField MatrixFieldAt(int tabOrder);
// The tab order of the field of element (row, col) of a matrix (0-based).
int MatrixFieldPosition(int matrix, int row, int col);

// The texts of a matrix's nine fields, element (i, j) at 3(i-1) + (j-1).
using MatrixFieldGroup = std::array<std::string, 9>;

// The texts of the page's fields.
struct MatrixFieldTexts {
    std::array<MatrixFieldGroup, 3> m; // A, B, C: MA11_Edit ... MC33_Edit
    std::array<std::string, 3> x;      // Mxx_Edit, Mxy_Edit, Mxz_Edit
    std::array<std::string, 3> b;      // Mbx_Edit, Mby_Edit, Mbz_Edit
    std::string d;                     // Md_Edit
};

// The text of the field at tab order `position` (0..33; d for any other).
const std::string& MatrixFieldText(const MatrixFieldTexts& t, int position);

// Fixed places of the page. A matrix is three columns 63 apart and three
// rows 32 apart; vectors are one such column, the number field sits in the
// middle row. A field is wide enough for a negative number of the default
// precision ("-0.22222").
inline constexpr int kMEditWidth = 61;
inline constexpr int kMColumnStep = 63;
inline constexpr int kMRowStep = 32;
inline constexpr int kMTop = 8;                            // A, B, the x and b fields
inline constexpr int kMCTop = 112;                         // C
inline constexpr int kMLeftA = 128;                        // A's usual place
inline constexpr int kMBLeft = 343;                        // B and C
inline constexpr int kMbLeft = kMBLeft + 2 * kMColumnStep; // the b fields
inline constexpr int kMdTop = kMTop + kMRowStep;
inline constexpr int kMCaptionOffset = 26;  // "A=", "x" ... to the left of their fields
inline constexpr int kMdCaptionOffset = 26; // Md_Label to the left of Md_Edit

// Where the fields of operation k are and which are shown. An empty left
// leaves a hidden group where it is.
struct MatrixLayout {
    int image = 0;                         // picture of MatrixC_ImageList in Matrix_Image
    std::array<bool, kMImageCount> down{}; // down state of the tool button of image index i
    bool aShown = true;
    std::optional<int> aLeft;  // MA11_Edit ...; MA_Label and MInfoA_Button at aLeft - 26
    bool bShown = true;        // B, MB_Label and MInfoB_Button (at kMBLeft)
    bool cShown = true;        // C, MC_Label and MInfoC_Button (at kMBLeft, kMCTop)
    bool dShown = false;       // Md_Edit and Md_Label
    std::optional<int> dLeft;  // Md_Label at dLeft - 26
    bool xShown = false;       // Mxx_Edit ... and Mx_Image
    std::optional<int> xLeft;  // Mx_Image at xLeft - 26
    bool bFieldsShown = false; // Mbx_Edit ... and Mb_Image (at kMbLeft)
    bool copyShown = true;     // MCA_Copy_Button: exactly when A and C are shown
    bool bEnabled = true;      // the b fields take input (read-only while they are the result)
    bool xEnabled = true;      // the x fields
    bool alpha = false;        // Md_Label reads "α =" (the angle), else "d ="
};

// The layout of operation k; any other k gives the layout of 0.
MatrixLayout MatrixLayoutFor(int k);

// M_ToolButtonChanged: k is the button's image index; selects operation k
// (m_Status := k) and returns its layout. Any other k changes nothing.
// In degrees d is an angle for the rotation only: a choice that makes it an
// angle or a number flags it, so that the text it shows is read anew.
std::optional<MatrixLayout> M_Select(MatrixPageState& s, int k,
                                     AngleUnit unit = AngleUnit::Radians);

// Start-up after the settings were loaded: the layout of m_Status. An
// m_Status that is no operation is set to 0.
MatrixLayout M_Startup(MatrixPageState& s);

// M_EditChanged and the seven single-field handlers: field `position`
// (0..33) now reads `text`: sets its changed flag, and for A, B, x, b and d
// keeps the text as the field's typed text. Other positions are ignored.
void M_FieldChanged(MatrixPageState& s, int position, const std::string& text);

// The texts the fields show at start, after the settings were read: for A,
// B, x, b and d a typed text where one was kept, otherwise the value by
// NumText (the rotation's angle d in `unit`; StartField: the flags set
// exactly for typed texts that read, so that a value from the file stays in
// use as read); C by NumText, its flags as they are. The widget writes them
// without change events. An angle without a number in degrees shows its
// number as it is.
MatrixFieldTexts M_ShowStored(MatrixPageState& s, int precision,
                              AngleUnit unit = AngleUnit::Radians);

// Reads the flagged fields: element by element row by row, for each element
// A's, then B's, then C's field; then x, b and d; the formulas in `unit`,
// d an angle field for the rotation. Also used before the settings are
// written.
void M_ReadInputs(MatrixPageState& s, const MatrixFieldTexts& t,
                  AngleUnit unit = AngleUnit::Radians);

// What a calculation asks to be written.
struct MatrixCalcResult {
    std::optional<MatrixFieldGroup> C;           // MC11_Edit ... MC33_Edit
    std::optional<std::array<std::string, 3>> x; // Mxx_Edit ...
    std::optional<std::array<std::string, 3>> b; // Mbx_Edit ...
    std::optional<std::string> d;                // Md_Edit
};

// M_Calc_ButtonClick without the usage counter (the caller adds 1 first):
// reads the inputs, computes operation m_Status, prepares the report
// (cleared, or a separator after more than one line, by the options) and
// appends the operation's three lines. The result's fields are flagged, so
// the next calculation takes the shown texts (NumText with `precision`).
// A / d with d = 0 throws kMsgDivByZero: no result, no report lines. The
// inverse and the solution with a singular A write no result; the report
// says that A cannot be inverted. The rotation's angle is taken and
// reported in `unit`.
// With the exact values on (pages/exactvalues.h) the operation runs a
// second time over the exact values of the inputs; where they are known and
// decide as the decimal run did, the numbers drawn and written are their
// nearest Extended, the result is kept so, and the report shows the exact
// values after the picture (MatrixReportLinesExact); where they decide
// otherwise, the decimals are followed by Txt::ExactRoundingNote.
MatrixCalcResult M_Calc(MatrixPageState& s, const MatrixFieldTexts& t, int precision,
                        AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// MClear_ButtonClick: A = B = 0, x = b = (0, 0, 0), d = 0; all 27 matrix
// fields show "0". ME_ButtonClick: A = B = unit matrix, x = b = (1, 1, 1),
// d = 1; the matrix fields show the unit matrix in 15 digits.
// C's flags are set: it takes the new texts at the next reading. The
// report, m_Status and the options are untouched. Returns every field's text.
// d shows 0 or 1 in `unit` (1 degree for the rotation in degrees).
MatrixFieldTexts M_Clear(MatrixPageState& s, int precision, AngleUnit unit = AngleUnit::Radians);
MatrixFieldTexts M_Unit(MatrixPageState& s, int precision, AngleUnit unit = AngleUnit::Radians);

// MCA_Copy_ButtonClick: the flagged C fields are read as plain numbers (no
// formula; the locale's decimal separator), then A := C. Returns the texts
// of A's fields (flagged). A C field that is no number throws kMsgNotAFloat;
// A is unchanged, C fields converted before it keep their new values.
// With the exact values on, A takes C's exact values where known.
MatrixFieldGroup M_CopyCA(MatrixPageState& s, const MatrixFieldGroup& cTexts, int precision,
                          const ExactMode& exact = {});

// "Copy in full" on field `position`: the text of its whole matrix, vector
// or number at full precision (pages/copytext.h): the stored values, or a
// field's own text where the user changed it; the angle of the rotation in
// `unit`, as it is shown. QuadrelError, naming the field, for a text that
// cannot be read.
std::string M_CopyText(const MatrixPageState& s, const MatrixFieldTexts& t, int position,
                       int precision, AngleUnit unit = AngleUnit::Radians);

// MInfoA_ButtonClick, MInfoB_ButtonClick, MInfoC_ButtonClick without the
// usage counter: the information report on matrix `which` (kMatrixA ...).
// The report is prepared (cleared, or a separator) only once the report's
// lines are there: a field that cannot be read leaves it as it was.
// With the exact values on, the report of MatrixInfoLinesExact.
void M_Info(MatrixPageState& s, int which, const MatrixFieldTexts& t, int precision,
            AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// A change of the angle unit from `from` to `to`, in two steps (as
// K_AngleUnitTexts). M_AngleUnitText: with the rotation selected, d's
// pending edit is read in `from` and its text in `to` returned; nothing
// otherwise. M_AngleUnitChanged: flags the fields whose formula uses the
// angle unit, d too unless it was given its text anew (then it keeps no
// typed text: it shows its value).
// With the exact values on, the angle's text in `to` is its exact value's,
// which it keeps.
std::optional<std::string> M_AngleUnitText(MatrixPageState& s, const MatrixFieldTexts& t,
                                           AngleUnit from, AngleUnit to, int precision,
                                           const ExactMode& exact = {});

// The exact values are switched on or off: the page forgets the exact
// companions of its values.
void M_ForgetExact(MatrixPageState& s);
void M_AngleUnitChanged(MatrixPageState& s, const MatrixFieldTexts& t);
