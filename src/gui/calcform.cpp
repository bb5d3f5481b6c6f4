// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calcform.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProxyStyle>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <optional>

#include "gui/aboutbox.h"
#include "gui/appicon.h"
#include "gui/complexpage.h"
#include "gui/coordpage.h"
#include "gui/editlength.h"
#include "gui/geometrypage.h"
#include "gui/handlerguard.h"
#include "gui/languageform.h"
#include "gui/matrixpage.h"
#include "gui/mnemonics.h"
#include "gui/named.h"
#include "gui/optionsform.h"
#include "gui/qtext.h"
#include "gui/ratesform.h"
#include "gui/savedialog.h"
#include "gui/textoutput.h"
#include "gui/uiservices.h"
#include "gui/userguide.h"
#include "gui/vectorpage.h"
#include "gui/viewform.h"
#include "shell/filereplace.h"
#include "shell/settings.h"
#include "text/alltext.h"

namespace {

// Client area of the window (below the menu bar).
constexpr int kClientWidth = 541;
constexpr int kClientHeight = 451;
// The window font; chosen so that the longest texts of the five languages fit.
constexpr int kFontPixelSize = 12;

class NarrowTabStyle : public QProxyStyle {
public:
    explicit NarrowTabStyle(QObject* owner) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The stored size of the window, within the design size and the screen's
// free area (0: the design size). A screen smaller than the design leaves
// the design size.
int ClampedLength(int stored, int minimum, int screen) {
    // Never below the minimum, so that the bounds stay ordered (qBound asserts it).
    const int largest = qMax(minimum, screen > 0 ? screen : stored);
    return qBound(minimum, stored, largest);
}

// One step of the shut-down, which goes on after an error: the first error's
// message is kept, later ones are dropped.
template <class F> void KeepFirstError(std::optional<std::string>& first, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        if (!first) first = ShownMessage(e);
    }
}

} // namespace

CalcForm::CalcForm(UiServices& ui, std::string settingsPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      ui_(ui), settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("CalcForm"));
    setWindowIcon(AppIcon());
    // For every window of the program, before its first edit is built.
    LetEditsHoldLongTexts();
    QFont windowFont = font();
    windowFont.setPixelSize(kFontPixelSize);
    setFont(windowFont);

    BuildPages();
    BuildMenu();
    FitWindowSize();
    FormCreate();
}

CalcForm::~CalcForm() = default;

// The design size is the smallest; a larger size stays.
void CalcForm::FitWindowSize() {
    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(size().expandedTo(minimumSize()));
}

void CalcForm::RestoreWindowSize() {
    const QSize screenSize = screen() ? screen()->availableGeometry().size() : QSize();
    const WindowState& w = state_.window;
    resize(ClampedLength(w.WindowWidth, minimumWidth(), screenSize.width()),
           ClampedLength(w.WindowHeight, minimumHeight(), screenSize.height()));
}

// The size as the user left it; a maximised window keeps its normal size.
void CalcForm::StoreWindowSize() {
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    state_.window.WindowWidth = size.width();
    state_.window.WindowHeight = size.height();
}

void CalcForm::BuildPages() {
    Quadrel_PageControl = Named(new QTabWidget(this), "Quadrel_PageControl");
    Quadrel_PageControl->setUsesScrollButtons(false);
    // Narrower tabs than the style's default, so that the five captions fit
    // the fixed width in every language.
    Quadrel_PageControl->tabBar()->setStyle(new NarrowTabStyle(Quadrel_PageControl));
    setCentralWidget(Quadrel_PageControl);

    // Pages in page order; each calculator page is its own class.
    Vektor_TabSheet = new VectorPage(state_, ui_, Quadrel_PageControl);
    TabSheet2 = new GeometryPage(
        state_, ui_, [this] { return startupDone_; }, Quadrel_PageControl);
    K_TabSheet = new CoordPage(state_, ui_, Quadrel_PageControl);
    Matrix_TabSheet = new MatrixPage(state_, ui_, Quadrel_PageControl);
    Complex_TabSheet = new ComplexPage(state_, ui_, Quadrel_PageControl);
    for (QWidget* page : std::initializer_list<QWidget*>{Vektor_TabSheet, TabSheet2, K_TabSheet,
                                                         Matrix_TabSheet, Complex_TabSheet})
        Quadrel_PageControl->addTab(page, QString());
    // The page of the window's layout; the start-up selects the stored one.
    Quadrel_PageControl->setCurrentIndex(kCoordPage);
}

