// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "pages/geometrystate.h"

// The edit fields of the geometry page without the widgets: reading their
// texts into the value slots by type code, the texts that show the slots,
// clearing, and the changed flags.
//
// Errors of FormulaValue and of the arithmetic are QuadrelError; the failing
// slot keeps its value and its flag.

// The texts of one object's edits, as the page supplies them.
struct PleObjectTexts {
    std::array<std::string, 3> a, b, c; // vector groups (x, y, z): PLE_a<d>x_Edit ...
    std::array<std::string, 4> k;       // PLE_a<d>_Edit ... PLE_d<d>_Edit
    std::string r;                      // PLE_r<d>_Edit
    std::string kug;                    // the text of PLE_Kug<d>_ComboBox
};
using PleEditTexts = std::array<PleObjectTexts, 2>;

// Texts to write into one object's edits; an empty optional leaves that edit alone.
struct PleObjectWrites {
    std::array<std::optional<std::string>, 3> a, b, c;
    std::array<std::optional<std::string>, 4> k;
    std::optional<std::string> r;
};
using PleEditWrites = std::array<PleObjectWrites, 2>;

// Reads the edits of object 1 by type code kind1 and of object 2 by kind2
// into the slots, the formulas' angles in `unit`; only flagged fields are
// evaluated. Each slot keeps beside its value the exact value it stands for
// (PleObjectState::exact). Before start-up is done no edit is read and all
// flags are cleared. Clears the floating-point flags first.
void ReadPLEValues(GeometryPageState& s, const PleEditTexts& t, int kind1, int kind2,
                   bool startupDone, AngleUnit unit = AngleUnit::Radians);

// The coordinate form of the plane of the slots a, b, c into the
// coefficients (PlaneNormalForm). Throws QuadrelError on overflow; the
// coefficients then stay as they were.
void PleStoreCoordinateForm(PleObjectState& o);

// The texts that show the slots in the forms of kind1 and kind2. Throws
// QuadrelError on overflow (e.g. the volume of a huge radius).
PleEditWrites ShowPLEValues(const GeometryPageState& s, int kind1, int kind2, int precision);

// A type change turned object o from type code `before` into `after`: sets
// the changed flags of the edits that `after` shows and `before` did not.
// They keep the text they last held, and the next reading takes it, so
// that what they show is what is computed (their slots may have been
// changed meanwhile, or meant a point where they now mean a direction).
void PleFlagRevealedFields(PleObjectState& o, int before, int after);

// An object became a plane in normal form (type code 5) by a type change.
// That form is shown only and never read, so its edits show the plane that
// the calculation takes, the one of the slots a, b, c: the coefficients
// become its coordinate form, and the returned texts are its normal form.
// Throws QuadrelError on overflow; the slots then stay as they were.
PleObjectWrites PleShowSlotsInNormalForm(PleObjectState& o, int precision);

// PLE_Clear_ButtonClick: sets every value and flag of the slots of both
// objects to 0; returns "0" for every edit.
PleEditWrites ClearPLEValues(GeometryPageState& s);

// Field numbers of one object's edits: vector group g (0 a, 1 b, 2 c) and
// axis j (0 x, 1 y, 2 z) are 3 * g + j, then the coefficients a..d, then the
// radius.
inline constexpr int kPleCoefficientField = 9; // + 0..3
inline constexpr int kPleRadiusField = 13;
inline constexpr int kPleFieldCount = 14;

// The number by which an error names a field (QuadrelError::Field): field
// `field` of object 0 or 1.
constexpr int PleFieldNumber(int object, int field) {
    return object * kPleFieldCount + field;
}

// The edit `field` of object 0 or 1 now reads `text`: sets the changed flag
// of its slot and keeps the text as the edit's typed text. Other objects and
// fields are ignored.
void PleFieldChanged(GeometryPageState& s, int object, int field, const std::string& text);

// Before the settings are written: an edit whose flag is set but which holds
// no typed text (a type change revealed it, PleFlagRevealedFields) keeps the
// text it shows as its typed text, which the next reading would have taken.
void PleKeepPendingTexts(GeometryPageState& s, const PleEditTexts& t);

// The end of the start-up, once the edits show the stored values: every edit
// with a typed text kept from the last run is to show it, flagged when it
// reads (StartField), so that the next calculation takes it; every other
// flag is cleared, so that the values from the file are in use as read, not
// their rounded texts. The page writes the texts without change events.
PleEditWrites PleStartTypedTexts(GeometryPageState& s);

// The angle unit changed: flags the edits whose formula uses it (sin ...,
// the degree sign), so that the next reading takes them in the new unit.
// The page has no angle fields of its own.
void PleAngleUnitChanged(GeometryPageState& s, const PleEditTexts& t);
