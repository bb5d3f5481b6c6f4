// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

#include "pages/rates.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct CurrencyState;
class StablePalettes;
class UiServices;

// The currency converter: a borderless elliptic window that moves texts
// between its controls and the converter of pages/rates.h. It starts with
// the stored codes and hands the codes it shows back to the state when it
// closes.
class RatesForm : public QDialog {
    Q_OBJECT
public:
    RatesForm(CurrencyState& currency, UiServices& ui, StablePalettes& palettes,
              QWidget* parent = nullptr);

    // Texts the window in the current language, with the stored codes.
    void RatesMainTxtInit();

    // Every way of closing (Close_Button, Escape, the driver) runs FormClose.
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The widgets by group, each built by its function.
    void BuildCaptions();
    void BuildAmounts();
    void BuildFactor();
    void FormCreate();
    void FormClose();

    void WLinksRechts_ButtonClick();
    void WRechtsLinks_ButtonClick();
    void WLinks_ComboBoxChange();
    void WRechts_ComboBoxChange();
    void FormMouseDown(const QPoint& position);
    void FormMouseUp(const QPoint& position);
    void Close_ButtonClick();

    void SetFactorShown(bool shown);
    RatesFieldTexts FieldTexts() const;
    QLineEdit* FieldAt(int field) const; // by the numbers of pages/rates.h

    CurrencyState& currency_;
    UiServices& ui_;
    StablePalettes& palettes_; // the main window's
    bool closed_ = false;
    // The press position of a drag, until the button is released.
    std::optional<QPoint> pressPosition_;

    // Captions (the window is moved by them as by its background).
    QLabel* Label2;
    QLabel* WLinks_Label;
    QLabel* WRechts_Label;
    // Amounts and codes.
    QLineEdit* WLinks_Edit;
    QComboBox* WLinks_ComboBox;
    QPushButton* WRechtsLinks_Button;
    QPushButton* WLinksRechts_Button;
    QLineEdit* WRechts_Edit;
    QComboBox* WRechts_ComboBox;
    // Factor.
    QLabel* WUmrechnungsfaktor_Label;
    QLineEdit* WFaktor_Edit;
    QPushButton* Close_Button;
};
