#pragma once

#include <QColor>
#include <QString>

// A colour as HTML writes it: "#" and two upper-case hexadecimal digits each
// for red, green and blue.
inline QString HexColor(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

// The same for a colour value as the settings file keeps it: red + 256 *
// green + 65536 * blue (0x00BBGGRR).
inline QString HexColor(quint32 value)
{
    const auto byte = [](quint32 v) { return QString::number(v & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
    return QLatin1Char('#') + byte(value) + byte(value >> 8) + byte(value >> 16);
}
