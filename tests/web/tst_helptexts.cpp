// The help files of the step panel: every entry the HTML and CSS catalogues
// offer finds its section and keys in data/HTML.ini or data/CSS.ini (else the
// help box would show "none"), and the files stay readable by IniFile.
#include "CssAssistant.h"
#include "HelpSections.h"
#include "HtmlAssistant.h"
#include "IniFile.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString dataFile(const QString &name)
{
    return QString::fromUtf8(VORNA_SOURCE_DIR) + u"/data/"_s + name;
}

// The texts the panel reads, as IniFile reads them.
struct Lookup
{
    QString entry;   // what the list shows, with its context for the message
    QString section;
    QStringList keys;
};

// Reads every lookup through IniFile and lists the sections and keys that are
// missing or empty, each once, with the first entry that needs it.
QStringList missing(const QString &path, const QList<Lookup> &lookups)
{
    const IniFile ini(path);
    QStringList gaps;
    QSet<QString> reported;
    for (const Lookup &l : lookups)
        for (const QString &key : l.keys) {
            const QString where = u"[%1] %2"_s.arg(l.section, key);
            if (!reported.contains(where) && ini.read(l.section, key).trimmed().isEmpty()) {
                reported.insert(where);
                gaps << where + u" (for "_s + l.entry + u')';
            }
        }
    return gaps;
}

QList<Lookup> htmlLookups()
{
    QList<Lookup> out;
    const QStringList tags = HtmlAssistant::tags();
    for (const QString &tag : tags) {
        out << Lookup{tag, tag, {u"tag"_s, u"pos"_s, u"help"_s}};
        for (const QString &attribute : HtmlAssistant::attributes(tag)) {
            if (attribute.isEmpty())
                continue;
            out << Lookup{tag + u' ' + attribute, HelpSections::attributeSection(attribute, tag), {u"help"_s}};
            for (const QString &value : HtmlAssistant::values(attribute, tag, {})) {
                if (value.isEmpty())
                    continue;
                out << Lookup{tag + u' ' + attribute + value, HelpSections::htmlValueSection(value, attribute, tag),
                              {u"help"_s}};
            }
        }
    }
    return out;
}

QList<Lookup> cssLookups()
{
    QList<Lookup> out;
    for (const QString &property : CssAssistant::properties()) {
        out << Lookup{property, property, {u"css"_s, u"help"_s}};
        for (const QString &value : CssAssistant::values(property)) {
            if (value.isEmpty())
                continue;
            out << Lookup{property + u' ' + value, HelpSections::cssValueSection(value, property), {u"help"_s}};
        }
    }
    return out;
}

// The file as written: its sections (lower-case name -> keys) and whatever in
// it the reader would miss or cut.
struct Parsed
{
    QMap<QString, QMap<QString, QString>> sections;
    QStringList problems;
};

Parsed parse(const QString &path)
{
    Parsed p;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        p.problems << u"cannot open "_s + path;
        return p;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError())
        p.problems << u"not valid UTF-8 (the reader would fall back to Latin-1)"_s;

    QString current;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = u"line %1: "_s.arg(i + 1);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                p.problems << where + u"section header does not end with ]"_s;
                continue;
            }
            current = line.mid(1, line.size() - 2).trimmed().toLower();
            // The reader stops at the first section of a name: a second one is dead.
            if (p.sections.contains(current))
                p.problems << where + u"section repeated (names compare case-insensitively): "_s + line;
            p.sections[current];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || current.isEmpty()) {
            p.problems << where + u"neither a section nor a key=value line: "_s + line;
            continue;
        }
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (p.sections[current].contains(key))
            p.problems << where + u"key repeated in its section: "_s + key;
        p.sections[current].insert(key, value);
        if (value.size() > IniFile::kMaxValueLength)
            p.problems << where + u"%1 characters, the reader cuts at %2"_s.arg(value.size()).arg(IniFile::kMaxValueLength);
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            p.problems << where + u"value in quotes, the reader drops them"_s;
    }
    return p;
}

