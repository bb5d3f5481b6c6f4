// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ViewCanvas;

// Writes the canvas's picture to `path`: an SVG drawing when the name ends in
// ".svg" (in any case), otherwise a PNG image at the screen's pixel density,
// under the name as given. The picture goes to a temporary file beside the
// target that then replaces it, so a failure leaves an existing file intact.
// Throws QuadrelError with kMsgCannotWrite (core/error.h) when the file
// cannot be written.
void SaveViewPicture(ViewCanvas& canvas, const QString& path);
