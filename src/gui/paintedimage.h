// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QPainter;
class QPalette;
class QRectF;

// A picture drawn by a function whenever it is painted: sharp at any screen
// scale, and in the colours of the current palette.
class PaintedImage : public QWidget {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&, const QRectF&, const QPalette&)>;

    PaintedImage(const QString& name, Paint paint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};
