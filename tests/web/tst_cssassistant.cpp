// The CSS side of the step panel: property list and value lists.
#include "CssAssistant.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sixteen colour entries, in the order the value lists are expected to contain them.
const QStringList kColours = {u"#00FFFF"_s, u"#000000"_s, u"#0000FF"_s, u"#FF00FF"_s, u"#808080"_s, u"#008000"_s,
                              u"#00FF00"_s, u"#800000"_s, u"#000080"_s, u"#808000"_s, u"#800080"_s, u"#FF0000"_s,
                              u"#C0C0C0"_s, u"#008080"_s, u"#FFFF00"_s, u"#FFFFFF"_s};
// Eight length units, used by many value lists in this order.
const QStringList kUnits = {u"cm"_s, u"mm"_s, u"in"_s, u"pt"_s, u"px"_s, u"pc"_s, u"em"_s, u"ex"_s};
// Nine border styles, in alphabetical order.
const QStringList kBorders = {u"dashed"_s, u"dotted"_s, u"double"_s, u"groove"_s, u"inset"_s,
                              u"none"_s,   u"outset"_s, u"ridge"_s,  u"solid"_s};
// Each font entry carries its own quotes and trailing comma, exactly as values() is expected to
// return it.
const QStringList kFonts = {
    u"'Arial',"_s, u"'Arial Baltic',"_s, u"'Arial CE',"_s, u"'Arial CYR',"_s, u"'Arial Greek',"_s,
    u"'Arial Hebrew',"_s, u"'Arial TUR',"_s, u"'Bedini',"_s, u"'Bitstream Cyberbit',"_s,
    u"'Bitstream Vera Sans Mono',"_s, u"'Bitstream Vera Sans',"_s, u"'Bitstream Vera Serif',"_s, u"'Bodoni',"_s,
    u"'Critter',"_s, u"'Corsiva',"_s, u"'Courier',"_s, u"'Courier New',"_s, u"'Courier New Baltic',"_s,
    u"'Courier New CE',"_s, u"'Courier New CYR',"_s, u"'Courier New Greek',"_s, u"'Courier New TUR',"_s,
    u"'ER Architekt',"_s, u"'Everson Mono',"_s, u"'Helvetica',"_s, u"'Helvetica Cyrillic',"_s,
    u"'Helvetica Greek',"_s, u"'Lucida Console',"_s, u"'Lucida Sans Unicode',"_s, u"'Monotype Urdu 507',"_s,
    u"'MS Serif',"_s, u"'MS Sans Serif',"_s, u"'Osaka Monospaced',"_s, u"'Ryumin Light-KL',"_s, u"'Sanvito',"_s,
    u"'Shin Go',"_s, u"'Studz',"_s, u"'Tahoma',"_s, u"'Times News Roman',"_s, u"'Times News Roman Baltic',"_s,
    u"'Times News Roman CE',"_s, u"'Times News Roman CYR',"_s, u"'Times News Roman Greek',"_s,
    u"'Times News Roman TUR',"_s, u"'Verdana',"_s, u"'Western',"_s, u"'Zapf-Chancery',"_s};
// B is the separator entry; the "" entries inside L(...) lists compare equal to it and play the
// same role.
const QString B; // separator entry

// Builds a QStringList from UTF-8 C strings so the long expected lists stay short to write.
QStringList L(std::initializer_list<const char *> entries)
{
    QStringList out;
    for (const char *e : entries)
        out << QString::fromUtf8(e);
    return out;
}

// Properties that offer nothing but one blank entry.
const QStringList kBare = L({"orphans:", "page:", "pitch-range:", "quotes:", "richness:", "stress:", "widows:",
                             "z-index:", "flex-grow:", "flex-shrink:", "opacity:", "order:"});

} // namespace

class TestCssAssistant : public QObject
{
    Q_OBJECT

private slots:
    // Checks the order and contents of CssAssistant::properties().
    void propertyList()
    {
        // The classic 119 first, then the properties of CSS3.
        const QStringList all = CssAssistant::properties();
        // Only the first 119 entries, the classic properties, get the ordering checks below.
        const QStringList props = all.mid(0, 119);
        QCOMPARE(props.first(), u"azimuth:"_s);
        QCOMPARE(props.last(), u"z-index:"_s);
        QCOMPARE(all.at(119), u"align-content:"_s);
        QVERIFY(all.contains(u"display:"_s) && all.contains(u"flex-direction:"_s));
        // A set built from the list has the same size as the list only if no property appears
        // twice.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // Spot checks along the list, including the odd spellings users know.
        QCOMPARE(props.at(33), u"color:"_s);
        // These adjacency checks fix the classic order around entries spelt as they stand in the
        // list.
        QCOMPARE(props.indexOf(u"orphans:"_s), props.indexOf(u"min-width:"_s) + 1);
        QCOMPARE(props.indexOf(u"speak-puctuation:"_s), props.indexOf(u"speak-numeral:"_s) + 1);
        QCOMPARE(props.indexOf(u"white-spacing:"_s), props.indexOf(u"volume:"_s) + 1);
        QCOMPARE(props.mid(props.indexOf(u"page:"_s), 4),
                 L({"page:", "page-break-after:", "page-break-before:", "page-break-inside:"}));
        // Only the classic block is checked for lowercase names ending in ':'.
        for (const QString &p : props)
            QVERIFY2(p.endsWith(u':') && p == p.toLower(), qPrintable(p));
    }

