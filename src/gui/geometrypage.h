// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "geometry/viewscene.h"
#include "gui/calcpage.h"
#include "gui/widthstretch.h"
#include "pages/geometryfields.h"
#include "pages/geometryforms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ReportMemo;
struct AppState;
class UiServices;

// The geometry page (TabSheet2): moves texts between its widgets and the
// page logic of pages/geometryfields.h, geometryforms.h, spherequantity.h
// and geometrycalc.h.
class GeometryPage : public CalcPage {
    Q_OBJECT
public:
    // startupDone tells whether the main window has finished its creation;
    // until then no edit is read.
    GeometryPage(AppState& state, UiServices& ui, std::function<bool()> startupDone,
                 QWidget* parent = nullptr);

    // The main window's steps (gui/calcpage.h).
    void ShowStoredValues() override; // the settings as read: the raw slot values
    // The type selectors name the stored type codes.
    void StartupBeforeTexts() override { ShowObjectNames(); }
    // The first texting selects the stored forms; a re-texting keeps the
    // forms shown.
    void TextInit() override;
    // The form radio handler, then the slots in the input forms of the type
    // codes, then the typed texts kept from the last run and every edit's flag
    // (PleStartTypedTexts).
    void StartupAfterTexts() override;
    // Before anything else is read: the texts of edits flagged without one
    // (PleKeepPendingTexts), then the centres and radii of both spheres.
    void ReadInputsFirst() override;
    std::vector<std::string> TextLines() const override; // the report's lines
    QFont PrintFont() const override;                    // PLE_Memo's
    void ShowHistory() override;                         // PLE_Memo shows the report
    QList<QLineEdit*> Fields() const override;
    // By PleFieldNumber (pages/geometryfields.h).
    QLineEdit* FieldAt(int number) const override;

    // The 3-D view's scene of the two objects as the page holds them now,
    // pending edits included (PleViewScene); nullopt when an edit cannot be read.
    std::optional<ViewScene> CurrentViewScene() const;
    // The part of the page above the report, with the input fields, in
    // screen coordinates: what a window beside the main one keeps clear of.
    QRect InputArea() const;

    // No angle fields: formulas that use the unit are read anew.
    std::function<void()> AngleUnitChange(AngleUnit from, AngleUnit to) override;

signals:
    // The objects may have changed: an edit, a type or form, a calculation.
    void ObjectsChanged();

protected:
    std::function<void()> DataSnapshot() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowObjectNames();
    void ShowValues(); // the slots in the input forms of the type codes
    void ShowTypedTexts();
    void ReadSphereInputs();
    // Selected items of PLE_PaPu_RadioGroup and PLE_PPNK_RadioGroup.
    std::array<int, 2> FormRadioIndices() const;
    void SetFormRadioIndices(const std::array<int, 2>& indices);

    // The controls of one object (index 0 for object 1, 1 for object 2).
    struct ObjectControls {
        QComboBox* type = nullptr;                          // PLE_L<i>_ComboBox
        QLabel* form = nullptr;                             // PLE_Form<i>_Image
        std::array<std::array<QLineEdit*, 3>, 3> vectors{}; // groups a, b, c; x, y, z
        std::array<QLabel*, 3> vectorImages{};              // PLE_a<i>_Image ...
        std::array<QLineEdit*, 4> coefficients{};           // PLE_a<i>_Edit ... PLE_d<i>_Edit
        std::array<QLabel*, 4> coefficientLabels{};
        QComboBox* quantity = nullptr; // PLE_Kug<i>_ComboBox
        QLabel* centreImage = nullptr; // PLE_m<i>_Image
        QLineEdit* radius = nullptr;   // PLE_r<i>_Edit
    };

    void BuildObject(int object, int left);
    void ConnectFlags(int object);
    void ChainKeyboard(); // the Tab key's order
    // The edit of field number `field` (see kPleFieldCount) of object 0 or 1.
    QLineEdit* FieldEdit(int object, int field) const;
    std::string TypeText(int object) const; // the text of PLE_L<object + 1>_ComboBox

    // The handlers of the two objects (or form groups) share one body each.
    void PLE_PaPu_RadioGroupClick();
    void PLE_L1_ComboBoxChange() { PLE_L_ComboBoxChange(0); }
    void PLE_L2_ComboBoxChange() { PLE_L_ComboBoxChange(1); }
    void PLE_PPNK_RadioGroupClick() { FormRadioGroupClick(1); }
    void PLE_Kug1_ComboBoxEnter() { PLE_Kug_ComboBoxEnter(0); }
    void PLE_Kug2_ComboBoxEnter() { PLE_Kug_ComboBoxEnter(1); }
    void PLE_Kug1_ComboBoxChange(int index) { PLE_Kug_ComboBoxChange(0, index); }
    void PLE_Kug2_ComboBoxChange(int index) { PLE_Kug_ComboBoxChange(1, index); }
    void PLE_L_ComboBoxChange(int object);
    void FormRadioGroupClick(int group);
    void PLE_Kug_ComboBoxEnter(int object);
    void PLE_Kug_ComboBoxChange(int object, int index);
    void PLE_Calc_ButtonClick();
    void PLE_Clear_ButtonClick();

    void ApplySelectorChange(int object, const PleSelectorChange& change);
    void ApplyLayout(const PleLayout& layout);
    void ApplyWrites(const PleEditWrites& writes); // then one ObjectsChanged
    void WriteFields(const PleEditWrites& writes);
    void ShowFormPicture(int object, int code);
    void DrawPictures();             // in the palette's colours
    void ShowObjectType(int object); // the selector names the object's type code
    PleEditTexts EditTexts() const;
    int Precision() const;
    AngleUnit Unit() const;

    AppState& state_;
    UiServices& ui_;
    std::function<bool()> startupDone_;
    WidthStretch stretch_;

    std::array<ObjectControls, 2> objects_;
    RadioGroup* PLE_PaPu_RadioGroup;
    RadioGroup* PLE_PPNK_RadioGroup;
    QPushButton* PLE_Calc_Button;
    QPushButton* PLE_Clear_Button;
    ReportMemo* PLE_Memo = nullptr; // shows state_.geometry.report
};
