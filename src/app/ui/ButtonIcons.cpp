/*
 * Supplies QIcons for tool-bar buttons and HTML tags that are drawn with vectors on demand instead
 * of loaded from files. buttonIcon prefers a theme icon, then a picture found by the "bar/key" id
 * in kPictures, then a grey box holding three letters of the key. tagIcon draws a tag name,
 * shortened by tagLabel, in a blue box. Each draw function paints on a Canvas, which maps a 16 ×
 * 16 unit grid onto the largest centred square of the target and rounds edges to whole device
 * pixels. Shape builds QPainterPaths whose vertices that Canvas snaps for its stroke width.
 * Finished pixmaps are kept in QPixmapCache.
 */
#include "ButtonIcons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

// Every picture is drawn on a 16 × 16 grid of units; a unit is one pixel of a
// 16 px button. Coordinates ending in .5 are pixel centres there: a 1 unit
// outline drawn through them lands on whole pixels at 16 px, and the canvas
// moves it onto whole device pixels at any other size.

constexpr QRgb Ink = 0xff2c3e50;
// Colours are QRgb in AARRGGBB order. Every named colour here is fully opaque, and Canvas::tone
// turns each one grey for disabled icons.
constexpr QRgb Blue = 0xff2a6ebb;
constexpr QRgb BlueDark = 0xff1d4f8c;
constexpr QRgb BlueLight = 0xffd4e4f7;
constexpr QRgb Paper = 0xffffffff;
constexpr QRgb PaperShade = 0xffdfe5ec;
constexpr QRgb Line = 0xff9aa6b3;
constexpr QRgb Grey = 0xff7f8c9a;
constexpr QRgb Green = 0xff2e9e4f;
constexpr QRgb Red = 0xffd0392b;
constexpr QRgb Yellow = 0xfff5cd5b;
constexpr QRgb YellowDark = 0xffdca631;
constexpr QRgb Tan = 0xffd9a566;
constexpr QRgb PadYellow = 0xfffff3bf;
constexpr QRgb Sky = 0xffd8ecfd;
constexpr QRgb Sun = 0xfff2b01e;
constexpr QRgb Teal = 0xff1f8a83;

// Font choice for Canvas::write: by default bold sans serif, upright.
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
    // The grid is the largest square centred in `device`, with its top-left corner rounded to a
    // whole pixel. Example: a 24 × 20 rect at (0, 0) gives side 20, origin (2, 0) and s = 1.25.
    Canvas(QPainter &painter, const QRectF &device, QIcon::Mode mode)
        : p(painter)
        , m_grey(mode == QIcon::Disabled)
    {
        const double side = std::min(device.width(), device.height());
        m_origin = QPointF(std::round(device.center().x() - side / 2), std::round(device.center().y() - side / 2));
        s = side / 16.0;
    }

    // The painter is borrowed. Canvas and every Shape built on it live only for one paint() call.
    QPainter &p;
    double s = 1;     // device pixels per unit
    bool flip = false; // mirror left to right
    bool swap = false; // exchange x and y

    // A stroke of `units` in whole device pixels: 1 unit stays 1 px up to 24 px.
    double px(double units) const { return std::max(1.0, std::round(units * s - 0.25)); }

    QColor tone(QRgb rgb) const
    {
        // Disabled icons use 140 plus two fifths of qGray, so the grey stays between 140 and 242,
        // and alpha drops to four fifths. Example: Paper has gray 255, so it becomes grey 242 at
        // alpha 204.
        if (!m_grey)
            return QColor::fromRgba(rgb);
        const int g = 140 + qGray(rgb) * 2 / 5;
        return QColor(g, g, g, qAlpha(rgb) * 4 / 5);
    }

    // A point on the grid, not snapped.
    QPointF map(double x, double y) const
    {
        // Flip is applied before swap, so a picture that is both flipped and swapped comes out
        // mirrored top to bottom rather than left to right.
        if (flip)
            x = 16 - x;
        if (swap)
            std::swap(x, y);
        return m_origin + QPointF(x * s, y * s);
    }

    // A vertex of a stroke `width` px wide, moved so the stroke covers whole pixels.
    QPointF snap(double x, double y, double width) const
    {
        // Rounds relative to the whole-pixel origin, so an odd-width stroke is centred on pixel
        // centres and an even-width one on pixel edges. With width 1, 3.2 px becomes round(2.7) +
        // 0.5 = 3.5. With width 2, it becomes round(2.2) + 1 = 3.
        const QPointF d = map(x, y) - m_origin;
        const auto fit = [width](double v) { return std::round(v - width / 2) + width / 2; };
        return m_origin + QPointF(fit(d.x()), fit(d.y()));
    }

    // An area between whole pixels, edges given in units.
    QRectF area(double l, double t, double r, double b) const
    {
        const QPointF a = map(l, t) - m_origin, z = map(r, b) - m_origin;
        // normalized() keeps the size positive when flip or swap reverses the edges.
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
        // The top is rounded after taking off half the height, so an h px bar covers exactly h
        // whole rows. Example: s = 1, y = 13.5, thick 1 gives top 13 and fills row 13. Only the
        // mapped y is used, which is why swapped pictures cannot use it.
        const double top = m_origin.y() + std::round(a.y() - m_origin.y() - h / 2);
        const double left = m_origin.x() + std::round(std::min(a.x(), z.x()) - m_origin.x());
        const double right = m_origin.x() + std::round(std::max(a.x(), z.x()) - m_origin.x());
        p.fillRect(QRectF(left, top, right - left, h), tone(color));
    }

    void stroke(const Shape &shape, QRgb color, Qt::PenCapStyle cap = Qt::SquareCap,
                Qt::PenJoinStyle join = Qt::MiterJoin, double extra = 0) const;
    void fill(const Shape &shape, QRgb color) const;
    // Fills first and strokes second, so the outline covers the antialiased edge of the fill.
    void draw(const Shape &shape, QRgb outline, QRgb inside) const
    {
        fill(shape, inside);
        stroke(shape, outline);
    }

    // Writes `text` centred in the box (units) with capitals `cap` units high,
    // narrowing the letters down to `narrowest` before making them smaller.
    // `onInk` centres the letters' own outline instead of the capital height.
    void write(const QString &text, const QRectF &box, double cap, QRgb color, Type type = {},
               double narrowest = 0.6, bool onInk = false) const
    {
        QFont font;
        if (type.serif) {
            font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Serif")});
            font.setStyleHint(QFont::Serif);
        } else {
            font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
            font.setStyleHint(QFont::SansSerif);
        }
        font.setBold(type.bold);
        font.setItalic(type.italic);
        // Metrics are taken at a 100 px reference size, and every ratio below is relative to it.
        font.setPixelSize(100);
        const QFontMetricsF ref(font);
        const QRectF ink = inkOf(font, text);
        // Text with no outline, such as a space, draws nothing at all. drawGlyph handles the space
        // itself for that reason.
        if (ink.isEmpty())
            return;
        const QRectF room = QRectF(map(box.left(), box.top()), map(box.right(), box.bottom())).normalized();
        // Size and narrowing as the 100 px letters say; the small font decides the rest.
        double size = std::min(std::max(4.0, std::round(cap * s)) / ref.capHeight(), room.height() / ink.height()) * 100;
        double narrow = 1;
        // If the letters are too wide, they are narrowed first. Below `narrowest`, the font
        // shrinks instead. Example: a needed narrow of 0.4 with narrowest 0.6 scales size by 0.4 /
        // 0.6 = 2/3 and keeps narrow at 0.6.
        if (ink.width() * size / 100 > room.width()) {
            narrow = room.width() / (ink.width() * size / 100);
            if (narrow < narrowest) {
                size *= narrow / narrowest;
                narrow = narrowest;
            }
        }
        font.setPixelSize(std::max(1, int(size)));
        QRectF fit = inkOf(font, text);
        // Stretch is a whole percent and glyphs do not scale exactly with it. Up to three passes
        // re-measure the ink and narrow further by the remaining overflow, allowing half a pixel
        // of slack and never going below a stretch of 20.
        for (int tries = 0; narrow < 1 && tries < 3; ++tries) {
            font.setStretch(std::max(20, int(narrow * 100)));
            fit = inkOf(font, text);
            if (fit.width() <= room.width() + 0.5)
                break;
            narrow *= room.width() / fit.width();
        }
        // x centres the measured ink and is rounded to a whole pixel. The baseline either centres
        // the capital height or, with onInk, the glyph's own outline, which suits marks such as
        // "?" or "#" that are not capital height.
        const double x = std::round(room.center().x() - fit.center().x());
        const double y = onInk ? std::round(room.center().y() - fit.center().y())
                               : std::round(room.center().y() + QFontMetricsF(font).capHeight() / 2);
        p.setFont(font);
        p.setPen(tone(color));
        p.drawText(QPointF(x, y), text);
        // Restores the no-pen state that paint() sets, which the later fills expect.
        p.setPen(Qt::NoPen);
    }

