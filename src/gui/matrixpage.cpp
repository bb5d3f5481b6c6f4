// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/matrixpage.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/enterclick.h"
#include "gui/fieldcommands.h"
#include "gui/fieldtext.h"
#include "gui/focustoolbutton.h"
#include "gui/handlerguard.h"
#include "gui/matrixpictures.h"
#include "gui/memofont.h"
#include "gui/named.h"
#include "gui/pagegrowth.h"
#include "gui/picture.h"
#include "gui/qtext.h"
#include "gui/reportmemo.h"
#include "gui/taborder.h"
#include "pages/copytext.h"
#include "shell/appstate.h"
#include "shell/counter.h"
#include "shell/options.h"
#include "text/alltext.h"

namespace {

constexpr int kEditWidth = kMEditWidth;
constexpr int kEditHeight = 21;
constexpr int kCaptionWidth = 24;
constexpr int kButtonWidth = 28;
constexpr int kLeftA = kMLeftA; // A's place in the window's layout
// Four pixels wider and two higher than the picture, so that the button's edge does not cover it.
constexpr QSize kToolButtonSize = kMatrixPictureSize + QSize(4, 2);
constexpr QRect kImageRect(kLeftA, 106, 162, 34);
constexpr QSize kLetterSize(24, 25);
constexpr int kButtonTop = 146;
constexpr int kCalcTop = 178;
constexpr int kMargin = 6;
// The report's place at the unstretched page size. resizeEvent starts from this rectangle each
// time, so it must stay the base value and not follow the current size.
constexpr QRect kMemoRect(104, 214, 430, 190);

// The tool buttons from top to bottom; their image index is the operation.
constexpr const char* kToolButtonNames[10] = {
    "MToolButton0", "MToolButton1", "MToolButton2",  "MToolButton5", "MToolButton3",
    "MToolButton4", "MToolButton7", "MToolButton10", "MToolButton9", "MToolButton11"};

// The matrix index used throughout the page picks the letter here, so the order has to be that of
// kMatrixA, kMatrixB and kMatrixC.
constexpr char kMatrixLetters[3] = {'A', 'B', 'C'};
constexpr const char* kXNames[3] = {"Mxx_Edit", "Mxy_Edit", "Mxz_Edit"};
constexpr const char* kBNames[3] = {"Mbx_Edit", "Mby_Edit", "Mbz_Edit"};

// "MA23_Edit" is row 2, column 3 of A.
QString MatrixEditName(int matrix, int row, int col) {
    // Indices count from 0 but the names count from 1: matrix 1, row 0, column 2 gives
    // "MB13_Edit".
    return QStringLiteral("M%1%2%3_Edit")
        .arg(QLatin1Char(kMatrixLetters[matrix]))
        .arg(row + 1)
        .arg(col + 1);
}

int RowTop(int top, int row) {
    return top + row * kMRowStep;
}

} // namespace

