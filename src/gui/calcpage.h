// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/angleunit.h"

// A page of the main window's page control as the main window knows it:
// its steps in the start-up, re-texting and shut-down of CalcForm, and the
// text that the file menu saves and prints. Each page overrides the steps
// it takes part in; the others do nothing. CalcForm runs a step on every
// page in page order (pages/pagelist.h), in this order:
//
//   start-up   ShowStoredValues   the settings have just been read
//              (text table filled, language dialog at a first start)
//              StartupBeforeTexts
//              TextInit           with the window's own texts (MainTextInit)
//              StartupAfterTexts
//              (file menu set for the page shown)
//              StartupAfterMenu
//              (StartupDone true)
//              AfterStartup
//   language   TextInit           again after a change of language
//              ShowHistory        when the history of the last run has come
//                                 back into the state (shell/history.h)
//   shut-down  ReadInputsFirst, then ReadInputs, then the settings are written
//   angle unit AngleUnitChange on every page, then the steps it returns
class CalcPage : public QWidget {
public:
    using QWidget::QWidget;

    virtual void ShowStoredValues() {}
    virtual void StartupBeforeTexts() {}
    // The texts of the current language.
    virtual void TextInit() {}
    virtual void StartupAfterTexts() {}
    virtual void StartupAfterMenu() {}
    virtual void AfterStartup() {}
    // The reports and memory kept from the last run are in the state: show them.
    virtual void ShowHistory() {}

    // Evaluate the fields not read yet; throw QuadrelError for one that cannot
    // be. The first error of all pages is the one reported.
    virtual void ReadInputsFirst() {}
    virtual void ReadInputs() {}

    // A change of the angle unit from `from` to `to`, on every page or on
    // none: each page reads now what must be read in `from` (a pending edit
    // of an angle field; errors throw, no widget changes) and returns the
    // step that shows it in `to`, which runs once every page is ready.
    virtual std::function<void()> AngleUnitChange(AngleUnit /*from*/, AngleUnit /*to*/) {
        return [] {};
    }

    // For a page whose row has save and print items (gui/pagerows.h): the
    // lines that Save writes and Print prints, and the printer's font.
    virtual std::vector<std::string> TextLines() const { return {}; }
    virtual QFont PrintFont() const { return QFont(); }
};
