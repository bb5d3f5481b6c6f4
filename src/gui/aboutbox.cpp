// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/aboutbox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <string>

#include "core/error.h"
#include "core/separator.h"
#include "gui/appversion.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/qtext.h"
#include "gui/stablepalette.h"
#include "gui/uiservices.h"
#include "gui/userguide.h"
#include "pages/about.h"
#include "pages/easter.h"
#include "pages/memorytext.h"
#include "shell/appstate.h"
#include "shell/physmem.h"
#include "text/abouttext.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

constexpr int kClientWidth = 390;
constexpr int kClientHeight = 456;
constexpr QSize kIconSize(32, 32);
// Small enough for the longest invitation line (Label4) of the five languages.
constexpr int kFontPixelSize = 11;

QLabel* Label(QWidget* parent, const char* name, const QPoint& at, const QString& text = {}) {
    auto* label = Named(new QLabel(text, parent), name);
    label->move(at);
    label->adjustSize();
    return label;
}

QFrame* Bevel(QWidget* parent, const char* name, int top) {
    auto* bevel = Named(new QFrame(parent), name, QRect(16, top, 358, 2));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return bevel;
}

// The name's green, dark on a light background and light on a dark one.
QColor TitleGreen(const QColor& background) {
    return background.lightness() > 128 ? QColor(0, 128, 0) : QColor(96, 208, 96);
}

LocalDateTime LocalTime(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return {{d.year(), d.month(), d.day()}, t.hour(), t.minute(), t.second(), t.msec()};
}

} // namespace

AboutBox::AboutBox(const AboutState& about, int langOffset, UiServices& ui,
                   StablePalettes& palettes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      about_(about), langOffset_(langOffset), ui_(ui), palettes_(palettes) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(Q(LangText(Txt::AboutTitle)));
    QFont boxFont = parent ? parent->font() : font();
    boxFont.setPixelSize(kFontPixelSize);
    setFont(boxFont);

    ApplyColours();
    BuildHeader();
    BuildNotices();
    BuildEaster();
    BuildFooter();
    FormCreate();

    Year_Edit->installEventFilter(this);
    connect(OK_Button, &QPushButton::clicked, this, &AboutBox::OK_ButtonClick);
    connect(Mail_Button, &QPushButton::clicked, this, &AboutBox::Mail_ButtonClick);
    connect(WWW_Button, &QPushButton::clicked, this, &AboutBox::WWW_ButtonClick);

    setFixedSize(kClientWidth, kClientHeight);
    // Centred on the screen, not on the main window.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(kClientWidth / 2, kClientHeight / 2));
}

// The background is the platform's tooltip colour, with its text colour.
void AboutBox::ApplyColours() {
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    setPalette(p);
    setAutoFillBackground(true);
}

// The name, version and credit lines; the translation credit of each
// language sits in the same place.
void AboutBox::BuildHeader() {
    Label7 = Named(new QLabel(QStringLiteral("Quadrel   "), this), "Label7");
    QFont title(QStringLiteral("Courier New"));
    title.setStyleHint(QFont::TypeWriter);
    title.setPixelSize(49);
    title.setBold(true);
    title.setItalic(true);
    Label7->setFont(title);
    QPalette green = Label7->palette();
    green.setColor(QPalette::WindowText, TitleGreen(palette().color(QPalette::Window)));
    Label7->setPalette(green);
    Label7->move(17, 0);
    Label7->adjustSize();

    Version = Label(this, "Version", {23, 60},
                    QStringLiteral("Version ") + QString::fromLatin1(kAppVersion));
    Credit_Label = Label(this, "Credit_Label", {23, 75}, Q(LangText(Txt::AboutCredit)));
    // A language without a credit (German) has no label.
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const char* credit = AboutTranslationCredit(lang);
        if (*credit == '\0') continue;
        const std::string name = std::string("Label_") + kLanguages[lang].controlName;
        credits_[lang] = Label(this, name.c_str(), {24, 88}, QString::fromUtf8(credit));
    }
    Bevel2 = Bevel(this, "Bevel2", 106);
}

