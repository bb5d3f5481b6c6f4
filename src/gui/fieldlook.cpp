// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/fieldlook.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QVariant>

#include "gui/fieldmark.h"

namespace {

constexpr char kLookProperty[] = "quadrelFieldLook";
// QLineEdit keeps this much room between its contents' edge and the text.
constexpr int kLineEditMargin = 2;

QColor Halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The colours a widget inherits, without those it was given.
QPalette InheritedPalette(const QWidget* w) {
    return w->parentWidget() ? w->parentWidget()->palette() : QPalette();
}

// The looks of one widget, and what keeps them: its palette changes, its
// text changes, its tooltip is asked for.
class FieldLook : public QObject {
public:
    explicit FieldLook(QWidget* widget) : QObject(widget), widget_(widget) {
        widget->installEventFilter(this);
        // The colours it inherits change with its parent's; its own
        // palette changes are the looks'.
        if (widget->parentWidget()) widget->parentWidget()->installEventFilter(this);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this, &FieldLook::TextChanged);
    }

    static FieldLook* Of(QWidget* w) {
        if (auto* look = Existing(w)) return look;
        auto* look = new FieldLook(w);
        w->setProperty(kLookProperty, QVariant::fromValue(static_cast<QObject*>(look)));
        return look;
    }
    static FieldLook* Existing(const QWidget* w) {
        return static_cast<FieldLook*>(w->property(kLookProperty).value<QObject*>());
    }

    void Point(const QString& reason) {
        auto* edit = static_cast<QLineEdit*>(widget_);
        // A mark over a mark keeps the hint from before the first.
        if (!pointed_) hint_ = edit->toolTip();
        pointed_ = true;
        SetStale(false);
        MarkField(edit, reason);
    }
    void SetStale(bool stale) {
        if (stale == stale_) return;
        stale_ = stale;
        Draw();
    }
    bool Stale() const { return stale_; }
    QString Hint() const { return pointed_ ? hint_ : widget_->toolTip(); }
    void Reset() {
        if (pointed_) {
            pointed_ = false;
            UnmarkField(static_cast<QLineEdit*>(widget_), hint_);
        }
        SetStale(false);
    }
    void ShowWholeText() { wholeText_ = true; }
    bool WholeText() const { return wholeText_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) {
            if (event->type() == QEvent::PaletteChange) Draw();
            return false;
        }
        if (event->type() == QEvent::ToolTip && wholeText_) {
            auto* edit = static_cast<QLineEdit*>(widget_);
            if (!TextFitsField(edit)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), FieldToolTip(edit),
                                   edit);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // An edit's new text is the user's or a new result: no mark, not stale.
    void TextChanged() { Reset(); }

    // The colours of the looks in force, from the inherited palette.
    void Draw() {
        auto* edit = qobject_cast<QLineEdit*>(widget_);
        if (edit && IsFieldMarked(edit)) {
            MarkField(edit, edit->toolTip());
        } else if (stale_) {
            QPalette grey = InheritedPalette(widget_);
            // A label is drawn on the window, an edit or memo on its base.
            const bool label = qobject_cast<QLabel*>(widget_) != nullptr;
            const QPalette::ColorRole text = label ? QPalette::WindowText : QPalette::Text;
            const QPalette::ColorRole ground = label ? QPalette::Window : QPalette::Base;
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                grey.setColor(group, text,
                              Halfway(grey.color(group, text), grey.color(group, ground)));
            widget_->setPalette(grey);
        } else if (widget_->testAttribute(Qt::WA_SetPalette)) {
            widget_->setPalette(QPalette());
        }
    }

    QWidget* widget_;
    bool pointed_ = false;
    QString hint_;
    bool stale_ = false;
    bool wholeText_ = false;
};

} // namespace

void PointAtField(QLineEdit* field, const QString& reason) {
    FieldLook::Of(field)->Point(reason);
    if (!field->isVisible()) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

QString FieldHint(const QLineEdit* field) {
    const FieldLook* look = FieldLook::Existing(field);
    return look ? look->Hint() : field->toolTip();
}

void ResetLooks(QLineEdit* field) {
    if (FieldLook* look = FieldLook::Existing(field)) look->Reset();
}

void ShowStale(QWidget* result, bool stale) {
    if (!stale && !FieldLook::Existing(result)) return;
    FieldLook::Of(result)->SetStale(stale);
}

bool IsShownStale(const QWidget* result) {
    const FieldLook* look = FieldLook::Existing(result);
    return look && look->Stale();
}

void ShowWholeTextWhenClipped(QLineEdit* field) {
    FieldLook::Of(field)->ShowWholeText();
}

bool TextFitsField(const QLineEdit* field) {
    // The text's room as QLineEdit computes it for its painting.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
    // The cursor takes a pixel behind the text.
    return field->fontMetrics().horizontalAdvance(field->displayText()) + 1 <= room;
}

QString FieldToolTip(const QLineEdit* field) {
    const FieldLook* look = FieldLook::Existing(field);
    const QString tip = field->toolTip();
    if (!look || !look->WholeText() || TextFitsField(field)) return tip;
    return tip.isEmpty() ? field->displayText() : field->displayText() + QLatin1Char('\n') + tip;
}
