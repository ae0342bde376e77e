// How a page's code shows: coloured as it opens, and the line-number gutter.
#include "CodeStyle.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "IniFile.h"
#include "LineGutter.h"
#include "ModeController.h"
#include "PageColouring.h"
#include "ShellFixture.h"
#include "StatusBar.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A page with a tag, attribute, value, comment and entity on its first lines and
// `filler` more lines of markup after them.
QByteArray page(int filler)
{
    // The first four lines hold the tag, attribute, value, comment and entity that the tests look
    // up with positionOf, so page(0) is seven lines and page(n) is n + 7.
    QByteArray text = "<html>\n<body class=\"x\">\n<!-- note -->\n<p>a &amp; b</p>\n";
    for (int i = 0; i < filler; ++i)
        text += "<p id=\"n" + QByteArray::number(i) + "\">line " + QByteArray::number(i) + "</p>\n";
    text += "<p class=\"last\">end</p>\n</body>\n</html>\n";
    return text;
}

// The colour a character is drawn in: its line's layout first, then its own format.
QColor shownColour(const RichTextBox &box, int position)
{
    // Colouring counts as a look and not an edit only if it lives in the line's layout formats, so
    // those are checked before the character format.
    const QTextBlock block = box.document()->findBlock(position);
    const int offset = position - block.position();
    // Only a range that covers the offset and sets a foreground brush decides the colour; a
    // covering range without a colour falls through to the character format.
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges)
        if (offset >= range.start && offset < range.start + range.length && range.format.hasProperty(QTextFormat::ForegroundBrush))
            return range.format.foreground().color();
    // A QTextCursor reports the format of the character before it, so the cursor goes one past
    // `position` to read that character's own format.
    QTextCursor c(box.document());
    c.setPosition(position + 1);
    return c.charFormat().foreground().color();
}

QColor look(const ShellFixture &f, CodeStyle::Kind kind)
{
    // The expected colour comes from the editor settings in the fixture's context, so the tests
    // follow whatever the configured style gives each kind.
    return CodeStyle::look(kind, f.context->editor).color;
}

int positionOf(const RichTextBox &box, const QString &what, int from = 0)
{
    // Plain-text indexes match document positions because each block break counts as one
    // character; a missing text gives -1.
    return int(box.document()->toPlainText().indexOf(what, from));
}

LineGutter *gutterOf(const DocWindow *doc)
{
    // The gutter is found by object name among the view's descendants; a null result is how the
    // tests see that line numbers are off.
    return doc->rtbText()->view()->findChild<LineGutter *>(QStringLiteral("picLineNumbers"));
}

bool colouringDone(const RichTextBox &box)
{
    // of() returns null until colouring has started on this box, so both checks are needed before
    // a page counts as coloured.
    const PageColouring *colouring = PageColouring::of(box);
    return colouring && colouring->isDone();
}

} // namespace