    // Each row gives a property key and the leading part of the list values() must return for it.
    void valueLists_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("azimuth") << u"azimuth:"_s
                                 << L({"-360deg", "-270deg", "-180deg", "-90deg", "0deg", "90deg", "180deg", "270deg",
                                       "360deg", "behind", "center", "center-left", "center-right", "far-left",
                                       "far-right", "left", "left-side", "leftwards", "right", "right-side",
                                       "rightwards"});
        // Groups are separated by B: colours, url, repeat modes, attachment, then units followed
        // by position keywords.
        QTest::newRow("background") << u"background:"_s
                                    << kColours + QStringList{B, u"url('')"_s, B}
                                           + L({"repeat", "repeat-x", "repeat-y", "no-repeat"}) + QStringList{B}
                                           + L({"fixed", "scroll"}) + QStringList{B} + kUnits
                                           + L({"%", "bottom", "center", "left", "right", "top"});
        QTest::newRow("border") << u"border:"_s << kUnits + QStringList{B} + kBorders + QStringList{B} + kColours;
        QTest::newRow("border-color") << u"border-color:"_s << kColours + QStringList{u"transparent"_s};
        QTest::newRow("border-top-width") << u"border-top-width:"_s << kUnits + L({"medium", "thick", "thin"});
        QTest::newRow("clip") << u"clip:"_s
                              << L({"auto", "rect(0pt, 0pt, 0pt, 0pt)", "where(0pt, 0pt, 0pt, 0pt)"});
        QTest::newRow("cursor") << u"cursor:"_s
                                << L({"auto", "crosshair", "default", "hand", "help", "move", "pointer", "text",
                                      "wait", "e-resize", "ne-resize", "nw-resize", "n-resize", "se-resize",
                                      "sw-resize", "s-resize", "w-resize", "url('')"});
        // Each "" entry closes one group: style, variant, weight, size, the "/" line-height part,
        // then fonts and generic families.
        QTest::newRow("font")
            << u"font:"_s
            << L({"italic", "normal", "oblique", "", "normal", "small-caps", "", "normal", "bold", "bolder", "lighter",
                  "100", "200", "300", "400", "500", "600", "700", "800", "900", ""})
                   + kUnits
                   + L({"%", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger",
                        "smaller", "/"})
                   + kUnits + L({"%", "normal", ""}) + kFonts
                   + L({"cursive", "fantasy", "monospace", "sans-serif", "serif"});
        QTest::newRow("font-family") << u"font-family:"_s
                                     << kFonts + L({"cursive", "fantasy", "monospace", "sans-serif", "serif"});
        QTest::newRow("list-style")
            << u"list-style:"_s
            << L({"circle", "disc", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha", "upper-alpha",
                  "none", "decimal-leading-zero", "lower-greek", "lower-latin", "upper-latin", "hebrew", "armenian",
                  "georgian", "cjk-ideographic", "hiragana", "katakana", "hiragana-iroha", "katakana-iroha", "",
                  "inside", "outside", "", "url('')", "none"});
        QTest::newRow("outline") << u"outline:"_s
                                 << kBorders + QStringList{B} + kUnits + L({"medium", "thick", "thin", "", "invert"})
                                        + kColours;
        QTest::newRow("outline-color") << u"outline-color:"_s << QStringList{u"invert"_s} + kColours;
        QTest::newRow("pause") << u"pause:"_s << L({"ms", "s", "%"});
        QTest::newRow("play-during") << u"play-during:"_s << L({"url('')", "url('') mix", "url('') repeat"});
        QTest::newRow("text-shadow") << u"text-shadow:"_s << kColours + QStringList{B} + kUnits;
        QTest::newRow("voice-family") << u"voice-family:"_s
                                      << L({"male", "female", "child", "comedian", "carlos", "romeo", "julie"});
        QTest::newRow("white-spacing") << u"white-spacing:"_s << L({"normal", "nowrap", "pre"});
        QTest::newRow("width") << u"width:"_s << kUnits + L({"%", "auto"});
        QTest::newRow("word-spacing") << u"word-spacing:"_s << kUnits + QStringList{u"normal"_s};

        // Nothing to offer: one blank entry, so the help box gets cleared.
        QTest::newRow("z-index") << u"z-index:"_s << QStringList{B};
        // An empty key, an unknown key, a key in a different case and a key without its colon all
        // get the single blank, so the lookup needs the exact key.
        QTest::newRow("none taken yet") << QString() << QStringList{B};
        QTest::newRow("unknown") << u"colour:"_s << QStringList{B};
        QTest::newRow("case matters") << u"Color:"_s << QStringList{B};
        QTest::newRow("no colon") << u"color"_s << QStringList{B};
    }

    void valueLists()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, expected);
        // The classic values lead unchanged; what CSS3 adds follows them.
        QCOMPARE(CssAssistant::values(property).mid(0, expected.size()), expected);
    }

    // Every listed property leads somewhere: a real list, or the bare blank for
    // the few without values. A misspelt key in the value table shows up here.
    void everyPropertyHasItsList()
    {
        // Walks every property, both the classic ones and those CSS3 adds, so a property with no
        // matching table key fails here.
        for (const QString &p : CssAssistant::properties()) {
            const QStringList v = CssAssistant::values(p);
            // The bare properties must give exactly one blank and nothing else.
            if (kBare.contains(p)) {
                QCOMPARE(v, QStringList{B});
                continue;
            }
            // Any other list must be non-empty and must neither start nor end with a separator.
            QVERIFY2(!v.isEmpty() && !v.first().isEmpty() && !v.last().isEmpty(), qPrintable(p));
            for (qsizetype i = 0; i < v.size(); ++i) {
                // No entry may begin with '@'.
                QVERIFY2(!v[i].startsWith(u'@'), qPrintable(p + u' ' + v[i]));
                QVERIFY2(!(v[i].isEmpty() && v[i - 1].isEmpty()), qPrintable(p));
            }
        }
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestCssAssistant)
#include "tst_cssassistant.moc"
