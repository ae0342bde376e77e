// The web-standards lists of the side panel (data/stnd/<LANGUAGE>.txt): every
// line is a row the panel can show, paint and insert, and HTML and CSS offer at
// least what the step panel's assistants and the HTML commands write.
#include "CssAssistant.h"
#include "HtmlAssistant.h"
#include "HtmlCatalogue.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each name selects data/stnd/<name>.txt and gives one data row of everyLineIsARowThePanelCanUse,
// so every list is read and checked on its own.
const QStringList kLanguages = {u"ASP"_s, u"CSS"_s, u"HTML"_s, u"JAVASCRIPT"_s, u"PHP"_s, u"XML"_s};

// The codes the panel paints for each language; a row with another code would
// stay unpainted there.
QSet<QString> paintedCodes(const QString &language)
{
    // CSS rows must use the b codes, and HTML and XML share the c codes plus xe; any other name,
    // here ASP, JAVASCRIPT and PHP, gets the last set.
    if (language == u"CSS")
        return {u"ba"_s, u"bb"_s, u"bc"_s, u"bd"_s, u"be"_s, u"bf"_s, u"bg"_s, u"bh"_s};
    if (language == u"HTML" || language == u"XML")
        return {u"ca"_s, u"cb"_s, u"cc"_s, u"cd"_s, u"ce"_s, u"cf"_s, u"xe"_s};
    return {u"aa"_s, u"ab"_s, u"ac"_s, u"ad"_s, u"ae"_s, u"af"_s, u"da"_s, u"db"_s,
            u"ea"_s, u"eb"_s, u"ec"_s, u"ed"_s, u"ef"_s, u"eg"_s, u"eh"_s};
}

// One line of a list split at its tabs, with the cells in file order.
struct Row
{
    QString code;
    QString item;
    QString description;
};

// The outcome of reading one list: rows holds each line that had exactly three cells, and problems
// holds every defect found, so a test can fail once and show them all.
struct Listing
{
    QList<Row> rows;
    QStringList problems;

    // code -> items, for the coverage checks
    QHash<QString, QSet<QString>> items;
    // An unknown code gives an empty set through value(), so has() is false without adding an
    // entry.
    bool has(const QString &code, const QString &item) const { return items.value(code).contains(item); }
};

// What the inserted text needs from an item of each code: the closing tag of a
// paired tag repeats the item, the "<" and ">" of a single tag are added, a
// property gets " ;" and a statement its ";".
QString shapeProblem(const Row &r)
{
    // A letter, then letters, digits, colon, dot, underscore or hyphen: "H1" matches, "<P" or "P "
    // does not; it is static, so it is built once for all rows.
    static const QRegularExpression tagName(u"^[A-Za-z][A-Za-z0-9:._-]*$"_s);
    // Each code appears in at most one of these checks, so a row gets no more than one shape
    // message; codes named nowhere here, such as cc, cf or ba, have no shape rule.
    if (r.code == u"cd" && !tagName.match(r.item).hasMatch())
        return u"a paired tag must be a bare name, its closing tag repeats it"_s;
    if (r.code == u"cb" && (r.item.startsWith(u'<') || r.item.endsWith(u'>')))
        return u"a single tag gets its < and > on insertion"_s;
    if (r.code == u"ce" && !r.item.endsWith(u'='))
        return u"an attribute with value ends with = (the quotes are added)"_s;
    if ((r.code == u"bd" || r.code == u"bf") && !r.item.endsWith(u':'))
        return u"a property ends with : (\" ;\" is added)"_s;
    if ((r.code == u"aa" || r.code == u"ab") && r.item.startsWith(u'<'))
        return u"a script block gets its < on insertion"_s;
    if (r.code == u"ea" && !r.item.startsWith(u"<?"))
        return u"a processing block starts with <?"_s;
    if ((r.code == u"ec" || r.code == u"ed") && r.item.endsWith(u';'))
        return u"a statement gets its ; on insertion"_s;
    // An eg or eh item such as "else {" is reported, as is one ending in ";".
    if ((r.code == u"eg" || r.code == u"eh") && (r.item.endsWith(u'{') || r.item.endsWith(u';')))
        return u"a block statement gets its braces on insertion"_s;
    return {};
}

