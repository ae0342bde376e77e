#include "ElementWriter.h"

#include "Snippet.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace ElementWriter {

QString templ(const Element &element)
{
    QString out = QLatin1Char('<') + element.tag;
    for (const Element::Attribute &a : element.attributes) {
        if (a.value.isEmpty())
            continue;
        QString value = a.value;
        value.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
        value = Snippet::literal(value); // what the user typed is text, never template syntax
        out += QLatin1Char(' ') + a.name + QStringLiteral("=\"") + value + QLatin1Char('"');
    }
    out += QLatin1Char('>');
    if (!element.paired)
        return out;
    for (const QString &tag : element.inner)
        out += QLatin1Char('<') + tag + QLatin1Char('>');
    out += QStringLiteral("{S}");
    for (auto it = element.inner.crbegin(); it != element.inner.crend(); ++it)
        out += QStringLiteral("</") + *it + QLatin1Char('>');
    return out + QStringLiteral("</") + element.tag + QLatin1Char('>');
}

Element font(const QFont &font, const QColor &color, const QLocale &locale)
{
    Element e{QStringLiteral("FONT"), {}, {}, true};
    if (color.isValid() && (color.red() || color.green() || color.blue()))
        e.attributes.append({QStringLiteral("COLOR"), color.name(QColor::HexRgb).toUpper()});
    e.attributes.append({QStringLiteral("FACE"), font.family()});
    if (font.pointSizeF() > 0)
        e.attributes.append({QStringLiteral("SIZE"), locale.toString(font.pointSizeF(), 'g', 6)});
    const std::pair<bool, const char *> effects[] = {
        {font.bold(), "B"}, {font.italic(), "I"}, {font.strikeOut(), "STRIKE"}, {font.underline(), "U"}};
    for (const auto &[on, tag] : effects)
        if (on)
            e.inner.append(QLatin1String(tag));
    return e;
}

} // namespace ElementWriter
