#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Empty when page is a well-formed document with its doctype first and an
// <html> root holding <head> and <body>; otherwise what is wrong with it.
inline QString pageProblem(const QString &page)
{
    if (!page.startsWith(QLatin1String("<!DOCTYPE html>\n")))
        return QStringLiteral("no doctype line first");
    QXmlStreamReader xml(page);
    QStringList children; // of the root
    int depth = 0;
    QString root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth == 0)
                root = xml.name().toString();
            else if (depth == 1)
                children << xml.name().toString();
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    if (xml.hasError())
        return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    if (root != QLatin1String("html") || children != QStringList{QStringLiteral("head"), QStringLiteral("body")})
        return QStringLiteral("root %1 with %2").arg(root, children.join(u' '));
    return QString();
}