Listing read(const QString &language)
{
    Listing l;
    // If the list cannot be opened, this one problem is returned with no rows.
    QFile file(QString::fromUtf8(VORNA_SOURCE_DIR) + u"/data/stnd/"_s + language + u".txt"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        l.problems << u"cannot open "_s + file.fileName();
        return l;
    }
    // The byte checks only add problems, so one file can report a byte order mark, CRs and a
    // missing final LF together and still have its lines checked.
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        l.problems << u"starts with a byte order mark, the first code would not match"_s;
    if (bytes.contains('\r'))
        l.problems << u"has carriage returns; lines end with LF"_s;
    if (!bytes.endsWith('\n'))
        l.problems << u"last line has no line end"_s;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // hasError() covers any invalid sequence in the whole buffer; the decoded text is still split
    // and checked.
    if (utf8.hasError())
        l.problems << u"not valid UTF-8"_s;

    const QSet<QString> painted = paintedCodes(language);
    QSet<QString> seen;
    QStringList lines = text.split(u'\n');
    // A file ending in LF leaves one empty last piece, and only that one is dropped, so an empty
    // line elsewhere, or a second LF at the end, is reported as 1 cell.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString where = u"line %1: "_s.arg(i + 1);
        const QStringList cells = lines[i].split(u'\t');
        // A missing cell or a tab inside a description changes the count; such a line gets no
        // further checks and adds nothing to rows or items.
        if (cells.size() != 3) {
            l.problems << where + u"%1 cells instead of 3: "_s.arg(cells.size()) + lines[i];
            continue;
        }
        const Row r{cells[0], cells[1], cells[2]};
        // An unpainted code is reported, but the row is still kept and counted.
        if (!painted.contains(r.code))
            l.problems << where + u"code \""_s + r.code + u"\" is not one this language paints"_s;
        // Each faulty cell adds its own message, so a line with two empty cells reports twice;
        // comparing with trimmed() catches spaces around a cell.
        for (const QString &cell : cells)
            if (cell.isEmpty() || cell != cell.trimmed())
                l.problems << where + u"empty cell or blanks around one"_s;
        if (const QString shape = shapeProblem(r); !shape.isEmpty())
            l.problems << where + r.code + u' ' + r.item + u": "_s + shape;
        // Repeats are keyed on code and item only: the same item under two codes is allowed, and a
        // different description does not hide a repeat.
        if (seen.contains(r.code + u'\t' + r.item))
            l.problems << where + u"repeated: "_s + r.code + u' ' + r.item;
        seen.insert(r.code + u'\t' + r.item);
        l.items[r.code].insert(r.item);
        l.rows << r;
    }
    return l;
}

QString latin1(const char *s) { return QString::fromLatin1(s); }

} // namespace

class TestStnd : public QObject
{
    Q_OBJECT

private slots:
    // Rows are named by the language, so a failure names the list it came from.
    void everyLineIsARowThePanelCanUse_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLineIsARowThePanelCanUse()
    {
        QFETCH(QString, language);
        const Listing l = read(language);
        QVERIFY2(l.problems.isEmpty(), qPrintable(l.problems.join(u'\n')));
        // A real vocabulary, not a stub.
        QVERIFY2(l.rows.size() >= 150, qPrintable(QString::number(l.rows.size())));
    }

    // The description box must not show mojibake: Czech letters arrive intact.
    void descriptionsAreCzechText()
    {
        const Listing l = read(u"HTML"_s);
        // The first row whose item is P is taken, whatever its code.
        const auto p = std::find_if(l.rows.cbegin(), l.rows.cend(), [](const Row &r) { return r.item == u"P"; });
        QVERIFY(p != l.rows.cend());
        QVERIFY2(p->description.contains(u"Odstavec"_s), qPrintable(p->description));
        bool czech = false;
        for (const Row &r : l.rows)
            czech = czech || r.description.contains(u"č"_s) || r.description.contains(u"ř"_s);
        QVERIFY(czech);
    }

