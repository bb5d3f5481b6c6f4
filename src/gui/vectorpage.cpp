// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/vectorpage.h"

#include <iterator>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/fieldinput.h"
#include "gui/enterclick.h"
#include "gui/fieldcommands.h"
#include "gui/fieldtext.h"
#include "gui/focustoolbutton.h"
#include "gui/formulapictures.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/pagegrowth.h"
#include "gui/picture.h"
#include "gui/qtext.h"
#include "gui/taborder.h"
#include "pages/copytext.h"
#include "shell/appstate.h"
#include "shell/counter.h"
#include "shell/options.h"
#include "text/alltext.h"

namespace {

// Rows of the field columns; the number fields sit in the middle row.
constexpr int kRowTop[3] = {80, 104, 128};
constexpr int kEditHeight = 21;
constexpr int kCaptionTop = 56;
constexpr int kButtonTop = 164;
constexpr int kMemoryTop = 216;
constexpr int kStatTop = 248;
constexpr QRect kMemoryListRect(kVColumnLeft, kStatTop, kVEditWidth, 160);
constexpr int kMargin = 8;
constexpr QSize kImage1Size(201, 40);
constexpr QSize kLetterSize(65, 22);

// The tool buttons from top to bottom, with their image index (= operation).
struct ToolButtonEntry {
    const char* name;
    int imageIndex;
};
// The order shown is not the order of the indices: the third entry has index 4, so it becomes
// toolButtons_[4]. Each index from 0 to 11 has to occur exactly once, because DrawPictures and
// TextInit go through toolButtons_ by index and use every pointer.
constexpr ToolButtonEntry kToolButtons[12] = {
    {"Plus_ToolButton", 0},    {"Minus_ToolButton", 1},    {"SkalarMul_ToolButton", 4},
    {"Mult_ToolButton", 3},    {"Kreuz_ToolButton", 5},    {"ca_ToolButton", 2},
    {"Angle_ToolButton", 10},  {"Length_ToolButton", 8},   {"Richtung_ToolButton", 9},
    {"SpatMul_ToolButton", 7}, {"Division_ToolButton", 6}, {"CopyXA_ToolButton", 11},
};

// The hint of each tool button, by operation (= image index).
constexpr Txt kToolButtonHints[std::size(kToolButtons)] = {
    Txt::PlusHint,    Txt::MinusHint,      Txt::ScaleHint,  Txt::DotHint,
    Txt::MulCompHint, Txt::CrossHint,      Txt::TripleHint, Txt::AngleBetweenHint,
    Txt::LengthHint,  Txt::UnitVectorHint, Txt::DivideHint, Txt::AutoCopyHint,
};

// Field names by position (tab order).
constexpr const char* kEditNames[kVFieldCount] = {
    "ax_Edit", "ay_Edit", "az_Edit", "bx_Edit", "by_Edit", "bz_Edit", "cx_Edit",
    "cy_Edit", "cz_Edit", "dx_Edit", "dy_Edit", "dz_Edit", "c_Edit",  "d_Edit"};

// A statistics label: a sunken box like an edit.
QLabel* Sunken(QLabel* label) {
    // The label is handed back so that BuildStatistics can wrap the call around its creation.
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setIndent(3);
    return label;
}

} // namespace

// The order of the steps matters. The Build methods come first, because what follows uses their
// pointers: DrawPictures goes through toolButtons_ and letters_, ApplyLayout moves and hides
// fields, and the keyboard and clipboard steps need edits_. stretch_ takes the children before
// ApplyLayout moves some of them through it. Texts that depend on the language are not set here
// but in TextInit.
VectorPage::VectorPage(AppState& state, UiServices& ui, QWidget* parent)
    : CalcPage(parent), state_(state), ui_(ui),
      stretch_(this, kVColumnLeft - kMargin, kVColumnD + kVEditWidth) {
    setObjectName(QStringLiteral("Vektor_TabSheet"));
    BuildToolBar();
    BuildPictures();
    BuildEdits();
    BuildButtons();
    BuildMemory();
    BuildStatistics();
    DrawPictures();
    stretch_.TakeChildren();
    ApplyLayout(VectorLayoutFor(state_.vector.V_Status));
    ClickOnEnter(V_Calc_Button, edits_);
    ChainKeyboard();
    OfferWholeGroups();
}

