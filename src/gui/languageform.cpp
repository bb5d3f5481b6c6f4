// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languageform.h"

#include <cstdlib>

#include <QLabel>
#include <QPushButton>

#include "gui/qtext.h"
#include "gui/radiogroup.h"
#include "shell/appstate.h"
#include "shell/options.h"
#include "text/alltext.h"
#include "text/languages.h"
#include "text/localelanguage.h"

// The whole dialog is the same in every language: the prompt in each, then
// the list of all.
LanguageForm::LanguageForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QStringLiteral("Quadrel"));
    if (parent) setFont(parent->font());

    // y is the running top edge: prompts at 12, 32, 52 and so on, then the radio group and the
    // button below the last one, so a further language moves all of them down.
    int y = 12;
    QStringList items;
    for (int i = 0; i < kLanguageCount; ++i) {
        items << QString::fromUtf8(kLanguages[i].firstStartItem);
        auto* label = new QLabel(Q(LangTextIn(i, Txt::LanguagePrompt)), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(16, y, 260, 18);
        y += 20;
    }

    // The items stand in the order of kLanguages, so the index of the radio group is a language
    // index, as Button1Click relies on.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), this);
    RadioGroup1->SetItems(items);
    // The language of the user's locale is preselected; German otherwise.
    RadioGroup1->SetItemIndex(
        LocaleLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    // Room for every item.
    const int radioHeight = 12 + 24 * kLanguageCount;
    RadioGroup1->setGeometry(16, y + 6, 260, radioHeight);
    y += 6 + radioHeight;

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(108, y + 12, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &LanguageForm::Button1Click);

    // The button ends at y + 37, which leaves 13 pixels below it.
    setFixedSize(292, y + 50);
}

void LanguageForm::Button1Click() {
    // A negative index means that no item is selected; the language then stays as it was, but the
    // dialog still closes as accepted.
    const int index = RadioGroup1->ItemIndex();
    if (index >= 0) state_.SetLangOffset(LangOffsetOfIndex(index));
    accept();
}