private:
    // The letters' own outline; the font's metrics are not exact for every glyph.
    static QRectF inkOf(const QFont &font, const QString &text)
    {
        // The path is laid at baseline 0, so its rect is relative to the drawing point, and
        // fit.center() can be subtracted directly when placing the text.
        QPainterPath path;
        path.addText(0, 0, font, text);
        return path.boundingRect();
    }

    QPointF m_origin;
    bool m_grey;
};

// A path on the grid whose vertices are snapped for a stroke `units` wide.
class Shape
{
public:
    // The stroke width is fixed in device pixels when the Shape is made. Vertices added by move,
    // line, quad, curve and rect are snapped for that width, while ellipse and arc centres are
    // mapped without snapping.
    explicit Shape(const Canvas &c, double units = 1)
        : c(c)
        , width(c.px(units))
    {
    }

    // The comma operator returns *this so calls can be chained.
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
        // The corners are snapped, but the radius is only scaled, not rounded.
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
        // Under flip, angles mirror to 180 − start and the sweep reverses. arcMoveTo starts a new
        // subpath, so the arc is not joined to an earlier point.
        path.arcMoveTo(box, c.flip ? 180 - start : start);
        path.arcTo(box, c.flip ? 180 - start : start, c.flip ? -sweep : sweep);
        return *this;
    }
    // Replaces the path with the difference, which punches holes such as the palette's thumb hole.
    // Later additions go onto the cut result.
    Shape &cut(const Shape &other) { return path = path.subtracted(other.path), *this; }

    // A reference: a Shape must not outlive the Canvas it was made on.
    const Canvas &c;
    double width;
    QPainterPath path;

private:
    QPointF at(double x, double y) const { return c.snap(x, y, width); }
};

void Canvas::stroke(const Shape &shape, QRgb color, Qt::PenCapStyle cap, Qt::PenJoinStyle join, double extra) const
{
    // `extra` widens the pen beyond the shape's width. The cross and tick use it to lay a wider
    // Paper halo under the coloured stroke.
    p.strokePath(shape.path, QPen(tone(color), shape.width + extra, Qt::SolidLine, cap, join));
}

void Canvas::fill(const Shape &shape, QRgb color) const
{
    p.fillPath(shape.path, tone(color));
}

// ---------------------------------------------------------------- parts

void page(Canvas &c, double l, double t, double r, double b, double fold, QRgb inside = Paper)
{
    // The sheet's top-right corner is cut back by `fold` units. The folded triangle is then shaded
    // and outlined with a bevel join so its sharp corners do not spike.
    Shape sheet(c);
    sheet.move(l, t).line(r - fold, t).line(r, t + fold).line(r, b).line(l, b).close();
    c.draw(sheet, Ink, inside);
    Shape corner(c);
    corner.move(r - fold, t).line(r - fold, t + fold).line(r, t + fold).close();
    c.fill(corner, PaperShade);
    c.stroke(corner, Ink, Qt::SquareCap, Qt::BevelJoin);
}

// Grey lines of text, `gap` units apart.
void textLines(Canvas &c, double l, double r, double top, int count, double gap, QRgb color = Line)
{
    for (int i = 0; i < count; ++i)
        c.hbar(l, i == count - 1 && count > 2 ? l + (r - l) * 0.6 : r, top + i * gap, 1, color);
}

void cross(Canvas &c, double x, double y, double r)
{
    // The first pass is a Paper stroke 2 px wider than the red one, leaving a light rim that
    // separates the cross from the page behind it.
    Shape mark(c, 2);
    mark.move(x - r, y - r).line(x + r, y + r).move(x + r, y - r).line(x - r, y + r);
    c.stroke(mark, Paper, Qt::RoundCap, Qt::RoundJoin, 2 * c.px(1));
    c.stroke(mark, Red, Qt::RoundCap);
}

// A solid arrow head with its tip at (x, y) pointing along (dx, dy).
void arrowHead(Canvas &c, double x, double y, double dx, double dy, double length, double half, QRgb color)
{
    // The direction is normalised. The two base corners sit `length` back along it and `half` to
    // each side of it.
    const double n = std::hypot(dx, dy);
    dx /= n;
    dy /= n;
    Shape head(c);
    head.move(x, y)
        .line(x - dx * length - dy * half, y - dy * length + dx * half)
        .line(x - dx * length + dy * half, y - dy * length - dx * half)
        .close();
    c.fill(head, color);
}

// A straight arrow from (x1, y1) to its tip at (x2, y2).
void arrow(Canvas &c, double x1, double y1, double x2, double y2, double thick, double length, double half,
           QRgb color)
{
    const double n = std::hypot(x2 - x1, y2 - y1);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    Shape shaft(c, thick);
    // The shaft stops half a unit inside the head's base, so its flat end is hidden under the head
    // and does not show at the tip.
    shaft.move(x1, y1).line(x2 - dx * (length - 0.5), y2 - dy * (length - 0.5));
    c.stroke(shaft, color, Qt::FlatCap);
    arrowHead(c, x2, y2, dx, dy, length, half, color);
}

