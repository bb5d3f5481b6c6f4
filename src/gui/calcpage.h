// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/angleunit.h"
#include "core/error.h"
#include "gui/fieldlook.h"
#include "gui/fieldtext.h"
#include "gui/handlerguard.h"
#include "gui/qtext.h"

class QLineEdit;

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
//
// Beside the steps, a page names its number fields (Fields, FieldAt): the
// main window puts the keyboard focus into the first one when the page comes
// to the front, lets a too narrow field show its whole text as its tooltip,
// and leaves Ctrl+Z to a field only while it has typing of its own to take
// back. A page runs its handlers that read fields through RunReading or
// RunCalculation, so that an error box about a field points at the field,
// and keeps an undo step (Snapshot, KeepForUndo) of an action that
// overwrites inputs or memory.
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

    // The page's number fields (inputs and results), in tab order.
    virtual QList<QLineEdit*> Fields() const { return {}; }
    // The field that an error of the page's logic names (QuadrelError::Field);
    // nullptr for a number that names none.
    virtual QLineEdit* FieldAt(int number) const;
    // Where the keyboard focus goes when the page comes to the front: of the
    // shown fields that take input, the leftmost (then the topmost).
    QLineEdit* FirstField() const;

    // Edit > Undo: the page's last action that overwrote inputs or memory is
    // taken back: the data and the fields' texts as they were before it.
    bool CanUndo() const { return !undoSteps_.empty(); }
    void Undo();
    // Called whenever CanUndo may have changed.
    void SetUndoListener(std::function<void()> listener) { undoListener_ = std::move(listener); }
    // Called with the note of the exact values after a calculation of a page
    // without a report (empty: no note).
    void SetNoteListener(std::function<void(const std::string&)> listener) {
        noteListener_ = std::move(listener);
    }

    // Undo steps kept per page.
    static constexpr std::size_t kUndoSteps = 10;

protected:
    // The note a calculation gave (pages/exactvalues.h); nothing: as it is.
    void ShowExactNote(const std::optional<std::string>& note) {
        if (note && noteListener_) noteListener_(*note);
    }

    // Runs a handler that reads fields, as RunHandler does; after the error
    // box about a field the field is pointed at (gui/fieldlook.h).
    template <class F> bool RunReading(UiServices& ui, F&& handler);
    // The same for a calculation: after it failed, the results it shows are
    // greyed as no longer belonging to the inputs, until one succeeds.
    template <class F>
    bool RunCalculation(UiServices& ui, const QList<QWidget*>& results, F&& handler);

    // An action that overwrites inputs or memory, run as RunReading: when it
    // returns true (it changed something), the page as it was before is kept
    // as the newest undo step.
    template <class F> bool RunUndoable(UiServices& ui, F&& action);

    // A paste in full into a group's fields, in order: the pasted texts as
    // typed (their change events run), as one undo step. False, and nothing
    // pasted, when the text is no such group (`texts` empty).
    template <std::size_t N>
    bool FillPasted(UiServices& ui, const QList<QLineEdit*>& fields,
                    const std::optional<std::array<std::string, N>>& texts);

    // The page as it is now: what puts its data and its fields' texts back.
    using UndoStep = std::function<void()>;
    UndoStep Snapshot();
    // After an action that overwrote inputs or memory succeeded: `before`,
    // its Snapshot from just before it, becomes the newest undo step (the
    // oldest beyond kUndoSteps goes).
    void KeepForUndo(UndoStep before);
    // What puts the page's data (values, changed flags, memory, a form)
    // back as it is now, and shows what the fields do not; the fields' texts
    // and hints are put back before it runs, without change events.
    virtual std::function<void()> DataSnapshot() { return {}; }

private:
    std::deque<UndoStep> undoSteps_; // newest at the back
    std::function<void()> undoListener_;
    std::function<void(const std::string&)> noteListener_;
};

template <class F> bool CalcPage::RunReading(UiServices& ui, F&& handler) {
    return RunFieldHandler(
        ui, this, [this](int field) { return FieldAt(field); }, std::forward<F>(handler));
}

template <class F>
bool CalcPage::RunCalculation(UiServices& ui, const QList<QWidget*>& results, F&& handler) {
    const bool done = RunReading(ui, std::forward<F>(handler));
    for (QWidget* result : results)
        ShowStale(result, !done);
    return done;
}

template <class F> bool CalcPage::RunUndoable(UiServices& ui, F&& action) {
    UndoStep before = Snapshot();
    bool changed = false;
    const bool done = RunReading(ui, [&] { changed = action(); });
    if (done && changed) KeepForUndo(std::move(before));
    return done;
}

template <std::size_t N>
bool CalcPage::FillPasted(UiServices& ui, const QList<QLineEdit*>& fields,
                          const std::optional<std::array<std::string, N>>& texts) {
    if (!texts || fields.size() != static_cast<qsizetype>(N)) return false;
    RunUndoable(ui, [&] {
        for (std::size_t i = 0; i < N; ++i)
            WriteFieldText(fields[static_cast<qsizetype>(i)], Q((*texts)[i]));
        return true;
    });
    return true;
}
