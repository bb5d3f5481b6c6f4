// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/viewpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Alpha of a plane's fill and of a sphere's body: what lies behind shows.
constexpr int kPlaneAlpha = 60;
constexpr int kSphereAlpha = 150;
constexpr int kAxisAlpha = 170;
// These widths are in logical pixels, as are the arrow and legend sizes below.
constexpr double kObjectWidth = 2;
constexpr double kResultWidth = 2.5;
constexpr double kOutlineWidth = 1.25; // a plane's edges, a sphere's outline
constexpr double kAxisWidth = 1;
constexpr double kArrowLength = 9;
constexpr double kArrowHalfWidth = 3.5;
constexpr double kLegendSwatch = 22;
constexpr double kLegendPadding = 6;

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The range test comes first, so an item index that is negative or past the end counts as no plane
// instead of reading outside the list.
bool IsPlane(const ViewScene& scene, int item) {
    return item >= 0 && static_cast<std::size_t>(item) < scene.items.size() &&
           scene.items[static_cast<std::size_t>(item)].shape == ViewShape::Plane;
}

// An axis leaves early with a thin, translucent pen in the text colour, whatever its flags. Every
// other segment gets its width first, since the dash offset is divided by it.
QPen SegmentPen(const ViewScene& scene, const ViewPrimitive& q, const ViewColours& c) {
    if (q.role == ViewRole::Axis) {
        QPen pen(WithAlpha(c.text, kAxisAlpha), kAxisWidth);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }
    double width = q.role == ViewRole::Result ? kResultWidth : kObjectWidth;
    // Comes after the role's width to override it: the edge of a plane is 1.25 wide even in the
    // Result role.
    if (IsPlane(scene, q.item)) width = kOutlineWidth;
    QPen pen(RoleColour(c, q.role), width);
    // Pieces of one line meet end to end: round caps join them smoothly.
    pen.setCapStyle(Qt::RoundCap);
    if (q.flags & kViewDashed) {
        // A round cap would lengthen each dash by half the pen width at both ends: at width 2 the
        // gap of 6 pixels would shrink to 4.
        pen.setCapStyle(Qt::FlatCap);
        // Counted in pen widths: at width 2 a dash is 8 pixels long and a gap 6.
        pen.setDashPattern({4, 3});
        // The pattern runs on from the piece before (in pen widths).
        pen.setDashOffset(q.dash / width);
    }
    return pen;
}

// The tip lies on the segment's second point and the head keeps its size however short the segment
// is. From (0, 0) to (10, 0) the unit vector is (1, 0), so the two back corners are (1, 3.5) and
// (1, -3.5).
void Arrowhead(QPainter& p, const ViewPrimitive& q, const QColor& colour) {
    const double dx = q.x[1] - q.x[0], dy = q.y[1] - q.y[0];
    const double len = std::hypot(dx, dy);
    // Written as a negation so that a NaN length leaves here too, before the division by it.
    if (!(len > 1e-9)) return; // seen end-on
    const double ux = dx / len, uy = dy / len;
    const QPointF tip(q.x[1], q.y[1]);
    const QPointF back(q.x[1] - kArrowLength * ux, q.y[1] - kArrowLength * uy);
    const QPointF side(-uy * kArrowHalfWidth, ux * kArrowHalfWidth);
    const QPointF head[3] = {tip, back + side, back - side};
    // Pen and brush stay changed on return. That does no harm because each drawing function here
    // sets the ones it needs before it draws.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head, 3);
}

void Segment(QPainter& p, const ViewScene& scene, const ViewPrimitive& q, const ViewColours& c) {
    const QPen pen = SegmentPen(scene, q, c);
    p.setPen(pen);
    p.drawLine(QPointF(q.x[0], q.y[0]), QPointF(q.x[1], q.y[1]));
    // The head takes the pen's colour, not the role's, so an axis has a head as translucent as its
    // line.
    if (q.flags & kViewArrow) Arrowhead(p, q, pen.color());
}

// q.count must not exceed kViewMaxVertices, the size of the local array.
void Polygon(QPainter& p, const ViewPrimitive& q, const ViewColours& c) {
    QPointF pts[kViewMaxVertices];
    for (int i = 0; i < q.count; ++i)
        pts[i] = QPointF(q.x[i], q.y[i]);
    // Slabs of one plane share their edges: no antialiasing, so no seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    // No outline here: the edges of a plane come as segments of their own, which SegmentPen gives
    // the outline width.
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(RoleColour(c, q.role), kPlaneAlpha));
    p.drawPolygon(pts, q.count);
    p.setRenderHint(QPainter::Antialiasing, true);
}