void globe(Canvas &c, double x, double y, double r)
{
    Shape ball(c);
    ball.circle(x, y, r);
    c.fill(ball, BlueLight);
    Shape grid(c);
    // Draws a meridian ellipse, the equator and the axis. The two curved parallels start at ±0.87
    // r across and ±0.5 r up or down, and since 0.87² + 0.5² ≈ 1 their ends lie on the circle.
    grid.ellipse(x, y, r * 0.45, r).move(x - r, y).line(x + r, y).move(x, y - r).line(x, y + r);
    grid.move(x - r * 0.87, y - r * 0.5).quad(x, y - r * 0.3, x + r * 0.87, y - r * 0.5);
    grid.move(x - r * 0.87, y + r * 0.5).quad(x, y + r * 0.3, x + r * 0.87, y + r * 0.5);
    c.stroke(grid, Blue, Qt::FlatCap);
    // The rim is stroked last so it covers the ends of the grid lines.
    c.stroke(ball, BlueDark);
}

void magnifier(Canvas &c, double x, double y, double r, double hx, double hy)
{
    // The handle starts half a unit outside the lens radius along the direction to (hx, hy), so it
    // meets the thick rim without crossing the glass.
    const double d = std::hypot(hx - x, hy - y);
    Shape handle(c, 2.5);
    handle.move(x + (hx - x) * (r + 0.5) / d, y + (hy - y) * (r + 0.5) / d).line(hx, hy);
    c.stroke(handle, Ink, Qt::RoundCap);
    Shape lens(c, 1.5);
    lens.circle(x, y, r);
    c.fill(lens, 0xd8e8f6ff);
    c.stroke(lens, Ink);
}

// A pencil lying from its tail to its tip, `w` units thick.
void pencil(Canvas &c, double tailX, double tailY, double tipX, double tipY, double w)
{
    const double n = std::hypot(tipX - tailX, tipY - tailY);
    const double dx = (tipX - tailX) / n, dy = (tipY - tailY) / n;
    // (nx, ny) is the half-width normal. The wooden cone is 1.1 w long and the tail band 0.7 w.
    // Example: w = 3.2 gives a 3.52 unit cone and a 2.24 unit band.
    const double nx = -dy * w / 2, ny = dx * w / 2;
    const double cone = w * 1.1;
    const double bx = tipX - dx * cone, by = tipY - dy * cone;
    const double ex = tailX + dx * w * 0.7, ey = tailY + dy * w * 0.7;
    Shape body(c);
    body.move(ex + nx, ey + ny).line(bx + nx, by + ny).line(bx - nx, by - ny).line(ex - nx, ey - ny).close();
    c.fill(body, Yellow);
    Shape end(c);
    end.move(tailX + nx, tailY + ny).line(ex + nx, ey + ny).line(ex - nx, ey - ny).line(tailX - nx, tailY - ny).close();
    c.fill(end, 0xffe88a8a);
    Shape wood(c);
    wood.move(bx + nx, by + ny).line(tipX, tipY).line(bx - nx, by - ny).close();
    c.fill(wood, 0xfff3d9b1);
    arrowHead(c, tipX, tipY, dx, dy, cone * 0.4, w * 0.2, Ink);
    Shape outline(c);
    outline.move(tailX + nx, tailY + ny).line(bx + nx, by + ny).line(tipX, tipY).line(bx - nx, by - ny)
        .line(tailX - nx, tailY - ny).close();
    // The outline is drawn over all the parts as one path with round joins, so the seams between
    // them do not show.
    c.stroke(outline, Ink, Qt::SquareCap, Qt::RoundJoin);
}

void smallFolder(Canvas &c, double l, double t, double r, double b)
{
    Shape tab(c);
    // A tab one unit high and four wide sits on the body's top-left corner, drawn darker than the
    // body.
    tab.move(l, t + 1).line(l, t).line(l + 3, t).line(l + 4, t + 1).close();
    c.draw(tab, Ink, YellowDark);
    Shape body(c);
    body.rect(l, t + 1, r, b);
    c.draw(body, Ink, Yellow);
}

void window(Canvas &c, double l, double t, double r, double b, QRgb inside = Paper)
{
    Shape frame(c);
    frame.rect(l, t, r, b);
    c.fill(frame, inside);
    // The title bar is filled before the frame is stroked, so the outline covers its edges.
    c.fill(l, t, r + 0.5, t + 3.5, Blue);
    c.stroke(frame, Ink);
}

// "</>" in the box, one colour for each character.
void code(Canvas &c, double l, double t, double r, double b, double thick, QRgb lt, QRgb slash, QRgb gt)
{
    // "<" and ">" reach 30% into the box from each side. The slash overshoots by 5% of the height
    // above and below.
    const double w = r - l, h = b - t, m = t + h / 2;
    Shape left(c, thick);
    left.move(l + w * 0.3, t).line(l, m).line(l + w * 0.3, b);
    c.stroke(left, lt, Qt::RoundCap, Qt::RoundJoin);
    Shape mid(c, thick);
    mid.move(l + w * 0.6, t - h * 0.05).line(l + w * 0.4, b + h * 0.05);
    c.stroke(mid, slash, Qt::RoundCap);
    Shape right(c, thick);
    right.move(r - w * 0.3, t).line(r, m).line(r - w * 0.3, b);
    c.stroke(right, gt, Qt::RoundCap, Qt::RoundJoin);
}

void book(Canvas &c, QRgb cover)
{
    Shape back(c);
    back.rect(2.5, 1.5, 13.5, 14.5);
    c.draw(back, Ink, cover);
    // The spine darkens the cover with a translucent fill, and the pages show as a strip near the
    // bottom.
    c.fill(3, 2, 5, 14, 0x33000000);
    c.fill(5, 12, 13, 14, Paper);
    c.hbar(5, 13, 13.5, 1, PaperShade);
}

// Five lines of text aligned left, centre, right or both ways.
void alignment(Canvas &c, Qt::Alignment align)
{
    static constexpr double kWidths[] = {12, 8, 12, 8, 12};
    for (int i = 0; i < 5; ++i) {
        // Lines alternate between 12 and 8 units; justified lines are all 12 except a 7-unit last
        // line. Example: centred and w = 8 give l = 4, so the line runs from 4 to 12.
        const double w = align == Qt::AlignJustify ? (i == 4 ? 7 : 12) : kWidths[i];
        const double l = align == Qt::AlignRight ? 14 - w : align == Qt::AlignHCenter ? 8 - w / 2 : 2;
        c.hbar(l, l + w, 2.5 + i * 2.75, 1.5, Ink);
    }
}

// ---------------------------------------------------------------- pictures

using Draw = void (*)(Canvas &, const QString &);