// The fields first (c before the result d), then the buttons, the memory
// list and the tool bar, whose buttons are one stop moved through with the
// arrow keys.
void VectorPage::ChainKeyboard() {
    // The list follows the places on the screen, not the operations, so that the arrow keys go to
    // the neighbouring button: Down from the second button, index 1, leads to the third, index 4.
    // The column count is left at its default of 1, so Left and Right do the same as Up and Down.
    QList<QAbstractButton*> tools;
    for (const ToolButtonEntry& entry : kToolButtons)
        tools << toolButtons_[entry.imageIndex];
    ChainTabOrder(Fields(),
                  {V_Calc_Button, Clear_Button, Copy_Button, MS_Button, MPlus_Button, MC_Button,
                   Memory_ListBox},
                  tools);
}

// Every field copies its group in full; a vector's first field takes a
// pasted vector into its three fields.
void VectorPage::OfferWholeGroups() {
    for (int position = 0; position < kVFieldCount; ++position) {
        // The callback keeps the position and not a text: it reads the fields, precision and unit
        // when the copy is asked for, long after this loop has ended.
        OfferCopyInFull(edits_[position], [this, position] {
            RunReading(ui_, [&] {
                SetClipboardText(
                    V_CopyText(state_.vector, FieldTexts(), position, Precision(), Unit()));
            });
        });
    }
    // These are the positions where a vector starts; a paste at 3 fills 3, 4 and 5. The two single
    // number fields are left out, as they have no three fields to fill.
    for (int first : {0, 3, 6, kVdPosition})
        OfferPasteInFull(edits_[first], [this, first](const std::string& text) {
            return FillPasted(ui_, {edits_[first], edits_[first + 1], edits_[first + 2]},
                              PastedVector(text));
        });
}

QList<QLineEdit*> VectorPage::Fields() const {
    QList<QLineEdit*> fields;
    // This is the order of the Tab key, not of the positions: kVccPosition is drawn forward
    // between 8 and 9. A position left out here would drop its field from the chain that
    // ChainKeyboard builds.
    for (int position : {0, 1, 2, 3, 4, 5, 6, 7, 8, kVccPosition, 9, 10, 11, kVddPosition})
        fields << edits_[position];
    return fields;
}

QLineEdit* VectorPage::FieldAt(int position) const {
    // A position out of range gives nullptr, so a caller has to check before using the field.
    return position >= 0 && position < kVFieldCount ? edits_[position] : nullptr;
}

// What a calculation shows: the vector or number d and the angle.
QList<QWidget*> VectorPage::Results() const {
    // V_Calc_ButtonClick hands these to RunCalculation, and V_ToolButtonChanged takes the stale
    // look off them. A new result widget has to be added here to take part in both.
    return {edits_[9], edits_[10], edits_[11], edits_[kVddPosition], VAngle_Label};
}

// The values, flags and memory; the operation and the copy switch are no
// action's to take back.
std::function<void()> VectorPage::DataSnapshot() {
    // The whole state is copied now and held by the returned function. When that runs, it reads
    // the operation and the copy switch just before overwriting the state and puts them back after
    // it: with V_Status 3 when saved and 5 when undone, 5 stays. The memory list comes last, as it
    // is drawn from the restored state. The texts of the edit fields are not part of this
    // function.
    const VectorPageState saved = state_.vector;
    const QString angle = VAngle_Label->text();
    return [this, saved, angle] {
        VectorPageState& v = state_.vector;
        const int status = v.V_Status;
        const bool copy = v.V_XACopy;
        v = saved;
        v.V_Status = status;
        v.V_XACopy = copy;
        VAngle_Label->setText(angle);
        ShowMemoryOfState();
    };
}

