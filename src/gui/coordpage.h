// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "gui/calcpage.h"
#include "gui/widthstretch.h"
#include "pages/coordpage.h"

class PaintedImage;
class QLineEdit;
class QPushButton;
class RadioGroup;
struct AppState;
class UiServices;

// The coordinate page (K_TabSheet): moves texts between its widgets and the
// page logic of pages/coordpage.h.
class CoordPage : public CalcPage {
    Q_OBJECT
public:
    CoordPage(AppState& state, UiServices& ui, QWidget* parent = nullptr);

    // The main window's steps (gui/calcpage.h): the sphere picture of the
    // stored convention, before the texts and again after the other pages'
    // start-up; the texts, which leave the convention and the nine fields as
    // they are.
    void StartupBeforeTexts() override { ShowPictures(); }
    // The typed texts kept from the last run (the others show 0).
    void ShowStoredValues() override;
    void TextInit() override;
    void StartupAfterMenu() override { ShowPictures(); }
    QList<QLineEdit*> Fields() const override;
    QLineEdit* FieldAt(int position) const override; // by field position

protected:
    std::function<void()> DataSnapshot() override;
    void resizeEvent(QResizeEvent* event) override;

    std::function<void()> AngleUnitChange(AngleUnit from, AngleUnit to) override;

private:
    void ShowPictures();

    // The widgets by group, each built by its function.
    void BuildSystems();
    void BuildCaptions();
    void BuildPictures();
    void BuildConvention();
    void ChainKeyboard();    // the Tab key's order
    void OfferWholeGroups(); // copy and paste in full

    void K_EditChanged(int position);
    void kartesische_Koordinaten_ButtonClick();
    void Kugelkoordinaten_ButtonClick();
    void Zylinderkoordinaten_ButtonClick();
    void KKugelZ_RadioGroupClick(int item);

    void Convert(CoordSystem from);
    void Write(const CoordWrite& write);
    CoordFieldTexts FieldTexts() const;
    int Precision() const;
    AngleUnit Unit() const;
    ExactMode Exact() const;

    AppState& state_;
    UiServices& ui_;
    WidthStretch stretch_;

    // The three systems: fields by position, one button each.
    std::array<QLineEdit*, kKFieldCount> edits_{};
    QPushButton* kartesische_Koordinaten_Button;
    QPushButton* Kugelkoordinaten_Button;
    QPushButton* Zylinderkoordinaten_Button;
    // Caption pictures of the angle fields.
    PaintedImage* Image6;     // theta
    PaintedImage* KPhi_Image; // spherical phi
    PaintedImage* Image7;     // cylindrical phi
    // Sketches and the theta convention.
    PaintedImage* KKugelZ_Image;
    PaintedImage* KKugelXY_Image;
    PaintedImage* KZylinder_Image;
    RadioGroup* KKugelZ_RadioGroup = nullptr;
};