void drawNew(Canvas &c, const QString &)
{
    page(c, 3.5, 1.5, 12.5, 14.5, 4);
    Shape star(c);
    star.move(5, 4).line(5, 8).move(3, 6).line(7, 6);
    c.stroke(star, Sun, Qt::RoundCap);
}

void drawOpen(Canvas &c, const QString &)
{
    Shape back(c);
    back.move(1.5, 13.5).line(1.5, 2.5).line(5.5, 2.5).line(7.5, 4.5).line(12.5, 4.5).line(12.5, 13.5).close();
    c.draw(back, Ink, YellowDark);
    c.fill(3, 5, 11, 8, Paper);
    Shape front(c);
    front.move(1.5, 13.5).line(4.5, 7.5).line(15.5, 7.5).line(12.5, 13.5).close();
    c.draw(front, Ink, Yellow);
}

void drawClose(Canvas &c, const QString &)
{
    page(c, 2.5, 1.5, 11.5, 14.5, 3);
    textLines(c, 4.5, 9.5, 6.5, 2, 2.5);
    cross(c, 11.5, 11.5, 2.7);
}

void drawCloseAll(Canvas &c, const QString &)
{
    page(c, 5.5, 0.5, 13.5, 10.5, 3, PaperShade);
    page(c, 1.5, 3.5, 9.5, 14.5, 3);
    cross(c, 11.5, 11.5, 2.7);
}

// A diskette `size` units square from (l, t).
void disk(Canvas &c, double l, double t, double size)
{
    const double r = l + size, b = t + size;
    Shape body(c);
    body.move(l, t).line(r - 2, t).line(r, t + 2).line(r, b).line(l, b).close();
    c.draw(body, Ink, Blue);
    // The shutter and label heights are rounded to whole units. Example: size 13 gives a shutter
    // of round(4.94) = 5 and puts the label top at t + round(7.15) = t + 7.
    const double shutter = std::round(size * 0.38);
    Shape top(c);
    top.rect(l + 3, t, r - 3, t + shutter);
    c.draw(top, Ink, 0xffe4eaf1);
    c.fill(r - 5.5, t + 1.5, r - 4.5, t + shutter - 0.5, Ink);
    Shape label(c);
    label.rect(l + 2, t + std::round(size * 0.55), r - 2, b);
    c.draw(label, Ink, Paper);
}

void drawSave(Canvas &c, const QString &)
{
    disk(c, 1.5, 1.5, 13);
    textLines(c, 5, 11, 11, 2, 2);
}

void drawSaveAs(Canvas &c, const QString &)
{
    disk(c, 0.5, 0.5, 12);
    pencil(c, 15.5, 6.5, 7.5, 14.5, 3.2);
}

void drawCut(Canvas &c, const QString &)
{
    Shape blades(c, 1.5);
    blades.move(6, 10).line(11.5, 1).move(10, 10).line(4.5, 1);
    c.stroke(blades, Ink, Qt::RoundCap);
    Shape rings(c, 1.5);
    rings.circle(4.5, 12.5, 2.3).circle(11.5, 12.5, 2.3);
    c.stroke(rings, Red);
    Shape pin(c);
    pin.circle(8, 6.3, 0.7);
    c.fill(pin, Paper);
}

void drawCopy(Canvas &c, const QString &)
{
    Shape back(c);
    back.rect(1.5, 1.5, 9.5, 11.5);
    c.draw(back, Ink, PaperShade);
    Shape front(c);
    front.rect(6.5, 4.5, 14.5, 14.5);
    c.draw(front, Ink, Paper);
    textLines(c, 8.5, 12.5, 7.5, 3, 2.5);
}

void drawPaste(Canvas &c, const QString &)
{
    Shape board(c);
    board.rect(2.5, 2.5, 13.5, 14.5);
    c.draw(board, Ink, Tan);
    Shape sheet(c);
    sheet.rect(4.5, 5.5, 11.5, 14.5);
    c.draw(sheet, Ink, Paper);
    textLines(c, 6, 10, 8, 3, 2);
    Shape clip(c);
    clip.rect(5.5, 1.5, 10.5, 4.5);
    c.draw(clip, Ink, Grey);
}

void drawSearch(Canvas &c, const QString &)
{
    magnifier(c, 6.5, 6.5, 4.5, 14, 14);
    arrow(c, 0.5, 12.5, 6.5, 12.5, 1, 2, 2, Blue);
    arrow(c, 7.5, 15, 1.5, 15, 1, 2, 2, Green);
}

void drawSearchNext(Canvas &c, const QString &)
{
    magnifier(c, 5.5, 5.5, 4, 10, 10);
    arrow(c, 6.5, 13.5, 15.5, 13.5, 2, 3.5, 3, Green);
}

void drawReplaceNext(Canvas &c, const QString &)
{
    c.write(QStringLiteral("A"), QRectF(0, 0.5, 8, 8), 7.5, Ink);
    c.write(QStringLiteral("B"), QRectF(8, 7.5, 8, 8), 7.5, Blue);
    Shape bend(c, 1.5);
    bend.move(8.5, 3.5).quad(12, 3.5, 12, 6);
    c.stroke(bend, Green, Qt::FlatCap);
    // Only the first bend gets a head, pointing down toward the B.
    arrowHead(c, 12, 8, 0, 1, 2.5, 2.2, Green);
    Shape back(c, 1.5);
    back.move(7, 12.5).quad(3.5, 12.5, 3.5, 10);
    c.stroke(back, Green, Qt::FlatCap);
}

void drawPrintView(Canvas &c, const QString &)
{
    page(c, 1.5, 0.5, 11.5, 14.5, 3);
    textLines(c, 3.5, 9.5, 5.5, 3, 2);
    magnifier(c, 9.5, 9.5, 3.2, 14.5, 14.5);
}

void drawPrint(Canvas &c, const QString &)
{
    Shape in(c);
    in.rect(4.5, 1.5, 11.5, 6.5);
    c.draw(in, Ink, Paper);
    Shape body(c);
    body.rounded(1.5, 5.5, 14.5, 12.5, 1.5);
    c.draw(body, Ink, 0xffa9b7c6);
    c.fill(12, 7, 13, 8, Green);
    Shape out(c);
    out.rect(4.5, 10.5, 11.5, 14.5);
    c.draw(out, Ink, Paper);
    c.hbar(6, 10, 12.5, 1, Line);
}

void drawUndo(Canvas &c, const QString &mirror)
{
    // Redo reuses this picture with a non-empty argument, which mirrors it. The flip lasts only
    // for this Canvas, which paint() makes anew each time.
    c.flip = !mirror.isEmpty();
    Shape turn(c, 2);
    turn.move(13.5, 13.5).curve(14.5, 8, 11, 5.5, 6, 5.5);
    c.stroke(turn, Blue, Qt::RoundCap);
    arrowHead(c, 0.5, 5.5, -1, 0, 5.5, 4.5, Blue);
}