// The tool bar: the twelve buttons from top to bottom.
void VectorPage::BuildToolBar() {
    // Each button is 8 wider and 4 higher than its picture. The frame around the twelve is 4
    // larger than they are, which leaves 2 pixels on each side; buttonTop starts at 2 for the same
    // reason.
    const QSize buttonSize = kFormulaPictureSize + QSize(8, 4);
    auto* Methode_ToolBar =
        Named(new QFrame(this), "Methode_ToolBar",
              QRect(8, 8, buttonSize.width() + 4, 12 * buttonSize.height() + 4));
    int buttonTop = 2;
    for (const ToolButtonEntry& entry : kToolButtons) {
        auto* button = Named(new FocusToolButton(Methode_ToolBar), entry.name);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIconSize(kFormulaPictureSize);
        button->setGeometry(QRect(QPoint(2, buttonTop), buttonSize));
        buttonTop += buttonSize.height();
        button->setProperty(kPictureIndexProperty, entry.imageIndex);
        // Stored by operation and not by place, so that toolButtons_[k] goes with layout.down[k],
        // with picture k and with hint k.
        toolButtons_[entry.imageIndex] = button;
        const int k = entry.imageIndex;
        connect(button, &QToolButton::clicked, this, [this, k] { V_ToolButtonChanged(k); });
    }
}

