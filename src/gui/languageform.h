// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct AppState;
class QPushButton;
class RadioGroup;

// The first-start language dialog. OK sets the state's LangOffset to the
// chosen language; closing the window otherwise leaves it alone.
class LanguageForm : public QDialog {
    Q_OBJECT
public:
    explicit LanguageForm(AppState& state, QWidget* parent = nullptr);

private:
    void Button1Click();

    AppState& state_;
    RadioGroup* RadioGroup1;
    QPushButton* Button1;
};
