#include "MarginValues.h"

#include <cmath>
#include <optional>

namespace MarginValues {

namespace {

// The steps are added up as the lists are filled, so the last entry is where
// the sum stops below the end (10.2 cm is never reached: 10,15 is the last).
QStringList entries(double end, const QLocale &locale)
{
    QStringList list;
    for (double v = 0; v <= end; v += 0.05)
        list.append(format(v, locale));
    return list;
}

int halfEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

} // namespace

QStringList inchEntries(const QLocale &locale)
{
    return entries(4.0, locale);
}

QStringList centimetreEntries(const QLocale &locale)
{
    return entries(10.2, locale);
}

int inchIndex(int twips)
{
    return halfEven(twips / 1440.0 / 0.05);
}

QString format(double value, const QLocale &locale)
{
    return locale.toString(value, 'f', 2);
}

std::optional<double> parse(const QString &text, const QLocale &locale)
{
    bool ok = false;
    double v = locale.toDouble(text.trimmed(), &ok);
    if (!ok) // a point where the locale wants a comma, or the other way round
        v = QLocale::c().toDouble(QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

QString centimetresFor(double inches, const QLocale &locale)
{
    return format(inches * 2.54, locale);
}

QString inchesFor(double centimetres, const QLocale &locale)
{
    return format(centimetres / 2.54, locale);
}

int twipsFor(double inches)
{
    return halfEven(inches * 1440.0);
}

SampleLines sampleLines(double left, double right, double top, double bottom)
{
    // The lines stand 70 twips in from the edges, where nought puts them.
    const auto at = [](double inches) { return halfEven(inches * 200); };
    const auto from = [at](int edge, double inches) { return inches > 0 ? edge - 70 - at(inches) : edge; };
    return {at(left), from(kSampleWidth, right), at(top), from(kSampleHeight, bottom)};
}

} // namespace MarginValues
