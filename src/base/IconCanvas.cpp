/*
 * Paints the drawn icons. Canvas gains text fitting, stroking and filling, each passing its colour
 * through tone(). Free functions compose small pictures (pages, arrows, a globe, a pencil, a
 * diskette and the like) out of Shape paths built with move, line and close in the icon's
 * coordinates. Layering follows call order: later fills and strokes paint over earlier ones, so
 * most parts stroke their outline after the fill.
 */
#include "IconCanvas.h"

#include <QFont>
#include <QFontMetricsF>

namespace icons {

namespace {

// The letters' own outline; the font's metrics are not exact for every glyph.
QRectF inkOf(const QFont &font, const QString &text)
{
    // The text is added with its baseline at y = 0, so the box's top is negative.
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

} // namespace

void Canvas::write(const QString &text, const QRectF &box, double cap, QRgb color, Type type, double narrowest,
                   bool onInk) const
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
    // Measuring at 100 px lets every later size scale linearly from these numbers.
    font.setPixelSize(100);
    const QFontMetricsF ref(font);
    const QRectF ink = inkOf(font, text);
    // Blank text has no ink and draws nothing.
    if (ink.isEmpty())
        return;
    const QRectF room = QRectF(map(box.left(), box.top()), map(box.right(), box.bottom())).normalized();
    // Size and narrowing as the 100 px letters say; the small font decides the rest.
    double size = std::min(std::max(4.0, std::round(cap * s)) / ref.capHeight(), room.height() / ink.height()) * 100;
    double narrow = 1;
    // Example: a room 20 wide and ink 40 wide at this size give narrow 0.5. With narrowest 0.7,
    // size shrinks by 0.714 and the stretch stays 0.7, since 40 × 0.714 × 0.7 ≈ 20.
    if (ink.width() * size / 100 > room.width()) {
        narrow = room.width() / (ink.width() * size / 100);
        if (narrow < narrowest) {
            size *= narrow / narrowest;
            narrow = narrowest;
        }
    }
    // Truncated to whole pixels, at least 1.
    font.setPixelSize(std::max(1, int(size)));
    QRectF fit = inkOf(font, text);
    // Stretch is a percentage with a floor of 20. Real glyph widths do not scale exactly, so up to
    // three passes re-measure and narrow by the remaining overshoot, allowing half a unit of
    // slack.
    for (int tries = 0; narrow < 1 && tries < 3; ++tries) {
        font.setStretch(std::max(20, int(narrow * 100)));
        fit = inkOf(font, text);
        if (fit.width() <= room.width() + 0.5)
            break;
        narrow *= room.width() / fit.width();
    }
    // Centres the measured ink, not the advance, rounded to whole pixels.
    const double x = std::round(room.center().x() - fit.center().x());
    // onInk centres the glyph outline. Otherwise the baseline sits half a cap height below the
    // centre, so capitals are centred whatever the descenders do.
    const double y = onInk ? std::round(room.center().y() - fit.center().y())
                           : std::round(room.center().y() + QFontMetricsF(font).capHeight() / 2);
    p.setFont(font);
    p.setPen(tone(color));
    p.drawText(QPointF(x, y), text);
    p.setPen(Qt::NoPen);
}

void Canvas::stroke(const Shape &shape, QRgb color, Qt::PenCapStyle cap, Qt::PenJoinStyle join, double extra) const
{
    // extra widens the pen beyond the shape's own width; cross() uses it for a border.
    p.strokePath(shape.path, QPen(tone(color), shape.width + extra, Qt::SolidLine, cap, join));
}

void Canvas::fill(const Shape &shape, QRgb color) const
{
    p.fillPath(shape.path, tone(color));
}

// ---------------------------------------------------------------- parts

void page(Canvas &c, double l, double t, double r, double b, double fold, QRgb inside)
{
    // The sheet's top-right corner is cut back by fold. The corner triangle is filled and outlined
    // after the sheet so it lies on top.
    Shape sheet(c);
    sheet.move(l, t).line(r - fold, t).line(r, t + fold).line(r, b).line(l, b).close();
    c.draw(sheet, Ink, inside);
    Shape corner(c);
    corner.move(r - fold, t).line(r - fold, t + fold).line(r, t + fold).close();
    c.fill(corner, PaperShade);
    c.stroke(corner, Ink, Qt::SquareCap, Qt::BevelJoin);
}

// Grey lines of text, `gap` units apart.
void textLines(Canvas &c, double l, double r, double top, int count, double gap, QRgb color)
{
    // With more than two lines the last one stops at 60%: for l = 2, r = 12 and count = 3, the
    // third line ends at 8.
    for (int i = 0; i < count; ++i)
        c.hbar(l, i == count - 1 && count > 2 ? l + (r - l) * 0.6 : r, top + i * gap, 1, color);
}

void cross(Canvas &c, double x, double y, double r)
{
    // Stroked twice, first in Paper widened by the extra and then in Red, so the red X keeps a
    // paper-coloured rim over whatever lies beneath.
    Shape mark(c, 2);
    mark.move(x - r, y - r).line(x + r, y + r).move(x + r, y - r).line(x - r, y + r);
    c.stroke(mark, Paper, Qt::RoundCap, Qt::RoundJoin, 2 * c.px(1));
    c.stroke(mark, Red, Qt::RoundCap);
}

// A solid arrow head with its tip at (x, y) pointing along (dx, dy).
void arrowHead(Canvas &c, double x, double y, double dx, double dy, double length, double half, QRgb color)
{
    // The direction is normalised. The base lies length back from the tip, with corners half out
    // on each side along the normal (-dy, dx). For dx = 1, dy = 0 the corners are (x-length,
    // y+half) and (x-length, y-half).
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
    // The shaft stops half a unit inside the head's base, so its flat end hides under the head
    // without leaving a gap.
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
    // 0.87 and 0.5 put the ends of the latitude curves on the circle (0.87² + 0.5² ≈ 1). The
    // control points at ±0.3r bow the curves toward the equator.
    grid.ellipse(x, y, r * 0.45, r).move(x - r, y).line(x + r, y).move(x, y - r).line(x, y + r);
    grid.move(x - r * 0.87, y - r * 0.5).quad(x, y - r * 0.3, x + r * 0.87, y - r * 0.5);
    grid.move(x - r * 0.87, y + r * 0.5).quad(x, y + r * 0.3, x + r * 0.87, y + r * 0.5);
    c.stroke(grid, Blue, Qt::FlatCap);
    c.stroke(ball, BlueDark);
}

void magnifier(Canvas &c, double x, double y, double r, double hx, double hy)
{
    const double d = std::hypot(hx - x, hy - y);
    Shape handle(c, 2.5);
    // The handle starts r + 0.5 from the centre along the line to (hx, hy), just outside the lens,
    // which is painted over it afterwards.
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
    // (nx, ny) is the normal scaled to half the width. The cone is 1.1w long and the tail band
    // 0.7w. The parts are painted body, tail band, wood, then a lead tip 0.4 of the cone long, and
    // one outline goes around everything last.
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
    c.stroke(outline, Ink, Qt::SquareCap, Qt::RoundJoin);
}

void smallFolder(Canvas &c, double l, double t, double r, double b)
{
    Shape tab(c);
    // The tab is 4 units wide and 1 tall above t, sloping on its right. The body starts below it
    // at t + 1.
    tab.move(l, t + 1).line(l, t).line(l + 3, t).line(l + 4, t + 1).close();
    c.draw(tab, Ink, YellowDark);
    Shape body(c);
    body.rect(l, t + 1, r, b);
    c.draw(body, Ink, Yellow);
}

void window(Canvas &c, double l, double t, double r, double b, QRgb inside)
{
    Shape frame(c);
    frame.rect(l, t, r, b);
    c.fill(frame, inside);
    // The title band spans 3.5 units from the top and reaches half a unit past r. The frame is
    // stroked after both fills so its edge stays visible.
    c.fill(l, t, r + 0.5, t + 3.5, Blue);
    c.stroke(frame, Ink);
}

// "</>" in the box, one colour for each character.
void code(Canvas &c, double l, double t, double r, double b, double thick, QRgb lt, QRgb slash, QRgb gt)
{
    // Each angle bracket spans 30% of the width from its side. The slash leans from 0.6w at the
    // top to 0.4w at the bottom and overshoots the box by 5% of its height at each end.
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
    // Translucent black over the cover darkens a spine at the left. The paper band at the bottom
    // shows the pages.
    c.fill(3, 2, 5, 14, 0x33000000);
    c.fill(5, 12, 13, 14, Paper);
    c.hbar(5, 13, 13.5, 1, PaperShade);
}

// Five lines of text aligned left, centre, right or both ways.
void alignment(Canvas &c, Qt::Alignment align)
{
    // Lines alternate 12 and 8 units wide. Justified lines are all 12 except a last line of 7.
    // Left lines start at 2, right lines end at 14, and centred ones straddle 8 (w = 8 gives l =
    // 4). Rows are 2.75 apart from 2.5.
    static constexpr double kWidths[] = {12, 8, 12, 8, 12};
    for (int i = 0; i < 5; ++i) {
        const double w = align == Qt::AlignJustify ? (i == 4 ? 7 : 12) : kWidths[i];
        const double l = align == Qt::AlignRight ? 14 - w : align == Qt::AlignHCenter ? 8 - w / 2 : 2;
        c.hbar(l, l + w, 2.5 + i * 2.75, 1.5, Ink);
    }
}

// A diskette `size` units square from (l, t).
void disk(Canvas &c, double l, double t, double size)
{
    const double r = l + size, b = t + size;
    Shape body(c);
    body.move(l, t).line(r - 2, t).line(r, t + 2).line(r, b).line(l, b).close();
    c.draw(body, Ink, Blue);
    // The shutter is 38% of the size, rounded: size 12 gives 4.56, which rounds to 5. The label
    // starts at 55%, rounded, so 6.6 becomes 7. The slot is a one-unit bar inside the shutter.
    const double shutter = std::round(size * 0.38);
    Shape top(c);
    top.rect(l + 3, t, r - 3, t + shutter);
    c.draw(top, Ink, 0xffe4eaf1);
    c.fill(r - 5.5, t + 1.5, r - 4.5, t + shutter - 0.5, Ink);
    Shape label(c);
    label.rect(l + 2, t + std::round(size * 0.55), r - 2, b);
    c.draw(label, Ink, Paper);
}

} // namespace icons
