#pragma once

#include "IconCanvas.h"

// The pictures of single buttons, drawn with the kit of IconCanvas.h. The
// argument picks a variant where one picture serves several buttons ("left",
// "mirror", a letter, a label); pictures that need none ignore it.
namespace icons {

using Draw = void (*)(Canvas &, const QString &);

// Main bar.
void drawNew(Canvas &c, const QString &arg);
void drawOpen(Canvas &c, const QString &arg);
void drawClose(Canvas &c, const QString &arg);
void drawCloseAll(Canvas &c, const QString &arg);
void drawSave(Canvas &c, const QString &arg);
void drawSaveAs(Canvas &c, const QString &arg);
void drawCut(Canvas &c, const QString &arg);
void drawCopy(Canvas &c, const QString &arg);
void drawPaste(Canvas &c, const QString &arg);
void drawSearch(Canvas &c, const QString &arg);
void drawSearchNext(Canvas &c, const QString &arg);
void drawReplaceNext(Canvas &c, const QString &arg);
void drawPrintView(Canvas &c, const QString &arg);
void drawPrint(Canvas &c, const QString &arg);
void drawUndo(Canvas &c, const QString &arg);
void drawHelp(Canvas &c, const QString &arg);
void drawExit(Canvas &c, const QString &arg);
void drawGlobe(Canvas &c, const QString &arg);

// Format bar.
void drawColor(Canvas &c, const QString &arg);
void drawApplyFont(Canvas &c, const QString &arg);
void drawLetter(Canvas &c, const QString &arg);
void drawAlign(Canvas &c, const QString &arg);
void drawBullets(Canvas &c, const QString &arg);
void drawImage(Canvas &c, const QString &arg);
void drawObject(Canvas &c, const QString &arg);
void drawOmega(Canvas &c, const QString &arg);

// Left panel bar.
void drawFolderTree(Canvas &c, const QString &arg);
void drawPalette(Canvas &c, const QString &arg);
void drawDictionary(Canvas &c, const QString &arg);
void drawWebStandard(Canvas &c, const QString &arg);
void drawNotepad(Canvas &c, const QString &arg);
void drawEdit(Canvas &c, const QString &arg);
void drawView(Canvas &c, const QString &arg);
void drawRefresh(Canvas &c, const QString &arg);
void drawBack(Canvas &c, const QString &arg);
void drawBrowser(Canvas &c, const QString &arg);
void drawScreenHalf(Canvas &c, const QString &arg);
void drawStep(Canvas &c, const QString &arg);
void drawColorCode(Canvas &c, const QString &arg);
void drawRecolorCode(Canvas &c, const QString &arg);

// HTML and attribute bars.
void drawComment(Canvas &c, const QString &arg);
void drawSwatches(Canvas &c, const QString &arg);
void drawValign(Canvas &c, const QString &arg);
void drawBackground(Canvas &c, const QString &arg);
void drawExtent(Canvas &c, const QString &arg);
void drawBorder(Canvas &c, const QString &arg);
void drawLabel(Canvas &c, const QString &arg);
void drawNameTag(Canvas &c, const QString &arg);
void drawTitle(Canvas &c, const QString &arg);
void drawGlyph(Canvas &c, const QString &arg);

// A short label in a grey box, for buttons without a picture.
void drawFallback(Canvas &c, const QString &arg);
// An HTML tag's name in a blue box.
void drawTag(Canvas &c, const QString &arg);

} // namespace icons