void CalcForm::BuildMenu() {
    QMenuBar* bar = Named(menuBar(), "MainMenu1");

    File_Item = Named(new QMenu(bar), "File_Item");
    PLE_Save_Item = Named(new QAction(File_Item), "PLE_Save_Item");
    V_Save_Item = Named(new QAction(File_Item), "V_Save_Item");
    Matrix_Save_Item = Named(new QAction(File_Item), "Matrix_Save_Item");
    N1_Item = Named(new QAction(File_Item), "N1_Item");
    Matrix_Print_Item = Named(new QAction(File_Item), "Matrix_Print_Item");
    PLE_Print_Item = Named(new QAction(File_Item), "PLE_Print_Item");
    PLE_View_Item = Named(new QAction(File_Item), "PLE_View_Item");
    V_Print_Item = Named(new QAction(File_Item), "V_Print_Item");
    PrinterSetup_Item = Named(new QAction(File_Item), "PrinterSetup_Item");
    N2_Item = Named(new QAction(File_Item), "N2_Item");
    Exit_Item = Named(new QAction(File_Item), "Exit_Item");
    // The standard keys: an invisible item takes no shortcut, so each page's
    // Ctrl+S and Ctrl+P reach its own item, and a page without one does nothing.
    for (QAction* item : {PLE_Save_Item, V_Save_Item, Matrix_Save_Item})
        item->setShortcuts(QKeySequence::Save);
    for (QAction* item : {PLE_Print_Item, V_Print_Item, Matrix_Print_Item})
        item->setShortcuts(QKeySequence::Print);
    Exit_Item->setShortcuts(QKeySequence::Quit);
    // A key scheme without a quit key (Qt's generic one is Windows') gets Linux's.
    if (Exit_Item->shortcuts().isEmpty()) Exit_Item->setShortcut(Qt::CTRL | Qt::Key_Q);
    N1_Item->setSeparator(true);
    N2_Item->setSeparator(true);
    File_Item->addActions({PLE_Save_Item, V_Save_Item, Matrix_Save_Item, N1_Item, Matrix_Print_Item,
                           PLE_Print_Item, PLE_View_Item, V_Print_Item, PrinterSetup_Item, N2_Item,
                           Exit_Item});
    bar->addMenu(File_Item);

    Options_Item = Named(new QAction(bar), "Options_Item");
    bar->addAction(Options_Item);

    Tools_Item = Named(new QMenu(bar), "Tools_Item"); // texted by MainTextInit
    Rates_Item = Named(new QAction(Tools_Item), "Rates_Item");
    Tools_Item->addAction(Rates_Item);
    bar->addMenu(Tools_Item);

    Info_Item = Named(new QAction(bar), "Info_Item");
    bar->addAction(Info_Item);

    // F1: the user guide, a key of the window without a menu item.
    UserGuide_Action = Named(new QAction(this), "UserGuide_Action");
    UserGuide_Action->setShortcuts(QKeySequence::HelpContents);
    addAction(UserGuide_Action);

    connect(PLE_Save_Item, &QAction::triggered, this, &CalcForm::PLE_Save_ItemClick);
    connect(PLE_Print_Item, &QAction::triggered, this, &CalcForm::PLE_Print_ItemClick);
    connect(PLE_View_Item, &QAction::triggered, this, &CalcForm::PLE_View_ItemClick);
    connect(TabSheet2, &GeometryPage::ObjectsChanged, this, &CalcForm::RefreshView);
    connect(V_Save_Item, &QAction::triggered, this, &CalcForm::V_Save_ItemClick);
    connect(V_Print_Item, &QAction::triggered, this, &CalcForm::V_Print_ItemClick);
    connect(Matrix_Save_Item, &QAction::triggered, this, &CalcForm::Matrix_Save_ItemClick);
    connect(Matrix_Print_Item, &QAction::triggered, this, &CalcForm::Matrix_Print_ItemClick);
    connect(PrinterSetup_Item, &QAction::triggered, this, &CalcForm::PrinterSetup_ItemClick);
    connect(Exit_Item, &QAction::triggered, this, &CalcForm::Exit_ItemClick);
    connect(Options_Item, &QAction::triggered, this, &CalcForm::Options_ItemClick);
    connect(Rates_Item, &QAction::triggered, this, &CalcForm::Rates_ItemClick);
    connect(Info_Item, &QAction::triggered, this, &CalcForm::Info_ItemClick);
    connect(UserGuide_Action, &QAction::triggered, this, &CalcForm::UserGuide_ActionClick);
    connect(Quadrel_PageControl, &QTabWidget::currentChanged, this,
            &CalcForm::Quadrel_PageControlChange);
}

