#include "scriptrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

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

void SendKey(QWidget* w, const std::string& key) {
    int code = 0;
    QString text;
    if (key == "Enter") {
        code = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else if (key == "Escape") {
        code = Qt::Key_Escape;
        text = QString(QChar(0x1b));
    } else if (key == "Tab") {
        code = Qt::Key_Tab;
        text = QStringLiteral("\t");
    } else {
        text = QString::fromStdString(key);
        if (text.size() != 1 && !(text.size() == 2 && text[0].isHighSurrogate()))
            throw ScriptError("unknown key '" + key + "'");
        const QChar c = text[0];
        code = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
    }
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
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
    // The active modal window first, then the main window.
    QWidget* windows[2] = {ui_.ActiveModal(), &form_};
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

const ScriptRunner::Command* ScriptRunner::FindCommand(const std::string& word) {
    static const Command kCommands[] = {
        {"close", false, &ScriptRunner::Close},  {"answer", false, &ScriptRunner::Answer},
        {"print", true, &ScriptRunner::Print},   {"set", true, &ScriptRunner::Set},
        {"type", true, &ScriptRunner::Type},     {"click", true, &ScriptRunner::Click},
        {"select", true, &ScriptRunner::Select}, {"focus", true, &ScriptRunner::Focus},
        {"key", true, &ScriptRunner::Key},       {"disk", false, &ScriptRunner::Disk},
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

bool ScriptRunner::Print(const CommandLine& c) {
    for (const QString& out : ControlProperty(c.control, QString::fromStdString(c.rest)))
        out_ << out.toStdString() << '\n';
    out_.flush();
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
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!widget->hasFocus()) {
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
