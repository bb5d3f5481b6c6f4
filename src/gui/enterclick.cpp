// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/enterclick.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsEnter(const QKeyEvent& key) {
    const bool enterKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enterKey && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the fields of one button; lives as long as the button.
class EnterClickFilter : public QObject {
public:
    explicit EnterClickFilter(QAbstractButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!IsEnter(*key)) return QObject::eventFilter(watched, event);
        // A held key is one calculation, not one per repeat.
        if (!key->isAutoRepeat() && !button_->isHidden() && button_->isEnabled()) button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

} // namespace

void ClickOnEnter(QAbstractButton* button, const QList<QWidget*>& fields) {
    auto* filter = new EnterClickFilter(button);
    for (QWidget* field : fields)
        field->installEventFilter(filter);
}
