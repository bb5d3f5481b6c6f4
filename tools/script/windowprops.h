// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QObject;

// The `print` properties of the program's secondary windows, one row each of
// the table in windowprops.cpp:
//   overlaps  View_PaintBox: after painting a frame, the labels that cover
//             another label or an axis tick (0: all placed clear)
//   frame     a window: its frame on the screen, "LEFT TOP WIDTH HEIGHT"
//   screen    a window: the available area of its screen, likewise
//   pages     PrintPreview_Dialog: the number of pages its preview shows
// nullopt for a property not in the table; ScriptError for one the control
// lacks.
std::optional<QStringList> WindowProperty(QObject* control, const QString& property);