void drawHelp(Canvas &c, const QString &)
{
    Shape ball(c);
    ball.circle(8, 8, 7);
    c.draw(ball, BlueDark, Blue);
    // onInk centres the question mark's own outline inside the circle.
    c.write(QStringLiteral("?"), QRectF(3, 3, 10, 10), 10, Paper, {}, 0.62, true);
}

void drawExit(Canvas &c, const QString &)
{
    Shape door(c);
    door.rect(1.5, 1.5, 9.5, 14.5);
    c.draw(door, Ink, PaperShade);
    Shape leaf(c);
    leaf.move(1.5, 1.5).line(6.5, 3.5).line(6.5, 15.5).line(1.5, 14.5).close();
    c.draw(leaf, Ink, 0xffb07a4a);
    arrow(c, 7, 8, 15.5, 8, 2, 4, 3.5, Red);
}

void drawGlobe(Canvas &c, const QString &)
{
    globe(c, 8, 8, 7);
}

void drawColor(Canvas &c, const QString &)
{
    c.write(QStringLiteral("A"), QRectF(1, 0, 14, 11.5), 10, Ink);
    c.fill(1, 12, 15, 16, Red);
}

void drawApplyFont(Canvas &c, const QString &)
{
    c.write(QStringLiteral("A"), QRectF(0, 0, 12, 12), 10.5, Grey);
    Shape tick(c, 2.5);
    tick.move(4, 10).line(7.5, 13.5).line(14.5, 4.5);
    c.stroke(tick, Paper, Qt::RoundCap, Qt::RoundJoin, 2 * c.px(1));
    c.stroke(tick, Green, Qt::RoundCap, Qt::RoundJoin);
}

void drawLetter(Canvas &c, const QString &letter)
{
    const QChar l = letter.at(0);
    if (l == QLatin1Char('I')) {
        c.write(letter, QRectF(1, 1, 14, 14), 12.5, Ink, {true, true, true});
        return;
    }
    if (l == QLatin1Char('U')) {
        c.write(letter, QRectF(1, 0, 14, 12), 10.5, Ink);
        c.hbar(3, 13, 14, 2, Blue);
        return;
    }
    c.write(letter, QRectF(1, 1, 14, 14), 12.5, Ink);
    if (l == QLatin1Char('S'))
        c.hbar(1, 15, 8, 2, Red);
}

void drawAlign(Canvas &c, const QString &how)
{
    // Any argument other than left, center or right draws justified lines.
    alignment(c, how == u"left" ? Qt::AlignLeft : how == u"center" ? Qt::AlignHCenter
                : how == u"right" ? Qt::AlignRight : Qt::AlignJustify);
}

void drawBullets(Canvas &c, const QString &)
{
    for (const double y : {3.0, 8.0, 13.0}) {
        Shape dot(c);
        dot.circle(3, y, 1.8);
        c.fill(dot, Blue);
        c.hbar(6, 15, y, 1.5, Ink);
    }
}

void drawImage(Canvas &c, const QString &)
{
    Shape frame(c);
    frame.rect(0.5, 2.5, 15.5, 13.5);
    c.fill(frame, Sky);
    Shape sun(c);
    sun.circle(11, 6, 1.8);
    c.fill(sun, Sun);
    Shape hills(c);
    hills.move(1, 13.5).line(5.5, 7).line(9, 11.5).line(11, 9.5).line(15, 13.5).close();
    c.fill(hills, Green);
    c.stroke(frame, Ink);
}

void drawObject(Canvas &c, const QString &)
{
    window(c, 0.5, 1.5, 15.5, 14.5);
    Shape square(c);
    square.rect(3.5, 6.5, 8.5, 11.5);
    c.draw(square, Ink, Blue);
    Shape ball(c);
    ball.circle(10.5, 10, 3);
    c.draw(ball, Ink, Red);
}

void drawOmega(Canvas &c, const QString &)
{
    // U+03A9 is written serif and bold.
    c.write(QString(QChar(0x03A9)), QRectF(1, 1, 14, 14), 12, Ink, {true, true, false});
}

void drawFolderTree(Canvas &c, const QString &)
{
    Shape tree(c);
    tree.move(3.5, 5.5).line(3.5, 13.5).line(6.5, 13.5).move(3.5, 8.5).line(6.5, 8.5);
    c.stroke(tree, Ink, Qt::FlatCap);
    smallFolder(c, 1.5, 0.5, 10.5, 5.5);
    smallFolder(c, 6.5, 6.5, 14.5, 10.5);
    smallFolder(c, 6.5, 11.5, 14.5, 15.5);
}

void drawPalette(Canvas &c, const QString &)
{
    Shape hole(c);
    hole.circle(10.5, 11, 1.6);
    Shape board(c);
    board.move(8, 1.5).curve(12.5, 1.5, 15.5, 4.5, 15, 8).curve(14.5, 11, 12, 10, 12.5, 13).curve(12.8, 15, 10, 15, 7.5, 14.5)
        .curve(3, 14, 0.5, 11, 0.5, 8).curve(0.5, 4, 4, 1.5, 8, 1.5).close();
    // The thumb hole is cut before drawing, so the outline runs round it too.
    board.cut(hole);
    c.draw(board, Ink, 0xffecc995);
    const struct { double x, y; QRgb color; } kDabs[] = {
        {4, 7.5, Red}, {6.5, 4.3, Sun}, {10.3, 4.2, Green}, {12.8, 7, Blue}, {4.8, 11, 0xff8e44ad},
    };
    for (const auto &dab : kDabs) {
        Shape d(c);
        d.circle(dab.x, dab.y, 1.5);
        c.fill(d, dab.color);
    }
}

void drawDictionary(Canvas &c, const QString &)
{
    book(c, Blue);
    c.write(QStringLiteral("A"), QRectF(5, 2.5, 8, 9), 7, Paper);
}

void drawWebStandard(Canvas &c, const QString &)
{
    book(c, Teal);
    code(c, 5.5, 4, 12.5, 9.5, 1.5, Paper, Sun, Paper);
}

void drawNotepad(Canvas &c, const QString &)
{
    Shape pad(c);
    pad.rect(2.5, 2.5, 13.5, 14.5);
    c.draw(pad, Ink, PadYellow);
    textLines(c, 4.5, 11.5, 7, 3, 2.5, 0xffc9a94b);
    for (const double x : {5.0, 8.0, 11.0})
        c.fill(x, 1, x + 1, 5, Ink);
}

void drawEdit(Canvas &c, const QString &)
{
    page(c, 1.5, 0.5, 11.5, 14.5, 3);
    textLines(c, 3.5, 9.5, 5.5, 3, 2.5);
    pencil(c, 15.5, 5, 7, 13.5, 3.2);
}

void drawView(Canvas &c, const QString &)
{
    Shape eye(c);
    // The control points at y = −1 and 17 bend the lids to y = 3.5 and 12.5, since a quadratic's
    // midpoint is (8 + 2 × (−1) + 8) / 4 = 3.5.
    eye.move(0.5, 8).quad(8, -1, 15.5, 8).quad(8, 17, 0.5, 8).close();
    c.draw(eye, Ink, Paper);
    Shape iris(c);
    iris.circle(8, 8, 3.3);
    c.fill(iris, Blue);
    Shape pupil(c);
    pupil.circle(8, 8, 1.5);
    c.fill(pupil, Ink);
    Shape glint(c);
    glint.circle(9, 7, 0.7);
    c.fill(glint, Paper);
}

