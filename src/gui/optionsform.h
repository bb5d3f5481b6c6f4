// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct AppState;
class NumEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class RadioGroup;
class QTabWidget;
class QWidget;

// The options dialog: number format with its example line, the report
// options of the geometry and matrix pages, and the language. OK stores the
// options in the state; a language choice takes effect at once (the state's
// LangOffset), also when the dialog is then cancelled.
class OptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit OptionsForm(AppState& state, QWidget* parent = nullptr);

    // Texts the dialog in the state's language.
    void OptionTextInit();

    // The tab shown first: that of the main window's page `page` (a Page,
    // pages/pagelist.h), the first tab for a page without one of its own.
    void OpenOnPage(int page);
    // The file the history is kept in, as the history page names it.
    void ShowHistoryFile(const std::string& path);

signals:
    // A language was chosen: the state's LangOffset holds it.
    void LanguageChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildCommonPage();
    void BuildPlePage();
    void BuildMatrixPage();
    void BuildLanguagePage();
    void BuildHistoryPage(); // the program's own: whether the history is kept
    void FormCreate();
    void FormActivate();

    void ComboBox1Change();
    void Precision_NumEditChange();
    void Digits_NumEditChange();
    void Default_ButtonClick();
    void PLE_Clear_CheckBoxClick();
    void Matrix_Clear_CheckBoxClick();
    void Language_ComboBoxChange();
    void OK_ButtonClick();
    void Cancel_ButtonClick();

    void UpdateDigitLabel();
    void UpdateExample();
    void ShowFlag();

    AppState& state_;
    int PendingFormat = 0;
    // True while the program itself writes texts, which are no user choice.
    bool texting_ = false;

    QTabWidget* Option_PageControl;
    QWidget* Common_TabSheet;
    QWidget* PLE_TabSheet;
    QWidget* Matrix_TabSheet;
    QWidget* Language_TabSheet;
    QWidget* History_TabSheet;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Exp_Label;
    QLabel* Label2;
    NumEdit* Precision_NumEdit;
    QLabel* Digit_Label;
    NumEdit* Digits_NumEdit;
    QPushButton* Default_Button;
    RadioGroup* AngleUnit_RadioGroup; // the program's own: radians or degrees
    QCheckBox* Exact_CheckBox;        // the program's own: the exact values

    QCheckBox* PLE_Inputout_CheckBox;
    QCheckBox* PLE_DistanceOut_CheckBox;
    QCheckBox* PLE_mirror_CheckBox;
    QCheckBox* PLE_Intersection_CheckBox;
    QCheckBox* PLE_AddInfo_CheckBox;
    QLabel* Label3;
    QCheckBox* PLE_Clear_CheckBox;
    QCheckBox* PLE_Trennstrich_CheckBox;

    QCheckBox* Matrix_Clear_CheckBox;
    QCheckBox* Matrix_Trennstrich_CheckBox;

    QLabel* Flag_Image;
    QComboBox* Language_ComboBox;

    QCheckBox* KeepHistory_CheckBox;
    QLabel* History_Label;     // where the history is kept
    QLabel* HistoryPath_Label; // the file

    QPushButton* Cancel_Button;
    QPushButton* OK_Button;
};
