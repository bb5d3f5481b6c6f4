// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <array>

#include "controlprops.h"
#include "gui/calcform.h"
#include "scripterror.h"
#include "scriptui.h"

namespace {

// Splits off the next word (up to one blank). `rest` is what follows that
// blank, possibly empty or with blanks of its own.
std::string NextWord(const std::string& text, std::string& rest) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        rest.clear();
        return text;
    }
    rest = text.substr(blank + 1);
    return text.substr(0, blank);
}

int ParseIndex(const std::string& text) {
    if (text.empty()) throw ScriptError("missing index");
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        throw ScriptError("bad index '" + text + "'");
    }
    if (used != text.size()) throw ScriptError("bad index '" + text + "'");
    return value;
}

void ProcessEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CheckUsable(QWidget* w, const std::string& name) {
    if (w->isHidden()) throw ScriptError(name + " is hidden");
    if (!w->isEnabled()) throw ScriptError(name + " is disabled");
}

QWidget* WidgetOf(QObject* o, const std::string& name) {
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget) throw ScriptError(name + " is not a control");
    return widget;
}

QLineEdit* EditOf(QObject* o) {
    if (auto* edit = qobject_cast<QLineEdit*>(o)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(o); combo && combo->isEditable())
        return combo->lineEdit();
    return nullptr;
}

// "X1 Y1 X2 Y2": the press and the release position of a drag.
std::array<int, 4> ParseDrag(const std::string& text) {
    std::array<int, 4> v{};
    std::string rest = text;
    for (int& number : v) {
        const std::string line = rest;
        number = ParseIndex(NextWord(line, rest));
    }
    if (!rest.empty()) throw ScriptError("drag needs X1 Y1 X2 Y2");
    return v;
}

void SendMouse(QWidget* w, QEvent::Type type, const QPoint& at) {
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A key with modifiers or a function key ("Ctrl+S", "F1"): pressed as the
// keyboard would, so the window's shortcuts see it before the control does.
// Returns false for a key that is no such combination.
bool PressCombination(QWidget* w, const std::string& key) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
    if (sequence.count() != 1) return false;
    const QKeyCombination combination = sequence[0];
    const Qt::Key code = combination.key();
    if (code == Qt::Key_unknown) return false;
    const bool functionKey = code >= Qt::Key_F1 && code <= Qt::Key_F35;
    if (combination.keyboardModifiers() == Qt::NoModifier && !functionKey) return false;
    // The user types into the window in front: after a closed dialog the
    // window manager gives the main window the keyboard again.
    w->window()->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w, code, combination.keyboardModifiers());
    return true;
}

// The keys without a text that `key` names.
int NamedKey(const std::string& key) {
    static const struct {
        const char* name;
        Qt::Key code;
    } kKeys[] = {{"Home", Qt::Key_Home}, {"End", Qt::Key_End},   {"Up", Qt::Key_Up},
                 {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}};
    for (const auto& k : kKeys)
        if (key == k.name) return k.code;
    return 0;
}

void SendKey(QWidget* w, const std::string& key) {
    int code = 0;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key == "Enter") {
        code = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else if (key == "KeypadEnter") {
        code = Qt::Key_Enter;
        text = QStringLiteral("\r");
        modifiers = Qt::KeypadModifier;
    } else if (key == "Escape") {
        code = Qt::Key_Escape;
        text = QString(QChar(0x1b));
    } else if (key == "Tab") {
        code = Qt::Key_Tab;
        text = QStringLiteral("\t");
    } else if (const int named = NamedKey(key)) {
        code = named;
    } else if (key.size() > 1 && PressCombination(w, key)) {
        return;
    } else {
        text = QString::fromStdString(key);
        if (text.size() != 1 && !(text.size() == 2 && text[0].isHighSurrogate()))
            throw ScriptError("unknown key '" + key + "'");
        const QChar c = text[0];
        code = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
    }
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// Notes whether a widget gets its focus-in event while it lives.
class FocusInSeen : public QObject {
public:
    explicit FocusInSeen(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~FocusInSeen() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) seen = true;
        return false;
    }
    bool seen = false;

private:
    QPointer<QWidget> widget_;
};