// The order of the steps matters. All children are built first, since the later steps work on
// their pointers; stretch_ then takes them over before PlaceMatrix, PlaceColumn and ApplyLayout
// move any through it. The layout of the stored operation comes after the general placing, because
// it may move A, x and d again. The keyboard and copy commands come last and need the finished
// fields.
MatrixPage::MatrixPage(AppState& state, UiServices& ui, QWidget* parent)
    : CalcPage(parent), state_(state), ui_(ui),
      stretch_(this, kImageRect.left() - kMCaptionOffset - 1, kMbLeft + kEditWidth) {
    setObjectName(QStringLiteral("Matrix_TabSheet"));
    BuildToolBar();
    BuildMatrixEdits();
    BuildVectorEdits();
    BuildCaptions();
    BuildButtons();
    // Kept as the last of the build steps: changeEvent and resizeEvent take a set Matrix_Memo as
    // the sign that every other widget exists.
    BuildMemo();
    // The report grows with the page by itself.
    stretch_.TakeChildren({Matrix_Memo});
    // The captions and buttons in front of a group stay at its left edge.
    for (QWidget* front :
         QList<QWidget*>{Mx_Image, Mb_Image, infoButtons_[0], infoButtons_[1], infoButtons_[2]})
        stretch_.SetAnchor(front, WidthStretch::Anchor::Right);
    // B, C and b never move; A, x and d start where the first operation has them.
    PlaceMatrix(kMatrixA, kLeftA, kMTop);
    PlaceMatrix(kMatrixB, kMBLeft, kMTop);
    PlaceMatrix(kMatrixC, kMBLeft, kMCTop);
    PlaceColumn(bEdits_, kMbLeft);
    PlaceColumn(xEdits_, kMBLeft);
    // The letter picture is 25 pixels high and a field 21, so starting 2 pixels higher centres the
    // letter on the field's row.
    stretch_.Move(Mx_Image, QPoint(kMBLeft - kMCaptionOffset, kMdTop - 2));
    stretch_.Move(Md_Edit, QPoint(kMBLeft, kMdTop));
    stretch_.Move(Md_Label, QPoint(kMBLeft - kMdCaptionOffset, kMdTop));
    DrawPictures();
    ApplyLayout(MatrixLayoutFor(state_.matrix.m_Status));

    // Enter in any field calculates.
    for (const auto& matrix : matrixEdits_)
        ClickOnEnter(M_Calc_Button, matrix);
    ClickOnEnter(M_Calc_Button, xEdits_);
    ClickOnEnter(M_Calc_Button, bEdits_);
    ClickOnEnter(M_Calc_Button, {Md_Edit});
    ChainKeyboard();
    OfferWholeGroups();
}

// The fields first, then the buttons, the report and the tool bar, whose
// buttons are one stop moved through with the arrow keys.
void MatrixPage::ChainKeyboard() {
    // Collected by kMOperations and not by the index of toolButtons_, so that the arrow keys
    // follow the buttons from top to bottom as they are seen.
    QList<QAbstractButton*> tools;
    for (int k : kMOperations)
        tools << toolButtons_[k];
    ChainTabOrder(Fields(),
                  {M_Calc_Button, MClear_Button, ME_Button, MCA_Copy_Button, infoButtons_[0],
                   infoButtons_[1], infoButtons_[2], Matrix_Memo},
                  tools);
}

// Every field copies its matrix, vector or number in full; a matrix's or
// vector's first field takes a pasted one into all its fields.
void MatrixPage::OfferWholeGroups() {
    // The position is captured by value, one per field. Texts, precision and angle unit are read
    // only when the command runs, so a copy reflects the page at that moment and not at its
    // creation.
    for (int position = 0; position < kMFieldCount; ++position) {
        OfferCopyInFull(FieldAt(position), [this, position] {
            RunReading(ui_, [&] {
                SetClipboardText(
                    M_CopyText(state_.matrix, FieldTexts(), position, Precision(), Unit()));
            });
        });
    }
    // Element 0 is the top left field. The pasted values go into the nine edits in the order of
    // the array, that is row by row.
    for (int matrix = 0; matrix < 3; ++matrix)
        OfferPasteInFull(matrixEdits_[matrix][0], [this, matrix](const std::string& text) {
            const auto& edits = matrixEdits_[matrix];
            return FillPasted(ui_, QList<QLineEdit*>(edits.begin(), edits.end()),
                              PastedMatrix(text));
        });
    // The loop variable is a pointer to a member array and is captured by value; it stays valid
    // after the loop for as long as the page lives.
    for (const auto* edits : {&xEdits_, &bEdits_})
        OfferPasteInFull((*edits)[0], [this, edits](const std::string& text) {
            return FillPasted(ui_, QList<QLineEdit*>(edits->begin(), edits->end()),
                              PastedVector(text));
        });
}

