// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/radiogroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Shows radio buttons in a column and uses each button's id in the button group as its item index.
// SetItems hands out the ids from 0 without gaps; reading the texts and reading or changing the
// selection go through those ids. A click is passed on as Clicked, while a selection set by code
// is not.
RadioGroup::RadioGroup(const QString& name, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    setObjectName(name);
    buttons_->setObjectName(name + QStringLiteral("_Buttons"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::Clicked);
}

void RadioGroup::SetItems(const QStringList& items) {
    // buttons() returns a list of its own, so removing buttons from the group does not disturb the
    // loop.
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        buttons_->addButton(button, i);
        layout()->addWidget(button);
    }
}

QStringList ButtonTexts(const QButtonGroup* buttons) {
    QStringList texts;
    // With three items, button(3) is null and ends the loop.
    for (int i = 0; buttons->button(i); ++i)
        texts << buttons->button(i)->text();
    return texts;
}

QStringList RadioGroup::Items() const {
    return ButtonTexts(buttons_);
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int i) {
    QAbstractButton* button = buttons_->button(i);
    if (button) {
        button->setChecked(true);
        return;
    }
    // Unchecking needs a non-exclusive group for a moment.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}
