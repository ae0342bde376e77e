#include "StyleSheetClasses.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace StyleSheetClasses {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c.unicode() >= 0x80;
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'-';
}

// The class names in one selector list.
void selectorClasses(QStringView prelude, QStringList &out, QSet<QString> &seen)
{
    for (qsizetype i = 0; i < prelude.size(); ++i) {
        if (prelude[i] == u'\\') {
            ++i; // an escaped character is part of a name, never a dot of ours
            continue;
        }
        if (prelude[i] != u'.')
            continue;
        qsizetype start = i + 1;
        qsizetype end = start;
        if (end < prelude.size() && prelude[end] == u'-')
            ++end;
        if (end >= prelude.size() || !isNameStart(prelude[end]))
            continue;
        while (end < prelude.size() && isNameChar(prelude[end]))
            ++end;
        const QString name = prelude.mid(start, end - start).toString();
        if (!seen.contains(name)) {
            seen.insert(name);
            out.append(name);
        }
        i = end - 1;
    }
}

} // namespace

QStringList classSelectors(const QString &css)
{
    QStringList out;
    QSet<QString> seen;
    QString prelude;       // the text since the last "{", "}" or ";" outside declarations
    int declarationDepth = 0; // inside a rule's declaration block
    const qsizetype n = css.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = css[i];
        if (c == u'/' && i + 1 < n && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && css[j] != c && css[j] != u'\n')
                j += css[j] == u'\\' ? 2 : 1;
            // A quoted value of an attribute selector names no class.
            if (declarationDepth == 0)
                prelude += u' ';
            i = j;
            continue;
        }
        if (declarationDepth > 0) {
            if (c == u'{')
                ++declarationDepth;
            else if (c == u'}')
                --declarationDepth;
            continue;
        }
        if (c == u'{') {
            const QString trimmed = prelude.trimmed();
            // An at-rule's block holds rules (@media) or declarations
            // (@font-face, @page); either way its prelude names no class.
            if (!trimmed.startsWith(u'@'))
                selectorClasses(trimmed, out, seen);
            if (!trimmed.startsWith(QLatin1String("@media")) && !trimmed.startsWith(QLatin1String("@supports"))
                && !trimmed.startsWith(QLatin1String("@document")) && !trimmed.startsWith(QLatin1String("@layer")))
                declarationDepth = 1;
            prelude.clear();
        } else if (c == u'}' || c == u';') {
            prelude.clear();
        } else {
            prelude += c;
        }
    }
    return out;
}

QStringList styleBlocks(const QString &html)
{
    static const QRegularExpression start(QStringLiteral("<STYLE\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch open = start.match(html, from);
        if (!open.hasMatch())
            break;
        const qsizetype body = open.capturedEnd();
        const qsizetype close = html.indexOf(QStringLiteral("</STYLE"), body, Qt::CaseInsensitive);
        out.append(html.mid(body, close < 0 ? -1 : close - body));
        if (close < 0)
            break;
        from = close;
    }
    return out;
}

QStringList classesOf(const QString &sheet, const QString &html)
{
    QStringList all = classSelectors(sheet);
    for (const QString &block : styleBlocks(html))
        all += classSelectors(block);
    all.removeDuplicates();
    // Natural order: "c2" before "c10", letters without regard to case.
    // A collator of the C locale only compares code points: the Czech one
    // knows both numbers and the interface's letters.
    QCollator order{QLocale(QLocale::Czech)};
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(all.begin(), all.end(), [&order](const QString &a, const QString &b) {
        const int c = order.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return all;
}

} // namespace StyleSheetClasses
