// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The fixed-pitch font of Matrix_Memo, on screen and on the printer, so that
// the brackets drawn from characters line up: DejaVu Sans Mono where it is
// installed, else the system's fixed font; 9 points.
QFont MatrixMemoFont();
