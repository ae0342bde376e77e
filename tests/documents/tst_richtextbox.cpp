// The editing surface: text and selection, attributes, events, views.
#include "Document.h"
#include "RichTextBox.h"
#include "RtfText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

// Each slot builds a Document model and a RichTextBox over it; edits through the box mark that
// model as changed, as editsMarkTheDocumentAndSelChangeFires checks.
class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void selTextReplacesTheSelectionAndLeavesTheCaretAfter()
    {
        Document model(1);
        RichTextBox box(model);
        box.setText(QStringLiteral("Hello world"));
        // select takes a start and a length, so this covers "world" at 6 to 10.
        box.select(6, 5);
        QCOMPARE(box.selText(), QStringLiteral("world"));
        // Replacing 5 characters with 12 puts the caret right after the inserted text: 6 + 12 =
        // 18, with nothing selected.
        box.setSelText(QStringLiteral("there\nfriend"));
        QCOMPARE(box.text(), QStringLiteral("Hello there\nfriend"));
        QCOMPARE(box.selStart(), 18);
        QCOMPARE(box.selLength(), 0);
        QCOMPARE(box.lineCount(), 2);
        QCOMPARE(box.lineFromChar(13), 1);
        QCOMPARE(box.lineStart(1), 12);
        QCOMPARE(box.caretLine(), 1);
    }

    void insertionTakesTheAttributesInForceAtTheCaret()
    {
        Document model(1);
        RichTextBox box(model);
        // Attributes set with nothing selected apply to the text inserted next at the caret.
        box.setSelColor(QColor(0, 0, 255));
        box.setSelBold(true);
        box.setSelText(QStringLiteral("<TD"));
        box.setSelColor(Qt::black);
        box.setSelBold(false);
        // The black, non-bold attributes set just before cover ">x", so "<TD" keeps blue and bold.
        box.setSelText(QStringLiteral(">x"));
        box.select(0, 3);
        QCOMPARE(box.selColor(), std::optional<QColor>(QColor(0, 0, 255)));
        QCOMPARE(box.selBold(), std::optional<bool>(true));
        // The range covers a blue bold letter and black plain ones, so colour and bold read as no
        // value.
        box.select(2, 3); // "D>x": mixed
        QCOMPARE(box.selColor(), std::optional<QColor>());
        QCOMPARE(box.selBold(), std::optional<bool>());
        // Italic was never set anywhere, so it reads as a definite false.
        QCOMPARE(box.selItalic(), std::optional<bool>(false));
    }

    void paragraphAttributesReadAsNoValueWhenMixed()
    {
        Document model(1);
        RichTextBox box(model);
        box.setText(QStringLiteral("one\ntwo"));
        // An empty selection at 0 puts the caret in the first paragraph, so the three settings
        // apply to "one" only.
        box.select(0, 0);
        box.setSelAlignment(RichTextBox::Alignment::Center);
        box.setSelIndent(720);
        box.setSelHangingIndent(360);
        QCOMPARE(box.selAlignment(), std::optional(RichTextBox::Alignment::Center));
        QCOMPARE(box.selIndent(), std::optional(720));
        QCOMPARE(box.selHangingIndent(), std::optional(360));
        // Positions 0 to 4 reach into "two", whose alignment was never set, so the two paragraphs
        // differ.
        box.select(0, 5);
        QCOMPARE(box.selAlignment(), std::optional<RichTextBox::Alignment>());
        // Bullet is set on both paragraphs the selection touches, so afterwards it reads as one
        // value.
        box.setSelBullet(true);
        QCOMPARE(box.selBullet(), std::optional(true));
        box.setSelBullet(false);
        QCOMPARE(box.selBullet(), std::optional(false));
    }

    void keyPressRunsBeforeTheCharacterGoesIn()
    {
        Document model(1);
        RichTextBox box(model);
        box.show();
        QStringList seen;
        // The handler gets pointers to the typed character and a cancel flag; it records each
        // character with the text length seen before insertion.
        connect(&box, &RichTextBox::keyPress, this, [&](QChar *c, bool *cancel) {
            seen << QString(*c) + QString::number(box.text().size());
            if (*c == QLatin1Char('<'))
                box.setSelColor(QColor(0, 0, 255));
            if (*c == QLatin1Char('q'))
                *cancel = true;
            if (*c == QLatin1Char('a'))
                *c = QLatin1Char('A');
        });
        QTest::keyClicks(box.view(), QStringLiteral("<aq"));
        QCOMPARE(box.text(), QStringLiteral("<A"));
        // 'q' sees length 2 because '<' and the replaced 'A' are already in; the cancelled 'q'
        // adds nothing.
        QCOMPARE(seen, (QStringList{"<0", "a1", "q2"}));
        box.select(0, 1);
        QCOMPARE(box.selColor(), std::optional<QColor>(QColor(0, 0, 255)));
    }

    void keyDownCanConsumeAKey()
    {
        Document model(1);
        RichTextBox box(model);
        box.show();
        // Setting handled for B swallows the key: keyClicks sends lowercase b with key code
        // Qt::Key_B, so only "ac" reaches the text.
        connect(&box, &RichTextBox::keyDown, this, [](QKeyEvent *e, bool *handled) { *handled = e->key() == Qt::Key_B; });
        QTest::keyClicks(box.view(), QStringLiteral("abc"));
        QCOMPARE(box.text(), QStringLiteral("ac"));
    }

    void editsMarkTheDocumentAndSelChangeFires()
    {
        Document model(1);
        RichTextBox box(model);
        int moves = 0;
        connect(&box, &RichTextBox::selChange, this, [&] { ++moves; });
        // Inserting text marks the model changed with no separate call.
        box.setSelText(QStringLiteral("abc"));
        QVERIFY(model.isChanged());
        box.select(0, 2);
        // Only at least one selChange is required; the test does not fix how many an edit and a
        // select fire.
        QVERIFY(moves >= 1);
        model.setChanged(false);
        box.setSelBold(true); // formatting is a change of the document too
        QVERIFY(model.isChanged());
    }

    void switchingViewsKeepsTextFormatsCaretAndHistory()
    {
        Document model(1);
        // The third argument picks the view the box opens in; nullptr is the parent.
        RichTextBox box(model, nullptr, RichTextBox::View::Rich);
        box.show();
        QTest::keyClicks(box.view(), QStringLiteral("abc"));
        box.select(1, 1);
        box.setSelBold(true);
        box.select(2, 1);
        // Switching the view keeps the text and the selection at 2 with length 1.
        box.setViewKind(RichTextBox::View::Plain);
        QCOMPARE(box.viewKind(), RichTextBox::View::Plain);
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QCOMPARE(box.selStart(), 2);
        QCOMPARE(box.selLength(), 1);
        box.select(1, 1);
        // Bold set in the rich view is still there in the plain view.
        QCOMPARE(box.selBold(), std::optional(true));
        // Undo history is kept across the switch, so the bold can still be undone after returning
        // to the rich view.
        QVERIFY(box.document()->isUndoAvailable());
        box.setViewKind(RichTextBox::View::Rich);
        box.document()->undo(); // the bold
        box.select(1, 1);
        QCOMPARE(box.selBold(), std::optional(false));
        // Typing with "b" selected replaces it, so caret and input still work in the view switched
        // back to.
        QTest::keyClicks(box.view(), QStringLiteral("Z"));
        QCOMPARE(box.text(), QStringLiteral("aZc"));
    }

    void plainViewWrapsAndKeepsLineCountsThroughEdits()
    {
        Document model(1);
        RichTextBox box(model, nullptr, RichTextBox::View::Plain);
        box.resize(200, 300);
        box.show();
        // Waits until the window is shown so its width is in force when lines are laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTextDocument *doc = box.document();
        // 60 letters with no space make one word wider than the view.
        QTest::keyClicks(box.view(), QString(60, QLatin1Char('w')) + QStringLiteral(" end"));
        const QTextBlock first = doc->firstBlock();
        QVERIFY(first.lineCount() > 1); // even a word longer than the view wraps
        const int wrapped = doc->lineCount();
        // The caret at 30 falls inside the long word; Return splits it into two paragraphs.
        box.select(30, 0);
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(doc->blockCount(), 2);
        QVERIFY(doc->firstBlock().layout()->lineCount() >= 1);
        QVERIFY(doc->lineCount() >= wrapped);
        // In the plain view the layout reports its height in lines, not pixels, so it has to equal
        // the document's line count after each edit.
        QCOMPARE(doc->documentLayout()->documentSize().height(), qreal(doc->lineCount()));
        // 500 lines each ending in a break leave an empty last paragraph, hence 501 blocks.
        box.setText(QStringLiteral("line\n").repeated(500));
        QCOMPARE(doc->blockCount(), 501);
        QCOMPARE(doc->documentLayout()->documentSize().height(), qreal(doc->lineCount()));
    }

    void findSearchesWholeWordsAndInsideTheSelection()
    {
        Document model(1);
        RichTextBox box(model);
        box.setText(QStringLiteral("cat concat Cat category cat"));
        // The second argument asks for whole words; "CAT" matches "cat" at 0, so case is ignored,
        // and the match becomes the selection.
        QCOMPARE(box.find(QStringLiteral("CAT"), true), 0);
        QCOMPARE(box.selLength(), 3);
        box.select(1, 26);
        // With 1 to 26 selected the search stays inside it: the "cat" in "concat" at 7 is no whole
        // word, so "Cat" at 11 is found.
        QCOMPARE(box.find(QStringLiteral("cat"), true), 11);
        box.select(12, 10);
        // Positions 12 to 21 hold only the "cat" inside "category", which is no whole word, and
        // the last "cat" at 24 lies outside the range.
        QCOMPARE(box.find(QStringLiteral("cat"), true), -1);
        box.select(12, 10);
        // Without whole words the same range finds "cat" at the start of "category", at 15.
        QCOMPARE(box.find(QStringLiteral("cat"), false), 15);
        QCOMPARE(box.find(QStringLiteral("dog"), false), -1);
    }

    void rtfReadsTextAndFormatting_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // A group's text stays in the flow after the group closes, and \par starts a new
        // paragraph.
        QTest::newRow("groups keep their text") << QByteArray("{\\rtf1\\ansi {\\b bold} plain\\par last}") << "bold plain\nlast";
        // The \' hex escapes are read through the code page named by \ansicpg1250.
        QTest::newRow("code page 1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8e\\'e8\\'f8}") << QString::fromUtf8("Žčř");
        QTest::newRow("unicode skips its fallback") << QByteArray("{\\rtf1\\uc1 a\\u345?b\\u269\\'e8c}") << QString::fromUtf8("ařbčc");
        // Font table, colour table, \* groups and the info group are destinations whose contents
        // never reach the text; only the final x does.
        QTest::newRow("destinations write no text")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator x;}{\\info{\\title t}}\\f0 x}") << "x";
        // Escaped braces and backslash come out as themselves, and \tab as a tab character.
        QTest::newRow("escapes") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d\\tab e}") << "a{b}c\\d\te";
    }
    void rtfReadsTextAndFormatting()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        // read fills a plain QTextDocument with no RichTextBox around it.
        RtfText::read(rtf, &doc);
        QString text = doc.toRawText();
        // toRawText separates paragraphs with U+2029, which is turned into \n to match the
        // expected strings.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QTEST(text, "text");
    }

    void rtfWriteReadsBack()
    {
        Document model(1);
        RichTextBox box(model);
        // The braces and the backslash have to be escaped on write, and the Czech letters need the
        // code page to come back.
        box.setText(QString::fromUtf8("Příliš {žluťoučký}\\ kůň\ndruhý"));
        box.select(0, 6);
        box.setSelItalic(true);
        box.setSelFontSize(14);
        box.select(0, 0);
        box.setSelAlignment(RichTextBox::Alignment::Right);
        const QByteArray rtf = RtfText::write(box.document());
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        Document backModel(2);
        RichTextBox back(backModel);
        // A fresh model and box read the RTF, so everything checked below comes from the bytes
        // alone.
        RtfText::read(rtf, back.document());
        QCOMPARE(back.text(), box.text());
        back.select(0, 6);
        QCOMPARE(back.selItalic(), std::optional(true));
        QCOMPARE(back.selFontSize(), std::optional(14.0));
        QCOMPARE(back.selAlignment(), std::optional(RichTextBox::Alignment::Right));
        // "Příliš " ends at 7, so positions 7 to 9 lie past the italic range.
        back.select(7, 3);
        QCOMPARE(back.selItalic(), std::optional(false));
    }
};

// QTEST_MAIN supplies main(), creating the application object the shown widgets need and running
// every test slot.
QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
