// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/complexpage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/enterclick.h"
#include "gui/fieldcommands.h"
#include "gui/fieldmark.h"
#include "gui/fieldtext.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/qtext.h"
#include "gui/symbolbutton.h"
#include "gui/taborder.h"
#include "pages/copytext.h"
#include "shell/appstate.h"
#include "shell/counter.h"
#include "shell/options.h"

namespace {

// The field columns (Re, Im | r, phi) and rows (Z1, Z2, Z3).
constexpr int kFieldLeft[4] = {40, 148, 272, 380};
// The columns are 102 wide and start at 40, 148, 272 and 380, so 6 pixels lie between Re and Im
// and between r and phi, but 22 between Im and r. The divider of BuildFields stands in that wider
// gap.
constexpr int kFieldWidth = 102;
constexpr int kHeaderTop = 8;
constexpr int kRowTop[3] = {30, 60, 90};
constexpr int kEditHeight = 21;
// The right edge is 490 + 36 = 526, the same as that of the copy buttons (380 + 146). The
// constructor hands stretch_ the span from 40 to 526, so these widths have to change together.
constexpr int kConjugateLeft = 490;
constexpr int kConjugateWidth = 36;
constexpr int kStatusTop = 124;
// The operation buttons: four columns; the copy and reset buttons right of them.
constexpr int kButtonTop = 168;
constexpr int kButtonLeft = 40;
constexpr int kButtonWidth = 74;
constexpr int kButtonHeight = 28;
constexpr int kButtonStepX = 80;
constexpr int kButtonStepY = 33;
constexpr int kCopyLeft = 380;
constexpr int kCopyWidth = 146;

// The index is the part number used throughout the page, including edits_ and the arrays of a
// ComplexFieldWrite. These strings go into object names, the captions below are shown; they differ
// only in the case of the last one.
const char* const kPartNames[4] = {"Re", "Im", "r", "Phi"};
const char* const kPartCaptions[4] = {"Re", "Im", "r", "phi"};

// The operation buttons in rows of four, by their place on the page.
struct OperationButtonEntry {
    const char* name;
    const char* caption; // nullptr: the root picture
    ComplexOperation op;
};
// An entry's position sets its place in the grid and in the arrow key order, while op alone
// decides what the button does and where operationButtons_ holds it. Entries can thus be moved
// without changing their effect. Power is absent because BuildPower gives it a row of its own.
constexpr OperationButtonEntry kOperationButtons[] = {
    {"CPlus_Button", "+", ComplexOperation::Plus},
    {"CMinus_Button", "-", ComplexOperation::Minus},
    {"CMult_Button", "*", ComplexOperation::Mult},
    {"CDiv_Button", "/", ComplexOperation::Div},
    {"CKehrwert_Button", "1/Z1", ComplexOperation::Kehrwert},
    {"CSqrt_Button", nullptr, ComplexOperation::Sqrt},
    {"CLn_Button", "ln", ComplexOperation::Ln},
    {"CExp_Button", "Exp", ComplexOperation::Exp},
    {"CSin_Button", "Sin", ComplexOperation::Sin},
    {"CCos_Button", "Cos", ComplexOperation::Cos},
    {"CTan_Button", "Tan", ComplexOperation::Tan},
    {"CCoTan_Button", "CoTan", ComplexOperation::CoTan},
    {"CSinh_Button", "Sinh", ComplexOperation::Sinh},
    {"CCosh_Button", "Cosh", ComplexOperation::Cosh},
    {"CTanh_Button", "Tanh", ComplexOperation::Tanh},
    {"CCoth_Button", "Coth", ComplexOperation::Coth},
    {"CArcSin_Button", "ArcSin", ComplexOperation::ArcSin},
    {"CArcCos_Button", "ArcCos", ComplexOperation::ArcCos},
    {"CArcTan_Button", "ArcTan", ComplexOperation::ArcTan},
    {"CArcCot_Button", "ArcCot", ComplexOperation::ArcCot},
    {"CArcSinh_Button", "ArSinh", ComplexOperation::ArSinh},
    {"CArcCosh_Button", "ArCosh", ComplexOperation::ArCosh},
    {"CArTanh_Button", "ArTanh", ComplexOperation::ArTanh},
    {"CArCoth_Button", "ArCoth", ComplexOperation::ArCoth},
};
// 24 entries in rows of four make 6 rows. BuildPower places its button directly below them, so a
// longer table needs a larger number here, or the power button would overlap the new row.
constexpr int kOperationRows = 6;

// The power button's caption: the exponent field fills the gap of blanks.
constexpr const char* kPowerHead = "Power(Z1,";
constexpr const char* kPowerGap = "            ";

// Both arguments count from 0, but the name counts numbers from 1: FieldName(0, 3) gives
// "CZ1Phi_Edit".
QString FieldName(int n, int part) {
    return QStringLiteral("CZ%1%2_Edit").arg(n + 1).arg(QLatin1String(kPartNames[part]));
}

QLabel* Caption(QWidget* parent, const QString& text, const QString& name, const QRect& where) {
    auto* label = Named(new QLabel(text, parent), name, where);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The builders come first because ChainKeyboard and OfferCopies read the widget pointers they
// store. The fields keep their "0" until AfterStartup writes the stored numbers.
ComplexPage::ComplexPage(AppState& state, UiServices& ui, QWidget* parent)
    : CalcPage(parent), state_(state), ui_(ui),
      stretch_(this, kFieldLeft[0], kConjugateLeft + kConjugateWidth) {
    setObjectName(QStringLiteral("Complex_TabSheet"));
    BuildFields();
    BuildStatus();
    BuildOperations();
    BuildPower();
    BuildCopyButtons();
    // The columns share the page's width.
    stretch_.TakeChildren();
    ChainKeyboard();
    OfferCopies();
}

// The fields and the exponent first, then the operations (one stop, moved
// through with the arrow keys), the copy, reset and conjugate buttons.
void ComplexPage::ChainKeyboard() {
    QList<QAbstractButton*> operations;
    for (const OperationButtonEntry& entry : kOperationButtons)
        operations << operationButtons_[static_cast<int>(entry.op)];
    // Power has no table entry, so it is added by hand as the last of the operations, which
    // matches its place below the grid.
    operations << operationButtons_[static_cast<int>(ComplexOperation::Power)];
    QList<QWidget*> after = {CZ2Z1Copy_Button, CZ3Z1Copy_Button, CZ1Z2Copy_Button,
                             CClear_Button,    CEins_Button,     Ci_Button};
    for (SymbolButton* adj : conjugateButtons_)
        after << adj;
    ChainTabOrder(Fields(), {}, operations, after, 4);
}

// Every field of a number copies the number in full, from its stored value.
void ComplexPage::OfferCopies() {
    // The lambda keeps only the index and reads the number when the copy is made, so it gives the
    // value of that moment. The four fields of one number copy the same text, whichever of them
    // was used.
    for (int n = 0; n < 3; ++n)
        for (QLineEdit* edit : edits_[n])
            OfferCopyInFull(edit,
                            [this, n] { SetClipboardText(ComplexCopyText(state_.complex.Cz[n])); });
}

// The order is row by row, so field (n, part) has index 4 * n + part: phi of Z2 is at 7, and the
// exponent follows the twelve fields at 12.
QList<QLineEdit*> ComplexPage::Fields() const {
    QList<QLineEdit*> fields;
    for (const auto& row : edits_)
        for (QLineEdit* edit : row)
            fields << edit;
    fields << CPower_Edit;
    return fields;
}

// The numbers with their typed texts, the exponent's text and the status
// text; the fields' texts are put back by the caller, a typed text that
// cannot be read is marked again.
std::function<void()> ComplexPage::DataSnapshot() {
    const ComplexPageState saved = state_.complex;
    const QString status = COut_Label->text();
    return [this, saved, status] {
        // ComplexEditEvents says whether the change handlers act at present and is no part of the
        // data. It keeps its current value across the restore; taking the saved one could switch
        // the handlers on or off at the wrong time.
        ComplexPageState& s = state_.complex;
        const bool events = s.ComplexEditEvents;
        s = saved;
        s.ComplexEditEvents = events;
        COut_Label->setText(status);
        RunHandler(ui_, this,
                   [this] { Apply(C_RetellMarks(state_.complex, Precision(), Unit(), Exact())); });
    };
}

// A resize can arrive before BuildPower has run, when CPower_Edit is still null and there is
// nothing to place. The stretching comes before PlacePowerEdit, which measures the power button's
// new width.
void ComplexPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (CPower_Edit == nullptr) return;
    stretch_.Apply();
    PlacePowerEdit();
}

// The twelve fields under their column captions, each row with its
// conjugate button.
void ComplexPage::BuildFields() {
    for (int part = 0; part < 4; ++part) {
        Caption(this, QLatin1String(kPartCaptions[part]),
                QStringLiteral("C%1_Label").arg(QLatin1String(kPartNames[part])),
                QRect(kFieldLeft[part], kHeaderTop, kFieldWidth, 18));
    }
    for (int n = 0; n < 3; ++n) {
        Caption(this, QStringLiteral("Z%1").arg(n + 1), QStringLiteral("CZ%1_Label").arg(n + 1),
                QRect(8, kRowTop[n], 28, kEditHeight));
        for (int part = 0; part < 4; ++part) {
            auto* edit = Named(new QLineEdit(QStringLiteral("0"), this), FieldName(n, part),
                               QRect(kFieldLeft[part], kRowTop[n], kFieldWidth, kEditHeight));
            // The "0" is set by the QLineEdit constructor, before the signals are connected, so
            // building the fields triggers no change handler. The lambdas hold n and part by
            // value, which lets one handler serve all twelve fields.
            edits_[n][part] = edit;
            connect(edit, &QLineEdit::textChanged, this,
                    [this, n, part] { CZ_EditChange(n, part); });
            connect(edit, &QLineEdit::returnPressed, this, [this, n] { CZ_EditEnter(n); });
        }
        auto* adj = Named(new SymbolButton(SymbolButton::Symbol::Conjugate, this),
                          QStringLiteral("CZ%1Adj_Button").arg(n + 1),
                          QRect(kConjugateLeft, kRowTop[n] - 1, kConjugateWidth, kEditHeight + 2));
        conjugateButtons_[n] = adj;
        connect(adj, &QPushButton::clicked, this, [this, n] { CZAdj_ButtonClick(n); });
    }
    // Between the cartesian and the polar columns.
    auto* divider = Named(new QFrame(this), "CForm_Bevel");
    divider->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // The frame runs from x = 148 + 102 + 4 = 254 to 268, inside the gap between 250 and 272. Its
    // height of 90 + 21 - 8 = 103 takes in the captions and the three rows.
    divider->setGeometry(kFieldLeft[1] + kFieldWidth + 4, kHeaderTop, 14,
                         kRowTop[2] + kEditHeight - kHeaderTop);
}

// The status text of the last operation, with the bevel below it.
void ComplexPage::BuildStatus() {
    COut_Label = Named(
        new QLabel(QStringLiteral(" z"), this), "COut_Label",
        QRect(kFieldLeft[0], kStatusTop, kFieldLeft[1] + kFieldWidth - kFieldLeft[0], kEditHeight));
    COut_Label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    COut_Label->setIndent(3);

    auto* bevel = Named(new QFrame(this), "C_Bevel");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // At y = 152 the line lies between the status text, which ends at 145, and the first buttons
    // at 168.
    bevel->setGeometry(8, kButtonTop - 16, kConjugateLeft + kConjugateWidth - 8, 4);
}

void ComplexPage::BuildOperations() {
    int place = 0;
    for (const OperationButtonEntry& entry : kOperationButtons) {
        QPushButton* button = entry.caption
                                  ? new QPushButton(QString::fromLatin1(entry.caption), this)
                                  : new SymbolButton(SymbolButton::Symbol::SquareRoot, this);
        // The running place gives column and row by remainder and quotient: "ln" is at place 6, so
        // column 2 and row 1, which puts it at x = 40 + 160 = 200 and y = 168 + 33 = 201.
        Named(button, entry.name,
              QRect(kButtonLeft + (place % 4) * kButtonStepX,
                    kButtonTop + (place / 4) * kButtonStepY, kButtonWidth, kButtonHeight));
        ++place;
        // The slot is the operation's enum value, not its place in the table, so the values must
        // stay below kCOperationCount, the size of the array.
        operationButtons_[static_cast<int>(entry.op)] = button;
        const ComplexOperation op = entry.op;
        connect(button, &QPushButton::clicked, this, [this, op] { COperation_ButtonClick(op); });
    }
}

// Power(Z1, p): the exponent field inside the caption's gap.
void ComplexPage::BuildPower() {
    auto* CPower_Button =
        Named(new QPushButton(
                  QLatin1String(kPowerHead) + QLatin1String(kPowerGap) + QLatin1Char(')'), this),
              "CPower_Button",
              QRect(kButtonLeft, kButtonTop + kOperationRows * kButtonStepY,
                    3 * kButtonStepX + kButtonWidth, kButtonHeight));
    // Stored before the exponent field is placed, since PlacePowerEdit finds the button through
    // this slot.
    operationButtons_[static_cast<int>(ComplexOperation::Power)] = CPower_Button;
    connect(CPower_Button, &QPushButton::clicked, this,
            [this] { COperation_ButtonClick(ComplexOperation::Power); });
    // The field is a child of the button, so its geometry is relative to the button and it moves
    // along with it.
    CPower_Edit = Named(new QLineEdit(QStringLiteral("1"), CPower_Button), "CPower_Edit");
    CPower_Edit->setAlignment(Qt::AlignCenter);
    PlacePowerEdit();
    // Enter in the exponent runs the power.
    ClickOnEnter(CPower_Button, {CPower_Edit});
    // Connected only once the field holds its "1", so this initial text is not passed to
    // C_PowerChanged as if the user had typed it. AfterStartup later writes the remembered text,
    // if there is one.
    connect(CPower_Edit, &QLineEdit::textChanged, this, &ComplexPage::CPower_EditChange);
}

// The button centres its caption, so the text begins at half the spare width and the gap follows
// after the head. If the button is 314 wide, the text 134, the head 60 and the gap 48, the gap
// starts at 90 + 60 = 150 and the field gets x = 152 and width 44. Button and caption must use the
// same font for this to fit.
void ComplexPage::PlacePowerEdit() {
    QPushButton* button = operationButtons_[static_cast<int>(ComplexOperation::Power)];
    const QFontMetrics metrics(button->font());
    const int textWidth = metrics.horizontalAdvance(button->text());
    const int gapLeft = (button->width() - textWidth) / 2 + metrics.horizontalAdvance(kPowerHead);
    const int gapWidth = metrics.horizontalAdvance(QLatin1String(kPowerGap));
    CPower_Edit->setGeometry(gapLeft + 2, 3, gapWidth - 4, button->height() - 6);
}

// The copy buttons beside the operations, the reset buttons below them.
void ComplexPage::BuildCopyButtons() {
    // from and to are number indexes counting from 0, so 1, 0 copies Z2 into Z1. The pointers to
    // the members let the loop fill them, and ChainKeyboard reads them afterwards.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int from, to;
    } copies[3] = {
        {&CZ2Z1Copy_Button, "CZ2Z1Copy_Button", "Z1<---Z2", 1, 0},
        {&CZ3Z1Copy_Button, "CZ3Z1Copy_Button", "Z1<---Z3", 2, 0},
        {&CZ1Z2Copy_Button, "CZ1Z2Copy_Button", "Z1--->Z2", 0, 1},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& c = copies[i];
        *c.button =
            Named(new QPushButton(QString::fromLatin1(c.caption), this), c.name,
                  QRect(kCopyLeft, kButtonTop + i * kButtonStepY, kCopyWidth, kButtonHeight));
        // The table is local and gone when a click arrives, so the lambda needs its own copies of
        // the two indexes.
        const int from = c.from, to = c.to;
        connect(*c.button, &QPushButton::clicked, this,
                [this, from, to] { CCopy_ButtonClick(from, to); });
    }

    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        ComplexResetValue value;
    } resets[3] = {
        {&CClear_Button, "CClear_Button", "C", ComplexResetValue::Zero},
        {&CEins_Button, "CEins_Button", "1", ComplexResetValue::One},
        {&Ci_Button, "Ci_Button", "i", ComplexResetValue::I},
    };
    // (146 - 8) / 3 = 46: three buttons and two gaps of 4 fill exactly the width of a copy button.
    // They stand in row 4, which leaves row 3 empty below the copies.
    const int resetWidth = (kCopyWidth - 8) / 3;
    for (int i = 0; i < 3; ++i) {
        const auto& r = resets[i];
        *r.button = Named(new QPushButton(QString::fromLatin1(r.caption), this), r.name,
                          QRect(kCopyLeft + i * (resetWidth + 4), kButtonTop + 4 * kButtonStepY,
                                resetWidth, kButtonHeight));
        const ComplexResetValue value = r.value;
        connect(*r.button, &QPushButton::clicked, this,
                [this, value] { CReset_ButtonClick(value); });
    }
}

