#include "gui/viewexport.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/error.h"
#include "gui/qtext.h"
#include "gui/viewcanvas.h"

namespace {

[[noreturn]] void CannotWrite(const QString& path) {
    throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {S(path)});
}

bool WriteSvg(ViewCanvas& canvas, QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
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
    QSaveFile file(path);
    // Never write in place: the old file stays until the new one is complete.
    file.setDirectWriteFallback(false);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        CannotWrite(path);
    const bool svg =
        QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const bool written = svg ? WriteSvg(canvas, file) : canvas.Picture().save(&file, "PNG");
    if (!written || file.error() != QFileDevice::NoError || !file.commit()) CannotWrite(path);
}
