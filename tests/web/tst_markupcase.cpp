// Lower-case markup: which characters of inserted markup change and which are
// written exactly as before.
#include "ElementWriter.h"
#include "MarkupCase.h"
#include "Settings.h"
#include "Snippet.h"
#include "TagForms.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// textOf joins the pieces' text. stylesOf lists their looks in order, so equal lists mean the same
// number of pieces with the same looks.
QString textOf(const QList<Piece> &pieces)
{
    QString all;
    for (const Piece &p : pieces)
        all += p.text;
    return all;
}

QList<PieceStyle> stylesOf(const QList<Piece> &pieces)
{
    QList<PieceStyle> out;
    for (const Piece &p : pieces)
        out.append(p.style);
    return out;
}

} // namespace

class TestMarkupCase : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds characters that must keep their case: attribute values quoted or not, text
    // between tags, the selection, comments, script inside a comment, entities, PHP, ASP and
    // declarations. Coloured templates carry marks such as {tag} and {plain}, which the expected
    // text shows removed.
    void snippets_data()
    {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("names, not values or text")
            << u"<TABLE BORDER=\"1\" SUMMARY='Ceny A-Z'>{S}</TABLE>"_s << u"Text <B>X</B> &Aacute;"_s
            << u"<table border=\"1\" summary='Ceny A-Z'>Text <B>X</B> &Aacute;</table>"_s;
        QTest::newRow("a value without quotes") << u"<DIV ALIGN=Center>{S}</DIV>"_s << u"x"_s
                                                 << u"<div align=Center>x</div>"_s;
        QTest::newRow("a bare attribute") << u"<OPTION SELECTED VALUE=\"A\">"_s << QString()
                                          << u"<option selected value=\"A\">"_s;
        QTest::newRow("declaration") << u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<HTML>"_s << QString()
                                     << u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>"_s;
        // Inside a comment, even the selection's markup keeps its case.
        QTest::newRow("comment") << u"<!-- {S} -->"_s << u"<P ALIGN=X>"_s << u"<!-- <P ALIGN=X> -->"_s;
        QTest::newRow("script in a comment") << u"<SCRIPT TYPE=\"text/javascript\"><!--\n{S}\n--></SCRIPT>"_s
                                             << u"document.write('<B>')"_s
                                             << u"<script type=\"text/javascript\"><!--\ndocument.write('<B>')\n--></script>"_s;
        QTest::newRow("entity") << u"&nbsp;&Eacute;"_s << QString() << u"&nbsp;&Eacute;"_s;
        QTest::newRow("PHP") << u"<?php \n{S}\n ?>"_s << u"ECHO <B>;"_s << u"<?php \nECHO <B>;\n ?>"_s;
        QTest::newRow("PHP coloured") << u"<?php{script}\n {S}\n{tag} ?{plain}>"_s << u"ECHO <B>;"_s
                                      << u"<?php\n ECHO <B>;\n ?>"_s;
        QTest::newRow("ASP coloured") << u"<% {script}\nOption Explicit\nDim\n{S}\n{tag} %{plain}>"_s << u"A"_s
                                      << u"<% \nOption Explicit\nDim\nA\n %>"_s;
        // One tag-marked piece holds FRAME, NORESIZE and SCROLLING; all three are lowered, and the
        // quoted value keeps its case.
        QTest::newRow("coloured, several names in one mark")
            << u"{tag}   <FRAME{attr} NORESIZE SCROLLING={value}\"AUTO\"{plain}>{S}{tag}</A{plain}>"_s << u"Z"_s
            << u"   <frame noresize scrolling=\"AUTO\">Z</a>"_s;
        QTest::newRow("text between tags") << u"<NOFRAMES>Your browser, FRAMES.<BR>You click</NOFRAMES>"_s << QString()
                                           << u"<noframes>Your browser, FRAMES.<br>You click</noframes>"_s;
    }

    // The same characters in the same looks, only the names in lower case; off,
    // nothing changes at all.
    void snippets()
    {
        QFETCH(QString, templ);
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        // lowered must change only the characters, never the looks or the piece boundaries.
        // written returns the pieces unchanged while lowerCaseTags is false, as it is on a default
        // EditorSettings, and returns the lowered pieces once it is set.
        const QList<Piece> pieces = Snippet::pieces(templ, selection);
        const QList<Piece> lowered = MarkupCase::lowered(pieces);
        QCOMPARE(textOf(lowered), expected);
        QCOMPARE(stylesOf(lowered), stylesOf(pieces));

        EditorSettings settings;
        QCOMPARE(MarkupCase::written(pieces, settings), pieces);
        settings.lowerCaseTags = true;
        QCOMPARE(MarkupCase::written(pieces, settings), lowered);
    }

    // A dialog's element and a whole page skeleton, where one tag piece holds
    // a declaration and several tags.
    void writerPieces()
    {
        // The selected text, "<I>" included, is kept as given, while the element's names are
        // lowered and the quotes in the TITLE value are written as &quot;.
        Element a{u"A"_s, {{u"HREF"_s, u"Index.HTM"_s}, {u"TITLE"_s, u"Say \"HI\""_s}}, {u"B"_s}, true};
        QCOMPARE(textOf(MarkupCase::lowered(ElementWriter::pieces(a, u"Odkaz <I>"_s))),
                 u"<a href=\"Index.HTM\" title=\"Say &quot;HI&quot;\"><b>Odkaz <I></b></a>"_s);
        // The skeleton's declaration and title text keep their case, and the tag and attribute
        // names around them are lowered, including the sound's loop="infinite".
        const QString page = textOf(MarkupCase::lowered(TagForms::documentSkeleton(
            {u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"_s, u"Titulek STRÁNKY"_s, u"Zvuk.WAV"_s}, u"<P>"_s)));
        QVERIFY2(page.startsWith(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>\n<head>\n   <title>"
                                 "Titulek STRÁNKY</title>\n   <bgsound loop=\"infinite\" src=\"Zvuk.WAV\">\n   <meta name=\"Generator\""_s),
                 qPrintable(page));
        QVERIFY2(page.endsWith(u"</head>\n<body>\n<P>\n</body>\n</html>"_s), qPrintable(page));
    }

    // name() lowers a single name, the '=' of an attribute name included, and leaves a declaration
    // as it is.
    void namesFromTheStepPanel()
    {
        EditorSettings settings;
        QCOMPARE(MarkupCase::name(u"TABLE"_s, settings), u"TABLE"_s);
        settings.lowerCaseTags = true;
        QCOMPARE(MarkupCase::name(u"TABLE"_s, settings), u"table"_s);
        QCOMPARE(MarkupCase::name(u"HREFLANG="_s, settings), u"hreflang="_s);
        QCOMPARE(MarkupCase::name(u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML"_s, settings),
                 u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML"_s);
    }
};

QTEST_GUILESS_MAIN(TestMarkupCase)
#include "tst_markupcase.moc"