// A marked field carries the reason as its tooltip, so marking it again with that text renews the
// colour without asking the page logic. Unmarked fields are left alone.
void ComplexPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The caption's gap moves with the font.
    if (event->type() == QEvent::FontChange) PlacePowerEdit();
    // A mark's tint follows the palette.
    if (event->type() == QEvent::PaletteChange)
        for (const auto& row : edits_)
            for (QLineEdit* edit : row)
                if (IsFieldMarked(edit)) MarkField(edit, edit->toolTip());
}

// Precision, Exact and Unit read the shared settings at each call, so a changed setting counts
// from the next calculation on without the page being told.
int ComplexPage::Precision() const {
    return state_.format.CalcPrecision;
}

ExactMode ComplexPage::Exact() const {
    return ExactModeOf(state_);
}

AngleUnit ComplexPage::Unit() const {
    return state_.format.angleUnit;
}

void ComplexPage::AfterStartup() {
    // The exponent as the user left it; the handlers are still off.
    if (state_.complex.powerText) WriteFieldText(CPower_Edit, Q(*state_.complex.powerText));
    RunHandler(ui_, this,
               [this] { Apply(C_Startup(state_.complex, Precision(), Unit(), Exact())); });
}

std::function<void()> ComplexPage::AngleUnitChange(AngleUnit from, AngleUnit to) {
    // On a copy: the page's state changes only once every page is ready.
    ComplexPageState next = state_.complex;
    const ComplexPageWrite write = C_AngleUnitChange(next, from, to, Precision(), Exact());
    // The new state goes in before Apply, which sets ComplexEditEvents in state_.complex; in the
    // other order the copy's flag would replace the one Apply leaves behind. State and texts were
    // worked out together and have to be put in together.
    return [this, next, write] {
        state_.complex = next;
        Apply(write);
    };
}

