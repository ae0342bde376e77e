#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

// The small drawing kit the button pictures are made with.
//
// Every picture is drawn on a 16 × 16 grid of units; a unit is one pixel of a
// 16 px button. Coordinates ending in .5 are pixel centres there: a 1 unit
// outline drawn through them lands on whole pixels at 16 px, and the canvas
// moves it onto whole device pixels at any other size.
namespace icons {

inline constexpr QRgb Ink = 0xff2c3e50;
inline constexpr QRgb Blue = 0xff2a6ebb;
inline constexpr QRgb BlueDark = 0xff1d4f8c;
inline constexpr QRgb BlueLight = 0xffd4e4f7;
inline constexpr QRgb Paper = 0xffffffff;
inline constexpr QRgb PaperShade = 0xffdfe5ec;
inline constexpr QRgb Line = 0xff9aa6b3;
inline constexpr QRgb Grey = 0xff7f8c9a;
inline constexpr QRgb Green = 0xff2e9e4f;
inline constexpr QRgb Red = 0xffd0392b;
inline constexpr QRgb Yellow = 0xfff5cd5b;
inline constexpr QRgb YellowDark = 0xffdca631;
inline constexpr QRgb Tan = 0xffd9a566;
inline constexpr QRgb PadYellow = 0xfffff3bf;
inline constexpr QRgb Sky = 0xffd8ecfd;
inline constexpr QRgb Sun = 0xfff2b01e;
inline constexpr QRgb Teal = 0xff1f8a83;

struct Type
{
    bool serif = false;
    bool bold = true;
    bool italic = false;
};

class Shape;

class Canvas
{
public:
    Canvas(QPainter &painter, const QRectF &device, QIcon::Mode mode)
        : p(painter)
        , m_grey(mode == QIcon::Disabled)
    {
        const double side = std::min(device.width(), device.height());
        m_origin = QPointF(std::round(device.center().x() - side / 2), std::round(device.center().y() - side / 2));
        s = side / 16.0;
    }

    QPainter &p;
    double s = 1;     // device pixels per unit
    bool flip = false; // mirror left to right
    bool swap = false; // exchange x and y

    // A stroke of `units` in whole device pixels: 1 unit stays 1 px up to 24 px.
    double px(double units) const { return std::max(1.0, std::round(units * s - 0.25)); }

    QColor tone(QRgb rgb) const
    {
        if (!m_grey)
            return QColor::fromRgba(rgb);
        const int g = 140 + qGray(rgb) * 2 / 5;
        return QColor(g, g, g, qAlpha(rgb) * 4 / 5);
    }

    // A point on the grid, not snapped.
    QPointF map(double x, double y) const
    {
        if (flip)
            x = 16 - x;
        if (swap)
            std::swap(x, y);
        return m_origin + QPointF(x * s, y * s);
    }

    // A vertex of a stroke `width` px wide, moved so the stroke covers whole pixels.
    QPointF snap(double x, double y, double width) const
    {
        const QPointF d = map(x, y) - m_origin;
        const auto fit = [width](double v) { return std::round(v - width / 2) + width / 2; };
        return m_origin + QPointF(fit(d.x()), fit(d.y()));
    }

    // An area between whole pixels, edges given in units.
    QRectF area(double l, double t, double r, double b) const
    {
        const QPointF a = map(l, t) - m_origin, z = map(r, b) - m_origin;
        const QRectF box = QRectF(QPointF(std::round(a.x()), std::round(a.y())),
                                  QPointF(std::round(z.x()), std::round(z.y())))
                               .normalized();
        return box.translated(m_origin);
    }

    void fill(double l, double t, double r, double b, QRgb color) const { p.fillRect(area(l, t, r, b), tone(color)); }

    // A bar `thick` units high whose middle runs along y (not for swapped pictures).
    void hbar(double l, double r, double y, double thick, QRgb color) const
    {
        const double h = px(thick);
        const QPointF a = map(l, y), z = map(r, y);
        const double top = m_origin.y() + std::round(a.y() - m_origin.y() - h / 2);
        const double left = m_origin.x() + std::round(std::min(a.x(), z.x()) - m_origin.x());
        const double right = m_origin.x() + std::round(std::max(a.x(), z.x()) - m_origin.x());
        p.fillRect(QRectF(left, top, right - left, h), tone(color));
    }

    void stroke(const Shape &shape, QRgb color, Qt::PenCapStyle cap = Qt::SquareCap,
                Qt::PenJoinStyle join = Qt::MiterJoin, double extra = 0) const;
    void fill(const Shape &shape, QRgb color) const;
    void draw(const Shape &shape, QRgb outline, QRgb inside) const
    {
        fill(shape, inside);
        stroke(shape, outline);
    }