// One read-only memo per language, all in the same place.
void AboutBox::BuildNotices() {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const std::string name = std::string("Memo_") + kLanguages[lang].controlName;
        auto* memo = Named(new QPlainTextEdit(this), name.c_str(), QRect(16, 119, 361, 194));
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setPlainText(QString::fromUtf8(AboutNotice(lang)));
        memos_[lang] = memo;
    }
}

// The invitation to type a year, the Easter line and the year.
void AboutBox::BuildEaster() {
    Label2 = Label(this, "Label2", {24, 312});
    Label4 = Label(this, "Label4", {24, 328});
    Label5 = Label(this, "Label5", {24, 344});
    GregDate_Label = Named(new QLabel(this), "GregDate_Label", QRect(27, 368, 316, 16));
    Year_Edit =
        Named(new QLineEdit(QStringLiteral("1999"), this), "Year_Edit", QRect(347, 360, 33, 21));
    Bevel1 = Bevel(this, "Bevel1", 389);
}

// The memory line, the icon and the buttons.
void AboutBox::BuildFooter() {
    Label3 = Label(this, "Label3", {17, 395});
    PhysMem = Named(new QLabel(this), "PhysMem", QRect(150, 395, 224, 16));
    PhysMem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image1 = Named(new QLabel(this), "Image1", QRect(QPoint(17, 415), kIconSize));
    // The main window's icon: a new icon would leave its pixmap in Qt's cache.
    Image1->setPixmap(windowIcon().pixmap(kIconSize, devicePixelRatioF()));
    Mail_Button = Named(new StablePushButton(palettes_, QStringLiteral("Mail"), this),
                        "Mail_Button", QRect(88, 416, 65, 25));
    WWW_Button = Named(new StablePushButton(palettes_, QStringLiteral("www"), this), "WWW_Button",
                       QRect(160, 416, 65, 25));
    OK_Button = Named(new StablePushButton(palettes_, QStringLiteral("OK"), this), "OK_Button",
                      QRect(313, 417, 65, 25));
    OK_Button->setDefault(true);
}

void AboutBox::FormCreate() {
    // The total physical memory, not the free one, whatever Label3 says.
    PhysMem->setText(Q(PhysMemText(TotalPhysicalMemory(), ThousandsSeparator())));
    Label2->setText(Q(LangText(Txt::EasterIdea)));
    Label4->setText(Q(LangText(Txt::EasterAskYear)));
    Label5->setText(Q(LangText(Txt::EasterPressEnter)));
    Label3->setText(Q(LangText(Txt::MemoryLabel)));
    for (QLabel* label : {Label2, Label4, Label5, Label3})
        label->adjustSize();

    const int lang = LanguageNumber(langOffset_);
    for (int i = 0; i < kLanguageCount; ++i) {
        memos_[i]->setVisible(i == lang);
        if (credits_[i]) credits_[i]->setVisible(i == lang);
    }
    // The year is what the box invites to type.
    Year_Edit->setFocus();
}

// Enter in Year_Edit computes the Easter line; it is not the OK button's.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Year_Edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Year_EditKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::Year_EditKeyDown() {
    RunHandler(ui_, this, [this] {
        const EasterLine line = EasterLineFor(S(Year_Edit->text()), LocalTime(ui_.Now()));
        GregDate_Label->setText(Q(EasterLineText(line)));
        OK_Button->setFocus();
    });
}

void AboutBox::OK_ButtonClick() {
    accept();
}

void AboutBox::Mail_ButtonClick() {
    RunHandler(ui_, this, [this] {
        const std::string address = MailAddressUrl(about_.MailAddress);
        if (!ui_.OpenAddress(Q(address)))
            throw QuadrelError(ErrorId::NoAddressViewer, kMsgNoAddressViewer, {address});
    });
}

// The user guide shipped with the program, in German, Spanish or English.
void AboutBox::WWW_ButtonClick() {
    RunHandler(ui_, this, [this] { OpenUserGuide(ui_, langOffset_); });
}