void drawRefresh(Canvas &c, const QString &)
{
    // Clockwise from a little above three o'clock round to twelve, the head pointing on.
    Shape turn(c, 2);
    // Starts at 10°, and the −280° sweep runs clockwise to −270°, that is twelve o'clock at (8,
    // 3). The head's tip at (12, 3) points right, away from that end.
    turn.arc(8, 8.5, 5.5, 10, -280);
    c.stroke(turn, Green, Qt::FlatCap);
    arrowHead(c, 12, 3, 1, 0, 4.5, 3.5, Green);
}

void drawBack(Canvas &c, const QString &)
{
    Shape shape(c);
    shape.move(0.5, 8).line(7.5, 1.5).line(7.5, 5.5).line(15.5, 5.5).line(15.5, 10.5).line(7.5, 10.5).line(7.5, 14.5)
        .close();
    c.draw(shape, BlueDark, Blue);
}

void drawBrowser(Canvas &c, const QString &)
{
    window(c, 0.5, 1.5, 15.5, 14.5);
    globe(c, 8, 9.5, 3.7);
}

void drawScreenHalf(Canvas &c, const QString &)
{
    Shape frame(c);
    frame.rect(1.5, 1.5, 14.5, 14.5);
    c.fill(frame, Paper);
    c.fill(2, 2, 14, 8, BlueLight);
    textLines(c, 4, 12, 4.5, 2, 2, Blue);
    textLines(c, 4, 12, 10.5, 2, 2);
    c.hbar(1.5, 14.5, 8, 1, Ink);
    c.stroke(frame, Ink);
}

void drawStep(Canvas &c, const QString &)
{
    c.fill(5, 6, 16, 11, BlueLight);
    for (int i = 0; i < 5; ++i) {
        const double y = 1.5 + i * 3.25;
        c.hbar(i % 2 ? 8 : 6, i == 2 ? 15 : 13, y, 1.5, i == 2 ? Blue : Line);
    }
    Shape mark(c);
    mark.move(0.5, 4.5).line(4.5, 8.5).line(0.5, 12.5).close();
    c.fill(mark, Green);
}

void drawColorCode(Canvas &c, const QString &)
{
    code(c, 1, 3, 15, 13, 2, Blue, Red, Green);
}

void drawRecolorCode(Canvas &c, const QString &)
{
    code(c, 1.5, 9.5, 11, 15, 1.5, Blue, Ink, Ink);
    // A brush held from the top right corner, its tip dipped in red.
    Shape handle(c, 2.5);
    handle.move(15.5, 0.5).line(13, 3);
    c.stroke(handle, 0xff9a5b2a, Qt::RoundCap);
    Shape ferrule(c, 3);
    ferrule.move(13.2, 2.8).line(11.8, 4.2);
    c.stroke(ferrule, Grey, Qt::FlatCap);
    Shape tuft(c);
    tuft.move(10.6, 3.1).line(12.9, 5.4).quad(12, 7.5, 9, 7).quad(8.5, 4, 10.6, 3.1).close();
    c.draw(tuft, Ink, Red);
}

void drawComment(Canvas &c, const QString &)
{
    Shape bubble(c);
    bubble.rounded(1.5, 1.5, 14.5, 11.5, 2.5);
    Shape tail(c);
    tail.move(4, 10).line(3.5, 15.5).line(9, 10).close();
    // Bubble and tail are united into one path, so a single outline goes round both.
    bubble.path = bubble.path.united(tail.path);
    c.draw(bubble, Ink, 0xffe3f2e6);
    c.write(QStringLiteral("<!--"), QRectF(2.5, 3, 11, 7), 5.5, Green, {}, 0.5);
}

void drawSwatches(Canvas &c, const QString &)
{
    const struct { double l, t; QRgb color; } kSwatches[] = {
        {1.5, 1.5, Red}, {8.5, 1.5, Green}, {1.5, 8.5, Blue}, {8.5, 8.5, Sun},
    };
    for (const auto &sw : kSwatches) {
        Shape box(c);
        box.rect(sw.l, sw.t, sw.l + 6, sw.t + 6);
        c.draw(box, Ink, sw.color);
    }
}

void drawValign(Canvas &c, const QString &how)
{
    Shape cell(c);
    cell.rect(1.5, 1.5, 14.5, 14.5);
    c.draw(cell, Grey, Paper);
    // Any argument other than top or middle places the block at the bottom.
    const double top = how == u"top" ? 3 : how == u"middle" ? 6 : 9;
    c.fill(4, top, 12, top + 4, Blue);
}

void drawBackground(Canvas &c, const QString &)
{
    Shape box(c);
    box.rect(0.5, 0.5, 15.5, 15.5);
    c.draw(box, Ink, Sun);
    c.write(QStringLiteral("A"), QRectF(2, 2, 12, 12), 10, Ink);
}

// Width ("w") or height: a double arrow between two stops.
void drawExtent(Canvas &c, const QString &how)
{
    // Any argument other than "w" swaps x and y, so the same horizontal drawing appears upright.
    // Both arrows start at the centre and point to the stops.
    c.swap = how != u"w";
    Shape stops(c);
    stops.move(1.5, 2.5).line(1.5, 13.5).move(14.5, 2.5).line(14.5, 13.5);
    c.stroke(stops, Ink, Qt::FlatCap);
    arrow(c, 8, 8, 13.5, 8, 2, 4, 3.5, Blue);
    arrow(c, 8, 8, 2.5, 8, 2, 4, 3.5, Blue);
}

void drawBorder(Canvas &c, const QString &)
{
    Shape box(c, 2);
    box.rect(2, 2, 14, 14);
    c.fill(box, Paper);
    c.stroke(box, Blue);
    Shape inner(c);
    inner.rect(5.5, 5.5, 10.5, 10.5);
    c.stroke(inner, Line);
}

void drawLabel(Canvas &c, const QString &text)
{
    c.write(text, QRectF(0.5, 1, 15, 14), 11, BlueDark, {}, 0.62, true);
}

void drawNameTag(Canvas &c, const QString &)
{
    Shape tag(c);
    tag.move(0.5, 3.5).line(11.5, 3.5).line(15.5, 8).line(11.5, 12.5).line(0.5, 12.5).close();
    Shape hole(c);
    hole.circle(12.5, 8, 1.1);
    tag.cut(hole);
    c.draw(tag, Ink, Yellow);
    c.write(QStringLiteral("N"), QRectF(1.5, 4.5, 9, 7), 6, Ink);
}

