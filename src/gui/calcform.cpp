#include "gui/calcform.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <array>

#include "gui/editlength.h"
#include "gui/geometrypage.h"
#include "gui/handlerguard.h"
#include "gui/languageform.h"
#include "gui/named.h"
#include "gui/optionsform.h"
#include "gui/placeholderpage.h"
#include "gui/qtext.h"
#include "gui/textoutput.h"
#include "gui/uiservices.h"
#include "gui/vectorpage.h"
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

} // namespace

CalcForm::CalcForm(UiServices& ui, std::string settingsPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      ui_(ui), settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("CalcForm"));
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

void CalcForm::FitWindowSize() {
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void CalcForm::BuildPages() {
    Quadrel_PageControl = Named(new QTabWidget(this), "Quadrel_PageControl");
    Quadrel_PageControl->setUsesScrollButtons(false);
    // Narrower tabs than the style's default, so that the five captions fit
    // the fixed width in every language.
    Quadrel_PageControl->tabBar()->setStyle(new NarrowTabStyle(Quadrel_PageControl));
    setCentralWidget(Quadrel_PageControl);

    // Pages in page order; each calculator page is its own class. A page that
    // is not built yet is a PlaceholderPage with its name.
    Vektor_TabSheet = new VectorPage(state_, ui_, Quadrel_PageControl);
    TabSheet2 = new GeometryPage(
        state_, ui_, [this] { return startupDone_; }, Quadrel_PageControl);
    K_TabSheet = new PlaceholderPage(QStringLiteral("K_TabSheet"), Quadrel_PageControl);
    Matrix_TabSheet = new PlaceholderPage(QStringLiteral("Matrix_TabSheet"), Quadrel_PageControl);
    Complex_TabSheet = new PlaceholderPage(QStringLiteral("Complex_TabSheet"), Quadrel_PageControl);
    for (QWidget* page : {static_cast<QWidget*>(Vektor_TabSheet), static_cast<QWidget*>(TabSheet2),
                          K_TabSheet, Matrix_TabSheet, Complex_TabSheet}) {
        Quadrel_PageControl->addTab(page, QString());
    }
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
    V_Print_Item = Named(new QAction(File_Item), "V_Print_Item");
    PrinterSetup_Item = Named(new QAction(File_Item), "PrinterSetup_Item");
    N2_Item = Named(new QAction(File_Item), "N2_Item");
    Exit_Item = Named(new QAction(File_Item), "Exit_Item");
    N1_Item->setSeparator(true);
    N2_Item->setSeparator(true);
    File_Item->addActions({PLE_Save_Item, V_Save_Item, Matrix_Save_Item, N1_Item, Matrix_Print_Item,
                           PLE_Print_Item, V_Print_Item, PrinterSetup_Item, N2_Item, Exit_Item});
    bar->addMenu(File_Item);

    Options_Item = Named(new QAction(bar), "Options_Item");
    bar->addAction(Options_Item);

    Tools_Item = Named(new QMenu(QStringLiteral("Tools"), bar), "Tools_Item");
    Rates_Item = Named(new QAction(Tools_Item), "Rates_Item");
    Tools_Item->addAction(Rates_Item);
    bar->addMenu(Tools_Item);

    Info_Item = Named(new QAction(bar), "Info_Item");
    bar->addAction(Info_Item);

    // Their windows are not built yet: hidden until they are, rather than
    // items that do nothing.
    Tools_Item->menuAction()->setVisible(false);
    Rates_Item->setVisible(false);
    Info_Item->setVisible(false);

    connect(PLE_Save_Item, &QAction::triggered, this, &CalcForm::PLE_Save_ItemClick);
    connect(PLE_Print_Item, &QAction::triggered, this, &CalcForm::PLE_Print_ItemClick);
    connect(V_Save_Item, &QAction::triggered, this, &CalcForm::V_Save_ItemClick);
    connect(V_Print_Item, &QAction::triggered, this, &CalcForm::V_Print_ItemClick);
    connect(PrinterSetup_Item, &QAction::triggered, this, &CalcForm::PrinterSetup_ItemClick);
    connect(Exit_Item, &QAction::triggered, this, &CalcForm::Exit_ItemClick);
    connect(Options_Item, &QAction::triggered, this, &CalcForm::Options_ItemClick);
    connect(Quadrel_PageControl, &QTabWidget::currentChanged, this,
            &CalcForm::Quadrel_PageControlChange);
}

void CalcForm::FormCreate() {
    // No edit is read until the start-up has run to its end.
    startupDone_ = false;
    InitRead(settingsPath_, state_);
    Vektor_TabSheet->ShowStoredValues();
    TabSheet2->ShowStoredValues();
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
    // PLE_mirror and PLE_ParDarst are on already: InitRead forces them.
    TabSheet2->ShowObjectNames();
    MainTextInit();
    TabSheet2->PLE_PaPu_RadioGroupClick();
    TabSheet2->ShowValues();
    Quadrel_PageControlChange();
    Vektor_TabSheet->Startup();
    startupDone_ = true;
}

void CalcForm::MainTextInit() {
    TabSheet2->TextInit();
    setWindowTitle(Q(LangText(Txt::ProgramName)));
    Quadrel_PageControl->setTabText(kVectorPage, Q(LangText(Txt::VectorPageCaption)));
    Quadrel_PageControl->setTabText(kGeometryPage, Q(LangText(Txt::GeometryPageCaption)));
    Quadrel_PageControl->setTabText(kCoordPage, Q(LangText(Txt::CoordPageCaption)));
    Quadrel_PageControl->setTabText(kMatrixPage, Q(LangText(Txt::MatrixPageCaption)));
    Quadrel_PageControl->setTabText(kComplexPage, QStringLiteral("Complex"));
    Rates_Item->setText(Q(LangText(Txt::RatesItem)));
    File_Item->setTitle(Q(LangText(Txt::FileMenu)));
    for (QAction* item : {PLE_Save_Item, V_Save_Item, Matrix_Save_Item})
        item->setText(Q(LangText(Txt::SaveItem)));
    for (QAction* item : {PLE_Print_Item, V_Print_Item, Matrix_Print_Item})
        item->setText(Q(LangText(Txt::PrintItem)));
    PrinterSetup_Item->setText(Q(LangText(Txt::PrinterSetupItem)));
    Exit_Item->setText(Q(LangText(Txt::ExitItem)));
    Options_Item->setText(Q(LangText(Txt::OptionsItem)));
    Info_Item->setText(Q(LangText(Txt::InfoItem)));
    Vektor_TabSheet->TextInit();
    FitWindowSize();
}

void CalcForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void CalcForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    // A field that cannot be evaluated is reported and keeps its last value;
    // the settings are written all the same, so the program can always end.
    RunHandler(ui_, this, [this] { TabSheet2->ReadSphereInputs(); });
    RunHandler(ui_, this, [this] { Vektor_TabSheet->ReadInputs(); });
    state_.main.TabsheetIndex = Quadrel_PageControl->currentIndex();
    RunHandler(ui_, this, [this] { InitWrite(settingsPath_, state_); });
}

