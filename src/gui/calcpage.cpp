// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calcpage.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/fieldlook.h"
#include "gui/fieldtext.h"

// Undo works through closures: Snapshot captures the fields and the page's data before an action,
// KeepForUndo queues that closure, and Undo runs the newest. The field lookups stand apart from
// this and change nothing.
QLineEdit* CalcPage::FieldAt(int) const {
    return nullptr;
}

QLineEdit* CalcPage::FirstField() const {
    QLineEdit* first = nullptr;
    QPoint firstAt;
    for (QLineEdit* field : Fields()) {
        if (field->isHidden() || !field->isEnabled() || field->isReadOnly()) continue;
        // A field may sit in another control (the complex page's exponent).
        const QPoint at = field->mapTo(this, QPoint(0, 0));
        // With fields at (80,5), (10,40) and (10,12), the last wins: x decides, y only breaks the
        // tie.
        if (!first || at.x() < firstAt.x() || (at.x() == firstAt.x() && at.y() < firstAt.y())) {
            first = field;
            firstAt = at;
        }
    }
    return first;
}

CalcPage::UndoStep CalcPage::Snapshot() {
    struct FieldShown {
        QLineEdit* field;
        QString text;
        QString hint;
    };
    std::vector<FieldShown> shown;
    for (QLineEdit* field : Fields())
        shown.push_back({field, field->text(), FieldHint(field)});
    std::function<void()> data = DataSnapshot();
    return [shown = std::move(shown), data = std::move(data)] {
        for (const FieldShown& f : shown) {
            const QSignalBlocker quiet(f.field);
            ResetLooks(f.field);
            WriteFieldText(f.field, f.text);
            f.field->setToolTip(f.hint);
        }
        // Empty when DataSnapshot is not overridden; calling it then would throw
        // std::bad_function_call.
        if (data) data();
    };
}

void CalcPage::KeepForUndo(UndoStep before) {
    undoSteps_.push_back(std::move(before));
    // With ten steps kept, an eleventh pushes out the oldest at the front.
    while (undoSteps_.size() > kUndoSteps)
        undoSteps_.pop_front();
    if (undoListener_) undoListener_();
}

void CalcPage::Undo() {
    if (undoSteps_.empty()) return;
    const UndoStep step = std::move(undoSteps_.back());
    // Removed before it runs, so a step that throws is not offered again.
    undoSteps_.pop_back();
    step();
    if (undoListener_) undoListener_();
}
