// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gui/calcpage.h"
#include "gui/widthstretch.h"
#include "pages/vectorpage.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class FocusToolButton;
struct AppState;
class UiServices;

// The vector page (Vektor_TabSheet): moves texts between its widgets and the
// page logic of pages/vectorpage.h.
class VectorPage : public CalcPage {
    Q_OBJECT
public:
    VectorPage(AppState& state, UiServices& ui, QWidget* parent = nullptr);

    // The main window's steps (gui/calcpage.h).
    void ShowStoredValues() override; // the fields of a, b, c and number c show the settings
    void StartupBeforeTexts() override { EmptyMemory(); }
    void TextInit() override;
    void StartupAfterMenu() override { Startup(); }
    void ReadInputs() override; // the changed fields
    // The lines of Memory_ListBox (the memory's lines).
    std::vector<std::string> TextLines() const override;
    QFont PrintFont() const override; // Memory_ListBox's
    void ShowHistory() override;      // the memory restored and its statistics
    std::function<void()> AngleUnitChange(AngleUnit from, AngleUnit to) override;
    QList<QLineEdit*> Fields() const override;
    QLineEdit* FieldAt(int position) const override; // by field position

protected:
    std::function<void()> DataSnapshot() override;

    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EmptyMemory(); // the memory is empty
    void Startup();     // the stored operation and the auto-copy state

    // The widgets by group, each built by its function.
    void BuildToolBar();
    void BuildPictures();
    void BuildEdits();
    void BuildButtons();
    void BuildMemory();
    void BuildStatistics();
    void DrawPictures();         // in the palette's colours
    void DrawFormula(int image); // Image1
    void ChainKeyboard();        // the Tab key's order, the tool bar's arrow keys
    void OfferWholeGroups();     // copy and paste in full

    void V_ToolButtonChanged(int imageIndex);
    void V_EditChanged(int position);
    void V_Calc_ButtonClick();
    void Copy_ButtonClick();
    void Clear_ButtonClick();
    void MS_ButtonClick();
    void MPlus_ButtonClick();
    void MC_ButtonClick();

    void ApplySelection(const VectorSelection& selection);
    void ApplyLayout(const VectorLayout& layout);
    void ShowMemory(const VectorMemoryResult& memory);
    void ShowMemoryOfState(); // the list and statistics of the state's memory
    QList<QWidget*> Results() const;
    VectorFieldTexts FieldTexts() const;
    int Precision() const;
    AngleUnit Unit() const;
    ExactMode Exact() const;

    AppState& state_;
    UiServices& ui_;
    WidthStretch stretch_;

    // Tool bar.
    std::array<FocusToolButton*, 12> toolButtons_{}; // by image index
    // Pictures.
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 4> letters_{}; // V_a_Image, V_b_Image, V_c_Image, V_d_Image
    QLabel* V_a_Image;
    QLabel* V_b_Image;
    QLabel* V_c_Image;
    QLabel* V_c_Label;
    // Edits.
    std::array<QLineEdit*, kVFieldCount> edits_{}; // by field position
    QLabel* VAngle_Label;
    // Buttons.
    QPushButton* V_Calc_Button;
    QPushButton* Copy_Button;
    QPushButton* Clear_Button;
    // Memory.
    QPushButton* MS_Button;
    QPushButton* MPlus_Button;
    QPushButton* MC_Button;
    QListWidget* Memory_ListBox = nullptr;
    // Statistics.
    QLabel* MemCounter_Label;
    std::array<QLabel*, 3> sumLabels_{};
    std::array<QLabel*, 3> meanLabels_{};
    std::array<QLabel*, 3> devLabels_{};
};