void ComplexPage::TextInit() {
    RunHandler(ui_, this,
               [this] { Apply(C_RetellMarks(state_.complex, Precision(), Unit(), Exact())); });
}

// A number without an entry in the write is left untouched. Within a written number a missing text
// leaves what the user typed, yet mark and hint are renewed for each part: an empty mark clears
// the field's mark, any other text sets it.
void ComplexPage::Apply(const ComplexPageWrite& write) {
    ComplexPageState& s = state_.complex;
    for (int n = 0; n < 3; ++n) {
        if (!write.numbers[n]) continue;
        const ComplexFieldWrite& fields = *write.numbers[n];
        // The page's own writes raise change events; the handlers ignore them.
        s.ComplexEditEvents = false;
        for (int part = 0; part < 4; ++part) {
            QLineEdit* edit = edits_[n][part];
            if (fields.texts[part]) WriteFieldText(edit, Q(*fields.texts[part]));
            if (fields.marks[part].empty())
                UnmarkField(edit, Q(fields.hints[part]));
            else
                MarkField(edit, ErrorBoxText(fields.marks[part]));
        }
        // The flag is set to true and not to its former value, so once a number has been written
        // the change handlers are on. This also happens at startup, when they were off before.
        s.ComplexEditEvents = true;
    }
    if (write.status) COut_Label->setText(Q(*write.status));
    ShowExactNote(write.note);
}

