// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "pages/pagelist.h"
#include "shell/appstate.h"
#include "shell/settingskeys.h"

// Every key of the settings file, in the order InitWrite writes them (the
// order of a new file), each with the state member it belongs to. The same
// rows drive InitRead and InitWrite: a row is `keys(key, member)`, where
// `keys` reads the file into the member or writes the member into the file.
// The state is const for writing; the templates take both.
//
// A page adds its keys as rows of a group function here, named after the
// page and given only its own state, and calls that function from
// SettingsTable at the place of its section.

namespace settings_sections {
inline constexpr const char* kMain = "Main";
inline constexpr const char* kVektor = "Vektorrechnung";
inline constexpr const char* kWaehrung = "Währung";
inline constexpr const char* kKoord = "Koordinatensysteme";
inline constexpr const char* kPle = "PLE";
inline constexpr const char* kFormat = "Format";
inline constexpr const char* kPleValue = "PLE-Value";
inline constexpr const char* kMatrix = "Matrix";
inline constexpr const char* kComplex = "Complex";
inline constexpr const char* kAbout = "About";
inline constexpr const char* kWindow = "Window";
inline constexpr const char* kFiles = "Files";
inline constexpr const char* kHistory = "History";
} // namespace settings_sections

// The endings of a vector's three keys.
inline constexpr const char* kAxisSuffixes[3] = {".x", ".y", ".z"};

// Keys of our own, beside the values: NAME.Text holds the typed text of the
// field whose value is NAME (TypedTextKey: percent-encoded, there only while
// the field holds a typed text). The start-up shows it and reads it as the
// field's formula (StartField in core/fieldinput.h); a field without one
// shows its value, which stays in use until the field is edited.

// The three keys NAME.x, NAME.y, NAME.z of a vector field, each with its
// typed text: reading also clears its changed flags.
template <class Input, class Keys>
void VektorInputKeys(Keys& keys, const char* section, const std::string& name, Input& in) {
    for (int axis = 0; axis < 3; ++axis) {
        keys(RealKey(section, name + kAxisSuffixes[axis], 0), AxisOf(in, axis));
        keys(TypedTextKey(section, name + kAxisSuffixes[axis]), in.typed[axis]);
    }
}

template <class Main, class Keys> void MainKeys(Main& m, Keys& keys) {
    using namespace settings_sections;
    keys(Int64Key(kMain, "Counter", 0), m.Counter);
    // Once the program has been closed, the next start is no first start.
    keys(BoolKey(kMain, "FirstStart", true).WrittenAs(false), m.FirstStart);
}

template <class Vector, class Keys> void VectorPageKeys(Vector& v, Keys& keys) {
    using namespace settings_sections;
    keys(BoolKey(kVektor, "V_XACopy", false), v.V_XACopy);
    keys(IntKey(kVektor, "V_Status", 0), v.V_Status);
    VektorInputKeys(keys, kVektor, "Va", v.Va);
    VektorInputKeys(keys, kVektor, "Vb", v.Vb);
    VektorInputKeys(keys, kVektor, "Vc", v.Vc);
    keys(RealKey(kVektor, "Vcc", 0), v.Vcc);
    keys(TypedTextKey(kVektor, "Vcc"), v.Vcc.typed);
}

template <class Currency, class Keys> void CurrencyKeys(Currency& c, Keys& keys) {
    using namespace settings_sections;
    keys(TextKey(kWaehrung, "WLinks", "DEM"), c.WLinks);
    keys(TextKey(kWaehrung, "WRechts", "EUR"), c.WRechts);
}

// The coordinates themselves are not kept (they start at 0); their typed
// texts are, in keys of our own named after the systems.
template <class Coord, class Keys> void CoordPageKeys(Coord& c, Keys& keys) {
    using namespace settings_sections;
    keys(IndexKey(kKoord, "KKugelZ_RadioGroup.ItemIndex", 0, 1, 0), c.KKugelZ_ItemIndex);
    const std::pair<const char*, decltype(&c.KKar)> systems[3] = {
        {"KKar", &c.KKar}, {"KKug", &c.KKug}, {"KZyl", &c.KZyl}};
    for (const auto& [name, system] : systems)
        for (int axis = 0; axis < 3; ++axis)
            keys(TypedTextKey(kKoord, std::string(name) + kAxisSuffixes[axis]),
                 system->typed[axis]);
}

