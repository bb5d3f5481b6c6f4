// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <array>
#include <functional>

#include "gui/calcpage.h"
#include "gui/widthstretch.h"
#include "pages/matrixpage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class FocusToolButton;
class ReportMemo;
struct AppState;
class UiServices;

// The matrix page (Matrix_TabSheet): moves texts between its widgets and the
// page logic of pages/matrixpage.h; Matrix_Memo shows state.matrix.report.
class MatrixPage : public CalcPage {
    Q_OBJECT
public:
    MatrixPage(AppState& state, UiServices& ui, QWidget* parent = nullptr);

    // The main window's steps (gui/calcpage.h).
    void ShowStoredValues() override; // the fields show the settings
    void TextInit() override;
    void StartupAfterMenu() override; // the stored operation
    void ReadInputs() override;       // the changed fields
    // The report's lines, printed in Matrix_Memo's fixed-pitch font so that
    // the drawn brackets stay aligned.
    std::vector<std::string> TextLines() const override;
    QFont PrintFont() const override;
    void ShowHistory() override; // the memo shows the report
    std::function<void()> AngleUnitChange(AngleUnit from, AngleUnit to) override;
    QList<QLineEdit*> Fields() const override;
    QLineEdit* FieldAt(int position) const override; // by field position

protected:
    std::function<void()> DataSnapshot() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widgets by group, each built by its function.
    void BuildToolBar();
    void BuildMatrixEdits();
    void BuildVectorEdits();
    void BuildCaptions();
    void BuildButtons();
    void BuildMemo();
    void ChainKeyboard();            // the Tab key's order, the tool bar's arrow keys
    void OfferWholeGroups();         // copy and paste in full
    QList<QWidget*> Results() const; // the fields of the selected operation's result

    void M_ToolButtonChanged(int imageIndex);
    void M_EditChanged(int position);
    // The seven other fields each have their handler.
    void Mxx_EditChange() { M_EditChanged(kMxPosition); }
    void Mxy_EditChange() { M_EditChanged(kMxPosition + 1); }
    void Mxz_EditChange() { M_EditChanged(kMxPosition + 2); }
    void Mbx_EditChange() { M_EditChanged(kMbPosition); }
    void Mby_EditChange() { M_EditChanged(kMbPosition + 1); }
    void Mbz_EditChange() { M_EditChanged(kMbPosition + 2); }
    void Md_EditChange() { M_EditChanged(kMdPosition); }
    void M_Calc_ButtonClick();
    void MClear_ButtonClick();
    void ME_ButtonClick();
    void MCA_Copy_ButtonClick();
    void MInfoA_ButtonClick() { InfoButtonClick(kMatrixA); }
    void MInfoB_ButtonClick() { InfoButtonClick(kMatrixB); }
    void MInfoC_ButtonClick() { InfoButtonClick(kMatrixC); }
    void InfoButtonClick(int matrix);

    void ApplyLayout(const MatrixLayout& layout);
    void DrawPictures();           // in the palette's colours
    void DrawOperation(int image); // Matrix_Image
    void PlaceMatrix(int matrix, int left, int top);
    void PlaceColumn(const std::array<QLineEdit*, 3>& edits, int left);
    void WriteGroup(int matrix, const MatrixFieldGroup& texts);
    void WriteAll(const MatrixFieldTexts& texts);
    MatrixFieldTexts FieldTexts() const;
    int Precision() const;
    AngleUnit Unit() const;
    ExactMode Exact() const;

    AppState& state_;
    UiServices& ui_;
    WidthStretch stretch_;

    // Tool bar and the picture of the operation.
    std::array<FocusToolButton*, kMImageCount> toolButtons_{}; // by image index
    QLabel* Matrix_Image = nullptr;
    // Edits: the matrices by tab order, the vectors, the number.
    std::array<std::array<QLineEdit*, 9>, 3> matrixEdits_{}; // [matrix][3 * row + col]
    std::array<QLineEdit*, 3> xEdits_{};
    std::array<QLineEdit*, 3> bEdits_{};
    QLineEdit* Md_Edit = nullptr;
    // Captions and letter pictures.
    std::array<QLabel*, 3> matrixLabels_{}; // MA_Label, MB_Label, MC_Label
    QLabel* Md_Label = nullptr;
    QLabel* Mx_Image = nullptr;
    QLabel* Mb_Image = nullptr;
    // Buttons.
    QPushButton* M_Calc_Button = nullptr;
    QPushButton* MClear_Button = nullptr;
    QPushButton* ME_Button = nullptr;
    QPushButton* MCA_Copy_Button = nullptr;
    std::array<QPushButton*, 3> infoButtons_{}; // MInfoA_Button, MInfoB_Button, MInfoC_Button
    // The report.
    ReportMemo* Matrix_Memo = nullptr;
};
