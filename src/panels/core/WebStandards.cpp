/*
 * Supplies what the web-standards lists need: the language names, each language's file path, a
 * parser for its tab-separated lines, the look of a row, and the text a row inserts. look() finds
 * a row's colour and grey flag from the language's family and the row's code in a fixed table.
 * insertion() builds the text for a code from a cell and the editor's selection. Without colour
 * coding plainText() gives one plain run; with it, Writer gathers coloured, bold runs, and
 * ElementWriter supplies the pieces of elements with tags.
 */
#include "WebStandards.h"

#include "ElementWriter.h"
#include "TextFile.h"

namespace WebStandards {

const QStringList &languages()
{
    static const QStringList list{QStringLiteral("ASP"), QStringLiteral("CSS"), QStringLiteral("HTML"),
                                  QStringLiteral("JAVASCRIPT"), QStringLiteral("PHP"), QStringLiteral("XML")};
    return list;
}

QString fileName(const QString &language)
{
    // A relative path, so it resolves against whatever folder the caller reads from; "CSS" gives
    // "data/stnd/CSS.txt".
    return QStringLiteral("data/stnd/") + language + QStringLiteral(".txt");
}

QList<Item> parse(const QByteArray &bytes)
{
    // The bytes are decoded by TextFile::decode and split at '\n'. The tab-separated cells of each
    // line fill one item: the first cell is trimmed, and missing cells are empty.
    const QString text = TextFile::decode(bytes).text;
    QList<Item> items;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Only an empty last line is dropped. Empty lines elsewhere still become items with three
        // empty cells.
        if (line.isEmpty() && i == lines.size() - 1)
            break; // the break after the last line
        // A line "  ac\tfoo\tbar" gives {"ac", "foo", "bar"}; a line with a single cell gives two
        // empty ones after it.
        const QStringList cells = line.split(QLatin1Char('\t'));
        items.append({cells.value(0).trimmed(), cells.value(1), cells.value(2)});
    }
    return items;
}

namespace {

enum class Family { Script, Css, Markup };

std::optional<Family> familyOf(const QString &language)
{
    // ASP, JAVASCRIPT and PHP share one set of rows, and HTML and XML share another. Any other
    // name, including lower-case "css", has no family and so no look.
    if (language == QLatin1String("ASP") || language == QLatin1String("JAVASCRIPT") || language == QLatin1String("PHP"))
        return Family::Script;
    if (language == QLatin1String("CSS"))
        return Family::Css;
    if (language == QLatin1String("HTML") || language == QLatin1String("XML"))
        return Family::Markup;
    return std::nullopt;
}

// One table row: the family, the code it applies to, its colour (empty for uncoloured) and the
// grey flag.
struct LookRow
{
    Family family;
    const char *code;
    std::optional<ColorCode> color;
    bool grey;
};

// Which rows each family of languages paints, and how.
const LookRow kLooks[] = {
    {Family::Script, "ac", ColorCode::Comment, false},
    {Family::Script, "db", ColorCode::Comment, false},
    {Family::Script, "eb", ColorCode::Comment, false},
    {Family::Script, "ae", ColorCode::ScriptValue, false},
    {Family::Script, "af", ColorCode::Script, false},
    {Family::Script, "ed", ColorCode::Script, false},
    {Family::Script, "ef", ColorCode::Script, false},
    {Family::Script, "ad", ColorCode::Script, true},
    {Family::Script, "ec", ColorCode::Script, true},
    {Family::Script, "eg", ColorCode::Script, true},
    {Family::Script, "eh", ColorCode::Script, true},
    {Family::Script, "aa", ColorCode::HTMLTag, false},
    {Family::Script, "ab", ColorCode::HTMLTag, false},
    {Family::Script, "da", ColorCode::HTMLTag, false},
    {Family::Script, "ea", ColorCode::HTMLTag, false},
    {Family::Css, "bh", ColorCode::CSSValue, true},
    {Family::Css, "be", ColorCode::CSSValue, false},
    {Family::Css, "bg", ColorCode::CSSValue, false},
    {Family::Css, "bf", ColorCode::CSSStyle, false},
    {Family::Css, "bd", ColorCode::CSSStyle, true},
    {Family::Css, "bc", std::nullopt, true},
    {Family::Css, "bb", ColorCode::Comment, true},
    {Family::Css, "ba", ColorCode::HTMLTag, true},
    {Family::Markup, "cf", ColorCode::HTMLValue, false},
    {Family::Markup, "ce", ColorCode::HTMLAttribute, false},
    {Family::Markup, "cc", ColorCode::HTMLAttribute, false},
    {Family::Markup, "xe", ColorCode::HTMLAttribute, false},
    {Family::Markup, "cd", ColorCode::HTMLTag, true},
    {Family::Markup, "cb", ColorCode::HTMLTag, true},
    {Family::Markup, "ca", ColorCode::Comment, false},
};

} // namespace