void CalcForm::FormCreate() {
    // No edit is read until the start-up has run to its end.
    startupDone_ = false;
    // What an earlier run killed while it wrote the settings left behind.
    RemoveStaleTemporaries(settingsPath_);
    InitRead(settingsPath_, state_);
    RestoreWindowSize();
    Vektor_TabSheet->ShowStoredValues();
    TabSheet2->ShowStoredValues();
    Matrix_TabSheet->ShowStoredValues();
    K_TabSheet->ShowStoredValues();
    const int page = state_.main.TabsheetIndex;
    Quadrel_PageControl->setCurrentIndex(page >= kVectorPage && page <= kComplexPage ? page
                                                                                     : kCoordPage);
    AllTextInit();
    if (state_.main.FirstStart) {
        // The rest of the start-up waits until the dialog has closed.
        ui_.ShowModal(new LanguageForm(this), [this] { FinishStartup(); });
    } else {
        FinishStartup();
    }
}

void CalcForm::FinishStartup() {
    Vektor_TabSheet->EmptyMemory();
    K_TabSheet->ShowPictures();
    // PLE_mirror and PLE_ParDarst are on already: InitRead forces them.
    TabSheet2->ShowObjectNames();
    MainTextInit();
    TabSheet2->PLE_PaPu_RadioGroupClick();
    TabSheet2->ShowValues();
    TabSheet2->ShowTypedTexts();
    Quadrel_PageControlChange();
    Vektor_TabSheet->Startup();
    Matrix_TabSheet->Startup();
    // The sphere picture once more, after the other pages' start-up.
    K_TabSheet->ShowPictures();
    startupDone_ = true;
    // The complex fields' handlers act from now on; the fields show the numbers.
    Complex_TabSheet->Startup();
}

void CalcForm::MainTextInit() {
    UseQtTranslations();
    TabSheet2->TextInit();
    setWindowTitle(Q(LangText(Txt::ProgramName)));
    Quadrel_PageControl->setTabText(kVectorPage, Q(LangText(Txt::VectorPageCaption)));
    Quadrel_PageControl->setTabText(kGeometryPage, Q(LangText(Txt::GeometryPageCaption)));
    Quadrel_PageControl->setTabText(kCoordPage, Q(LangText(Txt::CoordPageCaption)));
    Quadrel_PageControl->setTabText(kMatrixPage, Q(LangText(Txt::MatrixPageCaption)));
    Quadrel_PageControl->setTabText(kComplexPage, Q(LangText(Txt::ComplexPageCaption)));
    // The menus' captions with mnemonics of the language, menu by menu.
    SetMenuCaptions({{File_Item->menuAction(), Q(LangText(Txt::FileMenu))},
                     {Options_Item, Q(LangText(Txt::OptionsItem))},
                     {Tools_Item->menuAction(), Q(LangText(Txt::ToolsMenu))},
                     {Info_Item, Q(LangText(Txt::InfoItem))}});
    const QString save = Q(LangText(Txt::SaveItem));
    const QString print = Q(LangText(Txt::PrintItem));
    SetMenuCaptions({{PLE_Save_Item, save},
                     {V_Save_Item, save},
                     {Matrix_Save_Item, save},
                     {Matrix_Print_Item, print},
                     {PLE_Print_Item, print},
                     {PLE_View_Item, Q(LangText(Txt::ViewTitle))},
                     {V_Print_Item, print},
                     {PrinterSetup_Item, Q(LangText(Txt::PrinterSetupItem))},
                     {Exit_Item, Q(LangText(Txt::ExitItem))}});
    SetMenuCaptions({{Rates_Item, Q(LangText(Txt::RatesItem))}});
    Vektor_TabSheet->TextInit();
    Matrix_TabSheet->TextInit();
    K_TabSheet->TextInit();
    Complex_TabSheet->TextInit();
    FitWindowSize();
    // The view's texts, and its labels: the sphere's letter is the language's.
    if (View_Form) View_Form->TextInit();
    RefreshView();
}

void CalcForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void CalcForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    if (View_Form) View_Form->close();
    // A field that cannot be evaluated keeps its last value; the settings are
    // written all the same, so the program can always end. However many
    // fields fail, one box reports the first, after the writing; a failed
    // writing adds its own message to that box.
    std::optional<std::string> fieldError;
    TabSheet2->KeepPendingTexts();
    KeepFirstError(fieldError, [this] { TabSheet2->ReadSphereInputs(); });
    KeepFirstError(fieldError, [this] { Vektor_TabSheet->ReadInputs(); });
    KeepFirstError(fieldError, [this] { Matrix_TabSheet->ReadInputs(); });
    state_.main.TabsheetIndex = Quadrel_PageControl->currentIndex();
    StoreWindowSize();
    std::optional<std::string> writeError;
    KeepFirstError(writeError, [this] { InitWrite(settingsPath_, state_); });
    QStringList texts;
    for (const std::optional<std::string>& error : {fieldError, writeError})
        if (error) texts << ErrorBoxText(*error);
    if (!texts.isEmpty()) ui_.ShowMessage(this, QStringLiteral("Quadrel"), texts.join('\n'));
}

