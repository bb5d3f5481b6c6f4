// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languageform.h"

#include <QLabel>
#include <QPushButton>

#include "gui/radiogroup.h"
#include "shell/options.h"
#include "text/alltext.h"

// The whole dialog is the same in every language.
LanguageForm::LanguageForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QStringLiteral("Quadrel"));
    if (parent) setFont(parent->font());

    const char* const prompts[] = {"Bitte wählen Sie Ihre Sprache aus.",
                                   "Please select your language.", "Por favor, elige el idioma.",
                                   "Por favor, escolha seu idioma"};
    int y = 12;
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(prompts[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(16, y, 260, 18);
        y += 20;
    }

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), this);
    RadioGroup1->SetItems({QStringLiteral("Deutsch"), QStringLiteral("English"),
                           QString::fromUtf8("Español  / Castellano"), QStringLiteral("Italiano"),
                           QString::fromUtf8("Português")});
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->setGeometry(16, y + 6, 260, 132);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(108, y + 150, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &LanguageForm::Button1Click);

    setFixedSize(292, y + 188);
}

void LanguageForm::Button1Click() {
    const int index = RadioGroup1->ItemIndex();
    if (index >= 0) LangOffset = LangOffsetOfIndex(index);
    accept();
}
