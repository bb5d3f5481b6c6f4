// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/pageprinter.h"
#include "gui/qttranslations.h"
#include "gui/stablepalette.h"
#include "pages/pagelist.h"
#include "shell/appstate.h"
#include "text/textnames.h"

class CalcPage;
class GeometryPage;
class QAction;
class StatusNote;
class QMenuBar;
class QMenu;
class QTabWidget;
class QToolButton;
class UiServices;
class ViewForm;

// The main window: the page control with the pages of pages/pagelist.h
// (each built from its row, gui/pagerows.h, and driven through its CalcPage
// steps), the menu, the start-up and shut-down sequences, saving and
// printing of a page's text.
class CalcForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up (FormCreate) with the settings file at settingsPath;
    // the reports and the vector memory are kept in the file at historyPath
    // (shell/history.h), or nowhere when it is empty.
    CalcForm(UiServices& ui, std::string settingsPath, std::string historyPath = {},
             QWidget* parent = nullptr);
    ~CalcForm() override;

    // Re-texts the window in the state's language.
    void MainTextInit();

    // The self-check of the exact values (the driver's --exact-check): they
    // are switched on, and every exact value shown is compared with its
    // decimal result; the disagreements found so far.
    void StartExactCheck();
    std::vector<std::string> ExactDisagreements() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildMenu();
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    // The fields of the pages: their whole text as a tooltip when clipped,
    // Ctrl+Z for the page's undo when they have no typing to take back.
    void PrepareFields();
    void BuildStatusBar();
    void FitWindowSize();
    void RestoreWindowSize(); // the stored size, within the design size and the screen
    void StoreWindowSize();
    void FormCreate();
    void FinishStartup();
    void FormClose();
    // Runs one step of the pages' sequences on every page, in page order.
    void ForEachPage(void (CalcPage::*step)());

    void Quadrel_PageControlChange();
    // The page in front: the keyboard focus in its first field (after a
    // change of page unless the page tabs have it), its undo step in the
    // Edit menu.
    void PageInFront(bool atStart);
    void Undo_ItemClick();
    void ShowUndoState(); // Undo_Item enabled when the page in front can undo
    // The file menu's items of a page's text (PLE_Save_Item, V_Print_Item, ...).
    void Save_ItemClick(int page);
    void Print_ItemClick(int page);
    void PrintPreview_ItemClick(); // what the shown page's print item prints
    void PLE_View_ItemClick();
    // The 3-D view, when open, shows the geometry page's objects anew.
    void RefreshView();
    void PrinterSetup_ItemClick();
    void Exit_ItemClick();
    void Options_ItemClick();
    void Rates_ItemClick();
    void Info_ItemClick();
    void UserGuide_ActionClick();
    void AngleUnit_LabelClick();

    // The angle unit becomes `to`: the pages read what was typed in the old
    // unit and show their angles in the new one; all of them or, when an
    // edit cannot be read, none (the unit stays).
    void ChangeAngleUnit(AngleUnit to);
    void ShowAngleUnit(); // the status label
    void Exact_LabelClick();
    void ShowExactState();                       // Exact_Label
    void ShowExactNote(const std::string& note); // ExactNote_Label

    // Saves the lines through the save dialog, which proposes `name`.
    void SaveLines(const std::vector<std::string>& lines, Txt name);
    // What a page prints: its name, the date, its lines and font.
    PrintedText PrintedPage(int page) const;
    void UseQtTranslations(); // for the state's language

    UiServices& ui_;
    std::string settingsPath_;
    std::string historyPath_; // the reports and memory kept between runs
    AppState state_;
    bool startupDone_ = false;
    bool closed_ = false;
    PagePrinter printer_;
    QPointer<ViewForm> View_Form;   // built when first opened, then kept
    QtTranslations qtTranslations_; // Qt's own texts in the current language
    StablePalettes palettes_;       // for the windows' controls in colours of their own

    QTabWidget* Quadrel_PageControl;
    std::array<CalcPage*, kPageCount> pages_{}; // Vektor_TabSheet, TabSheet2, ...
    GeometryPage* TabSheet2 = nullptr;          // the page of the 3-D view

    QMenu* File_Item;
    // By page; null for a page without text to save.
    std::array<QAction*, kPageCount> saveItems_{};
    std::array<QAction*, kPageCount> printItems_{};
    QAction* N1_Item;
    QAction* PLE_View_Item;
    QAction* PrintPreview_Item;
    QAction* PrinterSetup_Item;
    QAction* N2_Item;
    QAction* Exit_Item;
    // The file menu's items with their captions' entries, in menu order.
    std::vector<std::pair<QAction*, Txt>> fileCaptions_;
    QMenu* Edit_Item;
    QAction* Undo_Item;
    QAction* Options_Item;
    QMenu* Tools_Item;
    QAction* Rates_Item;
    QAction* Info_Item;
    QAction* UserGuide_Action; // F1, in no menu

    // Status bar indicators.
    QToolButton* AngleUnit_Label;          // RAD or DEG; a click switches
    QToolButton* Exact_Label;              // EXAKT, struck out while off; a click switches
    StatusNote* ExactNote_Label = nullptr; // the note of the exact values (pages/exactvalues.h)
};