// A point; a mirror image's point is a ring, set apart from its original.
void PointMark(QPainter& p, QPointF at, double radius, const QColor& colour, bool mirror,
               const ViewColours& c) {
    if (mirror) {
        p.setPen(QPen(colour, kOutlineWidth));
        // Filled with the background, not left hollow, so that lines behind the point do not show
        // through the ring.
        p.setBrush(c.background);
    } else {
        // A ring of the background sets a dot off from what lies behind it.
        p.setPen(QPen(c.background, 1));
        p.setBrush(colour);
    }
    p.drawEllipse(at, radius, radius);
}

void Dot(QPainter& p, const ViewPrimitive& q, const ViewColours& c) {
    // A point has no line to dash, so the dashed flag selects the ring of a mirror image instead.
    PointMark(p, QPointF(q.x[0], q.y[0]), q.radius, RoleColour(c, q.role), q.flags & kViewDashed,
              c);
}

void Disc(QPainter& p, const ViewPrimitive& q, const ViewColours& c) {
    const QColor colour = RoleColour(c, q.role);
    const QPointF centre(q.x[0], q.y[0]);
    const double r = q.radius;
    // Stops a zero, negative or NaN radius before it reaches the gradient.
    if (!(r > 0)) return;
    // The focal point, where the colour of stop 0 lies, is shifted from the centre. As y grows
    // downwards, a positive offset puts the bright spot at the upper left.
    QRadialGradient shade(centre, r, centre - QPointF(kViewShadeOffset * r, kViewShadeOffset * r));
    // The three stops share one alpha, so the shading changes the brightness only and the sphere
    // is equally translucent from centre to rim.
    shade.setColorAt(0, WithAlpha(colour.lighter(160), kSphereAlpha));
    shade.setColorAt(0.75, WithAlpha(colour, kSphereAlpha));
    shade.setColorAt(1, WithAlpha(colour.darker(140), kSphereAlpha));
    p.setBrush(shade);
    if (q.flags & kViewOutline) {
        QPen pen(colour, kOutlineWidth);
        // The dashes apply to the outline only; without kViewOutline the dashed flag changes
        // nothing on a disc.
        if (q.flags & kViewDashed) pen.setDashPattern({4, 3});
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawEllipse(centre, r, r);
}

// A text with a thin halo of the background, legible on fills and lines.
void HaloText(QPainter& p, const QPointF& at, const QString& text, const QColor& colour,
              const QColor& halo) {
    // The text is drawn four times in the halo colour, one pixel off to each side, and last in its
    // own colour, which has to end up on top.
    p.setPen(halo);
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        p.drawText(at + d, text);
    p.setPen(colour);
    p.drawText(at, text);
}

void Labels(QPainter& p, const ViewPaintList& list, const std::vector<QString>& texts,
            const ViewColours& c) {
    // Measured with the painter's current font, the one drawText uses, so that centring fits what
    // is drawn.
    const QFontMetricsF metrics(p.font());
    for (const ViewText& t : list.labels) {
        // A label whose index has no text is left out; the others are still painted.
        if (t.text < 0 || static_cast<std::size_t>(t.text) >= texts.size()) continue;
        const QString& text = texts[static_cast<std::size_t>(t.text)];
        QPointF at(t.x, t.y);
        // drawText takes the left end of the baseline, so a centred label moves left by half its
        // width and down by half of ascent minus descent. With width 30, ascent 12 and descent 4
        // the shift is (-15, 4), and the text reaches from 8 above the point to 8 below it.
        if (t.centred)
            at += QPointF(-metrics.horizontalAdvance(text) / 2,
                          (metrics.ascent() - metrics.descent()) / 2);
        HaloText(p, at, text, RoleColour(c, t.role), c.background);
    }
}

void Swatch(QPainter& p, const ViewLegendLine& line, const QRectF& box, const ViewColours& c) {
    const QColor colour = RoleColour(c, line.role);
    const QPointF mid = box.center();
    QPen pen(colour, line.role == ViewRole::Result ? kResultWidth : kObjectWidth);
    // Shorter than the pattern in the view: at width 2 a period is 10 pixels, so the 18 pixels of
    // a line swatch hold nearly two.
    if (line.mirror) pen.setDashPattern({3, 2});
    // Half the height less a margin of 2 pixels. PaintViewLegend makes the box at least 16 high,
    // so this is at least 6.
    const double h = box.height() / 2 - 2;
    switch (line.shape) {
    case ViewShape::Line:
    case ViewShape::Segment:
        p.setPen(pen);
        p.drawLine(QPointF(box.left() + 2, mid.y()), QPointF(box.right() - 2, mid.y()));
        break;
    case ViewShape::Plane: {
        // A parallelogram: the top edge lies 4 pixels further right than the bottom one, which
        // suggests a plane seen at a slant.
        const QPointF pts[4] = {{box.left() + 5, mid.y() - h},
                                {box.right() - 1, mid.y() - h},
                                {box.right() - 5, mid.y() + h},
                                {box.left() + 1, mid.y() + h}};
        pen.setWidthF(kOutlineWidth);
        p.setPen(pen);
        // Twice as opaque as a plane in the view, 120 instead of 60.
        p.setBrush(WithAlpha(colour, kPlaneAlpha * 2));
        p.drawPolygon(pts, 4);
        break;
    }
    case ViewShape::Sphere:
        pen.setWidthF(kOutlineWidth);
        p.setPen(pen);
        p.setBrush(WithAlpha(colour, kSphereAlpha));
        p.drawEllipse(mid, h, h);
        break;
    case ViewShape::Circle:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Flattened like a circle seen at a slant: in a box of 22 by 16 the half axes are 9 and
        // 3.6.
        p.drawEllipse(mid, box.width() / 2 - 2, h * 0.6);
        break;
    // Every other shape is shown as a point. PointMark sets its own pen, so the mirror image
    // appears as a ring and not with the dashed pen from above.
    default:
        PointMark(p, mid, kViewResultDotRadius, colour, line.mirror, c);
        break;
    }
}

} // namespace

