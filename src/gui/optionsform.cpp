// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/optionsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/flagpictures.h"
#include "gui/named.h"
#include "gui/narrowtabs.h"
#include "gui/numedit.h"
#include "gui/picture.h"
#include "gui/qtext.h"
#include "gui/radiogroup.h"
#include "pages/pagelist.h"
#include "shell/appstate.h"
#include "shell/options.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

// Room for the longest texts of the five languages.
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 250;

} // namespace

// Builds the pages, fills them from state_ and only then connects the handlers, so that the
// filling is not taken for user input. From then on the edits live in the widgets and in
// PendingFormat until OK_ButtonClick hands them to CommitOptions; the language alone is written to
// state_ as soon as it is chosen.
OptionsForm::OptionsForm(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("OptionsForm"));
    // A dialog is a window of its own, and Qt does not pass a parent's font on to windows by
    // default.
    if (parent) setFont(parent->font());

    // Must exist before the Build functions run, since each adds its page to it.
    Option_PageControl = Named(new QTabWidget(this), "Option_PageControl");
    // Five pages, the last of them the program's own, in the fixed width.
    UseNarrowTabs(Option_PageControl);
    BuildCommonPage();
    BuildPlePage();
    BuildMatrixPage();
    BuildLanguagePage();
    BuildHistoryPage();

    Cancel_Button = Named(new QPushButton(this), "Cancel_Button");
    OK_Button = Named(new QPushButton(QStringLiteral("OK"), this), "OK_Button");
    // Enter means OK. Push buttons in a dialog are auto-default, so without the next two lines a
    // focused Cancel_Button or Default_Button would take over the Enter key.
    OK_Button->setDefault(true);
    Cancel_Button->setAutoDefault(false);
    Default_Button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cancel_Button);
    buttons->addWidget(OK_Button);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 6);
    main->addWidget(Option_PageControl, 1);
    main->addLayout(buttons);

    // Before the connections below: setting the check boxes and number fields here would otherwise
    // run their handlers while other widgets are still unfilled.
    FormCreate();
    Option_PageControl->setCurrentWidget(Common_TabSheet);

    // The text's signal, not the index's, because the box is editable and typing has to reach the
    // handler as well as picking an item.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &OptionsForm::ComboBox1Change);
    connect(Precision_NumEdit, &QLineEdit::textChanged, this,
            &OptionsForm::Precision_NumEditChange);
    connect(Digits_NumEdit, &QLineEdit::textChanged, this, &OptionsForm::Digits_NumEditChange);
    connect(Default_Button, &QPushButton::clicked, this, &OptionsForm::Default_ButtonClick);
    connect(PLE_Clear_CheckBox, &QCheckBox::toggled, this, &OptionsForm::PLE_Clear_CheckBoxClick);
    connect(Matrix_Clear_CheckBox, &QCheckBox::toggled, this,
            &OptionsForm::Matrix_Clear_CheckBoxClick);
    // activated comes only from the user's choice, so the setCurrentText call in OptionTextInit
    // does not lead back into the handler. It also comes when the same item is picked again, which
    // the handler allows for.
    connect(Language_ComboBox, &QComboBox::activated, this, &OptionsForm::Language_ComboBoxChange);
    connect(OK_Button, &QPushButton::clicked, this, &OptionsForm::OK_ButtonClick);
    connect(Cancel_Button, &QPushButton::clicked, this, &OptionsForm::Cancel_ButtonClick);

    setFixedSize(kClientWidth, kClientHeight);
}

