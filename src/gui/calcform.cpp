// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calcform.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>

#include "gui/aboutbox.h"
#include "gui/appicon.h"
#include "gui/calcpage.h"
#include "gui/editlength.h"
#include "gui/fieldcommands.h"
#include "gui/fieldlook.h"
#include "gui/geometrypage.h"
#include "gui/handlerguard.h"
#include "gui/languageform.h"
#include "gui/mnemonics.h"
#include "gui/named.h"
#include "gui/narrowtabs.h"
#include "gui/optionsform.h"
#include "gui/pagerows.h"
#include "gui/qtext.h"
#include "gui/ratesform.h"
#include "gui/savedialog.h"
#include "gui/statusbar.h"
#include "gui/textoutput.h"
#include "gui/uiservices.h"
#include "gui/userguide.h"
#include "gui/viewform.h"
#include "shell/filereplace.h"
#include "shell/history.h"
#include "shell/options.h"
#include "shell/settings.h"
#include "text/alltext.h"
#include "text/datetext.h"
#include "text/languages.h"

namespace {

// Client area of the window (below the menu bar).
constexpr int kClientWidth = 541;
constexpr int kClientHeight = 451;
// The window font; chosen so that the longest texts of the five languages fit.
constexpr int kFontPixelSize = 12;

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

CalcForm::CalcForm(UiServices& ui, std::string settingsPath, std::string historyPath,
                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      ui_(ui), settingsPath_(std::move(settingsPath)), historyPath_(std::move(historyPath)),
      printer_(ui) {
    setObjectName(QStringLiteral("CalcForm"));
    setWindowIcon(AppIcon());
    // For every window of the program, before its first edit is built.
    LetEditsHoldLongTexts();
    QFont windowFont = font();
    windowFont.setPixelSize(kFontPixelSize);
    setFont(windowFont);

    BuildPages();
    BuildMenu();
    PrepareFields();
    BuildStatusBar();
    FitWindowSize();
    FormCreate();
}

CalcForm::~CalcForm() = default;

// The design size is the smallest; a larger size stays.
void CalcForm::FitWindowSize() {
    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() +
                                     statusBar()->sizeHint().height());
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
    UseNarrowTabs(Quadrel_PageControl);
    setCentralWidget(Quadrel_PageControl);

    // Pages in page order; each calculator page is its own class.
    const PageServices services{state_, ui_, [this] { return startupDone_; }};
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page] = PageRowOf(page).build(services, Quadrel_PageControl);
        Quadrel_PageControl->addTab(pages_[page], QString());
    }
    TabSheet2 = static_cast<GeometryPage*>(pages_[kGeometryPage]);
    // The page of the window's layout; the start-up selects the stored one.
    Quadrel_PageControl->setCurrentIndex(kLayoutPage);
}

void CalcForm::ForEachPage(void (CalcPage::*step)()) {
    for (CalcPage* page : pages_)
        (page->*step)();
}

