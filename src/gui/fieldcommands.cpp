// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/fieldcommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>

#include "gui/qtext.h"
#include "text/alltext.h"

namespace {

// Gives line edits extra commands by attaching one FieldCommands object to each field, made at the
// first request and found again through a dynamic property. The public functions store callbacks
// or a flag in it, so they can be called in any order. At run time its event filter handles the
// paste and undo keys, a QAction the copy key, and ShowMenu offers the same copy and paste by
// mouse.
constexpr char kCommandsProperty[] = "quadrelFieldCommands";

// The commands of one field and its context menu; lives as long as the field.
class FieldCommands : public QObject {
public:
    explicit FieldCommands(QLineEdit* field) : QObject(field), field_(field) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QLineEdit::customContextMenuRequested, this, &FieldCommands::ShowMenu);
        field->installEventFilter(this);
    }

    // A field without the property yields a null pointer, which leads to a new object. It is
    // stored as QObject*, the type read back here; the downcast relies on nothing else writing
    // this property.
    static FieldCommands* Of(QLineEdit* field) {
        auto* commands =
            static_cast<FieldCommands*>(field->property(kCommandsProperty).value<QObject*>());
        if (commands) return commands;
        commands = new FieldCommands(field);
        field->setProperty(kCommandsProperty, QVariant::fromValue(static_cast<QObject*>(commands)));
        return commands;
    }

    void SetCopy(std::function<void()> copy) {
        copy_ = std::move(copy);
        // A later call only swaps the callback: the action's lambda reads copy_ when triggered, so
        // a second action with the same shortcut is never added.
        if (copyAction_) return;
        copyAction_ = new QAction(field_);
        copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        // The shortcut acts only while this field has the focus, so several fields of a window can
        // each have it.
        copyAction_->setShortcutContext(Qt::WidgetShortcut);
        field_->addAction(copyAction_);
        connect(copyAction_, &QAction::triggered, this, [this] { copy_(); });
    }
    void SetTake(std::function<bool(const std::string&)> take) { take_ = std::move(take); }
    void PassUndo() { passUndo_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A field claims its undo key before the window's shortcuts see it;
        // without typing to take back it does not.
        if (event->type() == QEvent::ShortcutOverride && passUndo_ &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) &&
            !field_->isUndoAvailable()) {
            // Returning true keeps the event from QLineEdit, which would accept it and so claim
            // the key; left ignored, the key can still trigger a shortcut.
            event->ignore();
            return true;
        }
        // Paste() stands last because it runs the callback; if it returns false, the key goes on
        // to the field's own paste.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && Paste())
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    // The paste in full, when the field's group takes the clipboard's text.
    bool Paste() { return take_ && !field_->isReadOnly() && take_(ClipboardText()); }

    void ShowMenu(const QPoint& at) {
        QMenu* menu = field_->createStandardContextMenu();
        if (take_)
            if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                // Qt's Paste, unless the group takes the text.
                disconnect(paste, &QAction::triggered, nullptr, nullptr);
                connect(paste, &QAction::triggered, this, [this] {
                    if (!Paste()) field_->paste();
                });
            }
        if (copyAction_) {
            copyAction_->setText(Q(LangText(Txt::CopyInFullItem)));
            menu->addSeparator();
            menu->addAction(copyAction_);
        }
        menu->exec(field_->mapToGlobal(at));
        // exec returns once the menu has closed. The copy action is the field's child, so it
        // outlives the menu and serves the next one.
        delete menu;
    }

    QLineEdit* field_;
    std::function<void()> copy_;
    std::function<bool(const std::string&)> take_;
    QAction* copyAction_ = nullptr;
    bool passUndo_ = false;
};

} // namespace

void OfferCopyInFull(QLineEdit* field, std::function<void()> copy) {
    FieldCommands::Of(field)->SetCopy(std::move(copy));
}

void OfferPasteInFull(QLineEdit* field, std::function<bool(const std::string&)> take) {
    FieldCommands::Of(field)->SetTake(std::move(take));
}

// Only sets a flag; whether there is typing to undo is checked at each key press.
void PassUndoKeyWithoutTyping(QLineEdit* field) {
    FieldCommands::Of(field)->PassUndo();
}

std::string ClipboardText() {
    return S(QGuiApplication::clipboard()->text());
}

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(Q(text));
}
