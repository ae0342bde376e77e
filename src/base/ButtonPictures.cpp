/*
 * Each function draws one button picture onto the Canvas it receives. It builds outlines as Shape
 * paths and fills them, strokes them or writes text in the palette colours, using helpers such as
 * page, textLines and arrow. Points are placed between 0 and 16 on both axes. Later calls paint
 * over earlier ones, so the order of the steps sets what lies on top. The string argument selects
 * the variant where one function serves several buttons. The functions keep no state of their own;
 * only drawUndo and drawExtent set a flag on the canvas before drawing.
 */
#include "ButtonPictures.h"

namespace icons {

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
    // The paper goes in after the back panel and before the front panel, so the front panel covers
    // its lower part.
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
    // The shaded back page is drawn first, so the front page overlaps it.
    page(c, 5.5, 0.5, 13.5, 10.5, 3, PaperShade);
    page(c, 1.5, 3.5, 9.5, 14.5, 3);
    cross(c, 11.5, 11.5, 2.7);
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
    // The ring handles are stroked after the blades, and the pin is filled last, near the point
    // where the two blades cross.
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
    // The clip is drawn last, so it sits over the board's top edge.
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
    // Any non-empty argument sets flip. That is how the redo entry, whose argument is "mirror",
    // reuses this picture.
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
    // A paper-coloured pass goes down first, with an extra 2 * c.px(1) argument. The green tick
    // stroked over it is then set apart from the grey letter behind it.
    c.stroke(tick, Paper, Qt::RoundCap, Qt::RoundJoin, 2 * c.px(1));
    c.stroke(tick, Green, Qt::RoundCap, Qt::RoundJoin);
}

void drawLetter(Canvas &c, const QString &letter)
{
    // The argument must not be empty. The table passes only B, I, U and S.
    const QChar l = letter.at(0);
    if (l == QLatin1Char('I')) {
        c.write(letter, QRectF(1, 1, 14, 14), 12.5, Ink, {true, true, true});
        return;
    }
    if (l == QLatin1Char('U')) {
        // The U is written smaller and higher than the other letters, leaving room for the blue
        // underline at y 14. The S instead gets a red bar through its middle at y 8.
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
    // Any argument other than left, center or right gives the justified picture.
    alignment(c, how == u"left" ? Qt::AlignLeft : how == u"center" ? Qt::AlignHCenter
                : how == u"right" ? Qt::AlignRight : Qt::AlignJustify);
}

void drawBullets(Canvas &c, const QString &)
{
    // Three rows, each a blue dot at x 3 followed by a text bar from x 6 to 15.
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
    // The frame is stroked after the sky, sun and hills, so its outline stays on top of the hills.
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
    // The thumb hole is cut before drawing, so both the fill and the outline leave it open.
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
    // Three binding rings, each one unit wide, run from y 1 to 5 and cross the pad's top edge at
    // 2.5.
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
    // The top half is light blue with blue text lines, and the bottom half keeps the default
    // lines. The divider at y 8 and the frame outline are drawn last, over both halves.
    textLines(c, 4, 12, 4.5, 2, 2, Blue);
    textLines(c, 4, 12, 10.5, 2, 2);
    c.hbar(1.5, 14.5, 8, 1, Ink);
    c.stroke(frame, Ink);
}

void drawStep(Canvas &c, const QString &)
{
    c.fill(5, 6, 16, 11, BlueLight);
    for (int i = 0; i < 5; ++i) {
        // Bars fall at y 1.5, 4.75, 8, 11.25 and 14.5. Odd rows start at x 8 and even rows at 6.
        // The middle row (i = 2, y 8) reaches x 15 in blue, inside the light band from 6 to 11
        // that the green marker points at.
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
    // The code block sits in the lower left corner so the brush can take the upper right.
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
    // The handle, ferrule and tuft are painted in that order, each over the one before.
    c.draw(tuft, Ink, Red);
}

void drawComment(Canvas &c, const QString &)
{
    Shape bubble(c);
    bubble.rounded(1.5, 1.5, 14.5, 11.5, 2.5);
    Shape tail(c);
    tail.move(4, 10).line(3.5, 15.5).line(9, 10).close();
    // The tail is merged into the bubble so that a single outline is drawn, with no seam where the
    // two meet.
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
        // Four 6-unit boxes in a 2-by-2 grid, spanning 1.5 to 7.5 and 8.5 to 14.5, leave a
        // one-unit gap between them.
        box.rect(sw.l, sw.t, sw.l + 6, sw.t + 6);
        c.draw(box, Ink, sw.color);
    }
}

void drawValign(Canvas &c, const QString &how)
{
    Shape cell(c);
    cell.rect(1.5, 1.5, 14.5, 14.5);
    c.draw(cell, Grey, Paper);
    // The blue block is 4 units tall inside a cell from 1.5 to 14.5. Top gives 3 to 7, middle 6 to
    // 10, and any other argument 9 to 13.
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
    // Any argument other than "w" sets swap, which the height button uses.
    c.swap = how != u"w";
    Shape stops(c);
    stops.move(1.5, 2.5).line(1.5, 13.5).move(14.5, 2.5).line(14.5, 13.5);
    c.stroke(stops, Ink, Qt::FlatCap);
    // Both arrows start at the centre (8, 8) and point outward to the stops at 1.5 and 14.5.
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
    // The inner square is stroked after the thick blue box, inside its paper fill.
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
    // The " " entry, used for the non-breaking space button, is drawn as an open bracket lying
    // under the gap, not as text.
    if (glyph == u" ") {
        Shape space(c, 2);
        space.move(3, 7).line(3, 12).line(13, 12).line(13, 7);
        c.stroke(space, Ink, Qt::FlatCap);
        return;
    }
    if (glyph == u"\"") {
        // Fonts make it a pair of dashes at the top: two tapering strokes read better.
        Shape marks(c);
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
        c.write(name, QRectF(4, 2.5, 8, 11), 8, BlueDark);
        return;
    }
    // Two letters are written at 8, three at 7.5, and four at 7.
    c.write(name, QRectF(1.5, 2.5, 13, 11), name.size() == 2 ? 8 : name.size() == 3 ? 7.5 : 7, BlueDark, {}, 0.36);
}

} // namespace icons