// In order of position, which is also the Tab key's order, as ChainKeyboard passes this list on.
QList<QLineEdit*> MatrixPage::Fields() const {
    QList<QLineEdit*> fields;
    for (int position = 0; position < kMFieldCount; ++position)
        fields << FieldAt(position);
    return fields;
}

// Translates a position into its edit: the matrix fields come first, then x, b and d. Positions
// outside these ranges, negative ones included, give nullptr.
QLineEdit* MatrixPage::FieldAt(int position) const {
    if (position >= 0 && position < kMMatrixFieldCount) {
        const MatrixField f = MatrixFieldAt(position);
        // The edits of a matrix are stored row by row, whatever order the positions run in: row 1,
        // column 2 is element 3 * 1 + 2 = 5. BuildMatrixEdits, PlaceMatrix and FieldTexts use the
        // same order.
        return matrixEdits_[f.matrix][3 * f.row + f.col];
    }
    if (position >= kMxPosition && position < kMbPosition) return xEdits_[position - kMxPosition];
    if (position >= kMbPosition && position < kMdPosition) return bEdits_[position - kMbPosition];
    return position == kMdPosition ? Md_Edit : nullptr;
}

// The fields that a calculation with the current operation fills, for RunCalculation. The last
// branch takes every operation not named before it, so a new operation whose result is not C needs
// a branch of its own, or C's fields would be reported as its result.
QList<QWidget*> MatrixPage::Results() const {
    const int k = state_.matrix.m_Status;
    QList<QWidget*> results;
    if (k == kMVecMul)
        for (QLineEdit* edit : bEdits_)
            results << edit;
    else if (k == kMSolve)
        for (QLineEdit* edit : xEdits_)
            results << edit;
    else if (k == kMDeterminant)
        results << Md_Edit;
    else
        for (QLineEdit* edit : matrixEdits_[kMatrixC])
            results << edit;
    return results;
}

// The values and flags; the operation, the options and the report are no
// undoable action's.
std::function<void()> MatrixPage::DataSnapshot() {
    // The copy lives by value inside the returned function, so later edits cannot change it.
    // Running that function restores the state only; it writes no text into the fields.
    const MatrixPageState saved = state_.matrix;
    return [this, saved] {
        MatrixPageState& m = state_.matrix;
        m.A = saved.A;
        m.B = saved.B;
        m.C = saved.C;
        m.x = saved.x;
        m.b = saved.b;
        m.d = saved.d;
    };
}

// Mat_ToolBar: the ten operations from top to bottom.
void MatrixPage::BuildToolBar() {
    // Ten buttons of equal height stand without gaps, with 2 pixels above the first and 2 below
    // the last, hence the extra 4 in both directions.
    auto* Mat_ToolBar =
        Named(new QFrame(this), "Mat_ToolBar",
              QRect(4, 8, kToolButtonSize.width() + 4, 10 * kToolButtonSize.height() + 4));
    for (int n = 0; n < 10; ++n) {
        // n is the place on the bar and k the operation. Only the geometry and the object name go
        // by n; the picture, the slot in toolButtons_ and the click handler go by k, as
        // ApplyLayout looks buttons up by operation.
        const int k = kMOperations[n];
        auto* button = Named(new FocusToolButton(Mat_ToolBar), kToolButtonNames[n]);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIconSize(kMatrixPictureSize);
        button->setGeometry(QRect(QPoint(2, 2 + n * kToolButtonSize.height()), kToolButtonSize));
        button->setProperty(kPictureIndexProperty, k);
        toolButtons_[k] = button;
        connect(button, &QToolButton::clicked, this, [this, k] { M_ToolButtonChanged(k); });
    }
    Matrix_Image = Named(new QLabel(this), "Matrix_Image", kImageRect);
    Matrix_Image->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Matrix_Image->setAlignment(Qt::AlignCenter);
}

