// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/handlerguard.h"

#include "core/error.h"
#include "text/errortext.h"

// Turns a caught exception into the text of an error box: a QuadrelError is recognised by
// dynamic_cast and localised, any other keeps its what(), and ErrorBoxText settles the final full
// stop.
std::string ShownMessage(const std::exception& error) {
    if (const auto* quadrel = dynamic_cast<const QuadrelError*>(&error))
        return LocalMessage(*quadrel);
    return error.what();
}

QString ErrorBoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    // back() needs a character, so emptiness is tested first. A last letter gains a stop; "." or
    // ")" does not.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(UiServices& ui, QWidget* parent, const std::string& message) {
    ui.ShowMessage(parent, QStringLiteral("Quadrel"), ErrorBoxText(message));
}