// The formula of the operation and the letters over the field columns.
void VectorPage::BuildPictures() {
    Image1 = Named(new QLabel(this), "Image1", QRect(QPoint(kVColumnLeft, 8), kImage1Size));
    Image1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Image1->setAlignment(Qt::AlignCenter);

    const char* const letterNames[3] = {"V_a_Image", "V_b_Image", "V_c_Image"};
    const int letterLefts[3] = {kVColumnLeft, kVColumnMiddle, kVColumnC};
    for (int i = 0; i < 3; ++i) {
        letters_[i] = Named(new QLabel(this), letterNames[i],
                            QRect(QPoint(letterLefts[i] + 16, kCaptionTop), kLetterSize));
        letters_[i]->setProperty(kPictureIndexProperty, i);
    }
    // The same labels under the names ApplyLayout uses. The letter of the d column stays in the
    // array alone, as ApplyLayout neither moves nor hides it.
    V_a_Image = letters_[0];
    V_b_Image = letters_[1];
    V_c_Image = letters_[2];
    // The d column carries the letter as well, as a plain caption.
    letters_[3] = Named(new QLabel(this), "V_d_Image",
                        QRect(QPoint(kVColumnD + 16, kCaptionTop), kLetterSize));

    V_c_Label = Named(new QLabel(QStringLiteral("c"), this), "V_c_Label",
                      QRect(kVColumnLeft + 40, kCaptionTop, 17, kLetterSize.height()));
    QFont italic = V_c_Label->font();
    italic.setItalic(true);
    italic.setBold(true);
    V_c_Label->setFont(italic);
    V_c_Label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

// The fourteen edit fields by position, and the degree label of the angle.
void VectorPage::BuildEdits() {
    const int columnLefts[4] = {kVColumnLeft, kVColumnMiddle, kVColumnC, kVColumnD};
    for (int position = 0; position < kVFieldCount; ++position) {
        // The text is set before textChanged is connected, so building the page does not report a
        // change of every field.
        auto* edit = Named(new QLineEdit(QStringLiteral("0"), this), kEditNames[position]);
        // The first twelve positions are four vectors of three components: position 7 is column 7
        // / 3 = 2 and row 7 % 3 = 1. The last two are single numbers in the middle row, and
        // ApplyLayout may move them later.
        if (position < 12) {
            edit->setGeometry(columnLefts[position / 3], kRowTop[position % 3], kVEditWidth,
                              kEditHeight);
        } else {
            const int left = position == kVccPosition ? kVColumnLeft : kVColumnD;
            edit->setGeometry(left, kRowTop[1], kVEditWidth, kEditHeight);
        }
        edits_[position] = edit;
        // textChanged is sent for texts set by the program too, not just for typed ones. That is
        // why ShowStoredValues writes with WriteQuietly.
        connect(edit, &QLineEdit::textChanged, this, [this, position] { V_EditChanged(position); });
    }

    VAngle_Label = Named(new QLabel(this), "VAngle_Label",
                         QRect(kVColumnD, kRowTop[2], kVEditWidth, kEditHeight));
    VAngle_Label->setIndent(3);
}

// Calculate, clear and copy, with the bevel below them.
void VectorPage::BuildButtons() {
    V_Calc_Button = Named(new QPushButton(this), "V_Calc_Button", // texted by TextInit
                          QRect(kVColumnLeft, kButtonTop, kVEditWidth, 25));
    Clear_Button = Named(new QPushButton(QStringLiteral("C"), this), "Clear_Button",
                         QRect(kVColumnMiddle, kButtonTop, kVEditWidth, 25));
    Copy_Button = Named(new QPushButton(QStringLiteral("<----"), this), "Copy_Button",
                        QRect(kVColumnD, kButtonTop, kVEditWidth, 25));
    connect(V_Calc_Button, &QPushButton::clicked, this, &VectorPage::V_Calc_ButtonClick);
    connect(Clear_Button, &QPushButton::clicked, this, &VectorPage::Clear_ButtonClick);
    connect(Copy_Button, &QPushButton::clicked, this, &VectorPage::Copy_ButtonClick);

    auto* bevel = Named(new QFrame(this), "V_Bevel");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The buttons end at 164 + 25 = 189, the line lies at 200 and the memory buttons start at 216.
    bevel->setGeometry(kVColumnLeft - 8, kButtonTop + 36, kVColumnD + kVEditWidth - 96, 4);
}

// The memory buttons and the list of stored vectors.
void VectorPage::BuildMemory() {
    // Three buttons of 31 with gaps of 2 give the offsets 0, 33 and 66.
    MS_Button = Named(new QPushButton(QStringLiteral("MS"), this), "MS_Button",
                      QRect(kVColumnLeft, kMemoryTop, 31, 25));
    MPlus_Button = Named(new QPushButton(QStringLiteral("M+"), this), "MPlus_Button",
                         QRect(kVColumnLeft + 33, kMemoryTop, 31, 25));
    MC_Button = Named(new QPushButton(QStringLiteral("MC"), this), "MC_Button",
                      QRect(kVColumnLeft + 66, kMemoryTop, 31, 25));
    connect(MS_Button, &QPushButton::clicked, this, &VectorPage::MS_ButtonClick);
    connect(MPlus_Button, &QPushButton::clicked, this, &VectorPage::MPlus_ButtonClick);
    connect(MC_Button, &QPushButton::clicked, this, &VectorPage::MC_ButtonClick);

    // changeEvent and resizeEvent take a null Memory_ListBox as the sign that the page is not
    // built yet. Once it is set, a change event may call DrawPictures, so the tool buttons and the
    // letters must exist before this line.
    Memory_ListBox = Named(new QListWidget(this), "Memory_ListBox", kMemoryListRect);
}

// The tool buttons' formulas, the letters over the columns and the formula
// of the operation, in the palette's colours at the screen's scale.
void VectorPage::DrawPictures() {
    const qreal dpr = devicePixelRatioF();
    const QColor buttonText = palette().color(QPalette::ButtonText);
    for (int k = 0; k < kFormulaPictureCount; ++k)
        toolButtons_[k]->setIcon(QIcon(FormulaPicture(k, kFormulaPictureSize, buttonText, dpr)));
    const QColor text = palette().color(QPalette::WindowText);
    for (int i = 0; i < 4; ++i)
        letters_[i]->setPixmap(VectorLetterPicture(QChar('a' + i), kLetterSize, text, dpr));
    // The constructor calls this method before the first formula is drawn. Image1 has no picture
    // index then, and ApplyLayout draws the formula a little later.
    const QVariant shown = Image1->property(kPictureIndexProperty);
    if (shown.isValid()) DrawFormula(shown.toInt());
}

// The picture is 4 smaller than the label each way, 197 by 36, which leaves room for the sunken
// frame.
void VectorPage::DrawFormula(int image) {
    SetPicture(Image1, image,
               FormulaPicture(image, kImage1Size - QSize(4, 4),
                              palette().color(QPalette::WindowText), devicePixelRatioF()));
}

void VectorPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Not before the page is built.
    if (Memory_ListBox == nullptr) return;
    // The pictures are pixmaps with the palette's colours painted in, so they do not follow a
    // change of colours by themselves.
    if (RedrawsPictures(event)) DrawPictures();
}