// The 27 matrix fields, created in tab order: down the columns of A, B, C.
void MatrixPage::BuildMatrixEdits() {
    for (int position = 0; position < kMMatrixFieldCount; ++position) {
        const MatrixField f = MatrixFieldAt(position);
        auto* edit =
            Named(new QLineEdit(QStringLiteral("0"), this), MatrixEditName(f.matrix, f.row, f.col));
        edit->resize(kEditWidth, kEditHeight);
        matrixEdits_[f.matrix][3 * f.row + f.col] = edit;
        // Connected after the edit has received its "0", so the initial text does not arrive in
        // M_EditChanged as a change.
        connect(edit, &QLineEdit::textChanged, this, [this, position] { M_EditChanged(position); });
    }
}

// x, b and d, each with its own change handler.
void MatrixPage::BuildVectorEdits() {
    for (int i = 0; i < 3; ++i) {
        xEdits_[i] = Named(new QLineEdit(QStringLiteral("0"), this), kXNames[i]);
        bEdits_[i] = Named(new QLineEdit(QStringLiteral("0"), this), kBNames[i]);
        xEdits_[i]->resize(kEditWidth, kEditHeight);
        bEdits_[i]->resize(kEditWidth, kEditHeight);
    }
    Md_Edit = Named(new QLineEdit(QStringLiteral("1"), this), "Md_Edit");
    Md_Edit->resize(kEditWidth, kEditHeight);

    // Handler i belongs to edit i, so these tables must keep the x, y, z order of kXNames and
    // kBNames; a swapped entry would report a change for the wrong component.
    void (MatrixPage::*const xHandlers[3])() = {
        &MatrixPage::Mxx_EditChange, &MatrixPage::Mxy_EditChange, &MatrixPage::Mxz_EditChange};
    void (MatrixPage::*const bHandlers[3])() = {
        &MatrixPage::Mbx_EditChange, &MatrixPage::Mby_EditChange, &MatrixPage::Mbz_EditChange};
    for (int i = 0; i < 3; ++i) {
        connect(xEdits_[i], &QLineEdit::textChanged, this, xHandlers[i]);
        connect(bEdits_[i], &QLineEdit::textChanged, this, bHandlers[i]);
    }
    connect(Md_Edit, &QLineEdit::textChanged, this, &MatrixPage::Md_EditChange);
}

