#include "CodeCompression.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Removes every line break; a run of breaks between two non-blank characters
// leaves one blank behind.
QString joinLines(const QString &code)
{
    QString out;
    out.reserve(code.size());
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n;) {
        if (code.at(i) != QLatin1Char('\n')) {
            out += code.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < n && code.at(end) == QLatin1Char('\n'))
            ++end;
        if (!out.isEmpty() && end < n && !isBlank(out.back()) && !isBlank(code.at(end)))
            out += QLatin1Char(' ');
        i = end;
    }
    return out;
}

} // namespace

namespace CodeCompression {

QString compress(const QString &code)
{
    QString out = code;
    out.replace(QStringLiteral(";\n"), QStringLiteral("; "));
    out = joinLines(out);
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    out.replace(QStringLiteral("    "), QStringLiteral(" "));
    out.replace(QStringLiteral("   "), QStringLiteral(" "));
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    return out;
}

QString expand(const QString &code)
{
    QString out = code;
    out.replace(QLatin1Char('>'), QStringLiteral(">\n"));
    out.replace(QLatin1Char(';'), QStringLiteral(";\n"));
    return out;
}

} // namespace CodeCompression
