/*
 * Splits a document window's client area between the text, the preview browser and the ruler. Each
 * call builds the result from scratch.
 */
#include "DocLayout.h"

DocLayoutGeometry docLayout(int width, int height, bool splitView, bool rulerVisible, int rulerHeight)
{
    DocLayoutGeometry g;
    if (splitView) {
        // Integer halving: a height of 101 gives two halves of 50 pixels each.
        const int half = height / 2;
        g.text = QRect(0, 0, width, half);
        g.browser = QRect(0, g.text.height(), width, half);
    } else {
        g.text = QRect(0, 0, width, height);
        g.browser = QRect(0, 0, width, height);
    }
    // The ruler takes the top rulerHeight pixels. The text rectangle is rebuilt below it from the
    // full height.
    if (rulerVisible) {
        g.ruler = QRect(0, 0, width, rulerHeight);
        g.text = QRect(0, rulerHeight, width, height - rulerHeight);
    }
    return g;
}