// "A=", "B=", "C=", the number's caption and the letters of x and b.
void MatrixPage::BuildCaptions() {
    const char* const names[3] = {"MA_Label", "MB_Label", "MC_Label"};
    for (int matrix = 0; matrix < 3; ++matrix) {
        matrixLabels_[matrix] =
            Named(new QLabel(QStringLiteral("%1=").arg(QLatin1Char(kMatrixLetters[matrix])), this),
                  names[matrix]);
        matrixLabels_[matrix]->resize(kCaptionWidth, kEditHeight);
        matrixLabels_[matrix]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Md_Label = Named(new QLabel(QStringLiteral("d ="), this), "Md_Label");
    Md_Label->resize(kCaptionWidth, kEditHeight);
    Md_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Mx_Image = Named(new QLabel(this), "Mx_Image");
    Mb_Image = Named(new QLabel(this), "Mb_Image");
    // Only a size for x's letter, because its place depends on the operation and is set later. The
    // letter of b gets its final place at once, as b does not move.
    Mx_Image->resize(kLetterSize);
    Mb_Image->setGeometry(QRect(QPoint(kMbLeft - kMCaptionOffset, kMdTop - 2), kLetterSize));
}

// Calculate, the two resets, the copy into A and the three information buttons.
void MatrixPage::BuildButtons() {
    M_Calc_Button = Named(new QPushButton(this), "M_Calc_Button", // texted by TextInit
                          QRect(kLeftA, kCalcTop, kImageRect.width(), 25));
    MClear_Button = Named(new QPushButton(QStringLiteral("C"), this), "MClear_Button",
                          QRect(kLeftA, kButtonTop, kButtonWidth, 23));
    ME_Button = Named(new QPushButton(QStringLiteral("1"), this), "ME_Button",
                      QRect(kLeftA + 32, kButtonTop, kButtonWidth, 23));
    // Below the third column of A at its starting place. ApplyLayout shows or hides this button
    // but does not move it along when A gets another place.
    MCA_Copy_Button = Named(new QPushButton(QStringLiteral("A<--"), this), "MCA_Copy_Button",
                            QRect(kLeftA + 2 * kMColumnStep, kButtonTop, kEditWidth, 23));
    // Hints outside the text table, the same in every language.
    MClear_Button->setToolTip(QStringLiteral("A=B=C=0"));
    ME_Button->setToolTip(QStringLiteral("A=B=C=1"));
    connect(M_Calc_Button, &QPushButton::clicked, this, &MatrixPage::M_Calc_ButtonClick);
    connect(MClear_Button, &QPushButton::clicked, this, &MatrixPage::MClear_ButtonClick);
    connect(ME_Button, &QPushButton::clicked, this, &MatrixPage::ME_ButtonClick);
    connect(MCA_Copy_Button, &QPushButton::clicked, this, &MatrixPage::MCA_Copy_ButtonClick);

    const char* const names[3] = {"MInfoA_Button", "MInfoB_Button", "MInfoC_Button"};
    // The handlers stand in the order A, B, C, matching the names and the index of infoButtons_.
    // The buttons get only a size here; PlaceMatrix puts each beside the first row of its matrix.
    void (MatrixPage::*const handlers[3])() = {&MatrixPage::MInfoA_ButtonClick,
                                               &MatrixPage::MInfoB_ButtonClick,
                                               &MatrixPage::MInfoC_ButtonClick};
    for (int matrix = 0; matrix < 3; ++matrix) {
        infoButtons_[matrix] = Named(
            new QPushButton(QStringLiteral("%1?").arg(QLatin1Char(kMatrixLetters[matrix])), this),
            names[matrix]);
        infoButtons_[matrix]->resize(kCaptionWidth, kEditHeight);
        connect(infoButtons_[matrix], &QPushButton::clicked, this, handlers[matrix]);
    }
}

// The report in a fixed-pitch font, so that the drawn brackets line up.
void MatrixPage::BuildMemo() {
    Matrix_Memo = Named(new ReportMemo(this), "Matrix_Memo");
    Matrix_Memo->setFont(MatrixMemoFont());
    // A wrapped line would tear the rows of a drawn matrix apart, so long lines are scrolled
    // sideways instead.
    Matrix_Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Matrix_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Matrix_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Matrix_Memo->setGeometry(kMemoRect);
}

// The pictures are fixed pixels, drawn in the palette's colours and for the screen's pixel ratio,
// so they do not follow a change by themselves. The constructor draws them once and changeEvent
// calls this again when RedrawsPictures says so. The operation's image is taken from the state, so
// a redraw keeps the current operation.
void MatrixPage::DrawPictures() {
    const qreal dpr = devicePixelRatioF();
    const QColor buttonText = palette().color(QPalette::ButtonText);
    for (int k : kMOperations)
        toolButtons_[k]->setIcon(
            QIcon(MatrixOperationPicture(k, kMatrixPictureSize, buttonText, dpr)));
    DrawOperation(MatrixLayoutFor(state_.matrix.m_Status).image);
    const QColor text = palette().color(QPalette::WindowText);
    Mx_Image->setPixmap(MatrixLetterPicture(QLatin1Char('x'), kLetterSize, text, dpr));
    Mb_Image->setPixmap(MatrixLetterPicture(QLatin1Char('b'), kLetterSize, text, dpr));
}

void MatrixPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Not before the page is built.
    if (Matrix_Memo == nullptr) return;
    if (RedrawsPictures(event)) DrawPictures();
}

// The order of the guard matters as in changeEvent: before the memo exists there is nothing
// complete to arrange. stretch_ handles the other children and GrowWithPage the memo, which was
// taken out of stretch_. As the growth is computed from the constant kMemoRect, repeated resizing
// does not add up.
void MatrixPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Matrix_Memo == nullptr) return;
    stretch_.Apply();
    GrowWithPage(Matrix_Memo, kMemoRect, kMargin, Qt::Horizontal | Qt::Vertical);
}

