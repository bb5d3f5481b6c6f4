// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/appicon.h"

// The resource is compiled into this static library; registering it by name
// keeps the linker from dropping it. Q_INIT_RESOURCE must stand outside any
// namespace.
static bool RegisterAppIconResource() {
    Q_INIT_RESOURCE(appicon);
    return true;
}

QString AppIconPath() {
    static const bool registered = RegisterAppIconResource();
    (void)registered;
    return QStringLiteral(":/icons/io.github.quadrel.Quadrel.svg");
}

QIcon AppIcon() {
    return QIcon(AppIconPath());
}