class TestCodeView : public QObject
{
    Q_OBJECT

private slots:
    // Colouring on open is how the page looks, not an edit: no step, no mark,
    // and the file is saved as it was read.
    void pageOpensColouredWithoutStepOrChangedMark()
    {
        ShellFixture f("[Application]\nColorCode=1\n");
        QVERIFY(f.context->shell.colorcode);
        // With 3000 filler lines the last line is well out of view when the page opens, which the
        // later part of the test relies on.
        const QByteArray bytes = page(3000);
        QVERIFY(f.window->documents().docOpen(f.writeFile("page.html", bytes)));
        DocWindow *doc = f.window->activeDocument();
        RichTextBox &box = *doc->rtbText();
        QVERIFY(f.context->shell.webdoc);
        // QTRY_VERIFY keeps running the event loop until the condition holds or its timeout runs
        // out, because colouring finishes after docOpen returns.
        QTRY_VERIFY(colouringDone(box));

        const QColor tag = look(f, CodeStyle::Kind::Tag);
        // A black tag colour would make the tag checks pass on uncoloured text, so the style must
        // really give tags a colour.
        QVERIFY(tag != Qt::black);
        QCOMPARE(shownColour(box, positionOf(box, "<body") + 1), tag);
        QCOMPARE(shownColour(box, positionOf(box, "class=")), look(f, CodeStyle::Kind::Attribute));
        QCOMPARE(shownColour(box, positionOf(box, "\"x\"")), look(f, CodeStyle::Kind::Value));
        QCOMPARE(shownColour(box, positionOf(box, "note")), look(f, CodeStyle::Kind::Comment));
        QCOMPARE(shownColour(box, positionOf(box, "&amp;")), look(f, CodeStyle::Kind::Entity));
        // A line far down is coloured once it comes into view.
        box.select(positionOf(box, "\"last\""), 0);
        // Moving the cursor there scrolls the line into view; its colour arrives later through the
        // event loop, hence the polling compare.
        QTRY_COMPARE(shownColour(box, positionOf(box, "\"last\"")), look(f, CodeStyle::Kind::Value));
        // Text between tags keeps the plain colour, so the colour is tied to markup and not to the
        // whole line.
        QCOMPARE(shownColour(box, positionOf(box, "end</p>")), QColor(Qt::black));

        // Not changed, nothing to undo, the change mark hidden and a save that gives back the
        // bytes that were read all show that colouring left the text alone.
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!doc->document().history().canUndo());
        QVERIFY(f.window->statusBarWidget()->imgChange()->isHidden());
        QVERIFY(f.window->documents().docSave(doc));
        QCOMPARE(f.readFile("page.html"), bytes);
    }

    // Typing keeps the colours of the rest of the line where their text went,
    // and typing is one step that undo takes back alone.
    void editsKeepColoursInPlace()
    {
        ShellFixture f("[Application]\nColorCode=1\n");
        QVERIFY(f.window->documents().docOpen(f.writeFile("page.htm", page(20))));
        RichTextBox &box = *f.window->activeDocument()->rtbText();
        QTRY_VERIFY(colouringDone(box));
        const QColor tag = look(f, CodeStyle::Kind::Tag);
        const QColor value = look(f, CodeStyle::Kind::Value);
        // With the cursor at the start of "<body", typing "ab" and Return leaves "ab" on a line of
        // its own and moves the tag to the next line, so its colours must move along with it.
        box.select(positionOf(box, "<body"), 0);
        QTest::keyClicks(box.view(), "ab");
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(shownColour(box, positionOf(box, "<body") + 1), tag);
        QCOMPARE(shownColour(box, positionOf(box, "\"x\"")), value);
        // The typed letters are not markup and stay black, so colours from the old line start must
        // not spill onto them.
        QCOMPARE(shownColour(box, positionOf(box, "ab")), QColor(Qt::black));
        // Joining the lines again.
        box.select(positionOf(box, "<body"), 0);
        // Backspace at the start of "<body" removes the newline typed before, joining "ab" and the
        // tag into one line again.
        QTest::keyClick(box.view(), Qt::Key_Backspace);
        QCOMPARE(shownColour(box, positionOf(box, "<body") + 1), tag);
        QCOMPARE(shownColour(box, positionOf(box, "\"x\"")), value);
        box.select(positionOf(box, "\"last\""), 0);
        QTRY_COMPARE(shownColour(box, positionOf(box, "\"last\"")), value);
        // Unlike colouring, typing is an edit and marks the document changed.
        QVERIFY(f.window->activeDocument()->document().isChanged());
    }

    // Typing while a long page is still being read: the colours that arrive
    // later land on the text they belong to.
    void editsDuringColouringAreFollowed()
    {
        ShellFixture f("[Application]\nColorCode=1\n");
        // 60000 filler lines keep colouring busy long enough for the typing below to happen while
        // it is still running.
        QVERIFY(f.window->documents().docOpen(f.writeFile("long.html", page(60000))));
        RichTextBox &box = *f.window->activeDocument()->rtbText();
        // This waits only for colouring to begin, not to finish, so the edits below land in the
        // middle of it.
        QTRY_VERIFY(PageColouring::of(box));
        box.select(0, 0);
        // Inserting "<b>" and a newline at the top moves every later position by four characters,
        // so colours found before the edit must be shifted to fit.
        QTest::keyClicks(box.view(), "<b>");
        QTest::keyClick(box.view(), Qt::Key_Return);
        box.select(positionOf(box, "line 30000"), 0);
        QTest::keyClicks(box.view(), "xyz");
        // A page this long can take far longer than the default polling timeout, hence the
        // 30-second limit.
        QTRY_VERIFY_WITH_TIMEOUT(colouringDone(box), 30000);
        const int deep = positionOf(box, "<p id=\"n40000\"");
        box.select(deep, 0); // into view
        // In `<p id="n40000"`, deep + 1 is the p of the tag, deep + 3 the i of the attribute and
        // deep + 7 the n inside the quoted value.
        QTRY_COMPARE(shownColour(box, deep + 1), look(f, CodeStyle::Kind::Tag));
        QCOMPARE(shownColour(box, deep + 3), look(f, CodeStyle::Kind::Attribute));
        QCOMPARE(shownColour(box, deep + 7), look(f, CodeStyle::Kind::Value));
        QCOMPARE(shownColour(box, positionOf(box, "line 40000")), QColor(Qt::black));
        box.select(positionOf(box, "\"last\""), 0);
        QTRY_COMPARE(shownColour(box, positionOf(box, "\"last\"")), look(f, CodeStyle::Kind::Value));
        // Lines never shown carry no colours of their own.
        QVERIFY(box.document()->findBlock(positionOf(box, "line 20000")).layout()->formats().isEmpty());
    }

    void closingWhileColouringIsSafe()
    {
        ShellFixture f("[Application]\nColorCode=1\n");
        QVERIFY(f.window->documents().docOpen(f.writeFile("long.html", page(60000))));
        DocWindow *doc = f.window->activeDocument();
        QTRY_VERIFY(PageColouring::of(*doc->rtbText()));
        // Colouring must still be running at close, or the test would not exercise closing in the
        // middle of it.
        QVERIFY(!PageColouring::of(*doc->rtbText())->isDone());
        // A QPointer becomes null when its object is destroyed, which lets the test see the
        // colouring go away after the document is closed.
        QPointer<PageColouring> colouring = PageColouring::of(*doc->rtbText());
        QVERIFY(f.window->documents().closeDocument(doc));
        // Destruction may go through the event loop, so the pointer is polled rather than checked
        // once.
        QTRY_VERIFY(!colouring);
        QTRY_VERIFY(f.window->documents().documents().isEmpty());
    }

    void whatIsColouredOnOpen_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("page, colour coding on") << QByteArray("[Application]\nColorCode=1\n") << "a.html" << true;
        QTest::newRow("style sheet") << QByteArray("[Application]\nColorCode=1\n") << "a.css" << true;
        QTest::newRow("first run: colour coding off") << QByteArray() << "a.html" << false;
        QTest::newRow("switched off in the options")
            << QByteArray("[Application]\nColorCode=1\n[ColorCode]\nOnOpen=False\n") << "a.html" << false;
        QTest::newRow("not a page") << QByteArray("[Application]\nColorCode=1\n") << "a.txt" << false;
        // Only "1" turns colour coding on; a value such as "yes" is read as off.
        QTest::newRow("a garbled switch is off") << QByteArray("[Application]\nColorCode=yes\n") << "a.html" << false;
    }
    void whatIsColouredOnOpen()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, name);
        QFETCH(bool, coloured);
        ShellFixture f(ini);
        f.window->modes().modeWeb();
        // The text holds both a CSS rule and an HTML tag, so one file shows which set of rules was
        // applied to it.
        QVERIFY(f.window->documents().docOpen(f.writeFile(name, "p { color: red }\n<b>x</b>\n")));
        RichTextBox &box = *f.window->activeDocument()->rtbText();
        if (coloured) {
            QTRY_VERIFY(colouringDone(box));
            // A style sheet by the CSS rules, a page by the HTML ones.
            const bool css = name.endsWith(".css");
            QCOMPARE(shownColour(box, positionOf(box, "color")), css ? look(f, CodeStyle::Kind::CssProperty) : QColor(Qt::black));
            QCOMPARE(shownColour(box, positionOf(box, "<b>") + 1), css ? QColor(Qt::black) : look(f, CodeStyle::Kind::Tag));
        } else {
            // When nothing is coloured there is no done state to wait for, so a few event-loop
            // rounds give any deferred start a chance before checking that none exists.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            QVERIFY(!PageColouring::of(box));
            QCOMPARE(shownColour(box, positionOf(box, "<b>") + 1), QColor(Qt::black));
        }
    }

    // Switching colour coding on colours the page in front; the switch is
    // there again after a restart.
    void switchingOnColoursAndIsRemembered()
    {
        ShellFixture f;
        QVERIFY(f.window->documents().docOpen(f.writeFile("a.html", page(10))));
        RichTextBox *box = f.window->activeDocument()->rtbText();
        QVERIFY(f.context->shell.webdoc);
        QVERIFY(!f.context->shell.colorcode);
        f.window->menuItem("mDcolorcode")->trigger();
        QVERIFY(f.context->shell.colorcode);
        QTRY_VERIFY(colouringDone(*box));
        // Position 1 is the h of "<html>", the first tag of the page.
        QCOMPARE(shownColour(*box, 1), look(f, CodeStyle::Kind::Tag));
        QVERIFY(!f.window->activeDocument()->document().isChanged());

        f.window->close();
        // Closing the window writes the setting to VORNA.ini in the fixture folder; resetting and
        // start() then build a fresh window from that same folder.
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Application", "ColorCode"), QStringLiteral("1"));
        f.window.reset();
        f.start();
        QVERIFY(f.context->shell.colorcode);
        QVERIFY(f.window->menuItem("mDcolorcode")->isChecked());
    }

    // The gutter is the view's: both modes, every window, never the text.
    void lineNumbersInBothModesAndRemembered()
    {
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        // A new document has no gutter until line numbers are switched on.
        QVERIFY(!gutterOf(doc));
        QAction *item = f.window->menuItem("mDlinenumbers");
        QVERIFY(item && item->isCheckable() && item->isEnabled());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F11));
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(gutterOf(doc) && gutterOf(doc)->isVisible());
        auto *view = static_cast<QAbstractScrollArea *>(doc->rtbText()->view());
        // The viewport starts at least one gutter width to the right, so the gutter never covers
        // the text.
        QVERIFY(view->viewport()->geometry().left() >= gutterOf(doc)->width());

        // Enough lines for another digit: the gutter grows, the text stays as it was.
        const int narrow = gutterOf(doc)->width();
        // 1200 lines need four digits, against one for a single line, so the gutter must widen.
        doc->rtbText()->setText(QString(QStringLiteral("x\n")).repeated(1200));
        // setText counts as an edit; clearing the flag lets the later check show that switching
        // modes changes nothing.
        doc->document().setChanged(false);
        QVERIFY(gutterOf(doc)->width() > narrow);
        // grab() renders the widget into a pixmap; a non-null one shows the gutter paints its line
        // numbers.
        QVERIFY(!gutterOf(doc)->grab().isNull()); // paints the lines on show

        // Web mode shows the document in a different view, and the gutter has to follow it there.
        f.window->modes().modeWeb(); // another view
        QVERIFY(gutterOf(doc) && gutterOf(doc)->isVisible());
        DocWindow *second = f.window->documents().docNew();
        QVERIFY(gutterOf(second));
        QCOMPARE(doc->rtbText()->text(), QString(QStringLiteral("x\n")).repeated(1200));
        QVERIFY(!doc->document().isChanged());

        f.window->close();
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Application", "LineNumbers"), QStringLiteral("1"));
        f.window.reset();
        f.start();
        DocWindow *later = f.window->documents().docNew();
        QVERIFY(gutterOf(later));
        QVERIFY(f.window->menuItem("mDlinenumbers")->isChecked());
        f.window->menuItem("mDlinenumbers")->trigger();
        QVERIFY(!gutterOf(later));
        // Once line numbers are off the viewport's left edge goes back to 0, so no space is left
        // for a gutter that is gone.
        QCOMPARE(static_cast<QAbstractScrollArea *>(later->rtbText()->view())->viewport()->geometry().left(), 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, in the order they are
// declared.
QTEST_MAIN(TestCodeView)
#include "tst_codeview.moc"