// A matrix's fields at left, top, its caption and information button to the left.
void MatrixPage::PlaceMatrix(int matrix, int left, int top) {
    // All places are set through stretch_.Move and not with a plain move(), because stretch_
    // arranges the same widgets again at each resize and has to know where they belong.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            stretch_.Move(matrixEdits_[matrix][3 * row + col],
                          QPoint(left + col * kMColumnStep, RowTop(top, row)));
    // The button stands beside the first row and the caption beside the middle one. Both are as
    // high as a field, so they align with their rows without a correction.
    stretch_.Move(infoButtons_[matrix], QPoint(left - kMCaptionOffset, top));
    stretch_.Move(matrixLabels_[matrix], QPoint(left - kMCaptionOffset, RowTop(top, 1)));
}

// For x and b: the three components stand at the heights of the rows of A and B, as both start at
// kMTop.
void MatrixPage::PlaceColumn(const std::array<QLineEdit*, 3>& edits, int left) {
    for (int row = 0; row < 3; ++row)
        stretch_.Move(edits[row], QPoint(left, RowTop(kMTop, row)));
}

int MatrixPage::Precision() const {
    return state_.format.CalcPrecision;
}

ExactMode MatrixPage::Exact() const {
    return ExactModeOf(state_);
}

AngleUnit MatrixPage::Unit() const {
    return state_.format.angleUnit;
}

// Takes the texts of all fields, hidden groups included, as they stand now. The page logic gets
// its input in this form and never touches a widget; the element order within a matrix is that of
// matrixEdits_.
MatrixFieldTexts MatrixPage::FieldTexts() const {
    MatrixFieldTexts t;
    for (int matrix = 0; matrix < 3; ++matrix)
        for (int e = 0; e < 9; ++e)
            t.m[matrix][e] = S(matrixEdits_[matrix][e]->text());
    for (int i = 0; i < 3; ++i) {
        t.x[i] = S(xEdits_[i]->text());
        t.b[i] = S(bEdits_[i]->text());
    }
    t.d = S(Md_Edit->text());
    return t;
}

// No signal is blocked here, unlike in ShowStoredValues, so a text that changes reaches
// M_EditChanged just as a typed one does.
void MatrixPage::WriteGroup(int matrix, const MatrixFieldGroup& texts) {
    for (int e = 0; e < 9; ++e)
        WriteFieldText(matrixEdits_[matrix][e], Q(texts[e]));
}

void MatrixPage::WriteAll(const MatrixFieldTexts& texts) {
    for (int matrix = 0; matrix < 3; ++matrix)
        WriteGroup(matrix, texts.m[matrix]);
    for (int i = 0; i < 3; ++i) {
        WriteFieldText(xEdits_[i], Q(texts.x[i]));
        WriteFieldText(bEdits_[i], Q(texts.b[i]));
    }
    WriteFieldText(Md_Edit, Q(texts.d));
}

void MatrixPage::ShowStoredValues() {
    // M_ShowStored runs before any field is written, since it both forms the texts and settles the
    // flags. MatrixFieldText and FieldAt must agree on the numbering of the positions, or a value
    // would land in another field.
    const MatrixFieldTexts texts = M_ShowStored(state_.matrix, Precision(), Unit());
    // The logic has set the flags: the writing is no change.
    for (int position = 0; position < kMFieldCount; ++position)
        WriteQuietly(FieldAt(position), Q(MatrixFieldText(texts, position)));
}

void MatrixPage::StartupAfterMenu() {
    // Replaces the layout that the constructor took from the operation stored at that time with
    // the one M_Startup returns.
    ApplyLayout(M_Startup(state_.matrix));
}

void MatrixPage::TextInit() {
    M_Calc_Button->setText(Q(LangText(Txt::Calculate)));
}

