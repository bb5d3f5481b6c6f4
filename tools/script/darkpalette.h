// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// A dark palette of the kind dark desktop themes give, to look at the
// windows as on a dark desktop (`quadrel-script --dark`, with the Fusion
// style). The program itself takes the desktop's palette.
QPalette DarkPalette();