void OptionsForm::BuildCommonPage() {
    Common_TabSheet = Named(new QWidget, "Common_TabSheet");
    // The tab widget becomes the page's parent and owner. The caption stays empty until
    // OptionTextInit writes it in the current language; the same holds for the other pages.
    Option_PageControl->addTab(Common_TabSheet, QString());

    Label1 = Named(new QLabel(Common_TabSheet), "Label1");
    ComboBox1 = Named(new QComboBox(Common_TabSheet), "ComboBox1");
    ComboBox1->setEditable(true);
    // A typed letter must not be completed to a format name: only the text as
    // typed chooses a format.
    ComboBox1->setCompleter(nullptr);
    // A typed text chooses a format or nothing; it never becomes an item.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setFixedWidth(230);
    Exp_Label = Named(new QLabel(Common_TabSheet), "Exp_Label");
    Exp_Label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Exp_Label->setIndent(3);
    Label2 = Named(new QLabel(Common_TabSheet), "Label2");
    Precision_NumEdit = Named(new NumEdit(Common_TabSheet), "Precision_NumEdit");
    Digit_Label = Named(new QLabel(Common_TabSheet), "Digit_Label");
    Digits_NumEdit = Named(new NumEdit(Common_TabSheet), "Digits_NumEdit");
    Default_Button = Named(new QPushButton(Common_TabSheet), "Default_Button");
    Precision_NumEdit->setFixedWidth(48);
    Digits_NumEdit->setFixedWidth(48);
    AngleUnit_RadioGroup = new RadioGroup(QStringLiteral("AngleUnit_RadioGroup"), Common_TabSheet);
    Exact_CheckBox = Named(new QCheckBox(Common_TabSheet), "Exact_CheckBox");

    auto* grid = new QGridLayout(Common_TabSheet);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setVerticalSpacing(5);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(ComboBox1, 1, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(Exp_Label, 2, 0, 1, 3);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Precision_NumEdit, 3, 1, Qt::AlignLeft);
    grid->addWidget(Digit_Label, 4, 0);
    grid->addWidget(Digits_NumEdit, 4, 1, Qt::AlignLeft);
    // Beside the precision and the digits, right of their fields.
    grid->addWidget(AngleUnit_RadioGroup, 3, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);
    // The program's own, below the digits.
    grid->addWidget(Exact_CheckBox, 6, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(Default_Button, 6, 2, Qt::AlignRight);
    // Columns 0 and 2 share the spare width equally, while the number fields in column 1 keep
    // close to their labels.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Row 7 holds nothing; it takes the spare height so that the rows above stay together at the
    // top.
    grid->setRowStretch(7, 1);
}

void OptionsForm::BuildPlePage() {
    PLE_TabSheet = Named(new QWidget, "PLE_TabSheet");
    Option_PageControl->addTab(PLE_TabSheet, QString());

    PLE_Inputout_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_Inputout_CheckBox");
    PLE_DistanceOut_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_DistanceOut_CheckBox");
    PLE_mirror_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_mirror_CheckBox");
    PLE_Intersection_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_Intersection_CheckBox");
    PLE_AddInfo_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_AddInfo_CheckBox");
    Label3 = Named(new QLabel(PLE_TabSheet), "Label3");
    PLE_Clear_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_Clear_CheckBox");
    PLE_Trennstrich_CheckBox = Named(new QCheckBox(PLE_TabSheet), "PLE_Trennstrich_CheckBox");

    auto* column = new QVBoxLayout(PLE_TabSheet);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(3);
    column->addWidget(PLE_Inputout_CheckBox);
    auto* pair = new QHBoxLayout;
    pair->addWidget(PLE_DistanceOut_CheckBox);
    pair->addWidget(PLE_mirror_CheckBox);
    pair->addStretch();
    column->addLayout(pair);
    column->addWidget(PLE_Intersection_CheckBox);
    column->addWidget(PLE_AddInfo_CheckBox);
    // Label3 explains the check box above it: indented to its text.
    Label3->setIndent(20);
    column->addWidget(Label3);
    column->addSpacing(4);
    column->addWidget(PLE_Clear_CheckBox);
    column->addWidget(PLE_Trennstrich_CheckBox);
    column->addStretch();
}

void OptionsForm::BuildMatrixPage() {
    Matrix_TabSheet = Named(new QWidget, "Matrix_TabSheet");
    Option_PageControl->addTab(Matrix_TabSheet, QString());

    Matrix_Clear_CheckBox = Named(new QCheckBox(Matrix_TabSheet), "Matrix_Clear_CheckBox");
    Matrix_Trennstrich_CheckBox =
        Named(new QCheckBox(Matrix_TabSheet), "Matrix_Trennstrich_CheckBox");
    auto* column = new QVBoxLayout(Matrix_TabSheet);
    column->setContentsMargins(10, 8, 10, 8);
    column->addWidget(Matrix_Clear_CheckBox);
    column->addWidget(Matrix_Trennstrich_CheckBox);
    column->addStretch();
}

void OptionsForm::BuildLanguagePage() {
    Language_TabSheet = Named(new QWidget, "Language_TabSheet");
    Option_PageControl->addTab(Language_TabSheet, QString());

    Flag_Image = Named(new QLabel(Language_TabSheet), "Flag_Image");
    Flag_Image->setFixedSize(kFlagPictureSize);
    Language_ComboBox = Named(new QComboBox(Language_TabSheet), "Language_ComboBox");
    // Each language's names; LangOffsetFromName maps them back.
    for (const Language& language : kLanguages) {
        Language_ComboBox->addItem(QString::fromUtf8(language.nativeName));
        // otherName may be null, and then the language has a single entry. Entry numbers are
        // therefore not language numbers, and the choice is read back by its text.
        if (language.otherName) Language_ComboBox->addItem(QString::fromUtf8(language.otherName));
    }
    Language_ComboBox->setFixedWidth(kFlagPictureSize.width());

    auto* column = new QVBoxLayout(Language_TabSheet);
    column->setContentsMargins(10, 16, 10, 8);
    column->setSpacing(12);
    column->addWidget(Flag_Image, 0, Qt::AlignHCenter);
    column->addWidget(Language_ComboBox, 0, Qt::AlignHCenter);
    column->addStretch();
}

// After the four pages of the dialog's design, so that their order stays.
void OptionsForm::BuildHistoryPage() {
    History_TabSheet = Named(new QWidget, "History_TabSheet");
    Option_PageControl->addTab(History_TabSheet, QString());

    KeepHistory_CheckBox = Named(new QCheckBox(History_TabSheet), "KeepHistory_CheckBox");
    History_Label = Named(new QLabel(History_TabSheet), "History_Label");
    History_Label->setWordWrap(true);
    HistoryPath_Label = Named(new QLabel(History_TabSheet), "HistoryPath_Label");
    HistoryPath_Label->setWordWrap(true);
    // Lets the user mark the path with the mouse and copy it.
    HistoryPath_Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* column = new QVBoxLayout(History_TabSheet);
    column->setContentsMargins(10, 8, 10, 8);
    column->addWidget(KeepHistory_CheckBox);
    column->addSpacing(4);
    column->addWidget(History_Label);
    column->addWidget(HistoryPath_Label);
    column->addStretch();
    // The note and the file speak of a history that is kept.
    connect(KeepHistory_CheckBox, &QCheckBox::toggled, History_Label, &QWidget::setEnabled);
    connect(KeepHistory_CheckBox, &QCheckBox::toggled, HistoryPath_Label, &QWidget::setEnabled);
}

// Copies the settings into the widgets. It runs once, from the constructor, after all pages are
// built and before the form's own handlers are connected, so whatever those handlers would update
// is set here by hand.
void OptionsForm::FormCreate() {
    const OptionsValues v = OptionsFromState(state_);
    // Must come before OptionTextInit, which selects the format's item and writes the digits
    // caption from PendingFormat.
    PendingFormat = v.PendingFormat;
    OptionTextInit();

    PLE_Clear_CheckBox->setChecked(v.ple.PLE_Clear);
    // Done directly because PLE_Clear_CheckBoxClick is not connected yet and would not react to
    // the line above.
    PLE_Trennstrich_CheckBox->setEnabled(TrennstrichEnabled(v.ple.PLE_Clear));
    PLE_Trennstrich_CheckBox->setChecked(v.ple.PLE_Trennstrich);
    PLE_Inputout_CheckBox->setChecked(v.ple.PLE_inputout);
    PLE_mirror_CheckBox->setChecked(v.ple.PLE_mirror);
    PLE_DistanceOut_CheckBox->setChecked(v.ple.PLE_DistanceOut);
    PLE_AddInfo_CheckBox->setChecked(v.ple.PLE_AddInfo);
    PLE_Intersection_CheckBox->setChecked(v.ple.PLE_Intersection);

    Precision_NumEdit->SetNumber(v.CalcPrecision);
    Digits_NumEdit->SetNumber(v.CalcDigits);
    // Possible only now that OptionTextInit has created the group's two items.
    AngleUnit_RadioGroup->SetItemIndex(ItemOfAngleUnit(v.angleUnit));
    Exact_CheckBox->setChecked(v.ExactValues);

    Matrix_Clear_CheckBox->setChecked(v.matrix.Matrix_Clear);
    Matrix_Trennstrich_CheckBox->setEnabled(TrennstrichEnabled(v.matrix.Matrix_Clear));
    Matrix_Trennstrich_CheckBox->setChecked(v.matrix.Matrix_Trennstrich);

    KeepHistory_CheckBox->setChecked(v.KeepHistory);
    // The toggled connections of BuildHistoryPage exist already, but a new check box is unticked
    // and setChecked(false) then sends no signal. Without these two lines the labels would stay
    // enabled for a history that is not kept.
    History_Label->setEnabled(v.KeepHistory);
    HistoryPath_Label->setEnabled(v.KeepHistory);

    ShowFlag();
    UpdateDigitLabel();
    // Last, because the example is computed from both number fields and the format.
    UpdateExample();
}

// Overrides the page chosen in the constructor. A page number other than the geometry and matrix
// pages leads to the common page.
void OptionsForm::OpenOnPage(int page) {
    Option_PageControl->setCurrentWidget(page == kGeometryPage ? PLE_TabSheet
                                         : page == kMatrixPage ? Matrix_TabSheet
                                                               : Common_TabSheet);
}

// The path comes from the caller and not from state_. OptionTextInit leaves this label alone, so
// the path survives a change of language.
void OptionsForm::ShowHistoryFile(const std::string& path) {
    HistoryPath_Label->setText(Q(path));
}

// Writes the texts of the current language into the widgets, at creation and again after each
// change of language. Ticks and numbers are left alone; only the two lists whose items are rebuilt
// need their selection restored.
void OptionsForm::OptionTextInit() {
    // Clearing and refilling ComboBox1 changes its text several times, and the first item added
    // becomes the current one. Without this flag ComboBox1Change would take those texts for a
    // choice and overwrite PendingFormat before it is used to restore the selection.
    texting_ = true;
    Option_PageControl->setTabText(Option_PageControl->indexOf(Common_TabSheet),
                                   Q(LangText(Txt::NumberFormatPage)));
    Label1->setText(Q(LangText(Txt::OutputFormatLabel)));
    Label2->setText(Q(LangText(Txt::PrecisionLabel)));
    UpdateDigitLabel();
    // The items are rebuilt: the chosen one stays chosen.
    const int unitItem = AngleUnit_RadioGroup->ItemIndex();
    AngleUnit_RadioGroup->setTitle(Q(LangText(Txt::AngleUnitGroup)));
    AngleUnit_RadioGroup->SetItems(
        {Q(LangText(kAngleUnitNames[0])), Q(LangText(kAngleUnitNames[1]))});
    AngleUnit_RadioGroup->SetItemIndex(unitItem);
    Exact_CheckBox->setText(Q(LangText(Txt::ExactValuesOption)));
    Default_Button->setText(Q(LangText(Txt::DefaultButton)));
    Cancel_Button->setText(Q(LangText(Txt::CancelButton)));
    Option_PageControl->setTabText(Option_PageControl->indexOf(PLE_TabSheet),
                                   Q(LangText(Txt::GeometryOptionsPage)));
    PLE_Inputout_CheckBox->setText(Q(LangText(Txt::InputOption)));
    PLE_DistanceOut_CheckBox->setText(Q(LangText(Txt::DistanceOption)));
    PLE_Intersection_CheckBox->setText(Q(LangText(Txt::IntersectionOption)));
    PLE_AddInfo_CheckBox->setText(Q(LangText(Txt::AddInfoOption)));
    Label3->setText(Q(LangText(Txt::AddInfoNote)));
    PLE_Clear_CheckBox->setText(Q(LangText(Txt::ClearOption)));
    PLE_Trennstrich_CheckBox->setText(Q(LangText(Txt::SeparatorOption)));
    PLE_mirror_CheckBox->setText(Q(LangText(Txt::MirrorOption)));
    Option_PageControl->setTabText(Option_PageControl->indexOf(Language_TabSheet),
                                   Q(LangText(Txt::LanguagePage)));
    ComboBox1->clear();
    for (const Txt name : kFormatNames)
        ComboBox1->addItem(Q(LangText(name)));
    // The format number doubles as the item's index, so kFormatNames must keep the order of the
    // format numbers. A value outside the range selects nothing (-1), but PendingFormat keeps it,
    // and OK passes it on unchanged unless a format is chosen.
    const bool known = PendingFormat >= kGeneralFormat && PendingFormat <= kNumberFormat;
    ComboBox1->setCurrentIndex(known ? PendingFormat : -1);
    Language_ComboBox->setCurrentText(Q(LangText(Txt::LanguageName)));
    Option_PageControl->setTabText(Option_PageControl->indexOf(Matrix_TabSheet),
                                   Q(LangText(Txt::MatrixPageCaption)));
    Matrix_Clear_CheckBox->setText(Q(LangText(Txt::ClearOption)));
    Matrix_Trennstrich_CheckBox->setText(Q(LangText(Txt::SeparatorOption)));
    Option_PageControl->setTabText(Option_PageControl->indexOf(History_TabSheet),
                                   Q(LangText(Txt::HistoryPage)));
    KeepHistory_CheckBox->setText(Q(LangText(Txt::KeepHistoryOption)));
    History_Label->setText(Q(LangText(Txt::HistoryNote)));
    texting_ = false;
}

// Sets the title before the window appears, without waiting for its activation.
void OptionsForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

// Refreshes the title on activation, then lets QDialog handle the event as usual.
bool OptionsForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void OptionsForm::FormActivate() {
    setWindowTitle(Q(LangText(Txt::OptionsTitle)));
}

void OptionsForm::ComboBox1Change() {
    // The text is being changed by OptionTextInit or Default_ButtonClick, which restore the
    // selection and refresh the labels themselves.
    if (texting_) return;
    // The present format goes in too, as the typed text may choose none. PendingFormat must be set
    // before the two updates, which both read it.
    PendingFormat = FormatFromText(S(ComboBox1->currentText()), PendingFormat);
    UpdateDigitLabel();
    UpdateExample();
}

// Runs at each keystroke. The number is only shown in the example here; text that is not an
// integer, such as an empty field, counts as 0.
void OptionsForm::Precision_NumEditChange() {
    UpdateExample();
}

void OptionsForm::Digits_NumEditChange() {
    UpdateExample();
}

// Resets the widgets of the common page only. The other pages keep their ticks, and state_ changes
// only when OK is pressed.
void OptionsForm::Default_ButtonClick() {
    // First, because the SetNumber calls below trigger UpdateExample through the fields' handlers,
    // and the example should already use the default format.
    PendingFormat = kDefaultFormat;
    Precision_NumEdit->SetNumber(kDefaultPrecision);
    Digits_NumEdit->SetNumber(kDefaultDigits);
    texting_ = true;
    ComboBox1->setCurrentIndex(kDefaultFormat);
    // Replaces whatever was typed into the field, also when the default item was the current one
    // before.
    ComboBox1->setEditText(Q(LangText(Txt::GeneralFormat)));
    texting_ = false;
    // Our own options of this page return to their defaults with the others.
    AngleUnit_RadioGroup->SetItemIndex(ItemOfAngleUnit(AngleUnit::Radians));
    Exact_CheckBox->setChecked(false);
    // ComboBox1Change was held back by texting_, so its updates are made here.
    UpdateDigitLabel();
    UpdateExample();
}

// Changes only whether the box can be used. Its tick stays, so switching PLE_Clear_CheckBox on and
// off again loses nothing.
void OptionsForm::PLE_Clear_CheckBoxClick() {
    PLE_Trennstrich_CheckBox->setEnabled(TrennstrichEnabled(PLE_Clear_CheckBox->isChecked()));
}

void OptionsForm::Matrix_Clear_CheckBoxClick() {
    Matrix_Trennstrich_CheckBox->setEnabled(TrennstrichEnabled(Matrix_Clear_CheckBox->isChecked()));
}

// Writes the language to state_ at once, so that LangText delivers the new texts while the dialog
// is still open; the other settings wait for OK.
void OptionsForm::Language_ComboBoxChange() {
    const int old = state_.LangOffset();
    state_.SetLangOffset(LangOffsetFromName(S(Language_ComboBox->currentText())));
    ShowFlag();
    // The same language again, perhaps by its other name: the texts are already right, and
    // listeners are not told.
    if (state_.LangOffset() == old) return;
    OptionTextInit();
    // The caption follows at once, not only when the dialog is next activated.
    FormActivate();
    // Sent last, when state_ and the dialog's own texts have the new language.
    emit LanguageChanged();
}

// Gathers the widgets' values into one OptionsValues and commits them together. The language is
// not among them, as Language_ComboBoxChange has already stored it.
void OptionsForm::OK_ButtonClick() {
    OptionsValues v;
    v.PendingFormat = PendingFormat;
    // A field without a readable integer is passed on as 0.
    v.CalcPrecision = Precision_NumEdit->Number();
    v.CalcDigits = Digits_NumEdit->Number();
    v.angleUnit = AngleUnitOfItem(AngleUnit_RadioGroup->ItemIndex());
    v.ExactValues = Exact_CheckBox->isChecked();
    // isChecked() is the ticked state also of a disabled check box.
    v.ple.PLE_Clear = PLE_Clear_CheckBox->isChecked();
    v.ple.PLE_Trennstrich = PLE_Trennstrich_CheckBox->isChecked();
    v.ple.PLE_inputout = PLE_Inputout_CheckBox->isChecked();
    v.ple.PLE_mirror = PLE_mirror_CheckBox->isChecked();
    v.ple.PLE_DistanceOut = PLE_DistanceOut_CheckBox->isChecked();
    v.ple.PLE_AddInfo = PLE_AddInfo_CheckBox->isChecked();
    v.ple.PLE_Intersection = PLE_Intersection_CheckBox->isChecked();
    v.matrix.Matrix_Clear = Matrix_Clear_CheckBox->isChecked();
    v.matrix.Matrix_Trennstrich = Matrix_Trennstrich_CheckBox->isChecked();
    v.KeepHistory = KeepHistory_CheckBox->isChecked();
    // Before accept(), so that whoever waits for the dialog's result finds the new settings in
    // state_.
    CommitOptions(v, state_);
    accept();
}

// CommitOptions is not reached, so edits in the fields leave state_ as it was; a language chosen
// meanwhile is already there.
void OptionsForm::Cancel_ButtonClick() {
    reject();
}

// The caption depends on the format, so this must follow each change of PendingFormat as well as
// each change of language.
void OptionsForm::UpdateDigitLabel() {
    Digit_Label->setText(Q(LangText(DigitsLabelEntry(PendingFormat))));
}

// Uses the values now in the dialog, not those in state_, so the user sees the effect before
// confirming.
void OptionsForm::UpdateExample() {
    Exp_Label->setText(
        Q(ExampleLine(PendingFormat, Precision_NumEdit->Number(), Digits_NumEdit->Number())));
}

// Reads the language from state_, not from the combo box, so state_ must be set first. The frame
// colour and the pixel ratio are looked up anew at each call.
void OptionsForm::ShowFlag() {
    const int lang = LanguageNumber(state_.LangOffset());
    // The frame in the window's text colour, half strong: a grey on every palette.
    QColor frame = palette().color(QPalette::WindowText);
    // 128 of 255 is about half opaque, so the background shows through and softens the text
    // colour.
    frame.setAlpha(128);
    SetPicture(Flag_Image, lang, FlagPicture(lang, kFlagPictureSize, frame, devicePixelRatioF()));
}