// Section PLE: the geometry page's forms, object types, quantity selectors
// and report options. Object i's keys carry the digit i + 1.
template <class Geometry, class Keys> void GeometryPageKeys(Geometry& g, Keys& keys) {
    using namespace settings_sections;
    // The program turns it on at every start, whatever the file holds.
    keys(BoolKey(kPle, "PLE_ParDarst", true).ForcedOnRead(), g.PLE_ParDarst);
    keys(IndexKey(kPle, "PLE_FormIndex[0]", 0, 1, 0), g.PLE_FormIndex[0]);
    keys(IndexKey(kPle, "PLE_FormIndex[1]", 0, 3, 0), g.PLE_FormIndex[1]);
    for (int i = 2; i < 6; ++i)
        keys(IntKey(kPle, "PLE_FormIndex[" + std::to_string(i) + "]", 0), g.PLE_FormIndex[i]);
    for (int i = 0; i < 2; ++i)
        keys(IndexKey(kPle, "PLE_L" + std::to_string(i + 1) + "ImageIndex", 0, 7, 0),
             g.objects[i].typeCode);
    for (int i = 0; i < 2; ++i)
        keys(IndexKey(kPle, "PLE_Kug" + std::to_string(i + 1) + "Index", 0, 2, 0),
             g.objects[i].kugIndex);
    auto& o = g.options;
    keys(BoolKey(kPle, "PLE_inputout", true), o.PLE_inputout);
    keys(BoolKey(kPle, "PLE_Clear", true), o.PLE_Clear);
    keys(BoolKey(kPle, "PLE_Trennstrich", true), o.PLE_Trennstrich);
    // Like PLE_ParDarst: on at every start.
    keys(BoolKey(kPle, "PLE_mirror", true).ForcedOnRead(), o.PLE_mirror);
    keys(BoolKey(kPle, "PLE_DistanceOut", true), o.PLE_DistanceOut);
    keys(BoolKey(kPle, "PLE_AddInfo", true), o.PLE_AddInfo);
    keys(BoolKey(kPle, "PLE_Intersection", true), o.PLE_Intersection);
}

template <class Format, class Keys> void FormatKeys(Format& f, Keys& keys) {
    using namespace settings_sections;
    // An unknown format in the file leaves the current one; it is written
    // only when it is one of the four.
    keys(IndexKey(kFormat, "FloatFormat", 0, 3, 0).KeptOutOfRange(), f.FloatFormat);
    keys(IntKey(kFormat, "CalcPrecision", 5), f.CalcPrecision);
    keys(IntKey(kFormat, "CalcDigits", 1), f.CalcDigits);
    // The program's own: the angle unit, 0 radians or 1 degrees.
    keys(IndexKey(kFormat, "AngleUnit", 0, 1, 0), f.angleUnit);
    // The program's own: the exact values beside the decimals.
    keys(BoolKey(kFormat, "ExactValues", false), f.ExactValues);
}

// Section PLE-Value: the slots of both geometry objects, component by
// component over a1, b1, c1, a2, b2, c2, then the coefficients, then the radii.
template <class Geometry, class Keys> void GeometryValueKeys(Geometry& g, Keys& keys) {
    using namespace settings_sections;
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 2; ++i)
            for (int v = 0; v < 3; ++v) {
                const std::string name =
                    std::string("P") + char('a' + v) + std::to_string(i + 1) + kAxisSuffixes[axis];
                auto& group = VectorGroup(g.objects[i], v);
                keys(RealKey(kPleValue, name, 0), AxisOf(group, axis));
                // The edit's text, which in the point form names the second
                // and third point rather than the slot's difference.
                keys(TypedTextKey(kPleValue, name), group.typed[axis]);
            }
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) {
            const std::string name = std::string("Pk") + char('a' + k) + std::to_string(i + 1);
            keys(RealKey(kPleValue, name, 0), g.objects[i].k[k]);
            keys(TypedTextKey(kPleValue, name), g.objects[i].k[k].typed);
        }
    for (int i = 0; i < 2; ++i) {
        // The text of the quantity PLE_Kug<d>Index names (radius, volume or surface).
        const std::string name = "PKugR" + std::to_string(i + 1);
        keys(RealKey(kPleValue, name, 1), g.objects[i].r);
        keys(TypedTextKey(kPleValue, name), g.objects[i].r.typed);
    }
}