// The save items of the pages' texts, the print items with the 3-D view's
// after the geometry page's, the printer setup and the exit; each in the
// place of its row.
void CalcForm::BuildFileMenu(QMenuBar* bar) {
    File_Item = Named(new QMenu(bar), "File_Item");
    const auto add = [this](QAction* item, Txt caption) {
        File_Item->addAction(item);
        fileCaptions_.push_back({item, caption});
    };
    const auto pageItem = [this](int page, const char* kind, QKeySequence::StandardKey key) {
        const std::string name = std::string(PageRowOf(page).text.prefix) + kind;
        auto* item = Named(new QAction(File_Item), name.c_str());
        // An invisible item takes no shortcut, so each page's Ctrl+S and
        // Ctrl+P reach its own item, and a page without one does nothing.
        item->setShortcuts(key);
        return item;
    };
    for (const int page : PagesByPlace(&PageTextItems::savePlace)) {
        saveItems_[page] = pageItem(page, "_Save_Item", QKeySequence::Save);
        connect(saveItems_[page], &QAction::triggered, this,
                [this, page] { Save_ItemClick(page); });
        add(saveItems_[page], Txt::SaveItem);
    }
    N1_Item = Named(new QAction(File_Item), "N1_Item");
    N1_Item->setSeparator(true);
    File_Item->addAction(N1_Item);
    for (const int page : PagesByPlace(&PageTextItems::printPlace)) {
        printItems_[page] = pageItem(page, "_Print_Item", QKeySequence::Print);
        connect(printItems_[page], &QAction::triggered, this,
                [this, page] { Print_ItemClick(page); });
        add(printItems_[page], Txt::PrintItem);
        if (page != kGeometryPage) continue;
        PLE_View_Item = Named(new QAction(File_Item), "PLE_View_Item");
        add(PLE_View_Item, Txt::ViewTitle);
    }
    // Its caption comes last (below), so that the other items keep their letters.
    PrintPreview_Item = Named(new QAction(File_Item), "PrintPreview_Item");
    File_Item->addAction(PrintPreview_Item);
    connect(PrintPreview_Item, &QAction::triggered, this, &CalcForm::PrintPreview_ItemClick);
    PrinterSetup_Item = Named(new QAction(File_Item), "PrinterSetup_Item");
    add(PrinterSetup_Item, Txt::PrinterSetupItem);
    N2_Item = Named(new QAction(File_Item), "N2_Item");
    N2_Item->setSeparator(true);
    File_Item->addAction(N2_Item);
    Exit_Item = Named(new QAction(File_Item), "Exit_Item");
    Exit_Item->setShortcuts(QKeySequence::Quit);
    // A key scheme without a quit key (Qt's generic one is Windows') gets Linux's.
    if (Exit_Item->shortcuts().isEmpty()) Exit_Item->setShortcut(Qt::CTRL | Qt::Key_Q);
    add(Exit_Item, Txt::ExitItem);
    fileCaptions_.push_back({PrintPreview_Item, Txt::PrintPreviewItem});
    bar->addMenu(File_Item);
}

void CalcForm::BuildEditMenu(QMenuBar* bar) {
    Edit_Item = Named(new QMenu(bar), "Edit_Item");
    Undo_Item = Named(new QAction(Edit_Item), "Undo_Item");
    Undo_Item->setShortcuts(QKeySequence::Undo);
    Edit_Item->addAction(Undo_Item);
    bar->addMenu(Edit_Item);
    connect(Undo_Item, &QAction::triggered, this, &CalcForm::Undo_ItemClick);
    for (CalcPage* page : pages_)
        page->SetUndoListener([this] { ShowUndoState(); });
    ShowUndoState();
}

void CalcForm::PrepareFields() {
    for (CalcPage* page : pages_)
        for (QLineEdit* field : page->Fields()) {
            ShowWholeTextWhenClipped(field);
            PassUndoKeyWithoutTyping(field);
        }
}

void CalcForm::BuildMenu() {
    QMenuBar* bar = Named(menuBar(), "MainMenu1");
    BuildFileMenu(bar);
    BuildEditMenu(bar);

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

    connect(PLE_View_Item, &QAction::triggered, this, &CalcForm::PLE_View_ItemClick);
    connect(TabSheet2, &GeometryPage::ObjectsChanged, this, &CalcForm::RefreshView);
    connect(PrinterSetup_Item, &QAction::triggered, this, &CalcForm::PrinterSetup_ItemClick);
    connect(Exit_Item, &QAction::triggered, this, &CalcForm::Exit_ItemClick);
    connect(Options_Item, &QAction::triggered, this, &CalcForm::Options_ItemClick);
    connect(Rates_Item, &QAction::triggered, this, &CalcForm::Rates_ItemClick);
    connect(Info_Item, &QAction::triggered, this, &CalcForm::Info_ItemClick);
    connect(UserGuide_Action, &QAction::triggered, this, &CalcForm::UserGuide_ActionClick);
    connect(Quadrel_PageControl, &QTabWidget::currentChanged, this,
            &CalcForm::Quadrel_PageControlChange);
    connect(Quadrel_PageControl, &QTabWidget::currentChanged, this, [this] {
        if (startupDone_) PageInFront(false);
        // The note of the exact values speaks of the page it came from.
        if (ExactNote_Label) ExactNote_Label->SetNote(QString());
    });
}

