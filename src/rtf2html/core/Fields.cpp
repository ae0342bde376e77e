/*
 * Keeps a stack of the instruction texts of the fields being read, innermost last: open pushes an
 * empty text, instruction appends to the innermost one, and close pops it. target reads only the
 * innermost instruction and passes it to hyperlinkTarget, which turns a HYPERLINK instruction into
 * an address with an optional fragment. Calls made while no field is open are ignored.
 */
#include "Fields.h"

void Fields::close()
{
    // A close without a matching open leaves the stack as it is.
    if (!m_instructions.isEmpty())
        m_instructions.removeLast();
}

void Fields::instruction(QStringView text)
{
    if (!m_instructions.isEmpty())
        m_instructions.last() += text;
}

QString Fields::target() const
{
    return m_instructions.isEmpty() ? QString() : hyperlinkTarget(m_instructions.last());
}

QString Fields::hyperlinkTarget(const QString &instruction)
{
    QString rest = instruction.trimmed();
    if (!rest.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    // Skips the nine letters of HYPERLINK.
    rest = rest.mid(9).trimmed();
    QString url;
    QString fragment;
    bool local = false;
    while (!rest.isEmpty()) {
        QString token;
        if (rest.startsWith(QLatin1Char('"'))) {
            // An unclosed quote makes the rest of the instruction the token.
            const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
            token = rest.mid(1, end < 0 ? -1 : end - 1);
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        } else {
            const qsizetype end = rest.indexOf(QLatin1Char(' '));
            token = rest.left(end < 0 ? rest.size() : end);
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
            // \l makes the next token the fragment instead of the address.
            if (token == QLatin1String("\\l")) {
                local = true;
                continue;
            }
            if (token.startsWith(QLatin1Char('\\'))) {
                // Other switches take an argument we do not use.
                if (token != QLatin1String("\\m") && token != QLatin1String("\\n") && token != QLatin1String("\\h")) {
                    if (rest.startsWith(QLatin1Char('"'))) {
                        const qsizetype end2 = rest.indexOf(QLatin1Char('"'), 1);
                        rest = end2 < 0 ? QString() : rest.mid(end2 + 1).trimmed();
                    }
                }
                continue;
            }
        }
        // Only the first address counts and the last \l argument wins, so HYPERLINK "a.htm" \l
        // "top" gives a.htm#top.
        if (local)
            fragment = token;
        else if (url.isEmpty())
            url = token;
        local = false;
    }
    if (!fragment.isEmpty())
        url += QLatin1Char('#') + fragment;
    return url;
}
