// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/viewexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "core/error.h"
#include "gui/qtext.h"
#include "gui/safefile.h"
#include "gui/viewcanvas.h"

namespace {

[[noreturn]] void CannotWrite(const QString& path) {
    throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {S(path)});
}

bool WriteSvg(ViewCanvas& canvas, QBuffer& buffer) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(canvas.size());
    svg.setViewBox(QRect(QPoint(0, 0), canvas.size()));
    svg.setTitle(canvas.window()->windowTitle());
    // The screen's resolution, so that the texts keep their size on the picture.
    svg.setResolution(canvas.logicalDpiX());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    canvas.PaintTo(painter, canvas.width(), canvas.height());
    return painter.end();
}

} // namespace

void SaveViewPicture(ViewCanvas& canvas, const QString& path) {
    // Rendered in memory first, so that a failed picture never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool svg =
        QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const bool rendered = svg ? WriteSvg(canvas, buffer) : canvas.Picture().save(&buffer, "PNG");
    if (!rendered) CannotWrite(path);
    SaveFileSafely(path, bytes);
}
