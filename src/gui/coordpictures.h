// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

class QPainter;
class QPalette;
class QRectF;

// The pictures of the coordinate page, drawn at run time in the colours of
// the palette (Base behind the sketches, Text for axes and letters,
// Highlight for the point and its coordinates).

enum class ThetaFrom { kZAxis, kXYPlane };

// A point P on a sphere about the origin: its radius r, the azimuth phi in
// the xy plane from the x axis, and theta measured from the z axis or from
// the xy plane.
void PaintSphereSketch(QPainter& p, const QRectF& r, const QPalette& palette, ThetaFrom from);

// A point P on a cylinder about the z axis: its radius r, azimuth phi and
// height z.
void PaintCylinderSketch(QPainter& p, const QRectF& r, const QPalette& palette);

// A field caption: one italic symbol, centred, in the window's text colour.
void PaintCaptionSymbol(QPainter& p, const QRectF& r, const QPalette& palette, QChar symbol);

// The symbols of the captions.
inline constexpr char16_t kThetaSymbol = u'\u03B8';
inline constexpr char16_t kPhiSymbol = u'\u03C6';