std::optional<Look> look(const QString &language, const QString &code)
{
    const std::optional<Family> family = familyOf(language);
    if (!family)
        return std::nullopt;
    // Searches in table order. The first row of the language's family with this code wins, and a
    // code the family lacks gives no look.
    for (const LookRow &row : kLooks)
        if (row.family == *family && code == QLatin1String(row.code))
            return Look{row.color, row.grey};
    return std::nullopt;
}

QString Insertion::text() const
{
    QString all;
    for (const Run &run : runs)
        all += run.text;
    return all;
}

namespace {

using C = ColorCode;

// Builds the runs of one insertion.
struct Writer
{
    QList<Run> runs;
    // A piece with the same colour and boldness as the last run joins it. The two tag() calls for
    // "ab" thus make one bold HTMLTag run, while tagEnd()'s plain ">" starts a new one.
    void put(const QString &text, std::optional<ColorCode> color, bool bold)
    {
        if (!runs.isEmpty() && runs.last().color == color && runs.last().bold == bold)
            runs.last().text += text;
        else
            runs.append({text, color, bold});
    }
    void tag(const QString &text) { put(text, C::HTMLTag, true); }
    void plain(const QString &text) { put(text, std::nullopt, false); }
    void tagEnd() { plain(QStringLiteral(">")); }
    // Markup the element writer made, each piece in the look of its kind.
    void pieces(const QList<Piece> &pieces)
    {
        for (const Piece &piece : pieces) {
            switch (piece.style) {
            case PieceStyle::Tag: tag(piece.text); break;
            case PieceStyle::Attribute: put(piece.text, C::HTMLAttribute, true); break;
            case PieceStyle::Value: put(piece.text, C::HTMLValue, true); break;
            case PieceStyle::Comment: put(piece.text, C::Comment, true); break;
            // Any other piece style is written as plain, unbold text.
            default: plain(piece.text); break;
            }
        }
    }
};

// The elements of the lists: a tag alone, a tag around the selection, and the
// STYLE and SCRIPT start tags with their attributes.
Element single(const QString &tag)
{
    // The false last member marks an element without a closing part; paired() sets it true, and
    // "cd" passes the selection along with it.
    return {tag, {}, {}, false};
}

Element paired(const QString &tag)
{
    return {tag, {}, {}, true};
}

Element blockStart(bool style)
{
    if (style)
        return {QStringLiteral("STYLE"), {{QStringLiteral("TYPE"), QStringLiteral("text/css")}}, {}, false};
    return {QStringLiteral("SCRIPT"),
            {{QStringLiteral("LANGUAGE"), QStringLiteral("javascript")}, {QStringLiteral("TYPE"), QStringLiteral("text/javascript")}},
            {},
            false};
}

QString textOf(const QList<Piece> &pieces)
{
    QString all;
    for (const Piece &piece : pieces)
        all += piece.text;
    return all;
}

// The uncoloured text of a code, where c is the cell and s the selection. "bc" with c "P" and s
// "color:red" gives "P { \ncolor:red\n}". An unknown code gives an empty string, which insertion()
// turns into no runs.
QString plainText(const QString &code, const QString &c, const QString &s)
{
    const QString nl = QStringLiteral("\n");
    if (code == u"aa")
        return QLatin1Char('<') + c + nl + nl + c + QLatin1Char('>');
    if (code == u"ab")
        return QLatin1Char('<') + c + nl + nl + QStringLiteral("%>");
    if (code == u"ac" || code == u"eb")
        return c + s;
    // These eight codes insert the cell unchanged.
    for (const char *value : {"ad", "ae", "af", "be", "bg", "bh", "cf", "ef"})
        if (code == QLatin1String(value))
            return c;
    if (code == u"ba" || code == u"da") {
        const bool style = code == u"ba";
        // A style or script block: ElementWriter's start tag, then "<!--", the selection on its
        // own line and "//-->", then the matching end tag.
        return textOf(ElementWriter::head(blockStart(style))) + QStringLiteral("<!--") + nl + s + nl + QStringLiteral("//-->")
               + textOf(ElementWriter::end(blockStart(style).tag));
    }
    if (code == u"bb" || code == u"db")
        return QStringLiteral("/* ") + s + QStringLiteral(" */");
    if (code == u"bc")
        return c + QStringLiteral(" { ") + nl + s + nl + QLatin1Char('}');
    if (code == u"bd" || code == u"bf")
        return c + QStringLiteral(" ;");
    if (code == u"ca")
        return QStringLiteral("<!-- ") + s + QStringLiteral("-->");
    if (code == u"cb")
        return textOf(ElementWriter::head(single(c)));
    if (code == u"cc" || code == u"xe")
        return QLatin1Char(' ') + c;
    if (code == u"cd")
        return textOf(ElementWriter::pieces(paired(c), s));
    if (code == u"ce")
        return QLatin1Char(' ') + c + QStringLiteral("\"\"");
    if (code == u"ea")
        return c + nl + nl + QStringLiteral("?>");
    if (code == u"ec" || code == u"ed")
        return c + QLatin1Char(';');
    if (code == u"eg")
        return c + QStringLiteral(" {") + nl + nl + QLatin1Char('}');
    if (code == u"eh")
        return c + QStringLiteral(" {") + nl + nl + QStringLiteral("} while();");
    return QString();
}

// The comment of a STYLE or SCRIPT element: "<!--", the selection on its own
// line, "//-->", bold in the comment colour.
void commentBlock(Writer &w, const QString &s)
{
    w.put(QStringLiteral("<!--\n") + s + QStringLiteral("\n//-->"), C::Comment, true);
}

QList<Run> colouredRuns(const QString &code, const QString &c, const QString &s)
{
    Writer w;
    const QString nl = QStringLiteral("\n");
    if (code == u"aa" || code == u"ab") {
        w.tag(QLatin1Char('<') + c);
        // The second run is the cell again for "aa" and "%" for "ab". For "aa" with c "B" the text
        // is "<B\n\nB>", with every part a bold HTMLTag run except the plain ">".
        w.tag(nl + nl + (code == u"aa" ? c : QStringLiteral("%")));
        w.tagEnd();
    } else if (code == u"ea") {
        w.tag(c);
        w.tag(nl + nl + QStringLiteral("?"));
        w.tagEnd();
    } else if (code == u"cb") {
        w.pieces(ElementWriter::head(single(c)));
    } else if (code == u"cd") {
        w.pieces(ElementWriter::pieces(paired(c), s));
    } else if (code == u"ac" || code == u"eb") {
        w.put(c + s, C::Comment, true);
        w.plain(nl);
    } else if (code == u"ad" || code == u"af") {
        w.put(c, C::Script, true);
    } else if (code == u"ae") {
        w.put(c, C::ScriptValue, true);
    } else if (code == u"ec" || code == u"ed" || code == u"eh") {
        // For "eh" the body adds a brace block and " while()", so the plain ";" closes it as in
        // plainText().
        const QString body = code == u"eh" ? c + QStringLiteral(" {\n\n} while()") : c;
        w.put(body, C::Script, true);
        w.plain(QStringLiteral(";"));
    } else if (code == u"ef") {
        w.put(c, C::Script, true);
    } else if (code == u"eg") {
        w.put(c + QStringLiteral(" {\n\n}"), C::Script, true);
    } else if (code == u"bd" || code == u"bf") {
        w.put(c + QStringLiteral(" ;"), C::CSSStyle, true);
    } else if (code == u"be" || code == u"bg" || code == u"bh") {
        w.put(c, C::CSSValue, true);
    } else if (code == u"bc") {
        // The selector is bold without colour, while the braces and the selection around it are
        // plain.
        w.put(c, std::nullopt, true);
        w.plain(QStringLiteral(" { \n") + s + QStringLiteral("\n}"));
    } else if (code == u"bb" || code == u"db") {
        w.put(QStringLiteral("/* ") + s + QStringLiteral(" *"), C::Comment, true);
        w.plain(QStringLiteral("/"));
    } else if (code == u"ca") {
        w.put(QStringLiteral("<!-- ") + s + QStringLiteral("--"), C::Comment, true);
        w.tagEnd();
    } else if (code == u"cc") {
        w.put(QLatin1Char(' ') + c, C::HTMLAttribute, true);
    } else if (code == u"xe") {
        w.put(QLatin1Char(' ') + c, C::HTMLAttribute, true);
        w.put(QString(), C::HTMLValue, true); // what is typed next is a value
    } else if (code == u"ce") {
        w.put(QLatin1Char(' ') + c, C::HTMLAttribute, true);
        w.put(QStringLiteral("\"\""), C::HTMLValue, true);
    } else if (code == u"cf") {
        w.put(c, C::HTMLValue, true);
    } else if (code == u"ba" || code == u"da") {
        // "ba" builds the STYLE start tag and "da" the SCRIPT one. The same Element also gives the
        // tag name for the end tag.
        const Element start = blockStart(code == u"ba");
        w.pieces(ElementWriter::head(start));
        commentBlock(w, s);
        w.pieces(ElementWriter::end(start.tag));
    }
    return w.runs;
}

} // namespace

Insertion insertion(const QString &code, const QString &cell, const QString &selection, bool colorCoding)
{
    if (!colorCoding) {
        const QString text = plainText(code, cell, selection);
        // Without colour coding the whole text is one plain run, or no runs for an unknown code.
        // The flag is false here and true in the coloured branch, so the caller can tell which
        // form it got.
        return {text.isEmpty() ? QList<Run>{} : QList<Run>{{text, std::nullopt, false}}, false};
    }
    return {colouredRuns(code, cell, selection), true};
}

} // namespace WebStandards
