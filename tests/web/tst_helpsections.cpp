// Which help section describes an entry of the step panel.
#include "HelpSections.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHelpSections : public QObject
{
    Q_OBJECT

private slots:
    // Builds the table for attributeSection. An attribute whose meaning changes with the tag gets
    // a numbered section: NAME= on A gives NAME=1, but on META it gives NAME=2. One number can
    // cover several tags, as TYPE=2 does for OL, UL and LI. The tests expect every other pair,
    // including an empty tag or an empty attribute, to give the attribute back unchanged.
    void attributeSection_data()
    {
        // The column names and types here must match the QFETCH lines in attributeSection, or the
        // test aborts when a row is fetched.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("section");

        // The anonymous local struct keeps each expected mapping on one line of plain C strings.
        // The loop below turns each string into a QString from Latin-1.
        const struct
        {
            const char *attribute, *tag, *section;
        } rows[] = {
            {"COLS=", "TEXTAREA", "COLS=1"}, {"NAME=", "A", "NAME=1"},      {"NAME=", "META", "NAME=2"},
            {"ROWS=", "TEXTAREA", "ROWS=1"}, {"SIZE=", "FONT", "SIZE=1"},   {"SIZE=", "SELECT", "SIZE=2"},
            {"TYPE=", "BUTTON", "TYPE=1"},   {"TYPE=", "OL", "TYPE=2"},     {"TYPE=", "UL", "TYPE=2"},
            {"TYPE=", "LI", "TYPE=2"},       {"TYPE=", "INPUT", "TYPE=3"},  {"VALUE=", "LI", "VALUE=1"},
            {"VALUE=", "INPUT", "VALUE=2"},  {"VALUE=", "PARAM", "VALUE=3"},
            // Any other pair is the attribute itself.
            {"COLS=", "FRAMESET", "COLS="},  {"NAME=", "FORM", "NAME="},    {"NAME=", "", "NAME="},
            {"SIZE=", "INPUT", "SIZE="},     {"TYPE=", "SCRIPT", "TYPE="},  {"VALUE=", "BUTTON", "VALUE="},
            {"ALIGN=", "TD", "ALIGN="},      {"NOSHADE", "HR", "NOSHADE"},  {"", "A", ""},
            // Exact and case-sensitive.
            {"NAME=", "a", "NAME="},         {"name=", "A", "name="},       {"NAME", "A", "NAME"},
            {"TYPE=", "OL ", "TYPE="},
        };
        // Each row is named from its attribute and tag, so a failure is reported as, for example,
        // "TYPE= OL". Where a part is empty, that part of the name is simply blank.
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.attribute, r.tag)
                << QString::fromLatin1(r.attribute) << QString::fromLatin1(r.tag) << QString::fromLatin1(r.section);
    }

    // Runs once per row of attributeSection_data. QCOMPARE reports the actual and the expected
    // section under the row's name. The lower-case and trailing-blank rows show that neither
    // attribute nor tag is normalised before the lookup.
    void attributeSection()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, tag);
        QFETCH(QString, section);
        QCOMPARE(HelpSections::attributeSection(attribute, tag), section);
    }

    void htmlValueSection_data()
    {
        // These four columns are fetched by name in htmlValueSection, in any order, but name and
        // type must agree.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("section");

        const struct
        {
            const char *value, *attribute, *tag, *section;
        } rows[] = {
            {"no", "LANG=", "P", "no1"},
            {"no", "HREFLANG=", "A", "no1"},
            {"no", "SCROLLING=", "IFRAME", "no"},
            {"all", "MEDIA=", "LINK", "all1"},
            {"all", "RULES=", "TABLE", "all2"},
            {"all", "FRAME=", "TABLE", "all"},
            {"object", "VALUETYPE=", "PARAM", "object1"},
            {"col", "SCOPE=", "TH", "col1"},
            {"colgroup", "SCOPE=", "TD", "colgroup1"},
            {"row", "SCOPE=", "TD", "row"},
            {"th", "LANG=", "BODY", "th1"},
            {"tr", "HREFLANG=", "A", "tr1"},
            {"tr", "LANG=", "TR", "tr1"},
            {"left", "CLEAR=", "BR", "left1"},
            {"right", "CLEAR=", "BR", "right1"},
            {"left", "ALIGN=", "TD", "left"},
            {"none", "RULES=", "TABLE", "none1"},
            {"none", "CLEAR=", "BR", "none"},
            // List numbering goes by the tag, whatever the attribute.
            {"1", "TYPE=", "OL", "11"},
            {"i", "TYPE=", "LI", "i1"},
            {"a", "TYPE=", "OL", "a1"},
            {"a", "", "LI", "a1"},
            {"I", "TYPE=", "LI", "I2"},
            {"A", "TYPE=", "OL", "A2"},
            {"i", "TYPE=", "UL", "i"},
            {"A", "TYPE=", "INPUT", "A"},
            {"1", "BORDER=", "TABLE", "1"},
            // The context is attribute or tag, never the other way round.
            {"no", "", "LANG=", "no"},
            {"i", "LI", "P", "i"},
            // Exact and case-sensitive.
            {"No", "LANG=", "P", "No"},
            {"no", "lang=", "P", "no"},
            {"i", "TYPE=", "li", "i"},
            {"", "LANG=", "P", ""},
        };
        // The row name joins value, attribute and tag with blanks, so a row with an empty part
        // gets a name with a doubled blank.
        for (const auto &r : rows)
            QTest::addRow("%s %s %s", r.value, r.attribute, r.tag)
                << QString::fromLatin1(r.value) << QString::fromLatin1(r.attribute) << QString::fromLatin1(r.tag)
                << QString::fromLatin1(r.section);
    }

    // The arguments go in the order value, attribute, tag. The rows that put LANG= in the tag
    // column, or LI in the attribute column, expect no numbered section.
    void htmlValueSection()
    {
        QFETCH(QString, value);
        QFETCH(QString, attribute);
        QFETCH(QString, tag);
        QFETCH(QString, section);
        QCOMPARE(HelpSections::htmlValueSection(value, attribute, tag), section);
    }

    // Builds the table for cssValueSection. The property, with its trailing colon, chooses the
    // numbered section. Several properties can share one: background: and background-position:
    // both give center1, and list-style:, list-style-type: and list-style-image: all give none4. A
    // property outside the table, such as width: for auto, gives the value unchanged.
    void cssValueSection_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("section");

        const struct
        {
            const char *value, *property, *section;
        } rows[] = {
            {"always", "speak-header:", "always1"},
            {"always", "page-break-after:", "always"},
            {"auto", "cursor:", "auto1"},
            {"auto", "overflow:", "auto2"},
            {"auto", "table-layout:", "auto3"},
            {"auto", "width:", "auto"},
            {"bottom", "caption-side:", "bottom1"},
            {"bottom", "vertical-align:", "bottom2"},
            {"top", "caption-side:", "top1"},
            {"top", "vertical-align:", "top2"},
            {"center", "background:", "center1"},
            {"center", "background-position:", "center1"},
            {"center", "text-align:", "center2"},
            {"center", "azimuth:", "center"},
            {"hidden", "visibility:", "hidden1"},
            {"hidden", "overflow:", "hidden"},
            {"inherit", "visibility:", "inherit1"},
            {"inherit", "direction:", "inherit"},
            {"fixed", "position:", "fixed1"},
            {"fixed", "table-layout:", "fixed2"},
            {"fixed", "background-attachment:", "fixed"},
            {"scroll", "overflow:", "scroll1"},
            {"left", "background-position:", "left1"},
            {"right", "caption-side:", "right2"},
            {"left", "clear:", "left3"},
            {"right", "float:", "right4"},
            {"left", "page-break-before:", "left5"},
            {"right", "page-break-after:", "right5"},
            {"left", "text-align:", "left6"},
            {"left", "azimuth:", "left"},
            {"medium", "font:", "medium1"},
            {"medium", "font-size:", "medium1"},
            {"medium", "pitch:", "medium2"},
            {"medium", "speech-rate:", "medium3"},
            {"medium", "volume:", "medium4"},
            {"medium", "border-width:", "medium"},
            {"none", "clear:", "none1"},
            {"none", "display:", "none2"},
            {"none", "float:", "none3"},
            {"none", "list-style:", "none4"},
            {"none", "list-style-type:", "none4"},
            {"none", "list-style-image:", "none4"},
            {"none", "marks:", "none5"},
            {"none", "min-width:", "none5"},
            {"none", "speak:", "none6"},
            {"none", "text-decoration:", "none"},
            {"none", "speak-puctuation:", "none"},
            {"normal", "font-weight:", "normal1"},
            {"normal", "line-height:", "normal2"},
            {"normal", "unicode-bidi:", "normal2"},
            {"normal", "speak:", "normal3"},
            {"normal", "white-spacing:", "normal4"},
            {"normal", "font-style:", "normal"},
            // Exact and case-sensitive; the colon belongs to the property.
            {"None", "display:", "None"},
            {"none", "Display:", "none"},
            {"none", "display", "none"},
            {"none", "", "none"},
            {"", "display:", ""},
        };
        // Rows are named "value property", so a failing row reads, for example, "none display:".
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.value, r.property)
                << QString::fromLatin1(r.value) << QString::fromLatin1(r.property) << QString::fromLatin1(r.section);
    }

    // The value is the first argument and the property the second. A property without its colon,
    // such as "display", counts as unknown, and an empty value expects an empty section.
    void cssValueSection()
    {
        QFETCH(QString, value);
        QFETCH(QString, property);
        QFETCH(QString, section);
        QCOMPARE(HelpSections::cssValueSection(value, property), section);
    }
};

QTEST_GUILESS_MAIN(TestHelpSections)
#include "tst_helpsections.moc"
