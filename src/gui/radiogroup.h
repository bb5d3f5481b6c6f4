// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// The texts of a button group's buttons with the ids 0, 1, ... up to the
// first missing id.
QStringList ButtonTexts(const QButtonGroup* buttons);

// A titled group of radio buttons addressed by item index (the first item is
// 0), like a radio group of a form designer. The item buttons are named
// NAME_0, NAME_1, ... after the group's objectName.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& name, QWidget* parent = nullptr);

    // Removes all items and adds these; no item is selected afterwards.
    void SetItems(const QStringList& items);
    QStringList Items() const;

    // -1 when no item is selected.
    int ItemIndex() const;
    // Selects item i without the click event; -1 (or any index out of range)
    // selects none.
    void SetItemIndex(int i);

signals:
    // The user chose item i.
    void Clicked(int i);

private:
    QButtonGroup* buttons_;
};
