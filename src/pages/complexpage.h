// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The complex page without widgets: each button and the typing in a field is
// a function on the page state and on texts, returning what is to be written.
// The Qt page writes the fields with ComplexEditEvents false and adds to the
// usage counter where a button counts (the operations and the conjugates).
//
// Errors are QuadrelError (overflow, a power of 0 with a negative exponent,
// an exponent that cannot be evaluated): nothing is stored and nothing is to
// be written, the status text included. Typing raises none: a text that
// cannot be read is marked in its field.

#include <array>
#include <optional>
#include <string>

#include "pages/complexfields.h"
#include "pages/complexstate.h"
#include "pages/exactvalues.h"

// The operation buttons, Z3 := f(Z1) or f(Z1, Z2).
enum class ComplexOperation : int {
    Plus,
    Minus,
    Mult,
    Div,
    Kehrwert, // 1 / Z1
    Ln,
    Exp,
    Sqrt,
    Sin,
    Cos,
    Tan,
    CoTan,
    Sinh,
    Cosh,
    Tanh,
    Coth,
    ArcSin,
    ArcCos,
    ArcTan,
    ArcCot,
    ArSinh,
    ArCosh,
    ArTanh,
    ArCoth,
    Power, // Z1 to the power p
};
inline constexpr int kCOperationCount = 25;

// The values of the three reset buttons C, 1 and i.
enum class ComplexResetValue : int { Zero, One, I };

// What a handler asks the widget to write.
struct ComplexPageWrite {
    std::array<std::optional<ComplexFieldWrite>, 3> numbers; // fields of Z1, Z2, Z3
    std::optional<std::string> status;                       // COut_Label; empty: as it is
    // With the exact values on: the note (Txt::ExactRoundingNote) when they
    // decide otherwise than the decimals, else empty; nothing: as it is.
    std::optional<std::string> note;
};

// The status text of an operation that was carried out ("Z1+Z2=Z3",
// "ArcSinh(Z1)=Z3", ...; Power: "Power(Z1," + NumText(p) + ")=Z3").
std::string ComplexStatusText(ComplexOperation op, Extended p, int precision);

// The status text of a refused operation: "Z1/0 ?" (Z2.r = 0), "1/0=?" and
// "Ln(0)=?" (Z1.r not above 0), and for the functions whose singular
// arguments the library answers with a stand-in, the function's name as the
// status texts write it with the argument: "ArTanh(1)=?", "ArcCot(0)=?",
// "ArcTan(-i)=?", "CoTanh(0)=?"; "Tan(Z1)=?" at a pole that is no such
// simple number. Empty when `z1`, `z2` are no singular arguments of op.
std::optional<std::string> ComplexRefusal(ComplexOperation op, const TComplex& z1,
                                          const TComplex& z2);

// CZ1Re_EditChange ... CZ3Phi_EditChange: number n (0..2), part (0..3) now
// reads `text`. Nothing while ComplexEditEvents is false. Otherwise the text
// is the number's typed text, Zn is read with ReadComplexInput and its other
// three fields are to be written; the status text is emptied. A text that
// cannot be read (incomplete, or an error) raises no error: Zn stays, its
// other fields show it, and the typed field is marked with the reason. The functions
// below write phi in `unit`.
std::optional<ComplexPageWrite> C_FieldChanged(ComplexPageState& s, int n, int part,
                                               const std::string& text, int precision,
                                               AngleUnit unit = AngleUnit::Radians,
                                               const ExactMode& exact = {});

// After a change of language: the numbers whose typed text cannot be read,
// to be written again with the reason in the new language. Nothing before
// the start-up (ComplexEditEvents false).
ComplexPageWrite C_RetellMarks(ComplexPageState& s, int precision,
                               AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// CPower_Edit's text changed (typed): kept for the next start. Nothing while
// ComplexEditEvents is false (before the start-up has written the fields).
void C_PowerChanged(ComplexPageState& s, const std::string& text);

// An operation button: Z3 and its four fields, or only the status text of a
// refusal (Z3 unchanged). powerText is CPower_Edit's text, read as a formula
// for Power like every other field: one that cannot be evaluated throws its
// error, and Z3 and the status text stay. An operand whose modulus is
// negative (typed so) takes part as the number its cartesian parts show.
//
// With the exact values on (pages/exactvalues.h) the operation runs a second
// time over the numbers' exact parts (pages/complexclosedform.h); where they are
// known and decide as the decimal run did, the parts are shown and kept as
// their nearest Extended, the hints say the exact values; where they decide
// otherwise, `note` says so. The same holds for every function below that
// writes a number.
ComplexPageWrite C_Operation(ComplexPageState& s, ComplexOperation op, const std::string& powerText,
                             int precision, AngleUnit unit = AngleUnit::Radians,
                             const ExactMode& exact = {});

// The copy buttons: Z[to] := Z[from] (0..2), status "Z1=Z2" for to 0, from 1.
ComplexPageWrite C_Copy(ComplexPageState& s, int from, int to, int precision,
                        AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// C, 1, i: Z1 := Z2 := Z3 := 0, 1 or i; status "Z1=Z2=Z3=0" ...
ComplexPageWrite C_Reset(ComplexPageState& s, ComplexResetValue value, int precision,
                         AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// CZ1Adj_Button ... CZ3Adj_Button: Zn := its conjugate; the status text stays.
ComplexPageWrite C_Conjugate(ComplexPageState& s, int n, int precision,
                             AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// Enter in a field of number n (0..2): the entry is done, all four fields
// show the number in force (the typed one too: a text that could not be read
// shows the part in force) and hold no typed text; the status text stays.
ComplexPageWrite C_FieldEntered(ComplexPageState& s, int n, int precision,
                                AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// Start-up after the settings were read: each number is taken as
// ComplexFromStored makes it, ComplexEditEvents := true, and all twelve
// fields are to be written. A number with a typed text is then read from it
// as typing does: its field shows the text, marked when it cannot be read
// (the number then stays as stored). In degrees an argument without a
// number in degrees (only a file edited by hand holds one) is mended as a
// number whose parts disagree: from its cartesian parts.
ComplexPageWrite C_Startup(ComplexPageState& s, int precision, AngleUnit unit = AngleUnit::Radians,
                           const ExactMode& exact = {});

// A change of the angle unit from `from` to `to`: the numbers' fields show
// phi in `to`. A phi typed in `from` keeps its angle: the number is shown
// anew, without its typed text. Another typed text (a formula of Re, Im or
// r, or a phi that did not read) is read again as typed now, in `to`, and
// stays in its field. Throws as AngleInUnit. Works on the state given (the
// caller may give a copy and keep it once every page is ready).
ComplexPageWrite C_AngleUnitChange(ComplexPageState& s, AngleUnit from, AngleUnit to, int precision,
                                   const ExactMode& exact = {});

// The exact values are switched on or off: the page forgets the numbers'
// exact parts.
void C_ForgetExact(ComplexPageState& s);
