#include "FontNames.h"

#include <QSet>

QString FontNames::family(const QString &listed)
{
    // The database appends " [maker]" and nothing else in brackets.
    if (!listed.endsWith(u']'))
        return listed;
    const qsizetype open = listed.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? listed.left(open) : listed;
}

QStringList FontNames::families(const QStringList &listed)
{
    QStringList out;
    out.reserve(listed.size());
    QSet<QString> seen;
    for (const QString &name : listed) {
        const QString plain = family(name);
        if (!seen.contains(plain)) {
            seen.insert(plain);
            out.append(plain);
        }
    }
    return out;
}
