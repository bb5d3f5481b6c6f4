// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QObject;

// The `print` properties of a control: text, hint, description (a widget's
// accessible description, one line each), visible, enabled (of an edit: it
// takes input, enabled and not read-only), checked, index, items, left, top,
// width, height, font, focused, stale (a result greyed as no longer
// belonging to the inputs); of an edit or memo also readonly; of an edit
// also marked (1 while the edit is marked as not holding the value in use,
// drawn in the error tint; its hint then tells why), selected (the selected
// text) and tooltip (what its tooltip shows: the whole text above the hint
// while the edit is too narrow for it); of a menu item also shortcut and
// mnemonic (its key and its Alt key, "Ctrl+S", "Alt+D"; empty when it has
// none). The result is the output, one entry a line. Throws ScriptError for
// a property the control lacks.
QStringList ControlProperty(QObject* control, const QString& property);

// The radio buttons of a radio group (a group box with a button group), or
// of a button group itself; nullptr for any other control.
QButtonGroup* RadioButtons(QObject* control);
