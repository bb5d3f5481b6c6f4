// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowprops.h"

#include <QPrintPreviewWidget>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "gui/viewcanvas.h"
#include "scripterror.h"

namespace {

// Needs a non-null object: the error text reads its name even when the cast to QWidget fails. A
// widget embedded in another is refused too.
QWidget* WindowOf(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow()) throw ScriptError(o->objectName().toStdString() + " is no window");
    return w;
}

// Gives one list entry holding all four numbers, not four entries; an empty QRect() becomes "0 0 0
// 0".
QStringList RectText(const QRect& r) {
    return {
        QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())};
}

QStringList Overlaps(QObject* o) {
    auto* canvas = qobject_cast<ViewCanvas*>(o);
    if (!canvas) throw ScriptError(o->objectName().toStdString() + " is no 3-D view");
    return {QString::number(canvas->LabelOverlaps())};
}

QStringList Frame(QObject* o) {
    return RectText(WindowOf(o)->frameGeometry());
}

QStringList Screen(QObject* o) {
    const QWidget* w = WindowOf(o);
    // Without a screen the null rectangle keeps the output at four numbers.
    return RectText(w->screen() ? w->screen()->availableGeometry() : QRect());
}

QStringList Pages(QObject* o) {
    // Searches descendants at every depth, so the preview may sit inside nested layout widgets;
    // the object itself is not matched.
    auto* preview = o->findChild<QPrintPreviewWidget*>();
    if (!preview) throw ScriptError(o->objectName().toStdString() + " shows no print preview");
    return {QString::number(preview->pageCount())};
}

struct Row {
    const char* name;
    QStringList (*get)(QObject*);
};

constexpr Row kRows[] = {
    {"overlaps", &Overlaps},
    {"frame", &Frame},
    {"screen", &Screen},
    {"pages", &Pages},
};

} // namespace

std::optional<QStringList> WindowProperty(QObject* control, const QString& property) {
    // The name is compared first, case-sensitively, so an unknown property gives nullopt whatever
    // the control, and only a matching row's getter can throw.
    for (const Row& row : kRows)
        if (property == QLatin1String(row.name)) return row.get(control);
    return std::nullopt;
}
