#include "MarkupCase.h"

#include "Settings.h"

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// Names are ASCII; anything else a name might carry stays as written.
QChar lowerAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

// Where the walk over the pieces is: between tags, inside an element's tag
// (after its name), or inside a declaration or a block of server code, which
// is never touched and ends at its closing characters or at the next plain
// piece (the ">" that closes it).
enum class Where { Text, Element, Special };

class Walker
{
public:
    void tag(QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            switch (m_where) {
            case Where::Special:
                if (QStringView(text).mid(i).startsWith(m_specialEnd)) {
                    i += m_specialEnd.size() - 1;
                    m_where = Where::Text;
                }
                break;
            case Where::Text:
                if (c == QLatin1Char('<'))
                    i = open(text, i);
                break;
            case Where::Element:
                i = inElement(text, i);
                break;
            }
        }
    }

    void attribute(QString &text)
    {
        if (m_where == Where::Special)
            return;
        // An attribute written at the caret belongs to a tag the user typed.
        m_where = Where::Element;
        for (qsizetype i = 0; i < text.size(); ++i)
            i = inElement(text, i);
    }

    // A value piece is the value after an attribute's "=".
    void value()
    {
        m_afterEquals = false;
        m_bareValue = false;
    }

    // Plain text ends a tag (its ">" is plain) and whatever was open.
    void plain()
    {
        m_where = Where::Text;
        m_quote = QChar();
        value();
    }

private:
    // At a "<": lower-cases the name of an element's start or end tag, or
    // enters a declaration or server code. Returns the last index handled.
    qsizetype open(QString &text, qsizetype at)
    {
        qsizetype i = at + 1;
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(QLatin1String("!--"))) {
            m_where = Where::Special;
            m_specialEnd = QStringLiteral("-->");
            return i + 2;
        }
        if (rest.startsWith(QLatin1Char('!')) || rest.startsWith(QLatin1Char('?')) || rest.startsWith(QLatin1Char('%'))) {
            m_where = Where::Special;
            m_specialEnd = rest.startsWith(QLatin1Char('!')) ? QStringLiteral(">") : rest.left(1).toString() + QLatin1Char('>');
            return i;
        }
        if (i < text.size() && text.at(i) == QLatin1Char('/'))
            ++i;
        if (i >= text.size() || !text.at(i).isLetter())
            return i - 1;
        for (; i < text.size() && isNameChar(text.at(i)); ++i)
            text[i] = lowerAscii(text.at(i));
        m_where = Where::Element;
        m_quote = QChar();
        value();
        return i - 1;
    }

    // Inside an element's tag: attribute names lower-cased, values (quoted or
    // not) left alone, ">" ends the tag. Returns the last index handled.
    qsizetype inElement(QString &text, qsizetype i)
    {
        const QChar c = text.at(i);
        if (!m_quote.isNull()) {
            if (c == m_quote)
                m_quote = QChar();
            return i;
        }
        if (m_afterEquals) {
            m_afterEquals = false;
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                m_quote = c;
                return i;
            }
            m_bareValue = !c.isSpace() && c != QLatin1Char('>');
            if (m_bareValue)
                return i;
        }
        if (m_bareValue) {
            if (!c.isSpace() && c != QLatin1Char('>'))
                return i;
            m_bareValue = false;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            m_quote = c;
        else if (c == QLatin1Char('='))
            m_afterEquals = true;
        else if (c == QLatin1Char('>'))
            m_where = Where::Text;
        else if (isNameChar(c))
            text[i] = lowerAscii(c);
        return i;
    }

    Where m_where = Where::Text;
    QString m_specialEnd;
    QChar m_quote;
    bool m_afterEquals = false; // an attribute's "=" was the last thing written
    bool m_bareValue = false;   // inside a value without quotes
};

} // namespace

namespace MarkupCase {

QList<Piece> lowered(QList<Piece> pieces)
{
    Walker walker;
    for (Piece &piece : pieces) {
        switch (piece.style) {
        case PieceStyle::Tag:
            walker.tag(piece.text);
            break;
        case PieceStyle::Attribute:
            walker.attribute(piece.text);
            break;
        case PieceStyle::Plain:
            walker.plain();
            break;
        case PieceStyle::Value:
        case PieceStyle::ValueOff:
            walker.value();
            break;
        default:
            // Comments, entities, scripts and CSS are written as they are.
            break;
        }
    }
    return pieces;
}

QList<Piece> written(QList<Piece> pieces, const EditorSettings &settings)
{
    return settings.lowerCaseTags ? lowered(std::move(pieces)) : pieces;
}

QString name(const QString &name, const EditorSettings &settings)
{
    if (!settings.lowerCaseTags || name.isEmpty() || !name.at(0).isLetter())
        return name;
    QString out = name;
    for (qsizetype i = 0; i < out.size() && isNameChar(out.at(i)); ++i)
        out[i] = lowerAscii(out.at(i));
    return out;
}

} // namespace MarkupCase
