// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languageform.h"

#include <cstdlib>

#include <QLabel>
#include <QPushButton>

#include "gui/qtext.h"
#include "gui/radiogroup.h"
#include "shell/options.h"
#include "text/alltext.h"
#include "text/localelanguage.h"

namespace {

constexpr int kLanguages = 5;

} // namespace

// The whole dialog is the same in every language: the prompt in all five.
LanguageForm::LanguageForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QStringLiteral("Quadrel"));
    if (parent) setFont(parent->font());

    int y = 12;
    for (int i = 0; i < kLanguages; ++i) {
        auto* label = new QLabel(Q(LangTextIn(i, Txt::LanguagePrompt)), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(16, y, 260, 18);
        y += 20;
    }

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), this);
    RadioGroup1->SetItems({QStringLiteral("Deutsch"), QStringLiteral("English"),
                           QString::fromUtf8("Español  / Castellano"), QStringLiteral("Italiano"),
                           QString::fromUtf8("Português")});
    // The language of the user's locale is preselected; German otherwise.
    RadioGroup1->SetItemIndex(
        LocaleLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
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