void CalcForm::Quadrel_PageControlChange() {
    const int page = Quadrel_PageControl->currentIndex();
    PLE_Save_Item->setVisible(page == kGeometryPage);
    PLE_Print_Item->setVisible(page == kGeometryPage);
    V_Save_Item->setVisible(page == kVectorPage);
    V_Print_Item->setVisible(page == kVectorPage);
    Matrix_Save_Item->setVisible(page == kMatrixPage);
    Matrix_Print_Item->setVisible(page == kMatrixPage);
    const bool anySave = page == kVectorPage || page == kGeometryPage || page == kMatrixPage;
    N1_Item->setVisible(anySave);
    PrinterSetup_Item->setVisible(anySave);
    N2_Item->setVisible(anySave);
}

QPrinter& CalcForm::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CalcForm::SaveLines(const std::vector<std::string>& lines) {
    const std::optional<QString> name = ui_.AskSaveFileName(this);
    if (!name) return;
    RunHandler(ui_, this, [&] { SaveTextLines(name->toStdString(), lines); });
}

void CalcForm::PrintLines(const std::vector<std::string>& lines) {
    if (!ui_.AskPrint(this, Printer())) return;
    RunHandler(ui_, this, [&] { PrintTextLines(Printer(), lines); });
}

void CalcForm::PLE_Save_ItemClick() {
    SaveLines(state_.geometry.report.lines);
}

void CalcForm::PLE_Print_ItemClick() {
    PrintLines(state_.geometry.report.lines);
}

void CalcForm::V_Save_ItemClick() {
    SaveLines(Vektor_TabSheet->MemoryLines());
}

void CalcForm::V_Print_ItemClick() {
    PrintLines(Vektor_TabSheet->MemoryLines());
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
    ui_.ShowModal(new OptionsForm(state_, this), [this, oldLangOffset, formIndices] {
        if (LangOffset == oldLangOffset) return;
        MainTextInit();
        TabSheet2->SetFormRadioIndices(formIndices);
    });
}
