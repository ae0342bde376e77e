#pragma once

#include <QRect>

// Where the text and the preview browser go inside a document window's client
// area. Split view puts the text in the upper half and the browser in the lower
// half; a visible ruler pushes the text down by its height.
struct DocLayoutGeometry
{
    QRect text;
    QRect browser;
    QRect ruler;
};

DocLayoutGeometry docLayout(int width, int height, bool splitView, bool rulerVisible, int rulerHeight);