    // Writes `text` centred in the box (units) with capitals `cap` units high,
    // narrowing the letters down to `narrowest` before making them smaller.
    // `onInk` centres the letters' own outline instead of the capital height.
    void write(const QString &text, const QRectF &box, double cap, QRgb color, Type type = {},
               double narrowest = 0.6, bool onInk = false) const;

private:
    QPointF m_origin;
    bool m_grey;
};

// A path on the grid whose vertices are snapped for a stroke `units` wide.
class Shape
{
public:
    explicit Shape(const Canvas &c, double units = 1)
        : c(c)
        , width(c.px(units))
    {
    }

    Shape &move(double x, double y) { return path.moveTo(at(x, y)), *this; }
    Shape &line(double x, double y) { return path.lineTo(at(x, y)), *this; }
    Shape &quad(double cx, double cy, double x, double y) { return path.quadTo(at(cx, cy), at(x, y)), *this; }
    Shape &curve(double ax, double ay, double bx, double by, double x, double y)
    {
        return path.cubicTo(at(ax, ay), at(bx, by), at(x, y)), *this;
    }
    Shape &close() { return path.closeSubpath(), *this; }
    Shape &rect(double l, double t, double r, double b)
    {
        return move(l, t).line(r, t).line(r, b).line(l, b).close();
    }
    Shape &rounded(double l, double t, double r, double b, double radius)
    {
        path.addRoundedRect(QRectF(at(l, t), at(r, b)).normalized(), radius * c.s, radius * c.s);
        return *this;
    }
    Shape &ellipse(double cx, double cy, double rx, double ry)
    {
        path.addEllipse(c.map(cx, cy), rx * c.s, ry * c.s);
        return *this;
    }
    Shape &circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    // An arc around (cx, cy); angles in degrees, counter-clockwise from three o'clock.
    Shape &arc(double cx, double cy, double r, double start, double sweep)
    {
        const QPointF m = c.map(cx, cy);
        const QRectF box(m.x() - r * c.s, m.y() - r * c.s, 2 * r * c.s, 2 * r * c.s);
        path.arcMoveTo(box, c.flip ? 180 - start : start);
        path.arcTo(box, c.flip ? 180 - start : start, c.flip ? -sweep : sweep);
        return *this;
    }
    Shape &cut(const Shape &other) { return path = path.subtracted(other.path), *this; }

    const Canvas &c;
    double width;
    QPainterPath path;

private:
    QPointF at(double x, double y) const { return c.snap(x, y, width); }
};

// ---------------------------------------------------------------- parts

// A sheet with its top right corner folded down `fold` units.
void page(Canvas &c, double l, double t, double r, double b, double fold, QRgb inside = Paper);
// Grey lines of text, `gap` units apart.
void textLines(Canvas &c, double l, double r, double top, int count, double gap, QRgb color = Line);
// A red cross, haloed in white, `r` units from its middle to each end.
void cross(Canvas &c, double x, double y, double r);
// A solid arrow head with its tip at (x, y) pointing along (dx, dy).
void arrowHead(Canvas &c, double x, double y, double dx, double dy, double length, double half, QRgb color);
// A straight arrow from (x1, y1) to its tip at (x2, y2).
void arrow(Canvas &c, double x1, double y1, double x2, double y2, double thick, double length, double half,
           QRgb color);
void globe(Canvas &c, double x, double y, double r);
// A lens around (x, y) whose handle ends at (hx, hy).
void magnifier(Canvas &c, double x, double y, double r, double hx, double hy);
// A pencil lying from its tail to its tip, `w` units thick.
void pencil(Canvas &c, double tailX, double tailY, double tipX, double tipY, double w);
void smallFolder(Canvas &c, double l, double t, double r, double b);
// A window with a blue title bar.
void window(Canvas &c, double l, double t, double r, double b, QRgb inside = Paper);
// "</>" in the box, one colour for each character.
void code(Canvas &c, double l, double t, double r, double b, double thick, QRgb lt, QRgb slash, QRgb gt);
// A closed book filling the grid, its cover in `cover`.
void book(Canvas &c, QRgb cover);
// Five lines of text aligned left, centre, right or both ways.
void alignment(Canvas &c, Qt::Alignment align);
// A diskette `size` units square from (l, t).
void disk(Canvas &c, double l, double t, double size);

} // namespace icons