// "MA[i,j]" in section MatrixA, the same for B and C.
inline std::string MatrixKey(char name, int i, int j) {
    return std::string("M") + name + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

template <class Matrix, class Keys> void MatrixPageKeys(Matrix& m, Keys& keys) {
    using namespace settings_sections;
    keys(IntKey(kMatrix, "m_Status", 0), m.m_Status);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            keys(RealKey("MatrixA", MatrixKey('A', i, j), 0), ElementOf(m.A, i - 1, j - 1));
            keys(TypedTextKey("MatrixA", MatrixKey('A', i, j)), m.A.typed[i - 1][j - 1]);
            keys(RealKey("MatrixB", MatrixKey('B', i, j), 0), ElementOf(m.B, i - 1, j - 1));
            keys(TypedTextKey("MatrixB", MatrixKey('B', i, j)), m.B.typed[i - 1][j - 1]);
            // The result matrix starts as all zeros.
            keys(RealKey("MatrixC", MatrixKey('C', i, j), 0).NotRead(),
                 ElementOf(m.C, i - 1, j - 1));
        }
    }
    VektorInputKeys(keys, kMatrix, "Mxx", m.x);
    VektorInputKeys(keys, kMatrix, "Mbb", m.b);
    keys(RealKey(kMatrix, "Mdd", 1), m.d);
    keys(TypedTextKey(kMatrix, "Mdd"), m.d.typed);
    keys(BoolKey(kMatrix, "Matrix_Clear", true), m.options.Matrix_Clear);
    keys(BoolKey(kMatrix, "Matrix_Trennstrich", true), m.options.Matrix_Trennstrich);
}

// The four parts of each number are stored as read; the page's start-up
// synchronises a number whose parts disagree (ComplexFromStored).
template <class Complex, class Keys> void ComplexPageKeys(Complex& c, Keys& keys) {
    using namespace settings_sections;
    const char* const parts[4] = {"Re", "Im", "r", "phi"};
    for (int n = 0; n < 3; ++n)
        for (int part = 0; part < 4; ++part) {
            const std::string name = "Cz" + std::to_string(n + 1) + "." + parts[part];
            keys(RealKey(kComplex, name, 0), ComplexPart(c.Cz[n], part));
            // At most one of a number's four is there: the field typed in last.
            keys(TypedTextKey(kComplex, name), TypedPartOf(c.typed[n], part));
        }
    // The exponent's text, once the user changed it.
    keys(TypedTextKey(kComplex, "CPower"), c.powerText);
}

// Section About, the program's own: the contact address of the About box,
// for the user to fill in (nothing else writes it).
template <class About, class Keys> void AboutKeys(About& a, Keys& keys) {
    using namespace settings_sections;
    keys(TextKey(kAbout, "MailAddress", ""), a.MailAddress);
}

// Section Window, the program's own: the main window's size (the start
// keeps it within the design size and the screen).
template <class Window, class Keys> void WindowKeys(Window& w, Keys& keys) {
    using namespace settings_sections;
    keys(IntKey(kWindow, "WindowWidth", 0), w.WindowWidth);
    keys(IntKey(kWindow, "WindowHeight", 0), w.WindowHeight);
}

// Section Files, the program's own: the save dialog's last folder. A path
// with a character that Windows-1252 lacks comes back with "?" for it; the
// dialog then starts in the documents folder, as for a folder that is gone.
template <class Files, class Keys> void FilesKeys(Files& f, Keys& keys) {
    using namespace settings_sections;
    keys(TextKey(kFiles, "LastFolder", ""), f.LastFolder);
}

// Section History, the program's own: whether the reports and the vector
// memory are kept between runs (in a file of their own, shell/history.h).
template <class History, class Keys> void HistoryKeys(History& h, Keys& keys) {
    using namespace settings_sections;
    keys(BoolKey(kHistory, "KeepHistory", true), h.KeepHistory);
}

// The whole table, section by section in file order.
template <class State, class Keys> void SettingsTable(State& s, Keys& keys) {
    using namespace settings_sections;
    keys(LanguageKey(kMain, "LangIndex"), LangOffsetOf(s));
    MainKeys(s.main, keys);
    VectorPageKeys(s.vector, keys);
    CurrencyKeys(s.currency, keys);
    CoordPageKeys(s.coord, keys);
    GeometryPageKeys(s.geometry, keys);
    // The page shown at start, kept in section PLE: a number that is no page
    // starts on the layout's own (the coordinate page).
    keys(IndexKey(kPle, "TabsheetIndex", 0, kPageCount - 1, 0)
             .OutOfRange(kLayoutPage)
             .WrittenInRange(),
         s.main.TabsheetIndex);
    FormatKeys(s.format, keys);
    GeometryValueKeys(s.geometry, keys);
    MatrixPageKeys(s.matrix, keys);
    ComplexPageKeys(s.complex, keys);
    AboutKeys(s.about, keys);
    WindowKeys(s.window, keys);
    FilesKeys(s.files, keys);
    HistoryKeys(s.history, keys);
}
