// Today's web vocabulary carries one set of marks ("HTML5", "CSS3",
// "zastaralé") and every list says the same: the step panel reads them from
// the table, the web-standards lists and the assistant's help files open their
// descriptions with them, and the help pages show them in their tables.
#include "CssAssistant.h"
#include "HelpSections.h"
#include "HtmlAssistant.h"
#include "StandardMarks.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// All paths are joined to the source folder given by VORNA_SOURCE_DIR.
QString source(const QString &path) { return QString::fromUtf8(VORNA_SOURCE_DIR) + u'/' + path; }

// A file that cannot be opened reads as an empty string. Callers then see no lines, and the
// counting tests fail on their marked > 50 check.
QString readText(const QString &path)
{
    QFile file(source(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The mark a description opens with: "(HTML5) ..." gives HTML5.
StandardMark leadingMark(const QString &text)
{
    // Only the three marks are tried; a text that opens with none of their prefixes gives None.
    for (StandardMark m : {StandardMark::Html5, StandardMark::Css3, StandardMark::Obsolete})
        if (text.startsWith(StandardMarks::prefix(m)))
            return m;
    return StandardMark::None;
}

// Turns a mark into readable text for failure messages, using "none" for None.
QString name(StandardMark m) { return m == StandardMark::None ? u"none"_s : StandardMarks::label(m); }

// The help lines of an INI file by lower-case section (names compare
// case-insensitively there).
QHash<QString, QString> helpTexts(const QString &file)
{
    // Lines before the first section header are stored under the empty section. A later help= line
    // in the same section replaces an earlier one.
    QHash<QString, QString> help;
    QString section;
    for (const QString &raw : readText(u"data/"_s + file).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2).toLower();
        else if (line.startsWith(u"help="_s, Qt::CaseInsensitive))
            help.insert(section, line.mid(5));
    }
    return help;
}

// One table row of a help page: its first cell's names and the mark the last
// cell opens with.
struct HelpRow
{
    QStringList names;
    StandardMark shown;
    int stray; // marks anywhere else in the row
};

// Captures the label text inside a mark span; helpTables and helpPages both use it to find the
// mark of a cell or heading.
const QRegularExpression kMarkSpan(u"<span class=\"mark\">([^<]*)</span>"_s);

StandardMark markNamed(const QString &label)
{
    for (StandardMark m : {StandardMark::Html5, StandardMark::Css3, StandardMark::Obsolete})
        if (StandardMarks::label(m) == label)
            return m;
    return StandardMark::None;
}

// Tables by their first heading cell ("Značka", "Atribut"...), with their rows.
QList<std::pair<QString, QList<HelpRow>>> helpTables(const QString &page)
{
    // The match is non-greedy across newlines, so each table is taken separately even when tables
    // span many lines.
    static const QRegularExpression table(u"<table>(.*?)</table>"_s, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(u"<tr><th>([^<]*)</th>"_s);
    // Only rows whose first cell is code are read, and '.' does not cross a newline here, so each
    // row must sit on one line to be seen.
    static const QRegularExpression row(u"<tr><td><code>([^<]*)</code></td>(.*?)</tr>"_s);
    QList<std::pair<QString, QList<HelpRow>>> out;
    for (auto t = table.globalMatch(page); t.hasNext();) {
        const QString body = t.next().captured(1);
        // The heading is the first th cell in the table. If it is empty or unknown, helpPages
        // skips the table's rows.
        const QString head = heading.match(body).captured(1);
        QList<HelpRow> rows;
        for (auto r = row.globalMatch(body); r.hasNext();) {
            const auto m = r.next();
            HelpRow h;
            // A first cell can list several names separated by commas, and each name is checked on
            // its own.
            for (const QString &n : m.captured(1).split(u','))
                h.names << n.trimmed();
            const QString rest = m.captured(2);
            const QString lastCell = rest.mid(rest.lastIndexOf(u"<td>"_s) + 4);
            const auto lead = kMarkSpan.match(lastCell);
            // A span counts as shown only when it starts the last cell at position 0; a span later
            // in the cell counts as stray.
            h.shown = lead.hasMatch() && lead.capturedStart() == 0 ? markNamed(lead.captured(1)) : StandardMark::None;
            // Counts every mark in the row, minus the leading one. For example, a leading HTML5
            // span plus one more span later gives stray 1.
            h.stray = int(rest.count(u"class=\"mark\""_s)) - (h.shown == StandardMark::None ? 0 : 1);
            rows << h;
        }
        out.append({head, rows});
    }
    return out;
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT

private slots:
    // The table itself: context narrows a mark, never widens it.
    void theTable_data()
    {
        QTest::addColumn<StandardMark>("mark");
        QTest::addColumn<StandardMark>("expected");
        using M = StandardMark;
        namespace S = StandardMarks;
        // Context can only narrow a mark. WIDTH= is obsolete on TD but unmarked on IMG or with no
        // tag. "date" is HTML5 only as an INPUT type. "both" is CSS3 only under
        // animation-fill-mode.
        QTest::newRow("SECTION") << S::htmlTag(u"SECTION"_s) << M::Html5;
        QTest::newRow("FONT") << S::htmlTag(u"FONT"_s) << M::Obsolete;
        QTest::newRow("TABLE") << S::htmlTag(u"TABLE"_s) << M::None;
        QTest::newRow("ALIGN= anywhere") << S::htmlAttribute(u"ALIGN="_s) << M::Obsolete;
        QTest::newRow("HIDDEN bare") << S::htmlAttribute(u"HIDDEN"_s) << M::Html5;
        QTest::newRow("DATA- pattern") << S::htmlAttribute(u"DATA-"_s, u"DIV"_s) << M::Html5;
        QTest::newRow("WIDTH on TD") << S::htmlAttribute(u"WIDTH="_s, u"TD"_s) << M::Obsolete;
        QTest::newRow("WIDTH on IMG") << S::htmlAttribute(u"WIDTH="_s, u"IMG"_s) << M::None;
        QTest::newRow("WIDTH alone") << S::htmlAttribute(u"WIDTH="_s) << M::None;
        QTest::newRow("email") << S::htmlValue(u"email"_s) << M::Html5;
        QTest::newRow("date as input type") << S::htmlValue(u"date"_s, u"TYPE="_s, u"INPUT"_s) << M::Html5;
        QTest::newRow("date as META name") << S::htmlValue(u"date"_s, u"NAME="_s, u"META"_s) << M::None;
        QTest::newRow("date alone") << S::htmlValue(u"date"_s) << M::None;
        QTest::newRow("display:") << S::cssProperty(u"display:"_s) << M::None;
        QTest::newRow("flex-direction:") << S::cssProperty(u"flex-direction:"_s) << M::Css3;
        QTest::newRow("flex value") << S::cssValue(u"flex"_s, u"display:"_s) << M::Css3;
        QTest::newRow("both of clear") << S::cssValue(u"both"_s, u"clear:"_s) << M::None;
        QTest::newRow("both of animation") << S::cssValue(u"both"_s, u"animation-fill-mode:"_s) << M::Css3;
        QTest::newRow("@keyframes") << S::cssRule(u"@keyframes"_s) << M::Css3;
    }
    void theTable()
    {
        QFETCH(StandardMark, mark);
        QFETCH(StandardMark, expected);
        // Compares readable names, so a failure prints the mark names, not enum values.
        QCOMPARE(name(mark), name(expected));
    }

    // What the step panel adds after the classic lists is all new.
    void stepPanelAdditionsAreMarked()
    {
        const QStringList tags = HtmlAssistant::tags();
        // The test treats positions from 81 (tags) and 119 (properties) on as the step panel's
        // additions, each expected to carry the new mark.
        for (qsizetype i = 81; i < tags.size(); ++i)
            QVERIFY2(StandardMarks::htmlTag(tags[i]) == StandardMark::Html5, qPrintable(tags[i]));
        const QStringList properties = CssAssistant::properties();
        for (qsizetype i = 119; i < properties.size(); ++i)
            QVERIFY2(StandardMarks::cssProperty(properties[i]) == StandardMark::Css3, qPrintable(properties[i]));
    }

    // Every row of a web-standards list opens with the mark of its item, and
    // only then.
    void webStandardsLists_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("HTML") << u"HTML"_s;
        QTest::newRow("CSS") << u"CSS"_s;
    }
    void webStandardsLists()
    {
        QFETCH(QString, language);
        QStringList wrong;
        int marked = 0;
        for (const QString &line : readText(u"data/stnd/"_s + language + u".txt"_s).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.split(u'\t');
            // Each line must be code, item and description, separated by tabs.
            QCOMPARE(cells.size(), 3);
            const QString &code = cells[0], &item = cells[1];
            StandardMark expected = StandardMark::None;
            // The two-letter code selects which lookup applies. Rows with any other code expect
            // None, so they must carry no mark.
            if (code == u"cd" || code == u"cb")
                expected = StandardMarks::htmlTag(item);
            else if (code == u"cc" || code == u"ce")
                expected = StandardMarks::htmlAttribute(item);
            else if (code == u"cf")
                expected = StandardMarks::htmlValue(item);
            else if (code == u"bd" || code == u"bf")
                expected = StandardMarks::cssProperty(item);
            else if (code == u"be" || code == u"bg" || code == u"bh")
                expected = StandardMarks::cssValue(item);
            else if (code == u"bc")
                expected = StandardMarks::cssRule(item);
            const StandardMark shown = leadingMark(cells[2]);
            if (shown != expected)
                wrong << code + u' ' + item + u": "_s + name(shown) + u" instead of "_s + name(expected);
            // Counting marked rows keeps an empty or unread list from passing with nothing
            // checked.
            marked += expected != StandardMark::None;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(marked > 50);
    }

    // The help the step panel shows for an entry opens with the entry's mark.
    // A value shares its section with every other use of its text, so only a
    // value marked wherever it stands must show its mark.
    void assistantHelp()
    {
        const QHash<QString, QString> html = helpTexts(u"HTML.ini"_s);
        const QHash<QString, QString> css = helpTexts(u"CSS.ini"_s);
        QStringList wrong;
        const auto check = [&](const QHash<QString, QString> &help, const QString &section, StandardMark expected,
                               bool exact) {
            // An empty section means no help section is looked up for that entry.
            if (section.isEmpty())
                return;
            const StandardMark shown = leadingMark(help.value(section.toLower()));
            // Exact checks need the shown mark to equal the expected one, None included. Loose
            // checks fail only when a marked value lacks its mark, because a shared section may
            // also serve unmarked uses of the same text.
            if (exact ? shown != expected : (expected != StandardMark::None && shown != expected))
                wrong << u'[' + section + u"]: "_s + name(shown) + u" instead of "_s + name(expected);
        };
        for (const QString &tag : HtmlAssistant::tags()) {
            check(html, tag, StandardMarks::htmlTag(tag), tag != u"H");
            for (const QString &attribute : HtmlAssistant::attributes(tag)) {
                const QString section = HelpSections::attributeSection(attribute, tag);
                // The attribute's mark is looked up on the section name that HelpSections built
                // for it, not on the bare attribute.
                check(html, section, StandardMarks::htmlAttribute(section), true);
                for (const QString &value : HtmlAssistant::values(attribute, tag, {}))
                    check(html, HelpSections::htmlValueSection(value, attribute, tag), StandardMarks::htmlValue(value),
                          false);
            }
        }
        for (const QString &property : CssAssistant::properties()) {
            check(css, property, StandardMarks::cssProperty(property), true);
            for (const QString &value : CssAssistant::values(property))
                check(css, HelpSections::cssValueSection(value, property), StandardMarks::cssValue(value), false);
        }
        // The same section is reached from many tags and attributes, so each failure is reported
        // once.
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The help pages' tables: a row opens its last cell with the mark its
    // names have (on an element's own page, as they stand on that element).
    void helpPages()
    {
        QStringList wrong;
        int marked = 0;
        for (const QString &folder : {u"html"_s, u"css"_s}) {
            const QDir dir(source(u"help/"_s + folder));
            const QStringList pages = dir.entryList({u"*.htm"_s}, QDir::Files);
            QVERIFY(!pages.isEmpty());
            for (const QString &file : pages) {
                const QString page = readText(u"help/"_s + folder + u'/' + file);
                // Strips ".htm", so "div.htm" gives the page name "div" and the tag DIV.
                const QString base = file.chopped(4);
                // An element's page: its attributes are looked up on it.
                const bool elementPage = folder == u"html" && base != u"index" && base != u"doctype";
                const QString tag = elementPage ? base.toUpper() : QString();
                static const QRegularExpression h1(u"<h1><code>([^<]*)</code>(.*?)</h1>"_s);
                const auto heading = h1.match(page);
                // On a CSS page, the first name in the heading's code is the property that the
                // page's Hodnota values are looked up under.
                const QString property = folder == u"css" ? heading.captured(1).split(u',').first().trimmed() : QString();
                if (elementPage) {
                    const auto span = kMarkSpan.match(heading.captured(2));
                    const StandardMark shown = span.hasMatch() ? markNamed(span.captured(1)) : StandardMark::None;
                    if (shown != StandardMarks::htmlTag(tag))
                        wrong << file + u" heading: "_s + name(shown);
                    // The attributes of an element HTML5 dropped are not marked one by one.
                    if (StandardMarks::htmlTag(tag) == StandardMark::Obsolete)
                        continue;
                }
                // Table headings choose the lookup; a table with any other heading is skipped.
                for (const auto &[head, rows] : helpTables(page)) {
                    for (const HelpRow &row : rows) {
                        for (const QString &n : row.names) {
                            StandardMark expected = StandardMark::None;
                            if (head == u"Značka")
                                expected = StandardMarks::htmlTag(n);
                            else if (head == u"Atribut")
                                expected = StandardMarks::htmlAttribute(n, tag);
                            else if (head == u"Typ")
                                expected = StandardMarks::htmlValue(n, u"TYPE"_s, u"INPUT"_s);
                            else if (head == u"Vlastnost")
                                expected = StandardMarks::cssProperty(n);
                            else if (head == u"Hodnota")
                                expected = StandardMarks::cssValue(n, property);
                            else if (head == u"Pravidlo" || head == u"Selektor")
                                expected = StandardMarks::cssRule(n);
                            else
                                continue;
                            // A row fails if its leading mark differs from the expected one, or if
                            // any mark appears elsewhere in the row.
                            if (row.shown != expected || row.stray != 0)
                                wrong << file + u' ' + n + u": "_s + name(row.shown) + u" instead of "_s + name(expected);
                            // As in webStandardsLists, the count keeps an unread or empty set of
                            // pages from passing.
                            marked += expected != StandardMark::None;
                        }
                    }
                }
            }
        }
        // The list of element pages in the HTML manual marks the pages too.
        static const QRegularExpression link(u"<li><a href=\"[^\"]*\"><code>&lt;([^&]*)&gt;</code></a>([^\\n]*)</li>"_s);
        // Each list entry gives a tag name between &lt; and &gt;, then a span on the rest of the
        // line, which must carry that tag's mark.
        for (auto it = link.globalMatch(readText(u"help/html/index.htm"_s)); it.hasNext();) {
            const auto m = it.next();
            const auto span = kMarkSpan.match(m.captured(2));
            const StandardMark shown = span.hasMatch() ? markNamed(span.captured(1)) : StandardMark::None;
            if (shown != StandardMarks::htmlTag(m.captured(1)))
                wrong << u"index.htm list: "_s + m.captured(1);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(marked > 50);
    }
};

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
