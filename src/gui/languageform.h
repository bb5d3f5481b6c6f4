// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class RadioGroup;

// The first-start language dialog. OK sets LangOffset to the chosen
// language; closing the window otherwise leaves LangOffset alone.
class LanguageForm : public QDialog {
    Q_OBJECT
public:
    explicit LanguageForm(QWidget* parent = nullptr);

private:
    void Button1Click();

    RadioGroup* RadioGroup1;
    QPushButton* Button1;
};
