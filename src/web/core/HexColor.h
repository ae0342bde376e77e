#pragma once

#include <QColor>
#include <QString>

// A colour as HTML writes it: "#" and two upper-case hexadecimal digits each
// for red, green and blue.
inline QString HexColor(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}
