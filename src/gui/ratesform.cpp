// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ratesform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QSignalBlocker>

#include "gui/fieldtext.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/qtext.h"
#include "gui/stablepalette.h"
#include "shell/appstate.h"
#include "text/alltext.h"

namespace {

// The window's area; it shows only the ellipse inscribed in it.
constexpr int kWidth = 545;
constexpr int kHeight = 176;
constexpr int kFontPixelSize = 11;

// The outline of the ellipse, so that its edge shows on any background.
constexpr double kOutlineWidth = 2;

// Items of both code lists; the right one has " " (no currency) after them.
const char* const kCodeItems[] = {"EUR", "none", "DEM", "FRF", "BEF", "LUF", "NLG",
                                  "ESP", "PTE",  "ITL", "ATS", "IEP", "FIM"};

QComboBox* CodeComboBox(StablePalettes& palettes, QWidget* parent, const char* name,
                        const QRect& geometry) {
    auto* combo = Named(new StableComboBox(palettes, parent), name, geometry);
    combo->setEditable(true);
    // A typed code stands as typed: "dem" is not completed to "DEM", and it
    // never becomes an item.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(14);
    for (const char* code : kCodeItems)
        combo->addItem(QString::fromLatin1(code));
    return combo;
}

// Shows a code: a listed item is selected, any other text stands in the
// edit part as it is.
void ShowCode(QComboBox* combo, const std::string& code) {
    const QSignalBlocker quiet(combo);
    const int item = combo->findText(Q(code), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(item);
    if (item < 0) combo->setEditText(Q(code));
}

// Buttons take no Enter: it belongs to the amount fields.
QPushButton* Button(StablePalettes& palettes, QWidget* parent, const char* name,
                    const QString& caption, const QRect& geometry) {
    auto* button = Named(new StablePushButton(palettes, caption, parent), name, geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

RatesForm::RatesForm(CurrencyState& currency, UiServices& ui, StablePalettes& palettes,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), currency_(currency), ui_(ui),
      palettes_(palettes) {
    setObjectName(QStringLiteral("RatesForm"));
    QFont windowFont = parent ? parent->font() : font();
    windowFont.setPixelSize(kFontPixelSize);
    setFont(windowFont);

    BuildCaptions();
    BuildAmounts();
    BuildFactor();
    // The palette's colours, as every window of the program.
    setAutoFillBackground(true);
    FormCreate();

    connect(WLinksRechts_Button, &QPushButton::clicked, this, &RatesForm::WLinksRechts_ButtonClick);
    connect(WRechtsLinks_Button, &QPushButton::clicked, this, &RatesForm::WRechtsLinks_ButtonClick);
    // The Enter key of each amount converts from its side.
    connect(WLinks_Edit, &QLineEdit::returnPressed, this, &RatesForm::WLinksRechts_ButtonClick);
    connect(WRechts_Edit, &QLineEdit::returnPressed, this, &RatesForm::WRechtsLinks_ButtonClick);
    // The factor multiplies from left to right: Enter in it converts so.
    connect(WFaktor_Edit, &QLineEdit::returnPressed, this, &RatesForm::WLinksRechts_ButtonClick);
    connect(WLinks_ComboBox, &QComboBox::currentTextChanged, this,
            &RatesForm::WLinks_ComboBoxChange);
    connect(WRechts_ComboBox, &QComboBox::currentTextChanged, this,
            &RatesForm::WRechts_ComboBoxChange);
    connect(Close_Button, &QPushButton::clicked, this, &RatesForm::Close_ButtonClick);
}

// The labels that carry texts of their own: the heading and the currency
// names. The heading is centred and wrapped so that it stays inside the
// ellipse in every language.
void RatesForm::BuildCaptions() {
    Label2 = Named(new QLabel(this), "Label2", QRect(102, 20, 341, 32));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    WLinks_Label = Named(new QLabel(this), "WLinks_Label", QRect(48, 80, 190, 16));
    WRechts_Label = Named(new QLabel(this), "WRechts_Label", QRect(312, 80, 190, 16));
}

// The two amounts with their codes and the two conversion buttons, in tab
// order from left to right.
void RatesForm::BuildAmounts() {
    WLinks_Edit =
        Named(new QLineEdit(QStringLiteral("1"), this), "WLinks_Edit", QRect(40, 56, 121, 21));
    WLinks_ComboBox = CodeComboBox(palettes_, this, "WLinks_ComboBox", QRect(168, 56, 65, 21));
    // The two directions one above the other, of one size.
    WRechtsLinks_Button = Button(palettes_, this, "WRechtsLinks_Button", QStringLiteral("<---"),
                                 QRect(248, 56, 49, 21));
    WLinksRechts_Button = Button(palettes_, this, "WLinksRechts_Button", QStringLiteral("--->"),
                                 QRect(248, 77, 49, 21));
    WRechts_Edit =
        Named(new QLineEdit(QStringLiteral("1"), this), "WRechts_Edit", QRect(312, 56, 121, 21));
    WRechts_ComboBox = CodeComboBox(palettes_, this, "WRechts_ComboBox", QRect(440, 56, 65, 21));
    WRechts_ComboBox->addItem(QStringLiteral(" "));
}

// The factor for an unlisted code, and the close button. The factor's label
// ends at its field and wraps a long caption into two lines, so that it
// stays inside the ellipse.
void RatesForm::BuildFactor() {
    WUmrechnungsfaktor_Label =
        Named(new QLabel(this), "WUmrechnungsfaktor_Label", QRect(58, 99, 160, 31));
    WUmrechnungsfaktor_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WUmrechnungsfaktor_Label->setWordWrap(true);
    WFaktor_Edit =
        Named(new QLineEdit(QStringLiteral("1"), this), "WFaktor_Edit", QRect(224, 104, 121, 21));
    Close_Button = Button(palettes_, this, "Close_Button", QString(), QRect(232, 136, 81, 25));
}

void RatesForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The window's text colour, half strong: a grey on every palette.
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlpha(128);
    painter.setPen(QPen(outline, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = kOutlineWidth / 2;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void RatesForm::FormCreate() {
    setFixedSize(kWidth, kHeight);
    // Nothing outside the inscribed ellipse is drawn or takes a click.
    setMask(QRegion(0, 0, kWidth, kHeight, QRegion::Ellipse));
    RatesMainTxtInit();
    // The amount is typed over at once.
    WLinks_Edit->setFocus(Qt::TabFocusReason);
    WLinks_Edit->selectAll();
}

void RatesForm::RatesMainTxtInit() {
    ShowCode(WLinks_ComboBox, currency_.WLinks);
    ShowCode(WRechts_ComboBox, currency_.WRechts);
    setWindowTitle(Q(LangText(Txt::RatesItem)));
    Label2->setText(Q(LangText(Txt::RatesHeading)));
    WUmrechnungsfaktor_Label->setText(Q(LangText(Txt::RatesFactorLabel)));
    WLinks_Label->setText(Q(CurrencyName(currency_.WLinks)));
    WRechts_Label->setText(Q(CurrencyName(currency_.WRechts)));
    Close_Button->setText(Q(LangText(Txt::RatesClose)));
    SetFactorShown(RatesFactorShownAtOpening(currency_.WLinks, currency_.WRechts));
}

void RatesForm::SetFactorShown(bool shown) {
    WUmrechnungsfaktor_Label->setVisible(shown);
    WFaktor_Edit->setVisible(shown);
}

RatesFieldTexts RatesForm::FieldTexts() const {
    return {S(WLinks_Edit->text()), S(WRechts_Edit->text()), S(WFaktor_Edit->text()),
            S(WLinks_ComboBox->currentText()), S(WRechts_ComboBox->currentText())};
}

QLineEdit* RatesForm::FieldAt(int field) const {
    QLineEdit* const fields[] = {WLinks_Edit, WRechts_Edit, WFaktor_Edit};
    return field >= 0 && field < 3 ? fields[field] : nullptr;
}

void RatesForm::WLinksRechts_ButtonClick() {
    RunFieldHandler(
        ui_, this, [this](int field) { return FieldAt(field); },
        [this] { WriteFieldText(WRechts_Edit, Q(WLinksRechts(FieldTexts()))); });
}

void RatesForm::WRechtsLinks_ButtonClick() {
    RunFieldHandler(
        ui_, this, [this](int field) { return FieldAt(field); },
        [this] { WriteFieldText(WLinks_Edit, Q(WRechtsLinks(FieldTexts()))); });
}

void RatesForm::WLinks_ComboBoxChange() {
    const std::string code = S(WLinks_ComboBox->currentText());
    WLinks_Label->setText(Q(CurrencyName(code)));
    SetFactorShown(RatesFactorShownAfterChange(code));
}

void RatesForm::WRechts_ComboBoxChange() {
    const std::string code = S(WRechts_ComboBox->currentText());
    WRechts_Label->setText(Q(CurrencyName(code)));
    SetFactorShown(RatesFactorShownAfterChange(code));
}

// A press on the window or on a caption is seen here: the captions pass
// their presses on, with the position in window coordinates, so press and
// release are measured in the same coordinates.
void RatesForm::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(event->position().toPoint());
    event->accept();
}

void RatesForm::mouseReleaseEvent(QMouseEvent* event) {
    FormMouseUp(event->position().toPoint());
    event->accept();
}

void RatesForm::FormMouseDown(const QPoint& position) {
    pressPosition_ = position;
}

// The window jumps by the drag's distance when the button is released; it
// does not follow the mouse. (It is not hidden on the way: hiding a modal
// window would end it.)
void RatesForm::FormMouseUp(const QPoint& position) {
    if (!pressPosition_) return;
    const QPoint delta = position - *pressPosition_;
    pressPosition_.reset();
    if (delta.isNull()) return;
    move(pos() + delta);
}

void RatesForm::Close_ButtonClick() {
    accept();
}

void RatesForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

// The codes as shown, also typed ones, are what the settings keep.
void RatesForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    currency_.WLinks = S(WLinks_ComboBox->currentText());
    currency_.WRechts = S(WRechts_ComboBox->currentText());
}
