// The step panel's HTML catalogue: tags, attributes of a tag, values of an attribute.
#include "HtmlAssistant.h"

#include <QSet>
#include <QTest>

namespace {

// The first entry of the tag list: the DOCTYPE opening up to the DTD name. attributes_data expects
// its "attributes" to be the possible endings of the declaration.
const QString kDoctype = QStringLiteral("!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML");

// Splits a blank-separated Latin-1 literal into entries. SkipEmptyParts keeps doubled or trailing
// blanks from adding empty strings, so long expected lists can be written as one string literal.
QStringList words(const char *blankSeparated)
{
    return QString::fromLatin1(blankSeparated).split(u' ', Qt::SkipEmptyParts);
}

// The six core attributes. Rows build expected lists around this run to pin where it sits in a
// tag's list: alone for B, after ALIGN= for H, first for LI.
const QStringList kCore = words("CLASS= DIR= ID= LANG= STYLE= TITLE=");

// The MIME list expected for ENCTYPE=, and for TYPE= on SCRIPT or with no tag. It is compared in
// this order.
const QStringList kMime = words(
    "application/msword application/pdf application/postscript application/sgml application/vnd.ms-excel "
    "application/vnd.ms-works application/xml application/zip audio/basic audio/mpeg audio/vnd.qcelp audio/x-aiff "
    "audio/x-wav audio/x-mp3 image/gif image/jpeg image/png image/tiff text/css text/ecmascript text/html "
    "text/jscript text/javascript text/plain text/rtf text/sgml text/vbscript text/xml video/quicktime video/mpeg "
    "video/x-msvideo video/x-sgi-movie");

// The language codes expected for both LANG= and HREFLANG=, in this order.
const QStringList kLanguages = words("af ar bg be cs da de el en es et fa fi fr in is it ja ko lt mk ms nl no pl pt ro "
                                     "ru sb sq sk sl sr sv th tr uk vi zh");

} // namespace

// Checks the HTML catalogue that HtmlAssistant returns. Most checks compare only a leading slice
// of the real list, so entries appended after the classic ones do not break them.
class TestHtmlAssistant : public QObject
{
    Q_OBJECT
private slots:
    // Pins the classic block: 81 tags running from the DOCTYPE entry through A to VAR, followed by
    // ARTICLE at index 81. It also pins headings as a single entry H placed right after FRAMESET,
    // with no H1.
    void tagList()
    {
        // The classic 81 first, then today's elements.
        const QStringList all = HtmlAssistant::tags();
        const QStringList tags = all.mid(0, 81);
        QCOMPARE(tags.first(), kDoctype);
        QCOMPARE(tags.at(1), u"A");
        QCOMPARE(tags.last(), u"VAR");
        QCOMPARE(all.at(81), u"ARTICLE");
        QVERIFY(all.contains(u"SECTION"));
        // Building a QSet drops duplicates, so equal sizes mean every tag name in the whole list
        // occurs once.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // One entry serves all headings.
        QCOMPARE(tags.indexOf(u"H"), tags.indexOf(u"FRAMESET") + 1);
        QVERIFY(!tags.contains(u"H1"));
        QCOMPARE(QSet<QString>(tags.begin(), tags.end()).size(), tags.size());
    }

    // A tag in the list with no attribute row would leave the panel blank.
    void everyTagHasAttributes()
    {
        // QVERIFY2 returns at the first failure and names that tag, so later tags are not checked
        // in the same run.
        for (const QString &tag : HtmlAssistant::tags())
            QVERIFY2(!HtmlAssistant::attributes(tag).isEmpty(), qPrintable(tag));
    }