void CalcForm::BuildStatusBar() {
    QStatusBar* bar = Named(statusBar(), "StatusBar");
    // The note of the exact values at the left, the indicators at the right.
    ExactNote_Label = AddStatusNote(bar, "ExactNote_Label");
    for (CalcPage* page : pages_)
        page->SetNoteListener([this](const std::string& note) { ShowExactNote(note); });
    AngleUnit_Label = AddStatusIndicator(bar, "AngleUnit_Label");
    connect(AngleUnit_Label, &QToolButton::clicked, this, &CalcForm::AngleUnit_LabelClick);
    Exact_Label = AddStatusIndicator(bar, "Exact_Label");
    // Down while the exact values are on.
    Exact_Label->setCheckable(true);
    connect(Exact_Label, &QToolButton::clicked, this, &CalcForm::Exact_LabelClick);
}

void CalcForm::FormCreate() {
    // No edit is read until the start-up has run to its end.
    startupDone_ = false;
    // What an earlier run killed while it wrote the settings or the history
    // left behind.
    RemoveStaleTemporaries(settingsPath_);
    RemoveStaleTemporaries(historyPath_);
    InitRead(settingsPath_, state_);
    RestoreWindowSize();
    ForEachPage(&CalcPage::ShowStoredValues);
    const int page = state_.main.TabsheetIndex;
    Quadrel_PageControl->setCurrentIndex(page >= 0 && page < kPageCount ? page : kLayoutPage);
    AllTextInit();
    // The unit in force is shown from the start, also behind the language dialog.
    ShowAngleUnit();
    ShowExactState();
    if (state_.main.FirstStart) {
        // The rest of the start-up waits until the dialog has closed.
        ui_.ShowModal(new LanguageForm(state_, this), [this] { FinishStartup(); });
    } else {
        FinishStartup();
    }
}

// The pages' steps between the window's own (gui/calcpage.h).
void CalcForm::FinishStartup() {
    // PLE_mirror and PLE_ParDarst are on already: InitRead forces them.
    ForEachPage(&CalcPage::StartupBeforeTexts);
    MainTextInit();
    ForEachPage(&CalcPage::StartupAfterTexts);
    Quadrel_PageControlChange();
    ForEachPage(&CalcPage::StartupAfterMenu);
    startupDone_ = true;
    // The complex fields' handlers act from now on; the fields show the numbers.
    ForEachPage(&CalcPage::AfterStartup);
    // The reports and the vector memory of the last run, when they are kept.
    if (RestoreHistory(state_, historyPath_, state_.format.CalcPrecision))
        ForEachPage(&CalcPage::ShowHistory);
    PageInFront(true);
}