    void htmlCoversTheAssistant()
    {
        const Listing l = read(u"HTML"_s);
        QStringList missing;
        // The assistant's first tag is taken as the document type declaration, and each of its
        // versions must be a single tag written as the tag, a space and the version.
        const QString doctype = HtmlAssistant::tags().constFirst();
        for (const QString &tag : HtmlAssistant::tags()) {
            if (tag == doctype) {
                // Its "attributes" are the versions that end the declaration.
                for (const QString &version : HtmlAssistant::attributes(tag))
                    if (!l.has(u"cb"_s, tag + u' ' + version))
                        missing << u"cb "_s + tag + u' ' + version;
                continue;
            }
            // H stands for all six headings: H1 to H6 must each be a paired tag, and H's
            // attributes are still checked below.
            if (tag == u"H") {
                for (int level = 1; level <= 6; ++level)
                    if (!l.has(u"cd"_s, u"H%1"_s.arg(level)))
                        missing << u"cd H%1"_s.arg(level);
            } else if (!l.has(u"cd"_s, tag) && !l.has(u"cb"_s, tag)) {
                missing << u"tag "_s + tag;
            }
            for (const QString &attribute : HtmlAssistant::attributes(tag)) {
                // An attribute that takes a value ends with = and is looked up under ce, and any
                // other is looked up under cc.
                const QString code = attribute.endsWith(u'=') ? u"ce"_s : u"cc"_s;
                if (!l.has(code, attribute))
                    missing << code + u' ' + attribute + u" (of "_s + tag + u')';
                // Values are asked for with an empty third argument, and empty values are skipped.
                for (const QString &value : HtmlAssistant::values(attribute, tag, {}))
                    if (!value.isEmpty() && !l.has(u"cf"_s, value))
                        missing << u"cf "_s + value + u" (of "_s + tag + u' ' + attribute + u')';
            }
        }
        // A tag or attribute the assistant lists twice would repeat its message, so each message
        // is kept once.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // Every tag the HTML tool bars, menu and keys write, the attributes and
    // entities of the attribute bar and the input types of the form dialog.
    void htmlCoversTheCommands()
    {
        const Listing l = read(u"HTML"_s);
        // Captures the name after each <: in "<TABLE><TR>" it finds TABLE and TR, while closing
        // tags such as </TR> and lower-case names are not matched.
        static const QRegularExpression tagInSnippet(u"<([A-Z][A-Z0-9]*)"_s);
        QStringList missing;
        const auto checkEntry = [&](const HtmlEntry &e) {
            if (!e.text)
                return;
            const QString text = latin1(e.text);
            // The whole text of a paired-tag entry must be a cd item.
            if (e.action == HtmlAction::PairedTag && !l.has(u"cd"_s, text))
                missing << u"cd "_s + text;
            if (e.action == HtmlAction::DivWrap && !l.has(u"cd"_s, u"DIV"_s))
                missing << u"cd DIV"_s;
            if (e.action != HtmlAction::Snippet)
                return;
            // Every tag opened in a snippet must exist as a paired or single tag.
            for (auto it = tagInSnippet.globalMatch(text); it.hasNext();) {
                const QString tag = it.next().captured(1);
                if (!l.has(u"cd"_s, tag) && !l.has(u"cb"_s, tag))
                    missing << u"tag "_s + tag + u" of "_s + text;
            }
        };
        for (const HtmlButtonRow &row : HtmlCatalogue::buttons())
            checkEntry(row.entry);
        for (const HtmlMenuRow &row : HtmlCatalogue::menu())
            checkEntry(row.entry);
        for (const WebKeyRow &row : HtmlCatalogue::webKeys())
            checkEntry(row.entry);
        for (const AttributeButtonRow &row : HtmlCatalogue::attributeButtons()) {
            // Attribute names are trimmed before the ce lookup, and an entity name N must appear
            // as the cf item "N;".
            if (row.kind == AttributeKind::Attribute && !l.has(u"ce"_s, latin1(row.name).trimmed()))
                missing << u"ce "_s + latin1(row.name).trimmed();
            if (row.kind == AttributeKind::Entity && !l.has(u"cf"_s, latin1(row.name) + u';'))
                missing << u"cf "_s + latin1(row.name) + u';';
        }
        for (const InputPresetRow &row : HtmlCatalogue::inputPresets())
            if (!l.has(u"cf"_s, latin1(row.type)))
                missing << u"cf "_s + latin1(row.type);
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    void cssCoversTheAssistant()
    {
        const Listing l = read(u"CSS"_s);
        // The assistant writes these two properties misspelt; the reference
        // lists them under their real names.
        const QHash<QString, QString> realName = {{u"speak-puctuation:"_s, u"speak-punctuation:"_s},
                                                  {u"white-spacing:"_s, u"white-space:"_s}};
        QStringList missing;
        for (const QString &offered : CssAssistant::properties()) {
            // value() with the offered name as its default leaves each correctly spelt property
            // unchanged.
            const QString property = realName.value(offered, offered);
            if (!l.has(u"bd"_s, property) && !l.has(u"bf"_s, property))
                missing << u"property "_s + property;
            // Values are fetched under the offered name, the one the assistant knows, while the
            // messages use the real name.
            for (const QString &value : CssAssistant::values(offered)) {
                // The assistant's fixed font names ('Arial CE', ...) are the
                // machine's business, and where() is no CSS at all.
                if (value.isEmpty() || value.startsWith(u'\'') || value.startsWith(u"where("))
                    continue;
                if (!l.has(u"be"_s, value) && !l.has(u"bg"_s, value) && !l.has(u"bh"_s, value))
                    missing << u"value "_s + value + u" (of "_s + property + u')';
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestStnd)
#include "tst_stnd.moc"