// "W H": a size in pixels.
QSize ParseSize(const std::string& text) {
    std::string rest;
    const int w = ParseIndex(NextWord(text, rest));
    const std::string h = rest;
    if (h.empty() || h.find(' ') != std::string::npos) throw ScriptError("resize needs W H");
    return {w, ParseIndex(h)};
}

} // namespace

ScriptRunner::ScriptRunner(CalcForm& form, ScriptUiServices& ui, std::ostream& out,
                           std::ostream& err)
    : form_(form), ui_(ui), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream& script) {
    ProcessEvents();
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t") == std::string::npos)
            continue;
        try {
            const bool goOn = Execute(line);
            ProcessEvents();
            if (!goOn) break;
            // Exit_Item closes the main window as the close box does: the script ends.
            if (!form_.isVisible()) {
                closed_ = true;
                break;
            }
        } catch (const ScriptError& e) {
            out_.flush();
            err_ << "script error: line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    CloseMainWindow();
    return 0;
}

QObject* ScriptRunner::Find(const QString& name) const {
    // The active modal window first, then the main window, then the other
    // open windows of the program (a window of its own beside the main one).
    QWidgetList windows = {ui_.ActiveModal(), &form_};
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) windows << window;
    for (QWidget* window : windows) {
        if (!window) continue;
        if (window->objectName() == name) return window;
        if (QObject* found = window->findChild<QObject*>(name)) return found;
    }
    throw ScriptError("unknown name " + name.toStdString());
}

void ScriptRunner::CloseMainWindow() {
    if (closed_) return;
    closed_ = true;
    ui_.CloseModals();
    ProcessEvents();
    form_.close();
    ProcessEvents();
}

// The commands (docs/architecture.md, The driver). In more detail:
//   drag NAME X1 Y1 X2 Y2  a left-button drag in the control's coordinates
//   key NAME KEY           KEY may also be KeypadEnter (the keypad's Enter), or
//                          a key with modifiers or a function key ("Ctrl+S",
//                          "F1"): pressed as the keyboard would in the
//                          control's window, made the active one: the window's
//                          shortcuts first, then the control
//   resize NAME W H        resizes a window (a user's dragging of its border;
//                          its minimum size holds)
//   grab NAME FILE         writes a PNG picture of a control or window, as the
//                          screen shows it at its scale, to FILE
//   paste NAME [TEXT]      puts TEXT on the clipboard ("\n" in it a line
//                          break; without TEXT the clipboard stays as it is)
//                          and presses the paste key in the control, which
//                          has the keyboard focus first
//   print clipboard        the clipboard's text, one line each
//   disk full / disk free  every file write fails as on a full disk, or no more
//   answer cancel N        the next print or preview is cancelled in its
//                          progress dialog after N pages
//   opener missing / opener present
//                          the desktop has no program that opens a page or an
//                          address (OpenAddress fails; `open: ADDRESS` is
//                          printed all the same), or has one again
//   proposal               prints what the last file-save dialog proposed:
//                          "save name: N", "save filter: F" and "save folder: D"
//                          (D relative to the driver's working folder when
//                          inside it, "." for that folder itself)
const ScriptRunner::Command* ScriptRunner::FindCommand(const std::string& word) {
    static const Command kCommands[] = {
        {"close", false, &ScriptRunner::Close},   {"answer", false, &ScriptRunner::Answer},
        {"print", true, &ScriptRunner::Print},    {"set", true, &ScriptRunner::Set},
        {"type", true, &ScriptRunner::Type},      {"click", true, &ScriptRunner::Click},
        {"select", true, &ScriptRunner::Select},  {"focus", true, &ScriptRunner::Focus},
        {"key", true, &ScriptRunner::Key},        {"drag", true, &ScriptRunner::Drag},
        {"resize", true, &ScriptRunner::Resize},  {"grab", true, &ScriptRunner::Grab},
        {"disk", false, &ScriptRunner::Disk},     {"proposal", false, &ScriptRunner::Proposal},
        {"opener", false, &ScriptRunner::Opener}, {"paste", true, &ScriptRunner::Paste},
    };
    for (const Command& c : kCommands)
        if (word == c.word) return &c;
    return nullptr;
}

