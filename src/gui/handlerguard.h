// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <string>

#include "gui/uiservices.h"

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