void CalcForm::MainTextInit() {
    UseQtTranslations();
    setWindowTitle(Q(LangText(Txt::ProgramName)));
    for (int page = 0; page < kPageCount; ++page)
        Quadrel_PageControl->setTabText(page, Q(LangText(PageRowOf(page).caption)));
    // The menus' captions with mnemonics of the language, menu by menu.
    SetMenuCaptions({{File_Item->menuAction(), Q(LangText(Txt::FileMenu))},
                     {Edit_Item->menuAction(), Q(LangText(Txt::EditMenu))},
                     {Options_Item, Q(LangText(Txt::OptionsItem))},
                     {Tools_Item->menuAction(), Q(LangText(Txt::ToolsMenu))},
                     {Info_Item, Q(LangText(Txt::InfoItem))}});
    std::vector<MenuCaption> fileItems;
    for (const auto& [item, caption] : fileCaptions_)
        fileItems.push_back({item, Q(LangText(caption))});
    SetMenuCaptions(fileItems);
    SetMenuCaptions({{Rates_Item, Q(LangText(Txt::RatesItem))}});
    SetMenuCaptions({{Undo_Item, Q(LangText(Txt::UndoItem))}});
    ForEachPage(&CalcPage::TextInit);
    ShowAngleUnit();
    ShowExactState();
    // A note speaks the language it was given in.
    ExactNote_Label->SetNote(QString());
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
    for (void (CalcPage::*read)() : {&CalcPage::ReadInputsFirst, &CalcPage::ReadInputs})
        for (CalcPage* page : pages_)
            KeepFirstError(fieldError, [page, read] { (page->*read)(); });
    state_.main.TabsheetIndex = Quadrel_PageControl->currentIndex();
    StoreWindowSize();
    std::optional<std::string> writeError;
    KeepFirstError(writeError, [this] { InitWrite(settingsPath_, state_); });
    std::optional<std::string> historyError;
    KeepFirstError(historyError, [this] { KeepHistory(state_, historyPath_); });
    QStringList texts;
    for (const std::optional<std::string>& error : {fieldError, writeError, historyError})
        if (error) texts << ErrorBoxText(*error);
    if (!texts.isEmpty()) ui_.ShowMessage(this, QStringLiteral("Quadrel"), texts.join('\n'));
}

void CalcForm::Quadrel_PageControlChange() {
    const int shown = Quadrel_PageControl->currentIndex();
    for (int page = 0; page < kPageCount; ++page) {
        if (!saveItems_[page]) continue;
        saveItems_[page]->setVisible(page == shown);
        printItems_[page]->setVisible(page == shown);
    }
    PLE_View_Item->setVisible(shown == kGeometryPage);
    const bool anySave = shown >= 0 && shown < kPageCount && saveItems_[shown] != nullptr;
    N1_Item->setVisible(anySave);
    PrintPreview_Item->setVisible(anySave);
    PrinterSetup_Item->setVisible(anySave);
    N2_Item->setVisible(anySave);
}

void CalcForm::PageInFront(bool atStart) {
    ShowUndoState();
    auto* page = static_cast<CalcPage*>(Quadrel_PageControl->currentWidget());
    // A user going through the tabs with the arrow keys stays on the tabs.
    if (!page || (!atStart && Quadrel_PageControl->tabBar()->hasFocus())) return;
    if (QLineEdit* field = page->FirstField()) {
        field->setFocus(Qt::TabFocusReason);
        // Typing replaces the text, also before the window is active.
        field->selectAll();
    }
}

void CalcForm::Undo_ItemClick() {
    if (auto* page = static_cast<CalcPage*>(Quadrel_PageControl->currentWidget())) page->Undo();
}

void CalcForm::ShowUndoState() {
    const auto* page = static_cast<const CalcPage*>(Quadrel_PageControl->currentWidget());
    Undo_Item->setEnabled(page && page->CanUndo());
}

void CalcForm::UseQtTranslations() {
    qtTranslations_.Use(LanguageNumber(state_.LangOffset()));
}

void CalcForm::SaveLines(const std::vector<std::string>& lines, Txt name) {
    SaveThroughDialog(ui_, this, state_.files, name, SavedFile::Text,
                      [&](const QString& file) { SaveTextLines(S(file), lines); });
}

PrintedText CalcForm::PrintedPage(int page) const {
    PrintedText text;
    text.page = Q(LangText(PageRowOf(page).caption));
    const QDate today = ui_.Now().date();
    text.date = Q(DateText(today.day(), today.month(), today.year()));
    text.lines = pages_[page]->TextLines();
    text.font = pages_[page]->PrintFont();
    return text;
}

void CalcForm::Save_ItemClick(int page) {
    SaveLines(pages_[page]->TextLines(), PageRowOf(page).text.saveName);
}

void CalcForm::Print_ItemClick(int page) {
    printer_.Print(this, PrintedPage(page));
}

void CalcForm::PrintPreview_ItemClick() {
    const int page = Quadrel_PageControl->currentIndex();
    if (page < 0 || page >= kPageCount || !printItems_[page]) return;
    printer_.Preview(this, PrintedPage(page));
}