// Sections of the file that no entry of the catalogues reaches: usually a
// misspelt name whose entry then has no help.
QStringList unreached(const Parsed &file, const QList<Lookup> &lookups)
{
    QSet<QString> reached;
    for (const Lookup &l : lookups)
        reached.insert(l.section.trimmed().toLower());
    QStringList out;
    for (auto it = file.sections.cbegin(); it != file.sections.cend(); ++it)
        if (!reached.contains(it.key()))
            out << it.key();
    return out;
}

} // namespace

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyHtmlEntryHasItsHelp()
    {
        const QList<Lookup> lookups = htmlLookups();
        // The catalogue must really be walked: tags, attributes and values.
        QVERIFY(lookups.size() > 81 + 500);
        const QStringList gaps = missing(dataFile(u"HTML.ini"_s), lookups);
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(u'\n')));
    }

    void everyCssEntryHasItsHelp()
    {
        const QList<Lookup> lookups = cssLookups();
        QVERIFY(lookups.size() > 119 + 500);
        const QStringList gaps = missing(dataFile(u"CSS.ini"_s), lookups);
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(u'\n')));
    }

    // Entries that share a name but mean different things with another
    // attribute, tag or property read different texts.
    void digitSectionsTellMeaningsApart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("numbered");

        const struct
        {
            const char *file, *plain, *numbered;
        } rows[] = {
            {"HTML.ini", "NAME=", "NAME=1"},  {"HTML.ini", "NAME=1", "NAME=2"}, {"HTML.ini", "TYPE=", "TYPE=3"},
            {"HTML.ini", "VALUE=1", "VALUE=2"}, {"HTML.ini", "no", "no1"},      {"HTML.ini", "all1", "all2"},
            {"HTML.ini", "a1", "A2"},         {"HTML.ini", "i1", "I2"},         {"HTML.ini", "left", "left1"},
            {"CSS.ini", "none", "none2"},     {"CSS.ini", "auto", "auto1"},     {"CSS.ini", "left4", "left6"},
            {"CSS.ini", "normal1", "normal4"}, {"CSS.ini", "medium2", "medium4"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s %s", r.file, r.plain, r.numbered)
                << QString::fromLatin1(r.file) << QString::fromLatin1(r.plain) << QString::fromLatin1(r.numbered);
    }

    void digitSectionsTellMeaningsApart()
    {
        QFETCH(QString, file);
        QFETCH(QString, plain);
        QFETCH(QString, numbered);
        const IniFile ini(dataFile(file));
        const QString a = ini.read(plain, u"help"_s);
        const QString b = ini.read(numbered, u"help"_s);
        QVERIFY(!a.isEmpty());
        QVERIFY(!b.isEmpty());
        QVERIFY2(a != b, qPrintable(plain + u" and "_s + numbered + u" read the same text"_s));
    }

    void filesAreWellFormed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("HTML.ini") << u"HTML.ini"_s;
        QTest::newRow("CSS.ini") << u"CSS.ini"_s;
    }

    // One line per value, at most 255 characters, no section twice, no key
    // twice, nothing the reader would skip or cut.
    void filesAreWellFormed()
    {
        QFETCH(QString, file);
        const Parsed parsed = parse(dataFile(file));
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.join(u'\n')));
        QVERIFY(!parsed.sections.isEmpty());
    }

    void everySectionBelongsToAnEntry()
    {
        const QStringList html = unreached(parse(dataFile(u"HTML.ini"_s)), htmlLookups());
        QVERIFY2(html.isEmpty(), qPrintable(u"HTML.ini: "_s + html.join(u", "_s)));
        const QStringList css = unreached(parse(dataFile(u"CSS.ini"_s)), cssLookups());
        QVERIFY2(css.isEmpty(), qPrintable(u"CSS.ini: "_s + css.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