// The columns share the page's width; the memory list grows downwards too.
void VectorPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Memory_ListBox == nullptr) return;
    // The columns are placed first. The list is then worked out from its fixed starting rectangle
    // and not from its present geometry, so repeated resizing does not add up.
    stretch_.Apply();
    GrowWithPage(Memory_ListBox, stretch_.Mapped(kMemoryListRect), kMargin, Qt::Vertical);
}

// Statistics of the memory: sum, mean and standard deviation, one column
// each, with symbols as captions (the same in every language), and the count.
void VectorPage::BuildStatistics() {
    const int columnLefts[3] = {kVColumnMiddle, kVColumnC, kVColumnD};
    const char* const captions[3] = {"Σ", "x̄", "s"};
    const char* const captionNames[3] = {"Sum_Caption", "Mean_Caption", "Deviation_Caption"};
    const char* const statNames[3][3] = {{"mx_Label", "my_Label", "mz_Label"},
                                         {"mmx_Label", "mmy_Label", "mmz_Label"},
                                         {"Standx_Label", "Standy_Label", "Standz_Label"}};
    // In the order of the captions and names above: c = 1 and i = 2 make mmz_Label, kept as
    // meanLabels_[2] and placed 48 below kStatTop.
    std::array<QLabel*, 3>* columns[3] = {&sumLabels_, &meanLabels_, &devLabels_};
    for (int c = 0; c < 3; ++c) {
        const int left = columnLefts[c];
        QLabel* caption = Named(new QLabel(QString::fromUtf8(captions[c]), this), captionNames[c],
                                QRect(left, kMemoryTop, kVEditWidth, 25));
        caption->setAlignment(Qt::AlignCenter);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        for (int i = 0; i < 3; ++i) {
            (*columns[c])[i] = Sunken(Named(new QLabel(QStringLiteral("0"), this), statNames[c][i],
                                            QRect(left, kStatTop + 24 * i, kVEditWidth, 21)));
        }
    }
    // The third row of boxes ends 48 + 21 = 69 below kStatTop, so the count at 80 has a row of its
    // own. Its box starts 32 to the right: 28 for the caption and a gap of 4.
    auto* countCaption = Named(new QLabel(QStringLiteral("n ="), this), "MemCounter_Caption",
                               QRect(kVColumnMiddle, kStatTop + 80, 28, 21));
    countCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MemCounter_Label =
        Sunken(Named(new QLabel(QStringLiteral("0"), this), "MemCounter_Label",
                     QRect(kVColumnMiddle + 32, kStatTop + 80, kVEditWidth - 32, 21)));
}

// Precision, unit and exact mode are read from the shared state at each call and not kept in the
// page, so a changed setting holds from the next calculation on.
int VectorPage::Precision() const {
    return state_.format.CalcPrecision;
}

AngleUnit VectorPage::Unit() const {
    return state_.format.angleUnit;
}

ExactMode VectorPage::Exact() const {
    return ExactModeOf(state_);
}

VectorFieldTexts VectorPage::FieldTexts() const {
    VectorFieldTexts t;
    // The position is three times the vector's number plus the component, so c[1] comes from
    // edits_[7]. The texts go out as typed; reading them as numbers is left to the functions that
    // receive them.
    for (int i = 0; i < 3; ++i) {
        t.a[i] = S(edits_[i]->text());
        t.b[i] = S(edits_[3 + i]->text());
        t.c[i] = S(edits_[6 + i]->text());
        t.d[i] = S(edits_[9 + i]->text());
    }
    t.cc = S(edits_[kVccPosition]->text());
    t.dd = S(edits_[kVddPosition]->text());
    return t;
}

