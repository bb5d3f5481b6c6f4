// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/taborder.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

// Arranges how the keyboard moves between widgets: a Tab chain over a list, and a group of buttons
// that is one Tab stop and is walked with the arrow keys. MoveWithArrows creates an ArrowGroup,
// which filters the events of its buttons. Focus that arrives at a button moves the Tab stop
// there, and arrow keys become steps through the list.
void ChainTabOrder(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

namespace {

// Watches the buttons of one group; lives as long as the first of them.
class ArrowGroup : public QObject {
public:
    // The first button becomes the parent, so the list must not be empty; MoveWithArrows sees to
    // that. A column count below 1 is raised to 1, or Up and Down would have a step of zero.
    ArrowGroup(const QList<QAbstractButton*>& buttons, int columns)
        : QObject(buttons.front()), buttons_(buttons), columns_(std::max(1, columns)) {
        QAbstractButton* stop = buttons.front();
        for (QAbstractButton* button : buttons) {
            button->installEventFilter(this);
            // The first checked button wins: once stop has left the front, or when the front is
            // checked itself, later ones are passed by.
            if (button->isChecked() && stop == buttons.front() && !buttons.front()->isChecked())
                stop = button;
        }
        MakeStop(stop);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = static_cast<QAbstractButton*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // The Tab key enters at the chosen operation.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            if (byTab && !button->isChecked())
                if (QAbstractButton* chosen = FirstChecked(); chosen && chosen != button) {
                    // This sends the chosen button a FocusIn of its own, with a reason that is not
                    // Tab, and that makes it the stop. The return then keeps MakeStop below from
                    // giving the stop back to this button.
                    chosen->setFocus(Qt::OtherFocusReason);
                    return false;
                }
            MakeStop(button);
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows of the numeric keypad carry the keypad flag and are let through; with Shift, Ctrl
        // or Alt the key is not ours.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -columns_;
            break;
        case Qt::Key_Down:
            step = columns_;
            break;
        default:
            return false;
        }
        if (QAbstractButton* next = Next(button, step)) next->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    // The shown button `step` places from `from`, round at the ends; hidden
    // or disabled ones are passed over.
    QAbstractButton* Next(QAbstractButton* from, int step) const {
        const qsizetype count = buttons_.size();
        qsizetype at = buttons_.indexOf(from);
        for (qsizetype tried = 0; tried < count; ++tried) {
            // Adding count keeps the index from going negative: from 1 by -3 among 12 buttons
            // gives -2, then 10.
            at = ((at + step) % count + count) % count;
            QAbstractButton* b = buttons_[at];
            if (!b->isHidden() && b->isEnabled()) return b;
            step = step > 0 ? 1 : -1; // past a gap one by one
        }
        return nullptr;
    }

    QAbstractButton* FirstChecked() const {
        for (QAbstractButton* b : buttons_)
            if (b->isChecked() && !b->isHidden() && b->isEnabled()) return b;
        return nullptr;
    }

    // Only the stop takes the Tab key; the others are reached by the arrows.
    void MakeStop(QAbstractButton* stop) {
        for (QAbstractButton* b : buttons_)
            b->setFocusPolicy(b == stop ? Qt::TabFocus : Qt::NoFocus);
    }

    QList<QAbstractButton*> buttons_;
    int columns_;
};

} // namespace

void MoveWithArrows(const QList<QAbstractButton*>& buttons, int columns) {
    if (!buttons.isEmpty()) new ArrowGroup(buttons, columns);
}
