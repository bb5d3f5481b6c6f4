// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The coordinate page without widgets: each button is a function on the page
// state and on the texts of the nine fields, returning the texts and hints
// to be written. The Qt page only moves texts between widgets and these
// functions.
//
// Errors are QuadrelError. A field that cannot be evaluated abandons the
// operation; fields read before it keep their new values (lazy reading of
// core/fieldinput.h), nothing is converted and nothing is to be written.
//
// Change events: after a conversion all nine changed flags are clear, so the
// widget writes the returned texts without change events; the values just
// computed stay in the state at full precision.

#include <array>
#include <optional>
#include <string>

#include "core/angleunit.h"
#include "pages/coordstate.h"

// Field positions (tab order) used by the changed flags; an error of a
// field names its position (QuadrelError::Field):
// 0..2 KKar (x, y, z), 3..5 KKug (r, theta, phi), 6..8 KZyl (r, phi, z).
inline constexpr int kKFieldCount = 9;
using CoordFieldTexts = std::array<std::string, kKFieldCount>;

// The system whose button was pressed.
enum class CoordSystem : int { kCartesian = 0, kSpherical = 1, kCylindrical = 2 };

// The theta conventions (item index of KKugelZ_RadioGroup).
inline constexpr int kThetaFromZ = 0;
inline constexpr int kThetaFromXY = 1;

// What a conversion writes: the texts (NumText) and hints (AngleHint) of the
// nine fields, by position.
struct CoordWrite {
    std::array<std::string, kKFieldCount> texts;
    std::array<std::string, kKFieldCount> hints;
    // With the exact values on: the note, empty when there is none.
    std::optional<std::string> note;
};

// Which of the two sphere pictures is shown.
struct CoordPictures {
    bool sphereZShown = true;   // KKugelZ_Image
    bool sphereXYShown = false; // KKugelXY_Image
};

// K_EditChanged: field `position` (0..8) now reads `text`: sets its changed
// flag and keeps the text as its typed text. Other positions are ignored.
void K_FieldChanged(CoordPageState& s, int position, const std::string& text);

// The texts of the nine fields at start-up: the typed texts kept from the
// last run (StartVektorInput: flagged when they read), "0" for the others,
// whose values start at 0. The widget writes them without change events.
CoordFieldTexts K_ShowStored(CoordPageState& s, int precision);

// Reads KKar, KKug, KZyl (only flagged fields are evaluated), the formulas
// in `unit`; theta and both phi are angle fields (typed in `unit`, stored in
// radians).
void K_ReadInputs(CoordPageState& s, const CoordFieldTexts& t, AngleUnit unit = AngleUnit::Radians);

// The texts and hints of the nine stored values, the angles in `unit`.
CoordWrite K_Texts(const CoordPageState& s, int precision, AngleUnit unit = AngleUnit::Radians);

// The three buttons without the usage counter (the caller adds 1 first):
// reads all three systems, converts the pressed one into the other two
// through cartesian coordinates in the current convention, clears the flags
// and the typed texts (the fields show the values) and returns what to
// write. An overflow or invalid result raises the floating-point error
// before anything is stored.
// With the exact values on (pages/exactvalues.h) the conversion runs a
// second time over the exact values of the fields; where they are known and
// decide as the decimal run did (the origin, the z axis), the fields show
// and keep their nearest Extended and the hints the exact values ("sqrt(2)",
// "2*pi/3") where AngleHint finds no form; where they decide otherwise,
// `note` is Txt::ExactRoundingNote.
CoordWrite K_Convert(CoordPageState& s, CoordSystem from, const CoordFieldTexts& t, int precision,
                     AngleUnit unit = AngleUnit::Radians, const ExactMode& exact = {});

// The picture shown for the stored convention.
CoordPictures K_Pictures(const CoordPageState& s);

// KKugelZ_RadioGroupClick: the user chose item `item`. Only another valid
// convention changes anything: the three systems are read, the spherical
// values are re-expressed for the same point in the new convention, and the
// convention is stored only then, so a failing field leaves it as it was.
// Returns what to write, or nothing when the item is the current one.
std::optional<CoordWrite> K_ConventionChange(CoordPageState& s, int item, const CoordFieldTexts& t,
                                             int precision, AngleUnit unit = AngleUnit::Radians,
                                             const ExactMode& exact = {});

// A change of the angle unit from `from` to `to`, in two steps so that the
// pages change together or not at all. K_AngleUnitTexts reads the pending
// edits of the angle fields as typed, in `from` (errors as for reading), and
// returns their texts and hints in `to` (positions 4, 5 and 7; the others
// empty). K_AngleUnitChanged then drops the angle fields' typed texts
// (they show their values) and flags the other fields whose formula uses the
// angle unit, so that the next reading takes them in the new unit.
struct CoordUnitWrite {
    std::array<std::optional<std::string>, kKFieldCount> texts;
    std::array<std::optional<std::string>, kKFieldCount> hints;
};
CoordUnitWrite K_AngleUnitTexts(CoordPageState& s, const CoordFieldTexts& t, AngleUnit from,
                                AngleUnit to, int precision, const ExactMode& exact = {});
void K_AngleUnitChanged(CoordPageState& s, const CoordFieldTexts& t);

// The exact values are switched on or off: the page forgets the exact
// companions of its values.
void K_ForgetExact(CoordPageState& s);

// "Copy in full" on field `position`: its system's point as a vector at full
// precision (pages/copytext.h): the stored values, or a field's own text
// where the user changed it; the angles in `unit`, as they are shown.
// QuadrelError, naming the field, for a text that cannot be read.
std::string K_CopyText(const CoordPageState& s, const CoordFieldTexts& t, int position,
                       int precision, AngleUnit unit = AngleUnit::Radians);
