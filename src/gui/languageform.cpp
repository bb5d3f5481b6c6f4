#include "gui/languageform.h"

#include <QLabel>
#include <QPushButton>

#include "gui/radiogroup.h"
#include "shell/appstate.h"
#include "shell/options.h"
#include "text/languages.h"

// The whole dialog is the same in every language.
LanguageForm::LanguageForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QStringLiteral("Quadrel"));
    if (parent) setFont(parent->font());

    // One line for each language that has one, then the list of all.
    int y = 12;
    int lines = 0;
    QStringList items;
    for (const Language& language : kLanguages) {
        items << QString::fromUtf8(language.firstStartItem);
        if (!language.firstStartPrompt) continue;
        auto* label = new QLabel(QString::fromUtf8(language.firstStartPrompt), this);
        label->setObjectName(QStringLiteral("Label%1").arg(++lines));
        label->setGeometry(16, y, 260, 18);
        y += 20;
    }

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), this);
    RadioGroup1->SetItems(items);
    RadioGroup1->SetItemIndex(0);
    // Room for every item.
    const int radioHeight = 12 + 24 * kLanguageCount;
    RadioGroup1->setGeometry(16, y + 6, 260, radioHeight);
    y += 6 + radioHeight;

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(108, y + 12, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &LanguageForm::Button1Click);

    setFixedSize(292, y + 50);
}

void LanguageForm::Button1Click() {
    const int index = RadioGroup1->ItemIndex();
    if (index >= 0) state_.SetLangOffset(LangOffsetOfIndex(index));
    accept();
}
