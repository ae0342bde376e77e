/*
 * Runs the RTF reader and writer end to end on a QTextDocument. Data-driven rows feed small RTF
 * strings to RtfText::read and check the raw text, character formats, paragraph formats, lists,
 * tables and pictures that come out. Other slots build documents in code, send them through
 * RtfText::write or writeSelection and read them back. Helpers in the anonymous namespace turn a
 * document into strings that can be compared, fetch the format under a word, and make PNG pictures
 * as hex text for \pngblip. The fixture test reads files from the VORNA_FIXTURES directory and
 * checks that every listed word survives import and a further round trip.
 */
#include "RtfParser.h"
#include "RtfText.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// The document is parented to the given object, so tests that pass this leave deleting it to the
// test object.
QTextDocument *readDoc(const QByteArray &rtf, QObject *parent)
{
    auto *doc = new QTextDocument(parent);
    RtfText::read(rtf, doc);
    return doc;
}

// Paragraphs joined by '\n', each list item led by its rendered number.
QString renderedText(const QTextDocument *doc)
{
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        if (QTextList *list = b.textList())
            line.prepend(list->itemText(b) + QLatin1Char(' '));
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// toRawText keeps U+2029 between paragraphs and U+FFFC for images. Only the separator becomes
// '\n', so a final \par shows up as a trailing '\n' in the expected strings.
QString rawText(const QTextDocument *doc)
{
    QString text = doc->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Returns the character format inside the first match of word, or a default format when the word
// is not found.
QTextCharFormat formatAt(const QTextDocument *doc, const QString &word)
{
    const QTextCursor found = doc->find(word);
    if (found.isNull())
        return {};
    // QTextCursor needs a non-const document; this cursor only reads.
    QTextCursor c(const_cast<QTextDocument *>(doc));
    // A cursor's charFormat is the format of the character before its position. Moving one past
    // the match start therefore reads the word's first character, not whatever precedes it.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// Hex text is what \pngblip expects inside a \pict group; callers that need the image itself
// decode it back with fromHex.
QByteArray pngHex(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// Splits text into runs of Unicode word characters after NFC normalisation. A letter stored
// precomposed in one text and with a combining mark in the other still compares equal.
QStringList words(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    for (auto it = word.globalMatch(text.normalized(QString::NormalizationForm_C)); it.hasNext();)
        out.append(it.next().captured());
    return out;
}

// Searches only the root frame's direct children, so a table nested inside a cell is not counted.
QList<QTextTable *> tablesOf(QTextDocument *doc)
{
    QList<QTextTable *> tables;
    for (QTextFrame *f : doc->rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tables.append(t);
    return tables;
}

} // namespace

class TestRtfIo : public QObject
{
    Q_OBJECT

private slots:
    void importsText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Each row gives RTF bytes and the raw text the reader must produce from them.
        QTest::newRow("cp1250 bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'e9\\'f8 \\'9e}") << QString::fromUtf8("Šéř ž");
        QTest::newRow("cp1252 by default") << QByteArray("{\\rtf1\\ansi \\'80 \\'e4\\'df \\'9c}") << QString::fromUtf8("€ äß œ");
        QTest::newRow("font charset beats the document page")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}{\\f1\\fcharset238 B;}}\\f0\\'e8{\\f1\\'e8}\\'e8}")
            << QString::fromUtf8("èčè");
        QTest::newRow("uc1 skips one fallback") << QByteArray("{\\rtf1\\uc1 a\\u345?b\\u269\\'e8c}") << QString::fromUtf8("ařbčc");
        QTest::newRow("uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 a\\u345 b}") << QString::fromUtf8("ařb");
        QTest::newRow("uc2 in a group, negative code")
            << QByteArray("{\\rtf1{\\uc2\\u-3913\\'3f\\'3fx}\\u-3913?y}") << QString::fromUtf8("\uF0B7x\uF0B7y");
        // Adding 65536 turns -10179 and -8704 into 0xD83D and 0xDE00, a surrogate pair that must
        // end up as one character.
        QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\uc1\\u-10179?\\u-8704?}") << QString::fromUtf8("😀");
        // \line becomes U+2028 inside the paragraph, while \page starts a new paragraph and so
        // shows as '\n'.
        QTest::newRow("line, tab, page, symbols")
            << QByteArray("{\\rtf1 a\\line b\\tab c\\page d\\~e\\emdash\\ldblquote f\\rdblquote}")
            << QString::fromUtf8("a\u2028b\tc\nd\u00A0e—“f”");
        QTest::newRow("list text is not text")
            << QByteArray("{\\rtf1{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}one\\par{\\listtext 2.\\tab}two}")
            << "one\ntwo";
        QTest::newRow("starred and known skipped destinations")
            << QByteArray("{\\rtf1{\\*\\unknownthing junk}{\\stylesheet{\\s0 Normal;}}{\\header head}"
                          "a{\\*\\bkmkstart x}b}")
            << "ab";
        // Footnotes are moved after the body as paragraphs of their own. Each \chftn becomes the
        // running footnote number, 1 and then 2, both in the text and in its footnote.
        QTest::newRow("footnotes follow the text, numbered as in it")
            << QByteArray("{\\rtf1\\ansicpg1250 A{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} Hora,\\par 1603 m.} b."
                          "{\\super\\chftn}{\\*\\footnote \\chftn Druh\\'e1.}\\par}")
            << QString::fromUtf8("A1 b.2\n1 Hora, 1603 m.\n2 Druh\u00e1.");
        QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b}") << "ab";
        QTest::newRow("field result only")
            << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst{ HYPERLINK \"http://x.cz/\" }}{\\fldrslt{\\ul here}}} now}")
            << "see here now";
        QTest::newRow("object shows its result")
            << QByteArray("{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result b}}c}") << "abc";
        QTest::newRow("bin data is skipped") << QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }{}}b}") << "ab";
        // The explicit length of 13 keeps the NUL and the bytes after it; the reader must ignore
        // them once the outer group has closed.
        QTest::newRow("nothing after the file") << QByteArray("{\\rtf1 a}\0junk", 13) << "a";
        // \bin6 takes the six characters after its delimiter, braces and backslash included, so
        // "xy}{\b" neither closes nor opens a group and only " Z after" follows "A ".
        QTest::newRow("binary data in the text is skipped")
            << QByteArray("{\\rtf1\\ansi\\pard A \\bin6 xy}{\\b Z after\\par }") << "A  Z after\n";
        // A byte the code page leaves undefined is not dropped; it maps to the control character
        // with the same value.
        QTest::newRow("undefined byte is its control character")
            << QByteArray("{\\rtf1\\ansicpg1250 a\\'81b}") << QString::fromUtf8("a\u0081b");
    }
    void importsText()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        RtfText::read(rtf, &doc);
        // QTEST compares the result against the row's "text" column.
        QTEST(rawText(&doc), "text");
    }

    void importsCharacterFormats_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("property");
        QTest::addColumn<QVariant>("value");
        // Shared font and colour tables. Colour 0 is the empty auto entry, so \cf2 picks blue and
        // \highlight1 picks red.
        const QByteArray head = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
        QTest::newRow("bold") << head + "a {\\b word} b}" << int(QTextFormat::FontWeight) << QVariant(int(QFont::Bold));
        // \b0 sets the weight explicitly back to normal instead of leaving it unset.
        QTest::newRow("bold off") << head + "\\b a \\b0 word}" << int(QTextFormat::FontWeight) << QVariant(int(QFont::Normal));
        QTest::newRow("italic") << head + "{\\i word}}" << int(QTextFormat::FontItalic) << QVariant(true);
        QTest::newRow("underline word") << head + "{\\ulw word}}" << int(QTextFormat::TextUnderlineStyle)
                                        << QVariant(int(QTextCharFormat::SingleUnderline));
        QTest::newRow("strike") << head + "{\\strike word}}" << int(QTextFormat::FontStrikeOut) << QVariant(true);
        QTest::newRow("super") << head + "x{\\super word}}" << int(QTextFormat::TextVerticalAlignment)
                               << QVariant(int(QTextCharFormat::AlignSuperScript));
        QTest::newRow("sub then nosupersub") << head + "\\sub x\\nosupersub word}" << int(QTextFormat::TextVerticalAlignment)
                                             << QVariant(int(QTextCharFormat::AlignNormal));
        // \fs counts half-points: 31 / 2 = 15.5.
        QTest::newRow("size") << head + "{\\fs31 word}}" << int(QTextFormat::FontPointSize) << QVariant(15.5);
        QTest::newRow("font") << head + "\\f0 a {\\f1 word}}" << int(QTextFormat::FontFamilies)
                              << QVariant(QStringList{QStringLiteral("Courier New")});
        QTest::newRow("colour") << head + "{\\cf2 word}}" << int(QTextFormat::ForegroundBrush) << QVariant(QBrush(QColor(0, 0, 255)));
        QTest::newRow("highlight") << head + "{\\highlight1 word}}" << int(QTextFormat::BackgroundBrush)
                                   << QVariant(QBrush(QColor(255, 0, 0)));
        // After \plain the italic property is not set at all, so an invalid QVariant is expected
        // rather than false.
        QTest::newRow("plain resets") << head + "\\b\\i\\plain word}" << int(QTextFormat::FontItalic) << QVariant();
        QTest::newRow("hyperlink")
            << head + "{\\field{\\*\\fldinst HYPERLINK \"https://example.cz/a?b=1\"}{\\fldrslt word}}}"
            << int(QTextFormat::AnchorHref) << QVariant(QStringLiteral("https://example.cz/a?b=1"));
        // The \l switch makes the target a local bookmark, which the reader turns into an href
        // that starts with '#'.
        QTest::newRow("local hyperlink")
            << head + "{\\field{\\*\\fldinst {HYPERLINK \\\\l \"kap1\"}}{\\fldrslt {word}}}}"
            << int(QTextFormat::AnchorHref) << QVariant(QStringLiteral("#kap1"));
    }
    void importsCharacterFormats()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, property);
        QFETCH(QVariant, value);
        QTextDocument doc;
        RtfText::read(rtf, &doc);
        const QTextCharFormat f = formatAt(&doc, QStringLiteral("word"));
        QCOMPARE(f.property(property), value);
    }

    void importsParagraphFormats()
    {
        QTextDocument doc;
        // Three paragraphs ended by \par, plus the empty paragraph after the last \par, make four
        // blocks.
        RtfText::read("{\\rtf1\\pard\\qc centred\\par\\pard\\qr\\li300\\ri150\\fi-150 right\\par\\pard plain\\par}", &doc);
        QCOMPARE(doc.blockCount(), 4);
        QCOMPARE(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextBlockFormat right = doc.findBlockByNumber(1).blockFormat();
        QVERIFY(right.alignment() & Qt::AlignRight);
        // Twips are divided by 15: \li300 gives 20.0, \ri150 gives 10.0 and \fi-150 gives a
        // first-line indent of -10.0.
        QCOMPARE(right.leftMargin(), 20.0);
        QCOMPARE(right.rightMargin(), 10.0);
        QCOMPARE(right.textIndent(), -10.0);
        // \pard resets the margins and alignment carried over from the previous paragraph.
        const QTextBlockFormat plain = doc.findBlockByNumber(2).blockFormat();
        QCOMPARE(plain.leftMargin(), 0.0);
        QVERIFY(!(plain.alignment() & Qt::AlignRight));
    }

    void importsLists_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("rendered");
        QTest::newRow("old-style bullets and numbers")
            << QByteArray("{\\rtf1\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li360 a\\par"
                          "{\\pntext\\'b7\\tab}b\\par\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}\\li360 c\\par"
                          "{\\pntext 2.\\tab}d\\par\\pard e\\par}")
            << QString::fromUtf8(". a\n. b\n1. c\n2. d\ne\n");
        // \ls1 maps to list 7 through the override table. The plain "between" paragraph does not
        // restart the count, so "two" is numbered 2. \ilvl1 selects the second level, which
        // renders as "a.".
        QTest::newRow("numbering survives a plain paragraph between")
            << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
                          "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}}\\listid7}{\\list{\\listlevel\\levelnfc23}\\listid8}}"
                          "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
                          "{\\listtext 1.\\tab}\\pard\\ls1 one\\par{\\listtext a.\\tab}\\pard\\ls1\\ilvl1 sub\\par"
                          "\\pard between\\par{\\listtext 2.\\tab}\\pard\\ls1 two\\par"
                          "{\\listtext\\'b7\\tab}\\pard\\ls2 dot\\par\\pard}")
            << QString::fromUtf8("1. one\na. sub\nbetween\n2. two\n. dot\n");
        // \ls9 has no entry in any table, yet the two paragraphs still form one numbered list.
        QTest::newRow("list number text without a table")
            << QByteArray("{\\rtf1{\\listtext 1.\\tab}\\pard\\ls9 x\\par{\\listtext 2.\\tab}\\pard\\ls9 y\\par\\pard}")
            << QString::fromUtf8("1. x\n2. y\n");
    }
    void importsLists()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        RtfText::read(rtf, &doc);
        QString rendered = renderedText(&doc);
        // Bullets are drawn as U+2022; replacing them with '.' keeps the expected strings ASCII.
        rendered.replace(QChar(0x2022), QLatin1Char('.'));
        QTEST(rendered, "rendered");
    }

    void importsTables()
    {
        QTextDocument doc;
        // The first two rows have two and three cells, and they join one table that is as wide as
        // the larger row. The "after" paragraph ends that table, so the last row forms a second
        // table.
        RtfText::read("{\\rtf1 before\\par"
                      "\\trowd\\cellx1500\\cellx3000\\pard\\intbl a1\\cell a2\\par more\\cell\\row"
                      "\\trowd\\cellx1500\\cellx3000\\cellx4500\\pard\\intbl b1\\cell\\cell b3\\cell\\row"
                      "\\pard after\\par"
                      "\\trowd\\cellx2000\\intbl x\\cell\\row}",
                      &doc);
        const QList<QTextTable *> tables = tablesOf(&doc);
        QCOMPARE(tables.size(), 2);
        QTextTable *t = tables.first();
        QCOMPARE(t->rows(), 2);
        QCOMPARE(t->columns(), 3);
        // Selects from the cell's first to its last cursor position and joins the cell's
        // paragraphs with '|'.
        auto cellText = [](QTextTable *table, int r, int c) {
            QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
            cur.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cur.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('|'));
        };
        QCOMPARE(cellText(t, 0, 0), QStringLiteral("a1"));
        // A \par inside a cell splits the cell into two blocks.
        QCOMPARE(cellText(t, 0, 1), QStringLiteral("a2|more"));
        // \cell\cell leaves the middle cell of the second row empty.
        QCOMPARE(cellText(t, 1, 1), QString());
        QCOMPARE(cellText(t, 1, 2), QStringLiteral("b3"));
        QCOMPARE(cellText(tables.at(1), 0, 0), QStringLiteral("x"));
        // No blank paragraph is left between the text and the tables.
        QCOMPARE(doc.begin().text(), QStringLiteral("before"));
        QCOMPARE(QTextCursor(doc.begin()).currentTable(), nullptr);
        // The table starts right after the first block, and the block just past the table's last
        // position is "after".
        QCOMPARE(doc.begin().next().position(), t->firstPosition());
        QCOMPARE(doc.findBlock(t->lastPosition() + 1).text(), QStringLiteral("after"));
    }

    void importsPictures()
    {
        QTextDocument doc;
        const QByteArray png = pngHex(QSize(6, 4), Qt::red);
        // \shppict carries the PNG and \nonshppict an alternative form of the same picture. Only
        // one of them may appear, so 'a' and 'b' are separated by a single object. The second
        // \pict is a metafile the reader cannot draw.
        RtfText::read("{\\rtf1 a{\\*\\shppict{\\pict{\\*\\picprop x}\\pngblip\\picw6\\pich4\\picwgoal180\\pichgoal120 " + png
                          + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b{\\pict\\wmetafile8\\picwgoal300\\pichgoal300 0102}c}",
                      &doc);
        QCOMPARE(rawText(&doc), QStringLiteral("a\uFFFCb\uFFFCc"));
        QList<QTextImageFormat> images;
        // Walks the fragments of the first block only, since all of this content sits in one
        // paragraph.
        for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.append(it.fragment().charFormat().toImageFormat());
        QCOMPARE(images.size(), 2);
        // The display size comes from the goal sizes, not the 6x4 pixels: 180 / 15 = 12.0 and 120
        // / 15 = 8.0.
        QCOMPARE(images.at(0).width(), 12.0);
        QCOMPARE(images.at(0).height(), 8.0);
        // The image format's name is the resource URL under which the decoded pixels were
        // registered.
        const QImage first = doc.resource(QTextDocument::ImageResource, QUrl(images.at(0).name())).value<QImage>();
        QCOMPARE(first.size(), QSize(6, 4));
        QCOMPARE(first.pixelColor(2, 2), QColor(Qt::red));
        // A kind we cannot draw still holds its place with a placeholder of its size.
        const QImage placeholder = doc.resource(QTextDocument::ImageResource, QUrl(images.at(1).name())).value<QImage>();
        QVERIFY(!placeholder.isNull());
        // The placeholder keeps the goal width: 300 / 15 = 20.0.
        QCOMPARE(images.at(1).width(), 20.0);
    }

    void exportWritesAnsiFallbacks()
    {
        QTextDocument doc;
        doc.setPlainText(QString::fromUtf8("Žluť{}\\ 中"));
        const QByteArray rtf = RtfText::write(&doc);
        // The letters in this text fit code page 1250, and the writer names that page in the
        // header.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        QVERIFY(rtf.contains("\\u381\\'8elu\\u357\\'9d\\{\\}\\\\ \\u20013?"));
        QVERIFY(rtf.contains("{\\fonttbl"));
        QVERIFY(rtf.contains("{\\colortbl"));
        // A control standing for a byte the page leaves undefined goes out as that byte.
        QTextDocument controls;
        controls.setPlainText(QString(QChar(0x81)));
        QVERIFY(RtfText::write(&controls).contains("\\u129\\'81"));
    }

    void roundTripKeepsTextAndFormats()
    {
        // Builds one document with every feature the writer handles, then writes it, reads it back
        // and compares both the text and individual formats.
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setForeground(QColor(0, 128, 0));
        QTextCharFormat sup;
        sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        sup.setFontStrikeOut(true);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("https://example.cz/\"q\""));
        link.setFontUnderline(true);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(centred);
        c.insertText(QStringLiteral("Příliš "));
        c.insertText(QStringLiteral("tučně"), bold);
        // An explicit empty format stops bold from carrying on into " x".
        c.insertText(QStringLiteral(" x"), QTextCharFormat());
        c.insertText(QStringLiteral("2"), sup);
        c.insertText(QStringLiteral(" "), QTextCharFormat());
        c.insertText(QStringLiteral("odkaz"), link);
        // A new block with default formats ends the centred paragraph, so only the first block is
        // centred.
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextListFormat numbered;
        numbered.setStyle(QTextListFormat::ListDecimal);
        c.createList(numbered);
        c.insertText(QStringLiteral("první"));
        c.insertBlock();
        c.insertText(QStringLiteral("druhá"));
        QTextListFormat nested;
        nested.setStyle(QTextListFormat::ListLowerAlpha);
        // Indent 2 puts the lettered list one level below the decimal list.
        nested.setIndent(2);
        c.insertBlock();
        c.createList(nested);
        c.insertText(QStringLiteral("vnořená"));
        // A default block format takes the next paragraph out of the list before the table.
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("před tabulkou"));
        QTextTable *table = c.insertTable(2, 2);
        c.insertText(QStringLiteral("A1"));
        c.movePosition(QTextCursor::NextCell);
        c.insertText(QStringLiteral("B1"));
        c.insertBlock();
        c.insertText(QStringLiteral("B1b"));
        // Two NextCell moves skip cell (1,0), which stays empty.
        c.movePosition(QTextCursor::NextCell);
        c.movePosition(QTextCursor::NextCell);
        c.insertText(QStringLiteral("B2"));
        // One past the table's last position is the block after the table.
        c.setPosition(table->lastPosition() + 1);
        // The pixels are registered under a resource URL so the writer can find them through the
        // image name.
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem://pic")),
                        QImage::fromData(QByteArray::fromHex(pngHex(QSize(5, 3), Qt::blue))));
        QTextImageFormat image;
        image.setName(QStringLiteral("mem://pic"));
        image.setWidth(10);
        image.setHeight(6);
        c.insertText(QStringLiteral("obrázek "));
        c.insertImage(image);

        const QByteArray rtf = RtfText::write(&doc);
        QTextDocument *back = readDoc(rtf, this);
        QCOMPARE(renderedText(back), renderedText(&doc));
        QCOMPARE(rawText(back), rawText(&doc));
        // And a second trip writes the same file.
        QCOMPARE(RtfText::write(back), rtf);

        QCOMPARE(formatAt(back, QStringLiteral("tučně")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(back, QStringLiteral("tučně")).foreground().color(), QColor(0, 128, 0));
        QCOMPARE(formatAt(back, QStringLiteral("Příliš")).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatAt(back, QStringLiteral("2")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QVERIFY(formatAt(back, QStringLiteral("2")).fontStrikeOut());
        // Quotes in the href come back percent-encoded, so the encoded form is expected.
        QCOMPARE(formatAt(back, QStringLiteral("odkaz")).anchorHref(), QStringLiteral("https://example.cz/%22q%22"));
        QCOMPARE(back->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QTextList *list = back->findBlockByNumber(1).textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        // Blocks 1 and 2 share one QTextList, so the numbering continues instead of restarting.
        QCOMPARE(back->findBlockByNumber(2).textList(), list);
        QCOMPARE(back->findBlockByNumber(3).textList()->format().style(), QTextListFormat::ListLowerAlpha);
        QCOMPARE(back->findBlockByNumber(3).textList()->format().indent(), 2);
        QCOMPARE(tablesOf(back).size(), 1);
        QCOMPARE(tablesOf(back).first()->rows(), 2);
        QCOMPARE(tablesOf(back).first()->columns(), 2);
        // U+FFFC is the object replacement character that stands for the image in the text.
        const QTextCharFormat picture = formatAt(back, QStringLiteral("\uFFFC"));
        QVERIFY(picture.isImageFormat());
        QCOMPARE(picture.toImageFormat().width(), 10.0);
        const QImage pixels = back->resource(QTextDocument::ImageResource, QUrl(picture.toImageFormat().name())).value<QImage>();
        QCOMPARE(pixels.size(), QSize(5, 3));
        QCOMPARE(pixels.pixelColor(1, 1), QColor(Qt::blue));
    }

    void selectionCopiesAndPastes()
    {
        QTextDocument source;
        RtfText::read("{\\rtf1 one {\\b two} three\\par four {\\i five}}", &source);
        QTextCursor sel(&source);
        // Position 4 is just past "one ", and the end is two letters into "five", so the selection
        // runs from "two" to "fi".
        sel.setPosition(4);
        sel.setPosition(source.toPlainText().indexOf(QLatin1String("five")) + 2, QTextCursor::KeepAnchor);
        const QByteArray clip = RtfText::writeSelection(sel);
        QVERIFY(RtfParser::isRtf(clip));

        QTextDocument target;
        target.setPlainText(QStringLiteral("[]"));
        QTextCursor at(&target);
        at.setPosition(1);
        // Pasting at position 1 puts the text between the brackets, and the selection's formats
        // travel with it.
        RtfText::insert(clip, at);
        QCOMPARE(rawText(&target), QStringLiteral("[two three\nfour fi]"));
        QCOMPARE(formatAt(&target, QStringLiteral("two")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(&target, QStringLiteral("fi")).fontItalic());
        // The cursor is left after the pasted text, just before ']'.
        QCOMPARE(at.position(), rawText(&target).size() - 1);

        // Pasted pictures bring their pixels along.
        QTextDocument pictured;
        RtfText::read("{\\rtf1 x{\\pict\\pngblip " + pngHex(QSize(2, 2), Qt::green) + "}y}", &pictured);
        QTextCursor all(&pictured);
        all.select(QTextCursor::Document);
        QTextCursor end(&target);
        end.movePosition(QTextCursor::End);
        // The picture's pixels must be carried inside the RTF and registered again in target.
        RtfText::insert(RtfText::writeSelection(all), end);
        const QTextCharFormat image = formatAt(&target, QStringLiteral("\uFFFC"));
        QVERIFY(image.isImageFormat());
        QCOMPARE(target.resource(QTextDocument::ImageResource, QUrl(image.toImageFormat().name())).value<QImage>().pixelColor(0, 0),
                 QColor(Qt::green));
    }

    void realFilesKeepTheirWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cp1250, bullets, picture") << "cp1250-bullets-picture";
        QTest::newRow("lists and tables") << "lists-table";
        QTest::newRow("links") << "links";
        QTest::newRow("czech") << "czech";
    }
    void realFilesKeepTheirWords()
    {
        QFETCH(QString, name);
        // VORNA_FIXTURES is a compile-time path; each row needs NAME.rtf and NAME.words.txt there.
        const QString base = QStringLiteral(VORNA_FIXTURES "/rtfio/") + name;
        QFile rtfFile(base + QStringLiteral(".rtf"));
        QFile wordsFile(base + QStringLiteral(".words.txt"));
        QVERIFY(rtfFile.open(QIODevice::ReadOnly));
        QVERIFY(wordsFile.open(QIODevice::ReadOnly));
        QTextDocument *doc = readDoc(rtfFile.readAll(), this);
        QStringList missing = words(QString::fromUtf8(wordsFile.readAll()));
        // removeOne strikes out one occurrence per word found, so a word listed twice must appear
        // twice in the document.
        for (const QString &w : words(renderedText(doc)))
            missing.removeOne(w);
        QCOMPARE(missing, QStringList());
        // Writing and reading again must change nothing visible.
        QTextDocument *back = readDoc(RtfText::write(doc), this);
        QCOMPARE(renderedText(back), renderedText(doc));
    }
};

QTEST_MAIN(TestRtfIo)
#include "tst_rtfio.moc"
