// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/coordpictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPiD = 3.14159265358979323846;

constexpr double Radians(double degrees) {
    return degrees * kPiD / 180;
}

// The sketched points: azimuth and polar angle on the sphere, azimuth on
// the cylinder; chosen so that no two lines of a sketch come close.
constexpr double kPhi = Radians(65);
constexpr double kPolar = Radians(50);
constexpr double kCylinderPhi = Radians(55);

struct Point3 {
    double x, y, z;
};

Point3 Scaled(const Point3& p, double s) {
    return {p.x * s, p.y * s, p.z * s};
}

// Orthographic view from above the first quadrant: the x axis points
// towards the viewer (down left), y to the right, z up. A sphere's outline
// is then a circle of radius `scale`.
class View {
public:
    // The azimuth of the view: the points at this angle in the xy plane face
    // the viewer.
    static constexpr double kAzimuth = Radians(30);

    View(QPointF origin, double scale)
        : origin_(origin), scale_(scale), sinAzimuth_(std::sin(kAzimuth)),
          cosAzimuth_(std::cos(kAzimuth)), sinElevation_(std::sin(kElevation)),
          cosElevation_(std::cos(kElevation)) {}

    QPointF operator()(const Point3& p) const {
        const double right = -p.x * sinAzimuth_ + p.y * cosAzimuth_;
        const double towardsViewer = p.x * cosAzimuth_ + p.y * sinAzimuth_;
        const double up = p.z * cosElevation_ - towardsViewer * sinElevation_;
        return origin_ + scale_ * QPointF(right, -up);
    }

    QPointF Origin() const { return origin_; }
    double Scale() const { return scale_; }

private:
    static constexpr double kElevation = Radians(28);

    QPointF origin_;
    double scale_;
    double sinAzimuth_, cosAzimuth_, sinElevation_, cosElevation_;
};

// The colours of a sketch, from the palette.
struct Ink {
    QColor back;   // Base
    QColor text;   // Text
    QColor faint;  // half way between Text and Base
    QColor accent; // Highlight
};