// Writes the stored inputs back into their fields, formatted with the current precision. The
// fields of the result d and the angle are left as they are.
void VectorPage::ShowStoredValues() {
    const VectorFieldTexts t = V_ShowStored(state_.vector, Precision());
    const std::array<std::string, 3>* groups[3] = {&t.a, &t.b, &t.c};
    // The logic has set the flags: the writing is no change.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            WriteQuietly(edits_[3 * i + j], Q((*groups[i])[j]));
    WriteQuietly(edits_[kVccPosition], Q(t.cc));
}

void VectorPage::EmptyMemory() {
    // The same V_MC call as in MC_ButtonClick, but run through RunHandler instead of RunUndoable,
    // so it goes without an undo step.
    RunHandler(ui_, this, [this] { ShowMemory(V_MC(state_.vector, Precision())); });
}

void VectorPage::ShowHistory() {
    ShowMemoryOfState();
}

void VectorPage::Startup() {
    // The answer takes the same way as that to a click on a tool button, so the marks, fields and
    // formula are set in one place.
    ApplySelection(V_Startup(state_.vector));
}

// Sets only what depends on the language, and can run again when that changes. Captions such as
// MS, M+ and C are the same everywhere and are given when the buttons are built.
void VectorPage::TextInit() {
    V_Calc_Button->setText(Q(LangText(Txt::Calculate)));
    MemCounter_Label->setToolTip(Q(LangText(Txt::MemoryCountHint)));
    for (std::size_t k = 0; k < toolButtons_.size(); ++k)
        toolButtons_[k]->setToolTip(Q(LangText(kToolButtonHints[k])));
    Clear_Button->setToolTip(Q(LangText(Txt::ClearHint)));
    Copy_Button->setToolTip(Q(LangText(Txt::CopyHint)));
    MC_Button->setToolTip(Q(LangText(Txt::MemoryClearHint)));
    MS_Button->setToolTip(Q(LangText(Txt::MemoryStoreHint)));
    MPlus_Button->setToolTip(Q(LangText(Txt::MemoryAddHint)));
}

void VectorPage::ReadInputs() {
    V_ReadInputs(state_.vector, FieldTexts(), Unit());
}

QFont VectorPage::PrintFont() const {
    return Memory_ListBox->font();
}

// Works in two steps: the text of d in the new unit is made now, and the returned function changes
// the page when it is run. That function reads the fields before it writes d, so
// V_AngleUnitChanged gets the text still shown in the old unit. Without a value in d the field is
// left alone.
std::function<void()> VectorPage::AngleUnitChange(AngleUnit, AngleUnit to) {
    const std::optional<std::string> d = V_AngleUnitText(state_.vector, to, Precision());
    return [this, d] {
        V_AngleUnitChanged(state_.vector, FieldTexts());
        if (d) WriteFieldText(edits_[kVddPosition], Q(*d));
    };
}

std::vector<std::string> VectorPage::TextLines() const {
    return VectorMemoryLines(state_.vector);
}

void VectorPage::V_ToolButtonChanged(int imageIndex) {
    // Qt has already flipped the check mark of the clicked button when this runs. ApplySelection
    // sets the marks again from the logic's answer; otherwise a second click on the chosen
    // operation would leave it unchecked.
    RunHandler(ui_, this, [&] { ApplySelection(V_Select(state_.vector, imageIndex)); });
    // Greyed results were another operation's.
    for (QWidget* result : Results())
        ShowStale(result, false);
}

void VectorPage::V_EditChanged(int position) {
    V_FieldChanged(state_.vector, position, S(edits_[position]->text()));
}

