// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "core/error.h"
#include "gui/fieldlook.h"
#include "gui/uiservices.h"

class QLineEdit;
class QWidget;

// The message of an error as the user reads it: a QuadrelError in the current
// language (LocalMessage), any other error as what() says.
std::string ShownMessage(const std::exception& error);

// The error box text: the message, with a full stop appended when its last
// character sorts after ".".
QString ErrorBoxText(const std::string& message);

// Shows the error box ("Quadrel", ErrorBoxText(message)).
void ShowErrorBox(UiServices& ui, QWidget* parent, const std::string& message);

// Runs one event handler: an error abandons the rest of it and is shown in
// the error box; the state stays as the handler left it. Returns false after
// an error.
template <class F> bool RunHandler(UiServices& ui, QWidget* parent, F&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) { // QuadrelError among them
        ShowErrorBox(ui, parent, ShownMessage(e));
    }
    return false;
}

// The same for a handler that reads fields: after the error box about a
// field (QuadrelError::Field), the field that `fieldAt` gives for its number
// is pointed at (PointAtField).
template <class F>
bool RunFieldHandler(UiServices& ui, QWidget* parent, const std::function<QLineEdit*(int)>& fieldAt,
                     F&& handler) {
    std::optional<int> field;
    QString reason;
    const bool done = RunHandler(ui, parent, [&] {
        try {
            handler();
        } catch (const QuadrelError& e) {
            field = e.Field();
            if (field) reason = ErrorBoxText(ShownMessage(e));
            throw;
        }
    });
    if (field)
        if (QLineEdit* edit = fieldAt(*field)) PointAtField(edit, reason);
    return done;
}