    // Pins the order of attributes, which is not always alphabetical: A puts CHARSET= after
    // HREFLANG=, and TD puts CHAR= after HEIGHT=. Bare attributes such as NOWRAP, NOSHADE, DEFER
    // and CHECKED carry no "=". An unknown tag, an empty tag or part of the declaration gives a
    // list holding one empty string.
    void attributes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("declaration ends") << kDoctype
                                          << QStringList{"3.2//EN\"", "3.2 Final//EN\"", "3.2 Draft//EN\"",
                                                         "4.01//EN\"", "4.01 Transitional//EN\"",
                                                         "4.01 Frameset//EN\""};
        // The concatenation makes the expected list ALIGN= followed by the six core entries, seven
        // in all.
        QTest::newRow("H: ALIGN then core") << "H" << QStringList{"ALIGN="} + kCore;
        QTest::newRow("B: core alone") << "B" << kCore;
        QTest::newRow("CAPTION: core in the middle")
            << "CAPTION" << QStringList{"ALIGN="} + kCore + QStringList{"VALIGN="};
        QTest::newRow("LI: core first") << "LI" << kCore + words("TYPE= VALUE=");
        QTest::newRow("A: CHARSET after HREFLANG")
            << "A"
            << words("ACCESSKEY= CLASS= DIR= HREF= HREFLANG= CHARSET= ID= LANG= NAME= REL= REV= STYLE= TABINDEX= "
                     "TARGET= TITLE= TYPE=");
        QTest::newRow("TD: CHAR after HEIGHT, NOWRAP bare")
            << "TD"
            << words("ABBR= ALIGN= AXIS= BGCOLOR= CLASS= COLSPAN= DIR= HEADERS= HEIGHT= CHAR= CHAROFF= ID= LANG= "
                     "NOWRAP ROWSPAN= SCOPE= STYLE= TITLE= VALIGN= WIDTH=");
        QTest::newRow("COL keeps CHAR before CLASS")
            << "COL" << words("ALIGN= CHAR= CHAROFF= CLASS= DIR= ID= LANG= SPAN= STYLE= TITLE= VALIGN= WIDTH=");
        QTest::newRow("INPUT: CHECKED after DISABLED")
            << "INPUT"
            << words("ACCEPT= ACCESSKEY= ALIGN= ALT= CLASS= DIR= DISABLED CHECKED ID= ISMAP LANG= MAXLENGTH= NAME= "
                     "SIZE= SRC= STYLE= TABINDEX= TITLE= TYPE= USEMAP= VALUE=");
        QTest::newRow("APPLET keeps BORDER after CODEBASE")
            << "APPLET"
            << words("ALIGN= ALT= ARCHIVE= CLASS= CODE= CODEBASE= BORDER= HEIGHT= HSPACE= ID= LANG= NAME= OBJECT= "
                     "STYLE= TITLE= VSPACE= WIDTH=");
        QTest::newRow("THEAD shares its row")
            << "THEAD" << words("ALIGN= CLASS= DIR= CHAR= CHAROFF= ID= LANG= STYLE= TITLE= VALIGN=");
        QTest::newRow("HR: NOSHADE bare")
            << "HR" << words("ALIGN= CLASS= DIR= ID= LANG= NOSHADE SIZE= STYLE= TITLE= WIDTH=");
        QTest::newRow("SCRIPT") << "SCRIPT" << words("DEFER CHARSET= LANGUAGE= SRC= TYPE=");
        QTest::newRow("TITLE") << "TITLE" << words("DIR= LANG=");
        QTest::newRow("unknown tag: one empty entry") << "BLINK" << QStringList{QString()};
        QTest::newRow("no tag taken yet") << "" << QStringList{QString()};
        QTest::newRow("part of the declaration") << "!DOCTYPE" << QStringList{QString()};
    }
    // mid(0, n) takes at most n leading entries. A shorter actual list yields a shorter slice and
    // fails the comparison.
    void attributes()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, expected);
        // The classic entries lead unchanged; what HTML5 adds follows them.
        QCOMPARE(HtmlAssistant::attributes(tag).mid(0, expected.size()), expected);
    }

    // TYPE= depends on the tag: INPUT, BUTTON, OL, UL and LI each have their own list, and LI
    // gives OL's numbering followed by UL's bullets. Other tags, or no tag, give the MIME list.
    // Attributes without a list, bare attributes and an empty attribute give one empty entry.
    // NAME= outside META expects an empty list instead.
    void values_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("TYPE= INPUT")
            << "TYPE=" << "INPUT" << words("button checkbox file hidden image password radio reset submit text");
        QTest::newRow("TYPE= BUTTON") << "TYPE=" << "BUTTON" << words("button reset submit");
        QTest::newRow("TYPE= OL") << "TYPE=" << "OL" << words("1 a A i I");
        QTest::newRow("TYPE= UL") << "TYPE=" << "UL" << words("circle disc square");
        QTest::newRow("TYPE= LI") << "TYPE=" << "LI" << words("1 a A i I circle disc square");
        QTest::newRow("TYPE= SCRIPT: MIME") << "TYPE=" << "SCRIPT" << kMime;
        QTest::newRow("TYPE= no tag: MIME") << "TYPE=" << "" << kMime;
        QTest::newRow("ENCTYPE=") << "ENCTYPE=" << "FORM" << kMime;
        QTest::newRow("ALIGN= TD") << "ALIGN=" << "TD" << words("bottom center left middle right top");
        QTest::newRow("ALIGN= IMG") << "ALIGN=" << "IMG" << words("bottom center left middle right top");
        QTest::newRow("VALIGN=") << "VALIGN=" << "TD" << words("bottom middle top");
        QTest::newRow("CLEAR=") << "CLEAR=" << "BR" << words("all left right none");
        QTest::newRow("NAME= META")
            << "NAME=" << "META" << words("author copyright date DC.identifier description generator keywords");
        QTest::newRow("NAME= other tag") << "NAME=" << "A" << QStringList{};
        QTest::newRow("HTTP-EQUIV=")
            << "HTTP-EQUIV=" << "META" << words("Content-Language Content-Type Expires Refresh Reply-To");
        QTest::newRow("MEDIA=") << "MEDIA=" << "LINK"
                                << words("all aural braille handheld print projection screen tv tty");
        QTest::newRow("TARGET=") << "TARGET=" << "A" << words("_blank _parent _self _top");
        QTest::newRow("FRAMEBORDER=") << "FRAMEBORDER=" << "IFRAME" << words("0 1");
        QTest::newRow("HREFLANG=") << "HREFLANG=" << "A" << kLanguages;
        QTest::newRow("LANG=") << "LANG=" << "HTML" << kLanguages;
        QTest::newRow("CHARSET=")
            << "CHARSET=" << "LINK"
            << words("iso-8859-1 macintosh windows-1252 iso-8859-2 x-mac-ce windows-1250 iso-8859-4 windows-1257 "
                     "iso-8859-5 x-mac-cyrillic windows-1251 iso-8859-6 x-mac-arabic windows-1256 iso-8859-7 "
                     "x-mac-greek windows-1253 iso-8859-8 x-mac-hebrew windows-1255 iso-8859-9 x-mac-turkish "
                     "windows-1254 iso-2022-jp x-mac-japanese shift-jis iso-2022-kr x-mac-korean x-mac-chinesetrad "
                     "x-mac-chinesesimp");
        QTest::newRow("REV=")
            << "REV=" << "A"
            << words("alternate appendix bookmark chapter contents copyright glossary help index next offline prev "
                     "previous section start stylesheet subsection");
        QTest::newRow("attribute without list: one empty entry") << "BGCOLOR=" << "BODY" << QStringList{QString()};
        QTest::newRow("HREF=") << "HREF=" << "A" << QStringList{QString()};
        QTest::newRow("bare attribute") << "NOHREF" << "AREA" << QStringList{QString()};
        QTest::newRow("no attribute taken yet") << "" << "" << QStringList{QString()};
    }
    // The font families are passed as {"Ignored"}; no expected list here contains that entry.
    void values()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, tag);
        QFETCH(QStringList, expected);
        // The classic values lead unchanged; what HTML5 adds follows them.
        QCOMPARE(HtmlAssistant::values(attribute, tag, {"Ignored"}).mid(0, expected.size()), expected);
    }

    // FACE= returns the given families unchanged and in order, or an empty list when none are
    // given. Unlike the rows above, this compares the whole list.
    void faceListsTheGivenFamilies()
    {
        const QStringList families{"Sans", "DejaVu Serif", "Noto Mono"};
        QCOMPARE(HtmlAssistant::values("FACE=", "FONT", families), families);
        QCOMPARE(HtmlAssistant::values("FACE=", "FONT", {}), QStringList{});
    }
};

// Same harness as the other test files: a GUI-less main, plus the moc output for the in-file
// Q_OBJECT class.
QTEST_GUILESS_MAIN(TestHtmlAssistant)
#include "tst_htmlassistant.moc"
