// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "geometry/viewgeometry.h"
#include "geometry/viewlabels.h"
#include "geometry/viewpaint.h"
#include "geometry/viewprojection.h"
#include "geometry/viewscene.h"
#include "gui/viewpainter.h"

class QPainter;

// The picture of the 3-D view (View_PaintBox): paints its scene and turns it
// by dragging, zooms with the wheel, resets with Home; the arrow keys turn
// and + and - zoom from the keyboard. The geometry is built once per scene,
// each frame only projects and sorts it. Its accessible description lists
// the scene, one line per item (ViewSceneText).
class ViewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ViewCanvas(QWidget* parent = nullptr);

    // A new scene; numbers of the description with `precision` digits. The
    // camera stays as it is.
    void SetScene(const ViewScene& scene, int precision);
    // The legend's texts of the current language.
    void TextInit();
    void ResetCamera();

    // One frame of width x height logical pixels: background, picture, legend.
    void PaintTo(QPainter& painter, int width, int height);
    // The picture as it is shown, at the screen's pixel density; a null
    // image while the widget has no size.
    QImage Picture();
    // Paints a frame and counts its labels that cover another label or a
    // tick (CountViewLabelOverlaps): 0 when the placement works.
    int LabelOverlaps();
    // The primitives painted by the last frame.
    int PrimitiveCount() const { return static_cast<int>(frame_.primitives.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetCamera(const ViewCamera& camera);

    ViewScene scene_;
    ViewGeometry geometry_;
    std::vector<QString> texts_; // geometry_.texts as QStrings
    std::vector<ViewLegendLine> legend_;
    ViewCamera camera_;
    ViewPaintList frame_; // reused by every frame
    ViewLabelMetrics labelMetrics_;
    bool dragging_ = false;
    QPoint last_;
};
