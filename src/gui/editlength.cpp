// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/editlength.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include "core/parser.h"

// Raises the length limit of line edits by two routes that share RaiseLimit: a sweep over the
// widgets that exist at installation, and an application-wide filter for those polished
// afterwards.
static_assert(kEditMaxLength == kMaxFormulaLength + 1, "one more than the parser takes");

namespace {

// Qt's default QLineEdit::maxLength.
constexpr int kQtDefaultMaxLength = 32767;

void RaiseLimit(QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit != nullptr && edit->maxLength() == kQtDefaultMaxLength)
        edit->setMaxLength(kEditMaxLength);
}

class EditLengthFilter : public QObject {
public:
    explicit EditLengthFilter(QObject* owner) : QObject(owner) {
        setObjectName(QStringLiteral("EditLengthFilter"));
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) RaiseLimit(watched);
        // False lets the polish event go on to the widget, which still needs it.
        return false;
    }
};

} // namespace

void LetEditsHoldLongTexts() {
    QCoreApplication* app = QCoreApplication::instance();
    // An earlier call's filter is found by its object name among the application's direct
    // children.
    if (app == nullptr ||
        app->findChild<QObject*>(QStringLiteral("EditLengthFilter"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new EditLengthFilter(app));
    for (QWidget* widget : QApplication::allWidgets())
        RaiseLimit(widget);
}