// A selection with a layout means that the page is arranged anew; without one, the fields stay
// where they are and just the marks are put right. The mark of the copy switch is set in both
// cases. setChecked does not send clicked, the signal the buttons are connected to, so this does
// not call V_ToolButtonChanged again.
void VectorPage::ApplySelection(const VectorSelection& selection) {
    if (selection.layout)
        ApplyLayout(*selection.layout);
    else {
        // The toggle leaves the operation buttons as they were; a click may
        // have flipped one of them.
        const VectorLayout current = VectorLayoutFor(state_.vector.V_Status);
        for (int k = 0; k < kVOperationCount; ++k)
            toolButtons_[k]->setChecked(current.down[k]);
    }
    toolButtons_[kVCopyXA]->setChecked(selection.copyXADown);
}

// Brings the page into the form of one operation: formula, marks, then the place and visibility of
// the fields and letters. Fields that are not needed are hidden and keep their text. Widgets are
// moved through stretch_ and not directly, because resizeEvent places the columns through it as
// well.
void VectorPage::ApplyLayout(const VectorLayout& layout) {
    DrawFormula(layout.image);
    for (int k = 0; k < kVOperationCount; ++k)
        toolButtons_[k]->setChecked(layout.down[k]);
    VAngle_Label->setVisible(layout.angleShown);

    for (int i = 0; i < 3; ++i) {
        QLineEdit* a = edits_[i];
        stretch_.Move(a, layout.aLeft);
        a->setVisible(layout.aShown);
        QLineEdit* b = edits_[3 + i];
        stretch_.Move(b, layout.bLeft);
        b->setVisible(layout.bShown);
        QLineEdit* c = edits_[6 + i];
        stretch_.Move(c, layout.cLeft);
        c->setVisible(layout.cShown);
        QLineEdit* d = edits_[9 + i];
        stretch_.Move(d, layout.dLeft);
        d->setVisible(layout.dVectorShown);
    }
    stretch_.Move(V_a_Image, layout.aImageLeft);
    V_a_Image->setVisible(layout.aShown);
    stretch_.Move(V_b_Image, layout.bImageLeft);
    V_b_Image->setVisible(layout.bShown);
    V_c_Image->setVisible(layout.cShown);

    QLineEdit* cc = edits_[kVccPosition];
    // Without a value the field stays where an earlier layout, or BuildEdits, has put it.
    if (layout.ccLeft) stretch_.Move(cc, *layout.ccLeft);
    cc->setVisible(layout.ccShown);
    if (layout.ccLabelLeft) stretch_.Move(V_c_Label, *layout.ccLabelLeft);
    V_c_Label->setVisible(layout.ccShown);
    QLineEdit* dd = edits_[kVddPosition];
    // The number d takes the same left edge as the vector d; each has a flag of its own that says
    // whether it is shown.
    stretch_.Move(dd, layout.dLeft);
    dd->setVisible(layout.dNumberShown);
}

void VectorPage::V_Calc_ButtonClick() {
    // The copy into a overwrites an input: then the calculation can be taken back.
    const UndoStep before = Snapshot();
    // Set as the last step of the calculation below, so one that stops with an error before that
    // keeps no undo step. The snapshot has to be taken ahead of V_Calc, which is given the state
    // to work on.
    bool copiedIntoA = false;
    RunCalculation(ui_, Results(), [&] {
        // Counted before V_Calc runs, so a calculation that ends in an error counts too.
        CountCalculation(state_.main);
        const VectorCalcResult r =
            V_Calc(state_.vector, FieldTexts(), Precision(), Unit(), Exact());
        // Each part of the result is optional, and a part without a value leaves its widgets
        // untouched: when only dd is set, the three fields of the vector d keep their texts.
        if (r.d)
            for (int i = 0; i < 3; ++i)
                WriteFieldText(edits_[9 + i], Q((*r.d)[i]));
        if (r.dd) WriteFieldText(edits_[kVddPosition], Q(*r.dd));
        // The exact values where the decimals do not say them; none while off.
        if (r.d)
            for (int i = 0; i < 3; ++i)
                edits_[9 + i]->setToolTip(r.dHints ? Q((*r.dHints)[i]) : QString());
        // An empty text removes the tooltip. Without that, the exact value of an earlier result
        // would stay on the field beside a new number. The vector fields above are treated alike.
        if (r.dd) edits_[kVddPosition]->setToolTip(r.ddHint ? Q(*r.ddHint) : QString());
        ShowExactNote(r.note);
        if (r.angle) VAngle_Label->setText(Q(*r.angle));
        if (r.a)
            for (int i = 0; i < 3; ++i)
                WriteFieldText(edits_[i], Q((*r.a)[i]));
        copiedIntoA = r.a.has_value();
    });
    if (copiedIntoA) KeepForUndo(before);
}