void drawTitle(Canvas &c, const QString &)
{
    Shape tip(c);
    tip.move(0.5, 4.5).line(3.5, 4.5).line(2.5, 0.5).line(7.5, 4.5).line(15.5, 4.5).line(15.5, 14.5).line(0.5, 14.5)
        .close();
    c.draw(tip, Ink, PadYellow);
    c.write(QStringLiteral("T"), QRectF(1.5, 5.5, 13, 8), 7, Ink);
}

void drawGlyph(Canvas &c, const QString &glyph)
{
    // A space has no outline, so write would draw nothing; an open box like a space mark is drawn
    // instead.
    if (glyph == u" ") {
        Shape space(c, 2);
        space.move(3, 7).line(3, 12).line(13, 12).line(13, 7);
        c.stroke(space, Ink, Qt::FlatCap);
        return;
    }
    if (glyph == u"\"") {
        // Fonts make it a pair of dashes at the top: two tapering strokes read better.
        Shape marks(c);
        // Both marks go into one path and are filled together.
        for (const double x : {5.0, 11.0})
            marks.move(x - 1.6, 2.5).line(x + 1.6, 2.5).line(x + 0.6, 10).line(x - 0.6, 10).close();
        c.fill(marks, Ink);
        return;
    }
    c.write(glyph, QRectF(0.5, 0.5, 15, 15), 11, Ink, {}, 0.7, true);
}

// The fallback: a short label in a grey box.
void drawFallback(Canvas &c, const QString &text)
{
    Shape box(c);
    box.rounded(0.5, 2.5, 15.5, 13.5, 2);
    c.draw(box, Grey, 0xfff1f3f5);
    c.write(text, QRectF(1.5, 3.5, 13, 9), 7, Ink, {}, 0.55);
}

void drawTag(Canvas &c, const QString &name)
{
    Shape box(c);
    box.rounded(0.5, 1.5, 15.5, 14.5, 2.5);
    c.draw(box, Blue, 0xffe8f0fb);
    // A single letter has room for angle brackets; longer names need the width.
    if (name.size() == 1) {
        Shape angles(c);
        angles.move(3.5, 5.5).line(2, 8).line(3.5, 10.5).move(12.5, 5.5).line(14, 8).line(12.5, 10.5);
        c.stroke(angles, 0xff8fb2dd, Qt::FlatCap);
        // Single letters sit between the angle marks in an 8-unit-wide box.
        c.write(name, QRectF(4, 2.5, 8, 11), 8, BlueDark);
        return;
    }
    // Longer names get the box's full width. Capital height falls from 8 for two letters to 7.5
    // for three and 7 beyond, and narrowest 0.36 lets long names squeeze hard before shrinking.
    c.write(name, QRectF(1.5, 2.5, 13, 11), name.size() == 2 ? 8 : name.size() == 3 ? 7.5 : 7, BlueDark, {}, 0.36);
}

struct Picture
{
    // The key is "bar/key", the same string buttonIcon receives. arg is UTF-8 and is passed to the
    // draw function as a QString.
    const char *button;
    Draw draw;
    const char *arg = "";
};

// Several keys reuse one draw function with different arguments, for example drawAlign and
// drawGlyph.
const Picture kPictures[] = {
    {"tobMain/new", drawNew},
    {"tobMain/open", drawOpen},
    {"tobMain/close", drawClose},
    {"tobMain/closeall", drawCloseAll},
    {"tobMain/save", drawSave},
    {"tobMain/saveas", drawSaveAs},
    {"tobMain/cut", drawCut},
    {"tobMain/copy", drawCopy},
    {"tobMain/paste", drawPaste},
    {"tobMain/search", drawSearch},
    {"tobMain/searchnext", drawSearchNext},
    {"tobMain/replacenext", drawReplaceNext},
    {"tobMain/printview", drawPrintView},
    {"tobMain/print", drawPrint},
    {"tobMain/undo", drawUndo},
    {"tobMain/redo", drawUndo, "mirror"},
    {"tobMain/help", drawHelp},
    {"tobMain/exit", drawExit},
    {"tobMain/webdoc", drawGlobe},

    {"tobFormat/color", drawColor},
    {"tobFormat/ok", drawApplyFont},
    {"tobFormat/bold", drawLetter, "B"},
    {"tobFormat/italic", drawLetter, "I"},
    {"tobFormat/underline", drawLetter, "U"},
    {"tobFormat/strike", drawLetter, "S"},
    {"tobFormat/left", drawAlign, "left"},
    {"tobFormat/center", drawAlign, "center"},
    {"tobFormat/right", drawAlign, "right"},
    {"tobFormat/bullets", drawBullets},
    {"tobFormat/image", drawImage},
    {"tobFormat/ole", drawObject},
    {"tobFormat/char", drawOmega},

    {"tobPanLeft/file", drawFolderTree},
    {"tobPanLeft/color", drawPalette},
    {"tobPanLeft/dictionary", drawDictionary},
    {"tobPanLeft/webstandard", drawWebStandard},
    {"tobPanLeft/plain", drawNotepad},
    {"tobPanLeft/edit", drawEdit},
    {"tobPanLeft/view", drawView},
    {"tobPanLeft/refresh", drawRefresh},
    {"tobPanLeft/back", drawBack},
    {"tobPanLeft/browser", drawBrowser},
    {"tobPanLeft/screenhalf", drawScreenHalf},
    {"tobPanLeft/step", drawStep},
    {"tobPanLeft/colorcode", drawColorCode},
    {"tobPanLeft/recolorcode", drawRecolorCode},

    {"tobHTML/comment", drawComment},
    {"tobHTML/char", drawOmega},
    {"tobHTML/color", drawSwatches},

    {"tobAtribut/left", drawAlign, "left"},
    {"tobAtribut/center", drawAlign, "center"},
    {"tobAtribut/right", drawAlign, "right"},
    {"tobAtribut/justify", drawAlign, "justify"},
    {"tobAtribut/top", drawValign, "top"},
    {"tobAtribut/middle", drawValign, "middle"},
    {"tobAtribut/bottom", drawValign, "bottom"},
    {"tobAtribut/color", drawColor},
    {"tobAtribut/bgcolor", drawBackground},
    {"tobAtribut/width", drawExtent, "w"},
    {"tobAtribut/height", drawExtent, "h"},
    {"tobAtribut/border", drawBorder},
    {"tobAtribut/class", drawLabel, ".c"},
    {"tobAtribut/style", drawLabel, "{ }"},
    {"tobAtribut/id", drawLabel, "#"},
    {"tobAtribut/name", drawNameTag},
    {"tobAtribut/title", drawTitle},
    {"tobAtribut/lt", drawGlyph, "<"},
    {"tobAtribut/gt", drawGlyph, ">"},
    {"tobAtribut/ltgt", drawGlyph, "<>"},
    {"tobAtribut/nbsp", drawGlyph, " "},
    {"tobAtribut/amp", drawGlyph, "&"},
    {"tobAtribut/copy", drawGlyph, "\u00a9"},
    {"tobAtribut/reg", drawGlyph, "\u00ae"},
    {"tobAtribut/quot", drawGlyph, "\""},
    {"tobAtribut/scaron_small", drawGlyph, "\u0161"},
    {"tobAtribut/scaron", drawGlyph, "\u0160"},
};