QColor Blend(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

Ink SketchInk(const QPalette& palette) {
    Ink ink;
    ink.back = palette.color(QPalette::Base);
    ink.text = palette.color(QPalette::Text);
    ink.faint = Blend(ink.text, ink.back, 0.45);
    ink.accent = palette.color(QPalette::Highlight);
    return ink;
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// The picture's box: Base with a thin frame.
void Background(QPainter& p, const QRectF& r, const Ink& ink) {
    p.fillRect(r, ink.back);
    p.setPen(Pen(ink.faint, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

QFont SketchFont(double scale, bool italic) {
    QFont font;
    font.setPixelSize(std::max(12, static_cast<int>(std::lround(scale * 0.15))));
    font.setItalic(italic);
    return font;
}

// A text centred on `at`.
void Label(QPainter& p, QPointF at, const QString& text, const QColor& colour) {
    const QFontMetricsF metrics(p.font());
    const QRectF box(at.x() - metrics.horizontalAdvance(text), at.y() - metrics.height(),
                     2 * metrics.horizontalAdvance(text), 2 * metrics.height());
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A line with a filled arrow head at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double head) {
    p.setPen(Pen(colour, 1.2));
    p.drawLine(from, to);
    const QPointF d = from - to;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF back = d / length * head;
    const QPointF side(-back.y() * 0.4, back.x() * 0.4);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({to, to + back + side, to + back - side}));
    p.setBrush(Qt::NoBrush);
}

// The three axes with their letters; `lengths` in view units.
void Axes(QPainter& p, const View& v, const Point3& lengths, const Ink& ink) {
    const double head = std::max(5.0, v.Scale() * 0.07);
    const Point3 tips[3] = {{lengths.x, 0, 0}, {0, lengths.y, 0}, {0, 0, lengths.z}};
    const Point3 letters[3] = {
        {lengths.x + 0.14, 0, -0.06}, {0, lengths.y + 0.1, 0.1}, {0, 0.1, lengths.z + 0.02}};
    const char* const names[3] = {"x", "y", "z"};
    p.setFont(SketchFont(v.Scale(), true));
    for (int i = 0; i < 3; ++i) {
        Arrow(p, v.Origin(), v(tips[i]), ink.text, head);
        Label(p, v(letters[i]), QString::fromLatin1(names[i]), ink.text);
    }
}

// The points of a curve f(t) for t from t0 to t1.
template <class F> QPolygonF Curve(const View& v, double t0, double t1, F f, int steps = 48) {
    QPolygonF curve;
    for (int i = 0; i <= steps; ++i)
        curve << v(f(t0 + (t1 - t0) * i / steps));
    return curve;
}

// A circle about the z axis at height z; the half turned away from the
// viewer dashed when `hidden` is set.
void Circle(QPainter& p, const View& v, double radius, double z, const QColor& colour,
            bool hidden) {
    const auto at = [&](double t) { return Point3{radius * std::cos(t), radius * std::sin(t), z}; };
    const double front = View::kAzimuth;
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(colour, 1));
    p.drawPolyline(Curve(v, front - kPiD / 2, front + kPiD / 2, at));
    p.setPen(Pen(colour, 1, hidden ? Qt::DashLine : Qt::SolidLine));
    p.drawPolyline(Curve(v, front + kPiD / 2, front + 3 * kPiD / 2, at));
}

// The arc radii of phi (in the xy plane) and of theta.
constexpr double kPhiArc = 0.32;
constexpr double kThetaArc = 0.42;

// An angle's arc of `radius` and its symbol a little outside the arc's middle.
template <class F>
void AngleArc(QPainter& p, const View& v, double radius, double t1, F direction, QChar symbol,
              const Ink& ink) {
    p.setPen(Pen(ink.accent, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(Curve(
        v, 0, t1, [&](double t) { return Scaled(direction(t), radius); }, 24));
    p.setFont(SketchFont(v.Scale(), true));
    Label(p, v(Scaled(direction(t1 / 2), radius + 0.16)), QString(symbol), ink.text);
}

// The point itself: a dot with its letter.
void PointMark(QPainter& p, QPointF at, QPointF letterOffset, const Ink& ink, double scale) {
    const double dot = std::max(2.5, scale * 0.035);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawEllipse(at, dot, dot);
    p.setBrush(Qt::NoBrush);
    QFont bold = SketchFont(scale, false);
    bold.setBold(true);
    p.setFont(bold);
    Label(p, at + letterOffset * scale, QStringLiteral("P"), ink.text);
}

// A line from the origin to `to` in the accent colour, labelled at the
// share `along` of its length, to the side given by `side` (in view units).
void RadiusLine(QPainter& p, const View& v, const Point3& to, double along, QPointF side,
                const Ink& ink) {
    p.setPen(Pen(ink.accent, 2));
    p.drawLine(v.Origin(), v(to));
    p.setFont(SketchFont(v.Scale(), true));
    Label(p, v.Origin() + (v(to) - v.Origin()) * along + side * v.Scale(), QStringLiteral("r"),
          ink.text);
}

void DashedLine(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
    p.setPen(Pen(colour, 1, Qt::DashLine));
    p.drawLine(a, b);
}

} // namespace

void PaintSphereSketch(QPainter& p, const QRectF& r, const QPalette& palette, ThetaFrom from) {
    const Ink ink = SketchInk(palette);
    Background(p, r, ink);
    const double scale = std::min(r.width(), r.height()) * 0.38;
    const View v(QPointF(r.left() + r.width() * 0.47, r.top() + r.height() * 0.56), scale);

    // The sphere: outline and equator, faintly.
    QColor fill = ink.accent;
    fill.setAlphaF(0.08f);
    p.setBrush(fill);
    p.setPen(Pen(ink.faint, 1));
    p.drawEllipse(v.Origin(), scale, scale);
    Circle(p, v, 1, 0, ink.faint, true);

    Axes(p, v, {1.5, 1.35, 1.3}, ink);

    const Point3 point{std::sin(kPolar) * std::cos(kPhi), std::sin(kPolar) * std::sin(kPhi),
                       std::cos(kPolar)};
    const Point3 foot{point.x, point.y, 0};
    // The foot of P in the xy plane and the way there.
    DashedLine(p, v(point), v(foot), ink.text);
    DashedLine(p, v.Origin(), v(foot), ink.text);
    DashedLine(p, v(foot), v({point.x, 0, 0}), ink.faint);
    DashedLine(p, v(foot), v({0, point.y, 0}), ink.faint);

    AngleArc(
        p, v, kPhiArc, kPhi,
        [](double t) {
            return Point3{std::cos(t), std::sin(t), 0};
        },
        kPhiSymbol, ink);
    // r on the side away from theta.
    QPointF rSide(0.1, 0.05);
    if (from == ThetaFrom::kZAxis) {
        AngleArc(
            p, v, kThetaArc, kPolar,
            [](double t) {
                return Point3{std::sin(t) * std::cos(kPhi), std::sin(t) * std::sin(kPhi),
                              std::cos(t)};
            },
            kThetaSymbol, ink);
    } else {
        rSide = QPointF(-0.08, -0.09);
        AngleArc(
            p, v, kThetaArc, kPiD / 2 - kPolar,
            [](double t) {
                return Point3{std::cos(t) * std::cos(kPhi), std::cos(t) * std::sin(kPhi),
                              std::sin(t)};
            },
            kThetaSymbol, ink);
    }

    RadiusLine(p, v, point, 0.5, rSide, ink);
    PointMark(p, v(point), QPointF(0.1, -0.1), ink, scale);
}

void PaintCylinderSketch(QPainter& p, const QRectF& r, const QPalette& palette) {
    const Ink ink = SketchInk(palette);
    Background(p, r, ink);
    const double scale = std::min(r.width(), r.height()) * 0.38;
    const View v(QPointF(r.left() + r.width() * 0.47, r.top() + r.height() * 0.67), scale);
    constexpr double kRadius = 0.85;
    constexpr double kHeight = 1.35;
    constexpr double kPointHeight = 0.95;

    // The mantle, faintly filled, with its outline: a full circle on top,
    // the hidden half of the bottom circle dashed.
    const double front = View::kAzimuth;
    const auto rim = [&](double z) {
        return [=](double t) { return Point3{kRadius * std::cos(t), kRadius * std::sin(t), z}; };
    };
    QPainterPath mantle;
    mantle.addPolygon(Curve(v, front - kPiD / 2, front + kPiD / 2, rim(0)));
    mantle.connectPath([&] {
        QPainterPath top;
        top.addPolygon(Curve(v, front + kPiD / 2, front - kPiD / 2, rim(kHeight)));
        return top;
    }());
    mantle.closeSubpath();
    QColor fill = ink.accent;
    fill.setAlphaF(0.08f);
    p.fillPath(mantle, fill);
    const QPointF sideOffset =
        v({kRadius * std::cos(front + kPiD / 2), kRadius * std::sin(front + kPiD / 2), 0}) -
        v.Origin();
    const QPointF lift = v({0, 0, kHeight}) - v.Origin();
    p.setPen(Pen(ink.faint, 1));
    for (const QPointF& side : {sideOffset, -sideOffset})
        p.drawLine(v.Origin() + side, v.Origin() + side + lift);
    Circle(p, v, kRadius, 0, ink.faint, true);
    Circle(p, v, kRadius, kHeight, ink.faint, false);

    Axes(p, v, {1.45, 1.35, kHeight + 0.4}, ink);

    const Point3 foot{kRadius * std::cos(kCylinderPhi), kRadius * std::sin(kCylinderPhi), 0};
    const Point3 point{foot.x, foot.y, kPointHeight};
    // The height z of P over its foot, and its distance from the z axis up there.
    p.setPen(Pen(ink.accent, 2));
    p.drawLine(v(foot), v(point));
    p.setFont(SketchFont(scale, true));
    Label(p, (v(foot) + v(point)) / 2 + QPointF(0.1, 0) * scale, QStringLiteral("z"), ink.text);
    DashedLine(p, v({0, 0, kPointHeight}), v(point), ink.text);

    AngleArc(
        p, v, kPhiArc, kCylinderPhi,
        [](double t) {
            return Point3{std::cos(t), std::sin(t), 0};
        },
        kPhiSymbol, ink);
    RadiusLine(p, v, foot, 0.75, QPointF(-0.08, 0.07), ink);
    PointMark(p, v(point), QPointF(0.1, -0.08), ink, scale);
}

void PaintCaptionSymbol(QPainter& p, const QRectF& r, const QPalette& palette, QChar symbol) {
    QFont font;
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(r.height() * 0.67))));
    font.setItalic(true);
    p.setFont(font);
    p.setPen(palette.color(QPalette::WindowText));
    p.drawText(r, Qt::AlignCenter, QString(symbol));
}