// Only the text is recorded here. Nothing is calculated until the power button is clicked, and
// that handler reads the field afresh.
void ComplexPage::CPower_EditChange() {
    C_PowerChanged(state_.complex, S(CPower_Edit->text()));
}

// The flag is not tested here but handed over inside state_.complex. When Apply writes fields,
// this handler is entered again from within itself, and without the flag being off the page's own
// texts would be taken for input. No result means nothing is to be shown.
void ComplexPage::CZ_EditChange(int n, int part) {
    RunHandler(ui_, this, [&] {
        const std::optional<ComplexPageWrite> write = C_FieldChanged(
            state_.complex, n, part, S(edits_[n][part]->text()), Precision(), Unit(), Exact());
        if (write) Apply(*write);
    });
}

void ComplexPage::CZ_EditEnter(int n) {
    RunHandler(ui_, this,
               [&] { Apply(C_FieldEntered(state_.complex, n, Precision(), Unit(), Exact())); });
}

void ComplexPage::COperation_ButtonClick(ComplexOperation op) {
    RunHandler(ui_, this, [&] {
        // Counted before the calculation, so an operation that then fails has been counted too.
        // The exponent's text is passed along for every operation, not just for Power.
        CountCalculation(state_.main);
        Apply(
            C_Operation(state_.complex, op, S(CPower_Edit->text()), Precision(), Unit(), Exact()));
    });
}

// The copies, resets and conjugates overwrite numbers: each can be taken back.
void ComplexPage::CCopy_ButtonClick(int from, int to) {
    RunUndoable(ui_, [&] {
        Apply(C_Copy(state_.complex, from, to, Precision(), Unit(), Exact()));
        // True reports a change to RunUndoable; the convention change of the coordinate page
        // answers false when it had nothing to write.
        return true;
    });
}

void ComplexPage::CReset_ButtonClick(ComplexResetValue value) {
    RunUndoable(ui_, [&] {
        Apply(C_Reset(state_.complex, value, Precision(), Unit(), Exact()));
        return true;
    });
}

void ComplexPage::CZAdj_ButtonClick(int n) {
    RunUndoable(ui_, [&] {
        // A conjugate counts as a calculation, unlike the copies and resets, which only move or
        // set values.
        CountCalculation(state_.main);
        Apply(C_Conjugate(state_.complex, n, Precision(), Unit(), Exact()));
        return true;
    });
}