bool ScriptRunner::Execute(const std::string& line) {
    CommandLine c;
    const std::string word = NextWord(line, c.args);
    const Command* command = FindCommand(word);
    if (!command) throw ScriptError("unknown command '" + word + "'");
    if (command->onControl) {
        c.name = NextWord(c.args, c.rest);
        if (c.name.empty()) throw ScriptError(word + " needs a control name");
        // `print clipboard` names no control.
        if (command->run == &ScriptRunner::Print && c.name == "clipboard" && c.rest.empty())
            return PrintClipboard();
        c.control = Find(QString::fromStdString(c.name));
    }
    return (this->*command->run)(c);
}

bool ScriptRunner::Close(const CommandLine&) {
    CloseMainWindow();
    return false;
}

bool ScriptRunner::Answer(const CommandLine& c) {
    std::string file;
    const std::string kind = NextWord(c.args, file);
    if (file.empty()) throw ScriptError("answer needs a file or cancel");
    if (kind == "cancel") {
        const int pages = ParseIndex(file);
        if (pages < 1) throw ScriptError("answer cancel needs a number of pages from 1");
        ui_.AnswerCancel(pages);
        return true;
    }
    const QString answer = file == "cancel" ? QString() : ui_.FileAnswer(file);
    if (kind == "save")
        ui_.AnswerSave(answer);
    else if (kind == "print")
        ui_.AnswerPrint(answer);
    else
        throw ScriptError("unknown answer '" + kind + "'");
    return true;
}

bool ScriptRunner::Disk(const CommandLine& c) {
    if (c.args == "full")
        disk_.Full();
    else if (c.args == "free")
        disk_.Free();
    else
        throw ScriptError("disk needs full or free");
    return true;
}

bool ScriptRunner::Opener(const CommandLine& c) {
    if (c.args == "missing")
        ui_.SetOpener(false);
    else if (c.args == "present")
        ui_.SetOpener(true);
    else
        throw ScriptError("opener needs missing or present");
    return true;
}

bool ScriptRunner::Proposal(const CommandLine&) {
    const std::optional<SaveProposal>& p = ui_.LastProposal();
    if (!p) throw ScriptError("no file-save dialog has opened");
    QString folder = QDir::current().relativeFilePath(p->folder);
    if (folder.isEmpty()) folder = QStringLiteral(".");
    if (folder.startsWith(QLatin1String(".."))) folder = p->folder;
    out_ << "save name: " << p->name.toStdString() << "\nsave filter: " << p->filter.toStdString()
         << "\nsave folder: " << folder.toStdString() << '\n';
    out_.flush();
    return true;
}

bool ScriptRunner::Print(const CommandLine& c) {
    for (const QString& out : ControlProperty(c.control, QString::fromStdString(c.rest)))
        out_ << out.toStdString() << '\n';
    out_.flush();
    return true;
}

bool ScriptRunner::PrintClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            out_ << line.toStdString() << '\n';
    out_.flush();
    return true;
}

bool ScriptRunner::Paste(const CommandLine& c) {
    QLineEdit* edit = EditOf(c.control);
    if (!edit) throw ScriptError(c.name + " is not an edit field");
    CheckUsable(edit, c.name);
    if (!c.rest.empty())
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(c.rest).replace(QLatin1String("\\n"), QLatin1String("\n")));
    edit->window()->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keySequence(edit, QKeySequence(QKeySequence::Paste));
    return true;
}

bool ScriptRunner::Set(const CommandLine& c) {
    QLineEdit* edit = EditOf(c.control);
    if (!edit) throw ScriptError(c.name + " is not an edit field");
    edit->setText(QString::fromStdString(c.rest));
    return true;
}