void MatrixPage::ReadInputs() {
    M_ReadInputs(state_.matrix, FieldTexts(), Unit());
}

std::function<void()> MatrixPage::AngleUnitChange(AngleUnit from, AngleUnit to) {
    // Works in two steps. The new text of d is formed now, with both units passed in explicitly;
    // the returned function applies it later. It holds the text by value and so does not depend on
    // which unit is set by then.
    const std::optional<std::string> d =
        M_AngleUnitText(state_.matrix, FieldTexts(), from, to, Precision(), Exact());
    return [this, d] {
        // Runs before Md_Edit is rewritten, so FieldTexts() still delivers the text of d as it was
        // before the change. This call is made even when d needs no new text.
        M_AngleUnitChanged(state_.matrix, FieldTexts());
        if (!d) return;
        // The angle keeps its full value: no change event flags it.
        const QSignalBlocker blocker(Md_Edit);
        WriteFieldText(Md_Edit, Q(*d));
    };
}

void MatrixPage::ShowHistory() {
    Matrix_Memo->Show(state_.matrix.report);
}

std::vector<std::string> MatrixPage::TextLines() const {
    return state_.matrix.report.lines;
}

QFont MatrixPage::PrintFont() const {
    return Matrix_Memo->font();
}

void MatrixPage::DrawOperation(int image) {
    // The picture is 6 pixels smaller than the label in both directions, 156 by 28, which leaves
    // room for the sunken frame around it.
    SetPicture(Matrix_Image, image,
               MatrixOperationPicture(image, kImageRect.size() - QSize(6, 6),
                                      palette().color(QPalette::WindowText), devicePixelRatioF()));
}

// The one place where the look of an operation is put on the widgets; the constructor, the startup
// and the tool buttons all come through here. It changes places, visibility and write protection
// but no field's text, so hidden groups keep their contents.
void MatrixPage::ApplyLayout(const MatrixLayout& l) {
    DrawOperation(l.image);
    // setChecked does not emit clicked, so setting the buttons here does not call
    // M_ToolButtonChanged again.
    for (int k : kMOperations)
        toolButtons_[k]->setChecked(l.down[k]);

    // An empty position means that the group stays where the last layout put it. The same holds
    // for d and x below, whose captions move along at their fixed offset.
    if (l.aLeft) PlaceMatrix(kMatrixA, *l.aLeft, kMTop);
    const bool shown[3] = {l.aShown, l.bShown, l.cShown};
    for (int matrix = 0; matrix < 3; ++matrix) {
        for (QLineEdit* edit : matrixEdits_[matrix])
            edit->setVisible(shown[matrix]);
        matrixLabels_[matrix]->setVisible(shown[matrix]);
        infoButtons_[matrix]->setVisible(shown[matrix]);
    }
    MCA_Copy_Button->setVisible(l.copyShown);

    if (l.dLeft) {
        stretch_.Move(Md_Edit, QPoint(*l.dLeft, kMdTop));
        stretch_.Move(Md_Label, QPoint(*l.dLeft - kMdCaptionOffset, kMdTop));
    }
    Md_Edit->setVisible(l.dShown);
    Md_Label->setVisible(l.dShown);
    // The angle of the rotation: α in the caption's own font.
    Md_Label->setText(l.alpha ? QStringLiteral("\u03B1 =") : QStringLiteral("d ="));

    if (l.xLeft) {
        PlaceColumn(xEdits_, *l.xLeft);
        stretch_.Move(Mx_Image, QPoint(*l.xLeft - kMCaptionOffset, kMdTop - 2));
    }
    // A result-only group stays legible, selectable and copyable.
    for (QLineEdit* edit : xEdits_) {
        // Visibility and write protection are set on every call, also for a hidden group, so
        // nothing is left over from the previous operation.
        edit->setVisible(l.xShown);
        edit->setReadOnly(!l.xEnabled);
    }
    Mx_Image->setVisible(l.xShown);
    for (QLineEdit* edit : bEdits_) {
        edit->setVisible(l.bFieldsShown);
        edit->setReadOnly(!l.bEnabled);
    }
    Mb_Image->setVisible(l.bFieldsShown);
}