void CalcForm::PLE_View_ItemClick() {
    if (!View_Form) {
        View_Form = new ViewForm(ui_, state_.files, this);
        View_Form->PlaceBeside(*this, TabSheet2->InputArea());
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

void CalcForm::PrinterSetup_ItemClick() {
    printer_.Setup(this);
}

void CalcForm::Exit_ItemClick() {
    close();
}

void CalcForm::Options_ItemClick() {
    const int oldLangOffset = state_.LangOffset();
    const AngleUnit oldUnit = state_.format.angleUnit;
    auto* form = new OptionsForm(state_, this);
    form->OpenOnPage(Quadrel_PageControl->currentIndex());
    form->ShowHistoryFile(historyPath_);
    // Qt's own texts follow a language choice at once, as the dialog's do.
    connect(form, &OptionsForm::LanguageChanged, this, &CalcForm::UseQtTranslations);
    ui_.ShowModal(form, [this, oldLangOffset, oldUnit] {
        // OK stored the unit chosen; the pages still show the old one.
        const AngleUnit chosen = state_.format.angleUnit;
        state_.format.angleUnit = oldUnit;
        ChangeAngleUnit(chosen);
        ShowExactState();
        // The precision and the mirror images of the report may have changed.
        RefreshView();
        if (state_.LangOffset() != oldLangOffset) MainTextInit();
    });
}

void CalcForm::Rates_ItemClick() {
    ui_.ShowModal(new RatesForm(state_.currency, ui_, palettes_, this), nullptr);
}

void CalcForm::Info_ItemClick() {
    ui_.ShowModal(new AboutBox(state_.about, state_.LangOffset(), ui_, palettes_, this), nullptr);
}

void CalcForm::UserGuide_ActionClick() {
    RunHandler(ui_, this, [this] { OpenUserGuide(ui_, state_.LangOffset()); });
}

void CalcForm::AngleUnit_LabelClick() {
    ChangeAngleUnit(OtherAngleUnit(state_.format.angleUnit));
}

// A pending edit of an angle field is read in the unit it was typed in
// before the field shows the angle in the new unit; other fields keep their
// texts, and those whose formula uses the unit are read anew in it.
void CalcForm::ChangeAngleUnit(AngleUnit to) {
    const AngleUnit from = state_.format.angleUnit;
    if (to == from) return;
    RunHandler(ui_, this, [&] {
        std::vector<std::function<void()>> steps;
        for (CalcPage* page : pages_)
            steps.push_back(page->AngleUnitChange(from, to));
        state_.format.angleUnit = to;
        for (const std::function<void()>& step : steps)
            step();
    });
    ShowAngleUnit();
    RefreshView();
}

void CalcForm::Exact_LabelClick() {
    SwitchExactValues(state_, !state_.format.ExactValues);
    ShowExactState();
}

void CalcForm::ShowExactState() {
    const bool on = state_.format.ExactValues;
    Exact_Label->setText(Q(LangText(Txt::ExactLabel)));
    Exact_Label->setToolTip(Q(LangText(Txt::ExactLabelHint)));
    Exact_Label->setChecked(on);
    // Off: struck out, still clickable.
    QFont font = Exact_Label->font();
    font.setStrikeOut(!on);
    Exact_Label->setFont(font);
    // A note belongs to the values it was given with.
    if (!on) ExactNote_Label->SetNote(QString());
}

void CalcForm::ShowExactNote(const std::string& note) {
    ExactNote_Label->SetNote(Q(note));
}

void CalcForm::StartExactCheck() {
    state_.exactCheck.on = true;
    SwitchExactValues(state_, true);
    ShowExactState();
}

std::vector<std::string> CalcForm::ExactDisagreements() const {
    return state_.exactCheck.log.disagreements;
}

void CalcForm::ShowAngleUnit() {
    AngleUnit_Label->setText(Q(LangText(AngleUnitLabelEntry(state_.format.angleUnit))));
    AngleUnit_Label->setToolTip(Q(LangText(Txt::AngleUnitHint)));
}