void PaintViewFrame(QPainter& painter, const ViewScene& scene, const ViewPaintList& list,
                    const std::vector<QString>& texts, const ViewColours& colours) {
    // Paired with the restore at the end, so that the caller gets back its pen, brush and render
    // hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The list's order is the painting order; nothing is sorted here. The translucent fills rely
    // on it, as each one tints what was painted before.
    for (const ViewPrimitive& q : list.primitives) {
        switch (q.kind) {
        case ViewPaintKind::Polygon:
            Polygon(painter, q, colours);
            break;
        case ViewPaintKind::Segment:
            Segment(painter, scene, q, colours);
            break;
        case ViewPaintKind::Disc:
            Disc(painter, q, colours);
            break;
        // Any kind without a case of its own is painted as a dot, so a new kind needs a case here.
        default:
            Dot(painter, q, colours);
            break;
        }
    }
    Labels(painter, list, texts, colours);
    painter.restore();
}

void PaintViewLegend(QPainter& painter, const std::vector<ViewLegendLine>& lines,
                     const ViewColours& colours) {
    // Without entries nothing is painted, not even an empty box.
    if (lines.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font());
    const double row = std::max(metrics.height(), 16.0) + 2;
    double textWidth = 0;
    for (const ViewLegendLine& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line.text));
    // Across: padding, swatch, padding, text, padding. A widest text of 50 gives 6 + 22 + 6 + 50 +
    // 6 = 90; two rows of the least height, 18, give a box 48 high.
    const QRectF frame(kLegendPadding, kLegendPadding,
                       2 * kLegendPadding + kLegendSwatch + kLegendPadding + textWidth,
                       2 * kLegendPadding + row * static_cast<double>(lines.size()));
    painter.setPen(QPen(colours.frame, 1));
    painter.setBrush(WithAlpha(colours.background, 225));
    // The inset of half a pixel centres the outline, 1 wide, on whole pixels, so that antialiasing
    // does not smear it over two.
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    double y = frame.top() + kLegendPadding;
    for (const ViewLegendLine& line : lines) {
        const QRectF swatch(frame.left() + kLegendPadding, y + 1, kLegendSwatch, row - 2);
        Swatch(painter, line, swatch, colours);
        // Set anew for each row, because Swatch leaves its own pen behind.
        painter.setPen(colours.text);
        // The extra pixel of width gives the widest text some slack for rounding.
        painter.drawText(QRectF(swatch.right() + kLegendPadding, y, textWidth + 1, row),
                         Qt::AlignLeft | Qt::AlignVCenter, line.text);
        y += row;
    }
    painter.restore();
}
