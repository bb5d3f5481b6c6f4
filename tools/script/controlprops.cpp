// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlprops.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <optional>

#include "gui/fieldlook.h"
#include "gui/fieldmark.h"
#include "gui/mnemonics.h"
#include "gui/picture.h"
#include "gui/radiogroup.h"
#include "scripterror.h"
#include "windowprops.h"

namespace {

QString Bool(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Empty text gives no lines at all, not one blank line. Blank lines inside or at the end are kept:
// "a\n" gives "a" and "".
QStringList Lines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    return lines;
}

// The page control holding w as one of its pages.
QTabWidget* PageControlOf(QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent, not its parent.
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(w) >= 0 ? tabs : nullptr;
}

QStringList ListItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Whether an edit or memo is read-only; nullopt for another control.
std::optional<bool> ReadOnly(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
    return std::nullopt;
}

// Marked noreturn so that Text, Index and Items may end in this call without returning a value.
[[noreturn]] void Lacks(QObject* o, const QString& property) {
    throw ScriptError(o->objectName().toStdString() + " has no property " + property.toStdString());
}

// The first cast that matches wins, so the general QWidget branch must stay last: a QMenu is also
// a window and would otherwise answer with its window title.
QStringList Text(QObject* o) {
    // A menu caption as shown, without its mnemonic marker.
    if (auto* a = qobject_cast<QAction*>(o)) return {WithoutMnemonic(a->text())};
    if (auto* m = qobject_cast<QMenu*>(o)) return {WithoutMnemonic(m->title())};
    if (auto* e = qobject_cast<QLineEdit*>(o)) return {e->text()};
    if (auto* c = qobject_cast<QComboBox*>(o)) return {c->currentText()};
    if (auto* l = qobject_cast<QLabel*>(o)) return {l->text()};
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return {b->text()};
    if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return Lines(p->toPlainText());
    if (auto* t = qobject_cast<QTextEdit*>(o)) return Lines(t->toPlainText());
    if (auto* list = qobject_cast<QListWidget*>(o)) return ListItems(list);
    if (auto* g = qobject_cast<QGroupBox*>(o)) return {g->title()};
    // Without tabs the current index is -1 and the caption is empty, which gives one blank line.
    if (auto* tabs = qobject_cast<QTabWidget*>(o)) return {tabs->tabText(tabs->currentIndex())};
    if (auto* w = qobject_cast<QWidget*>(o)) {
        if (QTabWidget* tabs = PageControlOf(w)) return {tabs->tabText(tabs->indexOf(w))};
        if (w->isWindow()) return {w->windowTitle()};
    }
    Lacks(o, QStringLiteral("text"));
}

// Gives -1 when a combo box, radio group, list or tab control has nothing chosen. For radio
// buttons the number is the checked button's id in its group, not a position counted here.
int Index(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
    if (QButtonGroup* group = RadioButtons(o)) return group->checkedId();
    if (auto* list = qobject_cast<QListWidget*>(o)) return list->currentRow();
    if (auto* tabs = qobject_cast<QTabWidget*>(o)) return tabs->currentIndex();
    // An invalid variant means that the object carries no such property, which sets it apart from
    // a picture index of 0.
    const QVariant picture = o->property(kPictureIndexProperty);
    if (picture.isValid()) return picture.toInt();
    Lacks(o, QStringLiteral("index"));
}

// Entries come in index order, from 0. An empty list gives no lines, while a control that cannot
// have items throws.
QStringList Items(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
    if (QButtonGroup* group = RadioButtons(o)) return ButtonTexts(group);
    if (auto* list = qobject_cast<QListWidget*>(o)) return ListItems(list);
    Lacks(o, QStringLiteral("items"));
}

} // namespace

QButtonGroup* RadioButtons(QObject* o) {
    if (auto* group = qobject_cast<QButtonGroup*>(o)) return group;
    // Only direct children count, so a button group inside a nested box is not taken for the outer
    // one's. A group box without a button group gives nullptr, and callers go on to their next
    // case.
    if (qobject_cast<QGroupBox*>(o))
        return o->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

QStringList ControlProperty(QObject* o, const QString& property) {
    if (property.isEmpty() || property == QLatin1String("text")) return Text(o);
    if (property == QLatin1String("index")) return {QString::number(Index(o))};
    if (property == QLatin1String("items")) return Items(o);
    if (std::optional<QStringList> window = WindowProperty(o, property)) return *window;

    QAction* action = qobject_cast<QAction*>(o);
    if (auto* menu = qobject_cast<QMenu*>(o)) action = menu->menuAction();
    if (action) {
        // Menu items carry no hint; Qt's toolTip() would fall back to the caption.
        if (property == QLatin1String("hint")) return {action->statusTip()};
        if (property == QLatin1String("visible")) return {Bool(action->isVisible())};
        if (property == QLatin1String("enabled")) return {Bool(action->isEnabled())};
        if (property == QLatin1String("checked")) return {Bool(action->isChecked())};
        // The key of the item ("Ctrl+S"), and of its mnemonic ("Alt+D").
        if (property == QLatin1String("shortcut"))
            return {action->shortcut().toString(QKeySequence::PortableText)};
        if (property == QLatin1String("mnemonic"))
            return {QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText)};
        Lacks(o, property);
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) Lacks(o, property);
    if (property == QLatin1String("hint")) return {w->toolTip()};
    // What a screen reader is told beyond the name, one line each.
    if (property == QLatin1String("description")) return Lines(w->accessibleDescription());
    if (property == QLatin1String("visible")) return {Bool(!w->isHidden())};
    // An edit that shows a result only is read-only: an edit enabled for the
    // user is one that takes input.
    if (property == QLatin1String("enabled")) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        return {Bool(w->isEnabled() && !(edit && edit->isReadOnly()))};
    }
    if (property == QLatin1String("readonly")) {
        if (const std::optional<bool> readOnly = ReadOnly(w)) return {Bool(*readOnly)};
        Lacks(o, property);
    }
    // The control that has its window's keyboard focus (also while the
    // window itself is not the active one).
    if (property == QLatin1String("focused")) return {Bool(w->window()->focusWidget() == w)};
    if (property == QLatin1String("checked")) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return {Bool(b->isChecked())};
        Lacks(o, property);
    }
    // An edit marked as not holding the value in use (gui/fieldmark.h).
    if (property == QLatin1String("marked")) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return {Bool(IsFieldMarked(e))};
        Lacks(o, property);
    }
    // A result greyed as no longer belonging to the inputs (gui/fieldlook.h).
    if (property == QLatin1String("stale")) return {Bool(IsShownStale(w))};
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The selected text, and what the tooltip shows (the whole text of a
        // field too narrow for it above its hint).
        if (property == QLatin1String("selected")) return Lines(e->selectedText());
        if (property == QLatin1String("tooltip")) return Lines(FieldToolTip(e));
    }
    if (property == QLatin1String("left")) return {QString::number(w->x())};
    if (property == QLatin1String("top")) return {QString::number(w->y())};
    if (property == QLatin1String("width")) return {QString::number(w->width())};
    if (property == QLatin1String("height")) return {QString::number(w->height())};
    if (property == QLatin1String("font")) return {w->font().family()};
    throw ScriptError("unknown property " + property.toStdString());
}
