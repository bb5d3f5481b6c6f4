// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/viewcanvas.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "geometry/viewbox.h"
#include "geometry/viewlabels.h"
#include "geometry/viewtext.h"
#include "gui/qtext.h"
#include "gui/viewcolours.h"
#include "pages/geometryview.h"

namespace {

// A key press turns the view as a drag of this many logical pixels would.
constexpr double kKeyTurn = 15;

} // namespace

// Installs an empty scene, so geometry, texts, legend and accessible description agree with each
// other before the first paint.
ViewCanvas::ViewCanvas(QWidget* parent) : QWidget(parent), camera_(ResetViewCamera()) {
    setObjectName(QStringLiteral("View_PaintBox"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    // Every pixel is painted: nothing of the parent needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetScene(ViewScene{}, 15);
}

// Stores the scene first, because the geometry, the description and the legend are all built from
// scene_. No update() is needed here: TextInit() at the end schedules the repaint.
void ViewCanvas::SetScene(const ViewScene& scene, int precision) {
    scene_ = scene;
    geometry_ = BuildViewGeometry(scene_, FitViewBox(scene_));
    // Keeps texts_ parallel to geometry_.texts: the same index means the same text here and in the
    // label widths of PaintTo().
    texts_.clear();
    texts_.reserve(geometry_.texts.size());
    for (const std::string& text : geometry_.texts)
        texts_.push_back(Q(text));
    QStringList lines;
    for (const std::string& line : ViewSceneText(scene_, precision))
        lines << Q(line);
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    TextInit();
}

// Rebuilds the legend from the stored scene, so a language change needs no new scene. Without the
// clear, each call would append the entries again.
void ViewCanvas::TextInit() {
    legend_.clear();
    for (const ViewLegendEntry& e : scene_.legend)
        legend_.push_back(
            {e.role, e.shape, e.result == ViewResult::MirrorImage, Q(ViewLegendText(e))});
    update();
}

// Drag, wheel, keys and reset all change the camera through here. update() only schedules a paint,
// so several quick moves can end in one frame.
void ViewCanvas::SetCamera(const ViewCamera& camera) {
    camera_ = camera;
    update();
}

void ViewCanvas::ResetCamera() {
    SetCamera(ResetViewCamera());
}

// Serves the screen, Picture() and the SVG export alike. The order matters: PaintView() gets no
// painter and only fills frame_, the labels are then placed in it with the metrics of the font set
// above, and only then is it drawn. The legend comes last and so lies on top.
void ViewCanvas::PaintTo(QPainter& painter, int width, int height) {
    const ViewColours colours = ViewColoursOf(palette());
    painter.fillRect(QRect(0, 0, width, height), colours.background);
    painter.setFont(font());
    PaintView(geometry_, camera_, width, height, frame_);
    // The labels where they cover no other label and no tick, in the
    // painter's font.
    const QFontMetricsF metrics(painter.font());
    labelMetrics_.widths.resize(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i)
        labelMetrics_.widths[i] = metrics.horizontalAdvance(texts_[i]);
    labelMetrics_.ascent = metrics.ascent();
    labelMetrics_.descent = metrics.descent();
    PlaceViewLabels(frame_, labelMetrics_, width, height);
    PaintViewFrame(painter, scene_, frame_, texts_, colours);
    PaintViewLegend(painter, legend_, colours);
}

QImage ViewCanvas::Picture() {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, while the ratio set below lets PaintTo() go on in
    // logical ones: a 400 x 300 widget at ratio 2 gives an 800 x 600 image, still painted as 400 x
    // 300.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image; // nothing to paint on: no picture
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintTo(painter, width(), height());
    return image;
}

int ViewCanvas::LabelOverlaps() {
    // Called for its side effect: it refills frame_ and labelMetrics_, which the count reads. The
    // image itself is dropped.
    Picture();
    return CountViewLabelOverlaps(frame_, labelMetrics_);
}

void ViewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTo(painter, width(), height());
}

void ViewCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    last_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void ViewCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // The step since the previous event, not since the press: from 100 to 110 to 115 turns by 10,
    // then by 5.
    const QPoint d = at - last_;
    last_ = at;
    SetCamera(DragViewCamera(camera_, d.x(), d.y()));
}

void ViewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void ViewCanvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 units for one notch of a usual wheel; finer devices send less, so 30 zooms by
    // a quarter notch. A purely horizontal scroll gives 0 and goes to the base class.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return QWidget::wheelEvent(event);
    SetCamera(ZoomViewCamera(camera_, notches));
}

void ViewCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        ResetCamera();
        break;
    case Qt::Key_Left:
        SetCamera(DragViewCamera(camera_, -kKeyTurn, 0));
        break;
    case Qt::Key_Right:
        SetCamera(DragViewCamera(camera_, kKeyTurn, 0));
        break;
    case Qt::Key_Up:
        SetCamera(DragViewCamera(camera_, 0, -kKeyTurn));
        break;
    case Qt::Key_Down:
        SetCamera(DragViewCamera(camera_, 0, kKeyTurn));
        break;
    case Qt::Key_Plus:
        SetCamera(ZoomViewCamera(camera_, 1));
        break;
    case Qt::Key_Minus:
        SetCamera(ZoomViewCamera(camera_, -1));
        break;
    default:
        // Keys not used here, such as Escape, stay unaccepted and so travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
        break;
    }
}