const Picture *pictureOf(const QString &button)
{
    // Built once, on the first call. It stores pointers into kPictures, which lives for the whole
    // program. If a key were listed twice, the later row would replace the earlier one.
    static const QHash<QString, const Picture *> index = [] {
        QHash<QString, const Picture *> h;
        for (const Picture &pic : kPictures)
            h.insert(QLatin1String(pic.button), &pic);
        return h;
    }();
    // Returns nullptr for a button with no picture, which sends buttonIcon on to the fallback
    // label.
    return index.value(button);
}

// Long tag names shortened to three letters; shorter ones are shown whole.
QString tagLabel(const QString &tag)
{
    static const QHash<QString, QString> kShort = {
        {QStringLiteral("ACRONYM"), QStringLiteral("ACR")},  {QStringLiteral("ADDRESS"), QStringLiteral("ADR")},
        {QStringLiteral("APPLET"), QStringLiteral("APL")},   {QStringLiteral("BLOCKQUOTE"), QStringLiteral("BLQ")},
        {QStringLiteral("BUTTON"), QStringLiteral("BTN")},   {QStringLiteral("CAPTION"), QStringLiteral("CAP")},
        {QStringLiteral("COLGROUP"), QStringLiteral("CLG")}, {QStringLiteral("EMBED"), QStringLiteral("EMB")},
        {QStringLiteral("FIELDSET"), QStringLiteral("FLS")}, {QStringLiteral("FRAME"), QStringLiteral("FRM")},
        {QStringLiteral("FRAMESET"), QStringLiteral("FRS")}, {QStringLiteral("IFRAME"), QStringLiteral("IFR")},
        {QStringLiteral("INPUT"), QStringLiteral("INP")},    {QStringLiteral("LABEL"), QStringLiteral("LBL")},
        {QStringLiteral("OBJECT"), QStringLiteral("OBJ")},   {QStringLiteral("OPTGROUP"), QStringLiteral("OPG")},
        {QStringLiteral("OPTION"), QStringLiteral("OPT")},   {QStringLiteral("PARAM"), QStringLiteral("PRM")},
        {QStringLiteral("SCRIPT"), QStringLiteral("SCR")},   {QStringLiteral("SELECT"), QStringLiteral("SEL")},
        {QStringLiteral("SMALL"), QStringLiteral("SML")},    {QStringLiteral("STRIKE"), QStringLiteral("STK")},
        {QStringLiteral("STYLE"), QStringLiteral("STY")},    {QStringLiteral("TABLE"), QStringLiteral("TBL")},
        {QStringLiteral("TBODY"), QStringLiteral("TBD")},    {QStringLiteral("TEXTAREA"), QStringLiteral("TXA")},
        {QStringLiteral("TFOOT"), QStringLiteral("TFT")},    {QStringLiteral("THEAD"), QStringLiteral("THD")},
    };
    // Names of four letters or fewer are shown whole. An empty name comes back empty, and tagIcon
    // replaces it with "?".
    const QString name = tag.trimmed().toUpper();
    if (name.size() <= 4)
        return name;
    if (const auto it = kShort.constFind(name); it != kShort.constEnd())
        return *it;
    // Anything else: its first letter and the next two consonants.
    QString label = name.left(1);
    // Example: "CENTER" is not in the table, so C, then N and T give "CNT".
    for (qsizetype i = 1; i < name.size() && label.size() < 3; ++i)
        if (!QStringLiteral("AEIOUY").contains(name.at(i)))
            label += name.at(i);
    // If fewer than two consonants follow, the first three letters are used. Example: "AUDIO"
    // collects only "AD", so it becomes "AUD".
    return label.size() < 3 ? name.left(3) : label;
}

// A picture drawn with vectors at whatever size, state and mode is asked for.
class PictureEngine : public QIconEngine
{
public:
    PictureEngine(Draw draw, QString arg, QString id)
        : m_draw(draw)
        , m_arg(std::move(arg))
        , m_id(std::move(id))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Saved and restored so the transform, pen, font and render hints changed below do not
        // leak into the caller's painter.
        painter->save();
        // Draw in device pixels so the outlines can be laid on whole pixels.
        QRectF target = rect;
        const QTransform device = painter->deviceTransform();
        // Only for scaling or translating transforms, the target is mapped into device pixels and
        // the device transform is undone, so one unit of drawing is one device pixel. With
        // rotation, drawing stays in logical coordinates.
        if (device.type() <= QTransform::TxScale) {
            target = device.mapRect(QRectF(rect));
            painter->setWorldTransform(device.inverted() * painter->worldTransform());
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        Canvas c(*painter, target, mode);
        // Checked buttons get a translucent blue rounded backdrop, painted before the picture so
        // the picture lies on top.
        if (state == QIcon::On) {
            Shape mark(c);
            mark.rounded(0.5, 0.5, 15.5, 15.5, 2.5);
            c.fill(mark, 0x332a6ebb);
            c.stroke(mark, 0x802a6ebb);
        }
        m_draw(c, m_arg);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        // The key holds the id, size, mode and state. The id separates pictures that share a draw
        // function, such as tags with different labels.
        const QString key = QStringLiteral("vorna-icon/%1/%2x%3/%4%5")
                                .arg(m_id)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        // The image starts transparent, so only the drawn parts show.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter is scoped so it ends before the image is turned into a pixmap.
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        pm = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pm);
        return pm;
    }

    // Vector drawing fits any size, so the requested size is returned as it is.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new PictureEngine(m_draw, m_arg, m_id); }
    QString key() const override { return QStringLiteral("vorna-picture"); }
    // An icon always has a picture, even if it is only the fallback label.
    bool isNull() override { return false; }

private:
    Draw m_draw;
    QString m_arg;
    QString m_id;
};

} // namespace

QIcon tagIcon(const QString &tag)
{
    const QString label = tagLabel(tag);
    // The cache id uses the label, so tags that shorten to the same label share cached pixmaps.
    return QIcon(new PictureEngine(drawTag, label.isEmpty() ? QStringLiteral("?") : label, QStringLiteral("tag:") + label));
}

QIcon buttonIcon(const QString &themeName, const QString &button)
{
    // A theme icon with that name takes precedence over the built-in picture.
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    if (const Picture *pic = pictureOf(button))
        return QIcon(new PictureEngine(pic->draw, QString::fromUtf8(pic->arg), button));
    // The fallback takes three letters after the last '/', upper-cased. Example: "tobHTML/table"
    // gives "TAB", cached under "label:TAB".
    QString label = button.section(QLatin1Char('/'), -1).left(3).toUpper();
    if (label.isEmpty())
        label = QStringLiteral("?");
    return QIcon(new PictureEngine(drawFallback, label, QStringLiteral("label:") + label));
}
