// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/fieldmark.h"

#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace {

constexpr char kMarkedProperty[] = "quadrelMarked";
// How far the base goes towards red: enough to be seen, little enough to
// keep the base's lightness, which the text colour is chosen against.
constexpr int kTintPercent = 30;

int Towards(int from, int to) {
    return from + (to - from) * kTintPercent / 100;
}

} // namespace

QColor MarkTint(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    return QColor(Towards(base.red(), 255), Towards(base.green(), 0), Towards(base.blue(), 0));
}

void MarkField(QLineEdit* field, const QString& reason) {
    // The colours the field would have unmarked.
    QPalette tinted = field->parentWidget() ? field->parentWidget()->palette() : QPalette();
    tinted.setColor(QPalette::Base, MarkTint(tinted));
    field->setPalette(tinted);
    field->setProperty(kMarkedProperty, true);
    field->setToolTip(reason);
}

void UnmarkField(QLineEdit* field, const QString& hint) {
    if (IsFieldMarked(field)) {
        field->setPalette(QPalette());
        field->setProperty(kMarkedProperty, false);
    }
    field->setToolTip(hint);
}

bool IsFieldMarked(const QLineEdit* field) {
    return field->property(kMarkedProperty).toBool();
}
