// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/angleunit.h"
#include "pages/complexstate.h"
#include "pages/coordstate.h"
#include "pages/exactvalues.h"
#include "pages/geometrystate.h"
#include "pages/matrixstate.h"
#include "pages/vectorstate.h"
#include "text/alltext.h"

struct MainState {
    bool FirstStart = true;
    long long Counter = 0; // usage counter; every calculating button adds 1
    int TabsheetIndex = 0; // page shown at start (a Page, pages/pagelist.h)
};

struct FormatState {
    int FloatFormat = 0;   // 0 general, 1 scientific, 2 fixed-point, 3 number
    int CalcPrecision = 5; // significant digits of NumText (clamped there)
    int CalcDigits = 1;
    // The unit of the formulas' circular functions and of the angle fields;
    // the values stay in radians whatever it is (key AngleUnit, 0 or 1).
    AngleUnit angleUnit = AngleUnit::Radians;
    // The exact values beside the decimals (pages/exactvalues.h); key
    // ExactValues. Switched only through SwitchExactValues (shell/options.h).
    bool ExactValues = false;
};

// The self-check of the exact values (the driver's --exact-check): every
// exact value shown is compared with its decimal result and a disagreement
// recorded. Not persisted; off in the program.
struct ExactCheckState {
    bool on = false;
    ExactCheckLog log;
};

struct CurrencyState {
    std::string WLinks = "DEM";
    std::string WRechts = "EUR";
};

// The About box: the address its Mail button writes to; empty: a message
// without a recipient.
struct AboutState {
    std::string MailAddress;
};

// The main window's size as the user left it; 0: the design size.
struct WindowState {
    int WindowWidth = 0;
    int WindowHeight = 0;
};

// The folder the last saved file went to (a page's text or the 3-D view's
// picture); the save dialog starts there. Empty: none yet.
struct FilesState {
    std::string LastFolder;
};

// The reports and the vector memory are kept between runs (shell/history.h)
// unless this is off; then the history file is neither read nor written.
struct HistoryState {
    bool KeepHistory = true;
};

// The whole working state that survives a restart.
struct AppState {
    MainState main;
    FormatState format;
    VectorPageState vector;
    CurrencyState currency;
    CoordPageState coord;
    GeometryPageState geometry;
    MatrixPageState matrix;
    ComplexPageState complex;
    AboutState about;
    WindowState window;
    FilesState files;
    HistoryState history;
    ExactCheckState exactCheck;

    // The language, an offset of the language table (text/languages.h). Set
    // only through SetLangOffset, which makes LangText speak it; any other
    // offset is German.
    int LangOffset() const { return langOffset_; }
    void SetLangOffset(int langOffset) {
        langOffset_ = ValidLangOffset(langOffset);
        SetTextLanguage(langOffset_);
    }

private:
    int langOffset_ = 0;
};
