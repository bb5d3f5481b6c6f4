// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "core/extended.h"

// One key of the settings file: where it lives, how its value is written and
// read back, its default, and what is special about it. The table of all
// keys is settingstable.h; InitRead and InitWrite (settings.h) both run over
// it, so that a key is declared once.

// How the value is written and read (the rules of the file are in settings.h).
enum class KeyType {
    Bool,     // "1" or "0"; read as an integer, anything but 0 is true
    Int,      // decimal, or hexadecimal after "0x"; outside the int range: the default
    Int64,    // the same for a 64-bit integer
    Index,    // an Int64 within lo..hi; outside: `outOfRange`
    Language, // LangOffset: an offset of the language table, anything else German (0)
    Real,     // 15 significant digits; the default for a value that is not finite
    Text,     // as it is
    // A field's typed text (core/fieldinput.h), a key of our own beside the
    // field's value: percent-encoded UTF-8 (text/percentcode.h), so that any
    // text survives the Windows-1252 file. Written while the field holds a
    // typed text and removed otherwise; a value that does not decode reads as
    // none.
    TypedText,
};

// Where reading and writing a key are not simply the two directions of its
// member. Each such row says so in the table.
enum class KeyRule {
    Both,           // read into the member and written from it
    ForcedOnRead,   // written; reading sets the default whatever the file holds
    WrittenAs,      // read; written as `written` whatever the member holds
    NotRead,        // written only
    WrittenInRange, // Index: a member outside lo..hi is written as the default
    KeptOutOfRange, // Index: a value outside lo..hi is neither read nor written
};

struct SettingsKey {
    const char* section = "";
    std::string name;
    KeyType type = KeyType::Int;
    Extended def = 0;         // numbers and booleans (0 or 1)
    const char* textDef = ""; // Text
    long long lo = 0, hi = 0; // Index: the valid values
    long long outOfRange = 0; // Index: the value read for a number outside lo..hi
    KeyRule rule = KeyRule::Both;
    Extended written = 0; // WrittenAs

    SettingsKey ForcedOnRead() const { return With(KeyRule::ForcedOnRead); }
    SettingsKey NotRead() const { return With(KeyRule::NotRead); }
    SettingsKey WrittenInRange() const { return With(KeyRule::WrittenInRange); }
    SettingsKey KeptOutOfRange() const { return With(KeyRule::KeptOutOfRange); }
    SettingsKey WrittenAs(Extended value) const {
        SettingsKey k = With(KeyRule::WrittenAs);
        k.written = value;
        return k;
    }
    SettingsKey OutOfRange(long long value) const {
        SettingsKey k = *this;
        k.outOfRange = value;
        return k;
    }

private:
    SettingsKey With(KeyRule r) const {
        SettingsKey k = *this;
        k.rule = r;
        return k;
    }
};

inline SettingsKey BoolKey(const char* section, std::string name, bool def) {
    SettingsKey k;
    k.section = section;
    k.name = std::move(name);
    k.type = KeyType::Bool;
    k.def = def ? 1 : 0;
    return k;
}

inline SettingsKey NumberKey(KeyType type, const char* section, std::string name, Extended def) {
    SettingsKey k;
    k.section = section;
    k.name = std::move(name);
    k.type = type;
    k.def = def;
    return k;
}

inline SettingsKey IntKey(const char* section, std::string name, int def) {
    return NumberKey(KeyType::Int, section, std::move(name), def);
}

inline SettingsKey Int64Key(const char* section, std::string name, long long def) {
    return NumberKey(KeyType::Int64, section, std::move(name), static_cast<Extended>(def));
}

inline SettingsKey RealKey(const char* section, std::string name, Extended def) {
    return NumberKey(KeyType::Real, section, std::move(name), def);
}

// A value within lo..hi; a number outside reads as the default.
inline SettingsKey IndexKey(const char* section, std::string name, long long lo, long long hi,
                            int def) {
    SettingsKey k = NumberKey(KeyType::Index, section, std::move(name), def);
    k.lo = lo;
    k.hi = hi;
    k.outOfRange = def;
    return k;
}

inline SettingsKey LanguageKey(const char* section, std::string name) {
    return NumberKey(KeyType::Language, section, std::move(name), 0);
}

inline SettingsKey TextKey(const char* section, std::string name, const char* def) {
    SettingsKey k;
    k.section = section;
    k.name = std::move(name);
    k.type = KeyType::Text;
    k.textDef = def;
    return k;
}

// The typed text of field `name` + ".Text".
inline SettingsKey TypedTextKey(const char* section, const std::string& name) {
    SettingsKey k;
    k.section = section;
    k.name = name + ".Text";
    k.type = KeyType::TypedText;
    return k;
}

// Part `part` of a complex number's typed text (pages/complexstate.h) as a
// member of the table: a number holds at most one, so reading takes the
// first part whose key is there, and writing writes the key of the held part
// and removes those of the others.
template <class Typed> struct TypedPart {
    Typed& typed;
    int part;
};

template <class Typed> TypedPart<Typed> TypedPartOf(Typed& typed, int part) {
    return {typed, part};
}

// Component `axis` (0 x, 1 y, 2 z) of a vector field's slot as a member of
// the table: reading sets the component and clears its changed flag.
template <class Input> struct SlotAxis {
    Input& input;
    int axis;
};

template <class Input> SlotAxis<Input> AxisOf(Input& input, int axis) {
    return {input, axis};
}

// The state's language (AppState's LangOffset) as a member of the table:
// reading sets it through SetLangOffset.
template <class State> struct LanguageSlot { State& state; };

template <class State> LanguageSlot<State> LangOffsetOf(State& state) {
    return {state};
}

// Element (row, col) (0-based) of a matrix field group's value as a member of
// the table: reading sets the element and clears its changed flag.
template <class Input> struct SlotElement {
    Input& input;
    int row;
    int col;
};

template <class Input> SlotElement<Input> ElementOf(Input& input, int row, int col) {
    return {input, row, col};
}
