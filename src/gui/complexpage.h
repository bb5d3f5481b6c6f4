// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "gui/calcpage.h"
#include "gui/widthstretch.h"
#include "pages/complexpage.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class SymbolButton;
struct AppState;
class UiServices;

// The complex page (Complex_TabSheet): moves texts between its widgets and
// the page logic of pages/complexpage.h.
class ComplexPage : public CalcPage {
    Q_OBJECT
public:
    ComplexPage(AppState& state, UiServices& ui, QWidget* parent = nullptr);

    // The main window's last step (gui/calcpage.h): the change handlers act
    // from now on, and all twelve fields show the stored numbers.
    void AfterStartup() override;
    // After a change of language: the marks' reasons in the new one.
    void TextInit() override;

    std::function<void()> AngleUnitChange(AngleUnit from, AngleUnit to) override;

    // The twelve fields by number and part, then the exponent.
    QList<QLineEdit*> Fields() const override;

protected:
    std::function<void()> DataSnapshot() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widgets by group, each built by its function.
    void BuildFields();
    void BuildStatus();
    void BuildOperations();
    void BuildPower();
    void BuildCopyButtons();
    void ChainKeyboard(); // the Tab key's order, the operations' arrow keys
    void OfferCopies();   // copy in full

    void CZ_EditChange(int n, int part); // CZ1Re_EditChange ... CZ3Phi_EditChange
    void CPower_EditChange();            // keeps the exponent's text for the next start
    void CZ_EditEnter(int n);            // Enter in a field of Zn
    void COperation_ButtonClick(ComplexOperation op);
    void CCopy_ButtonClick(int from, int to);
    void CReset_ButtonClick(ComplexResetValue value);
    void CZAdj_ButtonClick(int n);

    // Writes the fields with the change handlers off, then the status text.
    void Apply(const ComplexPageWrite& write);
    void PlacePowerEdit();
    int Precision() const;
    AngleUnit Unit() const;
    ExactMode Exact() const;

    AppState& state_;
    UiServices& ui_;
    WidthStretch stretch_;

    // Fields, by number (Z1..Z3) and part (Re, Im, r, phi), with the
    // conjugate button of each number.
    std::array<std::array<QLineEdit*, 4>, 3> edits_{};
    std::array<SymbolButton*, 3> conjugateButtons_{};
    // Status.
    QLabel* COut_Label;
    // Operations, by ComplexOperation; the power's exponent sits in its button.
    std::array<QPushButton*, kCOperationCount> operationButtons_{};
    QLineEdit* CPower_Edit = nullptr;
    // Copy and reset buttons.
    QPushButton* CZ2Z1Copy_Button;
    QPushButton* CZ3Z1Copy_Button;
    QPushButton* CZ1Z2Copy_Button;
    QPushButton* CClear_Button;
    QPushButton* CEins_Button;
    QPushButton* Ci_Button;
};
