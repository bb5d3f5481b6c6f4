// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "gui/qttranslations.h"
#include "gui/stablepalette.h"
#include "shell/appstate.h"
#include "text/textnames.h"

class QAction;
class QMenu;
class QPrinter;
class QTabWidget;
class UiServices;
class VectorPage;
class GeometryPage;
class ComplexPage;
class MatrixPage;
class ViewForm;
class CoordPage;

// The main window: the page control with the five pages, the menu, the
// start-up and shut-down sequences, saving and printing of a page's text.
class CalcForm : public QMainWindow {
    Q_OBJECT
public:
    // Page indices of Quadrel_PageControl, in page order.
    enum Page {
        kVectorPage = 0,
        kGeometryPage = 1,
        kCoordPage = 2,
        kMatrixPage = 3,
        kComplexPage = 4
    };

    // Runs the start-up (FormCreate) with the settings file at settingsPath.
    CalcForm(UiServices& ui, std::string settingsPath, QWidget* parent = nullptr);
    ~CalcForm() override;

    // Re-texts the window for the current LangOffset.
    void MainTextInit();

    // False while the window is being created (until the start-up has run to
    // its end, which waits for the first-start language dialog).
    bool StartupDone() const { return startupDone_; }

    AppState& State() { return state_; }
    UiServices& Ui() { return ui_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildMenu();
    void FitWindowSize();
    void RestoreWindowSize(); // the stored size, within the design size and the screen
    void StoreWindowSize();
    void FormCreate();
    void FinishStartup();
    void FormClose();

    void Quadrel_PageControlChange();
    void PLE_Save_ItemClick();
    void PLE_Print_ItemClick();
    void PLE_View_ItemClick();
    // The 3-D view, when open, shows the geometry page's objects anew.
    void RefreshView();
    void V_Save_ItemClick();
    void V_Print_ItemClick();
    void Matrix_Save_ItemClick();
    void Matrix_Print_ItemClick();
    void PrinterSetup_ItemClick();
    void Exit_ItemClick();
    void Options_ItemClick();
    void Rates_ItemClick();
    void Info_ItemClick();
    void UserGuide_ActionClick();

    // Saves the lines through the save dialog, which proposes `name`.
    void SaveLines(const std::vector<std::string>& lines, Txt name);
    void PrintLines(const std::vector<std::string>& lines, const QFont& font = QFont());
    QPrinter& Printer();
    void UseQtTranslations(); // for the current LangOffset

    UiServices& ui_;
    std::string settingsPath_;
    AppState state_;
    bool startupDone_ = false;
    bool closed_ = false;
    std::unique_ptr<QPrinter> printer_;
    QPointer<ViewForm> View_Form;   // built when first opened, then kept
    QtTranslations qtTranslations_; // Qt's own texts in the current language
    StablePalettes palettes_;       // for the windows' controls in colours of their own

    QTabWidget* Quadrel_PageControl;
    VectorPage* Vektor_TabSheet;
    GeometryPage* TabSheet2;
    CoordPage* K_TabSheet;
    MatrixPage* Matrix_TabSheet;
    ComplexPage* Complex_TabSheet;

    QMenu* File_Item;
    QAction* PLE_Save_Item;
    QAction* V_Save_Item;
    QAction* Matrix_Save_Item;
    QAction* N1_Item;
    QAction* Matrix_Print_Item;
    QAction* PLE_Print_Item;
    QAction* PLE_View_Item;
    QAction* V_Print_Item;
    QAction* PrinterSetup_Item;
    QAction* N2_Item;
    QAction* Exit_Item;
    QAction* Options_Item;
    QMenu* Tools_Item;
    QAction* Rates_Item;
    QAction* Info_Item;
    QAction* UserGuide_Action; // F1, in no menu
};
