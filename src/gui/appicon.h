// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The program's name on the desktop: its desktop entry, icon and metainfo
// are installed under this id.
inline constexpr char kAppId[] = "io.github.quadrel.Quadrel";

// The resource path of the program's SVG icon.
QString AppIconPath();

// The program's icon, drawn from the SVG at any size (needs Qt's SVG icon
// engine at run time).
QIcon AppIcon();