void VectorPage::Copy_ButtonClick() {
    RunUndoable(ui_, [this] {
        const VectorFieldTexts t = FieldTexts();
        // The texts of d are read as they stand in the fields, so a d changed by hand is what goes
        // into a. When V_Copy gives no value, nothing is written, and the false returned below
        // reports that there is no change to take back.
        const auto a = V_Copy(state_.vector, t.d, Precision(), Unit(), Exact());
        if (a)
            for (int i = 0; i < 3; ++i)
                WriteFieldText(edits_[i], Q((*a)[i]));
        return a.has_value();
    });
}

void VectorPage::Clear_ButtonClick() {
    RunUndoable(ui_, [this] {
        V_Clear(state_.vector);
        // edits_ holds the hidden fields as well, so choosing another operation afterwards does
        // not bring an old number into view.
        for (QLineEdit* edit : edits_)
            WriteFieldText(edit, QStringLiteral("0"));
        return true;
    });
}

// The one place that writes the memory list and its statistics, used by the memory buttons, by
// EmptyMemory and by ShowMemoryOfState. The list is emptied and filled again, so it matches
// memory.lines even when lines have gone. An empty hint takes away the tooltip of an earlier
// value.
void VectorPage::ShowMemory(const VectorMemoryResult& memory) {
    Memory_ListBox->clear();
    for (const std::string& line : memory.lines)
        Memory_ListBox->addItem(Q(line));
    MemCounter_Label->setText(Q(memory.stats.count));
    for (int i = 0; i < 3; ++i) {
        sumLabels_[i]->setText(Q(memory.stats.sum[i]));
        meanLabels_[i]->setText(Q(memory.stats.mean[i]));
        devLabels_[i]->setText(Q(memory.stats.dev[i]));
        // The exact values where the decimals do not say them.
        sumLabels_[i]->setToolTip(Q(memory.stats.sumHints[i]));
        meanLabels_[i]->setToolTip(Q(memory.stats.meanHints[i]));
        devLabels_[i]->setToolTip(Q(memory.stats.devHints[i]));
    }
}

// Shows the memory the state holds, without storing or clearing anything. The statistics are
// worked out anew with the current precision and exact mode. An undo and ShowHistory come through
// here, as they have no fresh result from a memory button.
void VectorPage::ShowMemoryOfState() {
    RunHandler(ui_, this, [this] {
        ShowMemory({state_.vector.MemLines, VectorStatistics(state_.vector, Precision(), Exact())});
    });
}

// The memory buttons overwrite (or add to) the memory: each can be taken back.
void VectorPage::MS_ButtonClick() {
    RunUndoable(ui_, [this] {
        // V_MS is given the state and returns the lines and statistics to show. If it throws, for
        // instance over a field, ShowMemory is not reached and the list stays as it was.
        ShowMemory(V_MS(state_.vector, FieldTexts(), Precision(), Unit(), Exact()));
        return true;
    });
}

void VectorPage::MPlus_ButtonClick() {
    RunUndoable(ui_, [this] {
        ShowMemory(V_MPlus(state_.vector, FieldTexts(), Precision(), Unit(), Exact()));
        return true;
    });
}

void VectorPage::MC_ButtonClick() {
    RunUndoable(ui_, [this] {
        // V_MC is given no field texts, so what stands in the fields has no bearing on clearing
        // the memory.
        ShowMemory(V_MC(state_.vector, Precision()));
        return true;
    });
}