bool ScriptRunner::Type(const CommandLine& c) {
    QLineEdit* edit = EditOf(c.control);
    if (!edit) throw ScriptError(c.name + " is not an edit field");
    CheckUsable(edit, c.name);
    if (edit->isReadOnly()) throw ScriptError(c.name + " is read-only");
    edit->setText(QString());
    const QString text = QString::fromStdString(c.rest);
    for (int i = 0; i < text.size(); ++i) {
        const int n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        edit->insert(text.mid(i, n));
        i += n - 1;
    }
    return true;
}

bool ScriptRunner::Click(const CommandLine& c) {
    if (auto* menu = qobject_cast<QMenu*>(c.control)) {
        if (!menu->menuAction()->isVisible()) throw ScriptError(c.name + " is hidden");
        return true; // opens its submenu
    }
    if (auto* action = qobject_cast<QAction*>(c.control)) {
        if (!action->isVisible()) throw ScriptError(c.name + " is hidden");
        if (!action->isEnabled()) throw ScriptError(c.name + " is disabled");
        action->trigger();
        return true;
    }
    auto* button = qobject_cast<QAbstractButton*>(c.control);
    if (!button) throw ScriptError(c.name + " is not a button");
    CheckUsable(button, c.name);
    button->click();
    return true;
}

bool ScriptRunner::Select(const CommandLine& c) {
    const int index = ParseIndex(c.rest);
    if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
        if (index < 0 || index >= combo->count()) throw ScriptError("index out of range");
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(c.control)) {
        if (index < 0 || index >= tabs->count()) throw ScriptError("index out of range");
        tabs->setCurrentIndex(index);
        return true;
    }
    if (QButtonGroup* group = RadioButtons(c.control)) {
        QAbstractButton* button = group->button(index);
        if (!button) throw ScriptError("index out of range");
        button->click();
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(c.control)) {
        if (index < 0 || index >= list->count()) throw ScriptError("index out of range");
        list->setCurrentRow(index);
        emit list->itemClicked(list->item(index));
        return true;
    }
    throw ScriptError(c.name + " has no items to select");
}

bool ScriptRunner::Focus(const CommandLine& c) {
    QWidget* widget = WidgetOf(c.control, c.name);
    widget->window()->activateWindow();
    // Whether the control was told; its enter event may send the focus on.
    FocusInSeen seen(widget);
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!seen.seen && !widget->hasFocus()) {
        // An inactive window gets no focus events: deliver the enter event.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &in);
    }
    return true;
}

bool ScriptRunner::Key(const CommandLine& c) {
    QWidget* widget = WidgetOf(c.control, c.name);
    if (c.rest.empty()) throw ScriptError("key needs a key");
    SendKey(widget, c.rest);
    return true;
}

// `drag NAME X1 Y1 X2 Y2`: the left button pressed at (X1, Y1) and released
// at (X2, Y2), both in the control's coordinates, with no move between.
bool ScriptRunner::Drag(const CommandLine& c) {
    QWidget* widget = WidgetOf(c.control, c.name);
    CheckUsable(widget, c.name);
    const std::array<int, 4> v = ParseDrag(c.rest);
    SendMouse(widget, QEvent::MouseButtonPress, {v[0], v[1]});
    SendMouse(widget, QEvent::MouseButtonRelease, {v[2], v[3]});
    return true;
}

bool ScriptRunner::Resize(const CommandLine& c) {
    QWidget* widget = WidgetOf(c.control, c.name);
    if (!widget->isWindow()) throw ScriptError(c.name + " is not a window");
    widget->resize(ParseSize(c.rest));
    return true;
}

bool ScriptRunner::Grab(const CommandLine& c) {
    QWidget* widget = WidgetOf(c.control, c.name);
    if (c.rest.empty()) throw ScriptError("grab needs a file");
    // Through FileAnswer, so that a confined run cannot write outside its folder.
    if (!widget->grab().save(ui_.FileAnswer(c.rest), "PNG"))
        throw ScriptError("cannot write " + c.rest);
    return true;
}