void MatrixPage::M_ToolButtonChanged(int imageIndex) {
    // RunHandler catches the error of a failed selection and shows it, so the loop over the fields
    // below runs in either case.
    RunHandler(ui_, this, [&] {
        const std::optional<MatrixLayout> layout = M_Select(state_.matrix, imageIndex, Unit());
        // A click toggles its button; the layout says which is down.
        ApplyLayout(layout ? *layout : MatrixLayoutFor(state_.matrix.m_Status));
    });
    // Greyed results were another operation's: some are its inputs now.
    for (QLineEdit* field : Fields())
        ShowStale(field, false);
}

void MatrixPage::M_EditChanged(int position) {
    // The position comes from the loop in BuildMatrixEdits and is in range, so FieldAt gives an
    // edit here. The handler runs for each changed text, whether typed or written by WriteGroup.
    M_FieldChanged(state_.matrix, position, S(FieldAt(position)->text()));
}

void MatrixPage::M_Calc_ButtonClick() {
    // Results() is evaluated before the calculation starts and depends only on the selected
    // operation, so the result fields are known even if the calculation fails.
    RunCalculation(ui_, Results(), [this] {
        // Counted before M_Calc, so an attempt that ends in an error counts as well.
        CountCalculation(state_.main);
        const MatrixCalcResult r =
            M_Calc(state_.matrix, FieldTexts(), Precision(), Unit(), Exact());
        // M_Calc fills only the results that the operation has; a group without a value keeps its
        // text. If M_Calc throws, none of these writes happens and all the fields stay as they
        // were.
        if (r.C) WriteGroup(kMatrixC, *r.C);
        for (int i = 0; i < 3; ++i) {
            if (r.x) WriteFieldText(xEdits_[i], Q((*r.x)[i]));
            if (r.b) WriteFieldText(bEdits_[i], Q((*r.b)[i]));
        }
        if (r.d) WriteFieldText(Md_Edit, Q(*r.d));
        Matrix_Memo->Show(state_.matrix.report);
    });
}

// The resets and the copy overwrite inputs: each can be taken back.
void MatrixPage::MClear_ButtonClick() {
    RunUndoable(ui_, [this] {
        // M_Clear returns the texts for all groups, so fields that the current operation hides are
        // reset along with the visible ones.
        WriteAll(M_Clear(state_.matrix, Precision(), Unit()));
        return true;
    });
}

void MatrixPage::ME_ButtonClick() {
    RunUndoable(ui_, [this] {
        WriteAll(M_Unit(state_.matrix, Precision(), Unit()));
        return true;
    });
}

void MatrixPage::MCA_Copy_ButtonClick() {
    RunUndoable(ui_, [this] {
        // The source is C's fields as they read now. M_CopyCA has finished before the first field
        // of A is written, so an error in it leaves A's texts untouched.
        WriteGroup(kMatrixA,
                   M_CopyCA(state_.matrix, FieldTexts().m[kMatrixC], Precision(), Exact()));
        return true;
    });
}

// Shared by the three information buttons; matrix is the index of the one asked about. It writes
// only to the report, not to any field.
void MatrixPage::InfoButtonClick(int matrix) {
    RunReading(ui_, [&] {
        CountCalculation(state_.main);
        // M_Info can change the report and then fail. The memo is therefore refreshed on both ways
        // out, so that it matches the state's report, and the same error is passed on to
        // RunReading.
        try {
            M_Info(state_.matrix, matrix, FieldTexts(), Precision(), Unit(), Exact());
        } catch (...) {
            Matrix_Memo->Show(state_.matrix.report); // a clearing before the error stays
            throw;
        }
        Matrix_Memo->Show(state_.matrix.report);
    });
}