void CalcForm::Quadrel_PageControlChange() {
    const int page = Quadrel_PageControl->currentIndex();
    PLE_Save_Item->setVisible(page == kGeometryPage);
    PLE_Print_Item->setVisible(page == kGeometryPage);
    PLE_View_Item->setVisible(page == kGeometryPage);
    V_Save_Item->setVisible(page == kVectorPage);
    V_Print_Item->setVisible(page == kVectorPage);
    Matrix_Save_Item->setVisible(page == kMatrixPage);
    Matrix_Print_Item->setVisible(page == kMatrixPage);
    const bool anySave = page == kVectorPage || page == kGeometryPage || page == kMatrixPage;
    N1_Item->setVisible(anySave);
    PrinterSetup_Item->setVisible(anySave);
    N2_Item->setVisible(anySave);
}

void CalcForm::UseQtTranslations() {
    qtTranslations_.Use(ValidLangOffset(LangOffset) / 1000);
}

QPrinter& CalcForm::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CalcForm::SaveLines(const std::vector<std::string>& lines, Txt name) {
    SaveThroughDialog(ui_, this, state_.files, name, SavedFile::Text,
                      [&](const QString& file) { SaveTextLines(S(file), lines); });
}

void CalcForm::PrintLines(const std::vector<std::string>& lines, const QFont& font) {
    if (!ui_.AskPrint(this, Printer())) return;
    RunHandler(ui_, this, [&] { PrintTextLines(Printer(), lines, font); });
}

void CalcForm::PLE_Save_ItemClick() {
    SaveLines(state_.geometry.report.lines, Txt::SaveNameGeometry);
}

void CalcForm::PLE_Print_ItemClick() {
    PrintLines(state_.geometry.report.lines);
}

void CalcForm::PLE_View_ItemClick() {
    if (!View_Form) {
        View_Form = new ViewForm(ui_, state_.files, this);
        View_Form->PlaceBeside(*this);
    }
    View_Form->show();
    View_Form->raise();
    View_Form->activateWindow();
    RefreshView();
}

void CalcForm::RefreshView() {
    if (!View_Form || View_Form->isHidden()) return;
    View_Form->ShowScene(TabSheet2->CurrentViewScene(), state_.format.CalcPrecision);
}

void CalcForm::V_Save_ItemClick() {
    SaveLines(Vektor_TabSheet->MemoryLines(), Txt::SaveNameVectorMemory);
}

void CalcForm::V_Print_ItemClick() {
    PrintLines(Vektor_TabSheet->MemoryLines());
}

void CalcForm::Matrix_Save_ItemClick() {
    SaveLines(state_.matrix.report.lines, Txt::SaveNameMatrices);
}

// In the memo's fixed-pitch font, so that the drawn brackets stay aligned.
void CalcForm::Matrix_Print_ItemClick() {
    PrintLines(state_.matrix.report.lines, Matrix_TabSheet->MemoFont());
}

void CalcForm::PrinterSetup_ItemClick() {
    ui_.AskPrinterSetup(this, Printer());
}

void CalcForm::Exit_ItemClick() {
    close();
}

void CalcForm::Options_ItemClick() {
    const int oldLangOffset = LangOffset;
    // Re-texting refills the form radio groups from the stored form indices;
    // the indices shown now are given back afterwards.
    const std::array<int, 2> formIndices = TabSheet2->FormRadioIndices();
    auto* form = new OptionsForm(state_, this);
    // Qt's own texts follow a language choice at once, as the dialog's do.
    connect(form, &OptionsForm::LanguageChanged, this, &CalcForm::UseQtTranslations);
    ui_.ShowModal(form, [this, oldLangOffset, formIndices] {
        // The precision and the mirror images of the report may have changed.
        RefreshView();
        if (LangOffset == oldLangOffset) return;
        MainTextInit();
        TabSheet2->SetFormRadioIndices(formIndices);
    });
}

void CalcForm::Rates_ItemClick() {
    ui_.ShowModal(new RatesForm(state_.currency, ui_, palettes_, this), nullptr);
}

void CalcForm::Info_ItemClick() {
    ui_.ShowModal(new AboutBox(state_.about, ui_, palettes_, this), nullptr);
}

void CalcForm::UserGuide_ActionClick() {
    RunHandler(ui_, this, [this] { OpenUserGuide(ui_); });
}
