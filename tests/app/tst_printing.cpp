// Printing through the real main window to PDF files, read back with the
// system's PDF tools: pages, text and where the text stands on the paper; the
// preview's pages against the printed ones; the print setup dialog's numbers.
#include "DocWindow.h"
#include "DocumentController.h"
#include "MarginValues.h"
#include "Pagination.h"
#include "PrintCommands.h"
#include "PrintPreview.h"
#include "PrintSetupDialog.h"
#include "ShellFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocument>
#include <QToolBar>

namespace {

// Runs an external tool and returns its standard output as UTF-8, waiting up to two minutes;
// standard error is dropped, so a tool that fails gives empty text, and the checks that use it
// then fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo prints a "Pages: N" line; -1 when there is none, for example when the PDF was never
// written.
int pdfPages(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// -layout keeps the lines as they stand on the page. A first page above 0 limits the text to pages
// first to last, the default 0 takes every page, and "-" sends the text to standard output.
QString pdfText(const QString &pdf, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// The box of the first word on a page, in points from the paper's top-left.
QRectF firstWord(const QString &pdf, int page)
{
    // -bbox gives HTML with one word element per word and its box in points; the first match is
    // taken as the page's first word.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""))
                       .match(html);
    // A null rectangle means the page has no words, and callers check for that.
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Line numbers are padded to three digits, so "Řádek 001" or "Řádek 150" matches exactly one line
// and never the start of a longer number; the Czech letters test how text reaches the PDF.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Řádek %1 žluťoučký kůň").arg(i, 3, 10, QLatin1Char('0')));
    return lines.join(QLatin1Char('\n'));
}

// Margins are in twips, 1440 to the inch, and are set straight in the shared shell state the
// printing code reads.
void setMargins(ShellFixture &f, int left, int right, int top, int bottom)
{
    ShellState &s = f.context->shell;
    s.marginLeft = left;
    s.marginRight = right;
    s.marginTop = top;
    s.marginBottom = bottom;
}

DocWindow *newDocument(ShellFixture &f, const QString &text)
{
    DocWindow *doc = f.window->documents().docNew();
    doc->rtbText()->setText(text);
    // Every test prints on A4, whatever the machine's locale makes the default.
    f.window->printing().printer().setPageSize(QPageSize(QPageSize::A4));
    return doc;
}

// If the page count is still 0, the preview's counted signal is waited for up to a minute; the
// preview comes back even if counting has not ended by then.
PrintPreview *openPreview(ShellFixture &f)
{
    f.window->menuItem(QStringLiteral("mFprintview"))->trigger();
    PrintPreview *preview = f.window->printing().previewWindow();
    if (preview && preview->nTotalPages() == 0) {
        QSignalSpy counted(preview, &PrintPreview::counted);
        counted.wait(60000);
    }
    return preview;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Skipping in initTestCase skips every test here; pdfinfo and pdfimages are used as well.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
    }

    // In twips; left sets both sides and top sets top and bottom. 2880 twips is 144 pt and 4320 is
    // 216 pt.
    void printsEveryLineWithinTheMargins_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("an inch all round") << 1440 << 1440;
        QTest::newRow("no margins") << 0 << 0;
        QTest::newRow("two inches beside, three above and below") << 2880 << 4320;
    }
    void printsEveryLineWithinTheMargins()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        ShellFixture f;
        DocWindow *doc = newDocument(f, numberedLines(300));
        setMargins(f, left, left, top, top);
        const QString pdf = f.path(QStringLiteral("out.pdf"));
        // The queued answer gives the print dialog a PDF path, so the print goes to that file with
        // no dialog shown.
        f.prompts.printAnswers.enqueue({pdf});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();

        const int pages = pdfPages(pdf);
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        // The printed pages have to match the count paginate gives for the same document.
        QCOMPARE(pages, f.window->printing().paginate(doc)->pageCount());
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String("595 x 842 pts (A4)")));

        // Nothing lost or doubled where one page ends and the next begins.
        const QString text = pdfText(pdf);
        // Each of the 300 lines has this phrase once, so 300 matches show nothing was dropped or
        // printed twice at a page break.
        QCOMPARE(text.count(QStringLiteral("žluťoučký kůň")), 300);
        QVERIFY(text.indexOf(QStringLiteral("Řádek 001")) < text.indexOf(QStringLiteral("Řádek 300")));
        QVERIFY(pdfText(pdf, 1, 1).trimmed().startsWith(QStringLiteral("Řádek 001")));
        QVERIFY(pdfText(pdf, pages, pages).contains(QStringLiteral("Řádek 300")));

        // The text starts where the margins end, on the first page and the second.
        for (int page : {1, 2}) {
            const QRectF word = firstWord(pdf, page);
            QVERIFY(!word.isNull());
            // Twips divided by 20 give points; one inch, 1440 twips, is 72 pt, so the first word's
            // left edge must lie between 69 and 75 pt. Its top may sit up to 12 pt below the
            // margin, room for the line's height above the glyphs.
            QVERIFY2(qAbs(word.left() - left / 20.0) < 3, qPrintable(QString::number(word.left())));
            QVERIFY2(word.top() >= top / 20.0 - 1 && word.top() < top / 20.0 + 12, qPrintable(QString::number(word.top())));
        }
        // and ends above the bottom margin
        const QString bbox = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        // The largest yMax of any word on page 1 is the lowest text; it has to stay above the
        // bottom margin, measured from the A4 height of 841.89 pt, with 1 pt to spare.
        double lowest = 0;
        for (const auto &m : QRegularExpression(QStringLiteral("yMax=\"([\\d.]+)\"")).globalMatch(bbox))
            lowest = std::max(lowest, m.captured(1).toDouble());
        QVERIFY2(lowest <= 841.89 - top / 20.0 + 1, qPrintable(QString::number(lowest)));
    }

    // The preview counts and shows the pages printing makes.
    void previewShowsThePrintedPages()
    {
        ShellFixture f;
        newDocument(f, numberedLines(200));
        const QString pdf = f.path(QStringLiteral("out.pdf"));
        f.prompts.printAnswers.enqueue({pdf});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        const int printed = pdfPages(pdf);
        // More than two pages, so the preview has a page between the first and the last.
        QVERIFY(printed > 2);

        PrintPreview *preview = openPreview(f);
        QVERIFY(preview);
        QCOMPARE(preview->nTotalPages(), printed);
        QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("lblTotalPages"))->text(), QString::number(printed));
        auto *pageNo = preview->findChild<QComboBox *>(QStringLiteral("cboPageNo"));
        QCOMPARE(pageNo->count(), printed);
        // It starts at 25, where zoom out is off and zoom in is on.
        QCOMPARE(preview->findChild<QComboBox *>(QStringLiteral("cboScale"))->currentText(), QStringLiteral("25"));
        QAction *previous = preview->findChild<QAction *>(QStringLiteral("previous"));
        QAction *next = preview->findChild<QAction *>(QStringLiteral("next"));
        QAction *zoomIn = preview->findChild<QAction *>(QStringLiteral("zoomin"));
        QAction *zoomOut = preview->findChild<QAction *>(QStringLiteral("zoomout"));
        QVERIFY(!previous->isEnabled() && next->isEnabled());
        QVERIFY(zoomIn->isEnabled() && !zoomOut->isEnabled());

        // 100 % is the paper at the screen's 96 dots per inch; 150 % is half as much area again.
        preview->setScale(2);
        const QSize full = preview->shownPage().size();
        QVERIFY2(qAbs(full.width() - 794) <= 1 && qAbs(full.height() - 1123) <= 1, qPrintable(QString::number(full.width())));
        zoomIn->trigger();
        QCOMPARE(preview->nScale(), 1);
        QVERIFY(!zoomIn->isEnabled());
        const QSize big = preview->shownPage().size();
        QVERIFY(qAbs(double(big.width()) * big.height() / (double(full.width()) * full.height()) - 1.5) < 0.01);

        // The last page holds the last line, as on paper; the page is white
        // with dark text on it.
        next->trigger();
        // Next goes from page 1 to 2; showPage then jumps straight to the last page, where next is
        // off and previous on.
        QCOMPARE(preview->currentPage(), 2);
        preview->showPage(printed);
        QVERIFY(!next->isEnabled() && previous->isEnabled());
        const QImage last = preview->shownPage();
        // The top-left corner pixel has to be the white of the paper.
        QCOMPARE(last.pixelColor(2, 2), QColor(Qt::white));
        QVERIFY(pdfText(pdf, printed, printed).contains(QStringLiteral("Řádek 200")));

        // Print in the preview prints once it closes.
        const QString again = f.path(QStringLiteral("again.pdf"));
        f.prompts.printAnswers.enqueue({again});
        // The print action closes the preview and prints afterwards, so the test waits until the
        // window is gone and then compares the page counts.
        preview->findChild<QAction *>(QStringLiteral("print"))->trigger();
        QTRY_VERIFY(!f.window->printing().previewWindow());
        QCOMPARE(pdfPages(again), printed);
    }

    void oneShortPageHasNoNeighbours()
    {
        ShellFixture f;
        newDocument(f, QStringLiteral("krátký text"));
        PrintPreview *preview = openPreview(f);
        // A single page leaves both page buttons off.
        QCOMPARE(preview->nTotalPages(), 1);
        QVERIFY(!preview->findChild<QAction *>(QStringLiteral("previous"))->isEnabled());
        QVERIFY(!preview->findChild<QAction *>(QStringLiteral("next"))->isEnabled());
        preview->close();
    }

    // The pages of a long text are counted in slices: the window is up and
    // shows its progress before the count is known.
    void longTextsAreCountedWhileTheWindowAnswers()
    {
        ShellFixture f;
        // About twelve thousand lines, enough for the count to take several slices.
        newDocument(f, numberedLines(999).repeated(12));
        f.window->menuItem(QStringLiteral("mFprintview"))->trigger();
        PrintPreview *preview = f.window->printing().previewWindow();
        // Just after the trigger the window is shown, no pages are known yet and the page list is
        // disabled.
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->nTotalPages(), 0);
        QVERIFY(!preview->findChild<QComboBox *>(QStringLiteral("cboPageNo"))->isEnabled());
        QSignalSpy counted(preview, &PrintPreview::counted);
        // Counting may take up to two minutes; after it the progress bar is hidden again.
        QVERIFY(counted.wait(120000));
        QVERIFY(preview->nTotalPages() > 100);
        QVERIFY(preview->findChild<QProgressBar *>(QStringLiteral("prgCounting"))->isHidden());
        // Closing while counting is fine too.
        preview->close();
        // Reopening and closing at once closes the preview while a new count runs; the controller
        // then has to drop the window.
        f.window->menuItem(QStringLiteral("mFprintview"))->trigger();
        f.window->printing().previewWindow()->close();
        QTRY_VERIFY(!f.window->printing().previewWindow());
    }

    // The print dialog gets the file's name, not its path, and printing to a
    // file suggests a PDF beside the document (or in the home folder).
    void printingToPdfSuggestsAFileBesideTheDocument()
    {
        ShellFixture f;
        QDir(f.dir.path()).mkpath(QStringLiteral("docs"));
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("docs/dopis.txt"), "Vážení přátelé\n")));
        f.window->printing().printer().setPageSize(QPageSize(QPageSize::A4));
        f.prompts.printAnswers.enqueue({f.path(QStringLiteral("first.pdf"))});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        // The dialog gets the bare file name, not the path.
        QCOMPARE(f.prompts.printDocName, QStringLiteral("dopis.txt"));
        QVERIFY(QFile::exists(f.path(QStringLiteral("first.pdf"))));

        // An empty answer takes the suggested file: the document's name with .pdf, in the
        // document's folder.
        f.prompts.printAnswers.enqueue({}); // the file suggested
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        QCOMPARE(f.prompts.printSuggested, f.path(QStringLiteral("docs/dopis.pdf")));
        QVERIFY(pdfText(f.path(QStringLiteral("docs/dopis.pdf"))).contains(QStringLiteral("Vážení přátelé")));

        DocWindow *untitled = newDocument(f, QStringLiteral("nový"));
        // With no answer queued the dialog counts as cancelled, yet the name and the suggestion
        // are still recorded: the caption, and a PDF named after it in the home folder.
        f.window->menuItem(QStringLiteral("mFprint"))->trigger(); // cancelled
        QCOMPARE(f.prompts.printDocName, untitled->document().caption());
        QCOMPARE(f.prompts.printSuggested, QDir::home().filePath(untitled->document().caption() + QStringLiteral(".pdf")));
    }

    // A web document prints its source as the editor shows it, colours included.
    void webDocumentsPrintTheirColouredSource()
    {
        ShellFixture f;
        f.window->button(f.window->tobMain(), QStringLiteral("webdoc"))->trigger();
        DocWindow *doc = newDocument(f, QString());
        QTextCursor cursor(doc->document().textDocument());
        QTextCharFormat red;
        red.setForeground(QColor(200, 0, 0));
        red.setFontPointSize(40);
        // "<B>" is red at 40 pt and "tučně" has a plain format; the simplified text shows the two
        // with one space between them.
        cursor.insertText(QStringLiteral("<B>"), red);
        cursor.insertText(QStringLiteral("tučně"), QTextCharFormat());

        const QString pdf = f.path(QStringLiteral("web.pdf"));
        f.prompts.printAnswers.enqueue({pdf});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        const QString printed = pdfText(pdf).simplified();
        QVERIFY2(printed.startsWith(QStringLiteral("<B> tučně")), qPrintable(printed));

        PrintPreview *preview = openPreview(f);
        // At 100 % the test looks for an exact (200, 0, 0) pixel in the area from 90 to 300 across
        // and 90 to 200 down, near where the text begins.
        preview->setScale(2);
        const QImage page = preview->shownPage();
        bool redSeen = false;
        for (int y = 90; y < 200 && !redSeen; ++y)
            for (int x = 90; x < 300 && !redSeen; ++x)
                redSeen = page.pixelColor(x, y) == QColor(200, 0, 0);
        QVERIFY(redSeen);
        preview->close();
    }

    void pagesAndSelectionsAsTheDialogAsks()
    {
        ShellFixture f;
        DocWindow *doc = newDocument(f, numberedLines(300));
        const int count = f.window->printing().paginate(doc)->pageCount();
        QVERIFY(count >= 3);

        const QString range = f.path(QStringLiteral("range.pdf"));
        // The answer asks for pages 2 to 3; the PDF has two pages and not the first line.
        f.prompts.printAnswers.enqueue({range, 2, 3});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        QCOMPARE(pdfPages(range), 2);
        QVERIFY(!pdfText(range).contains(QStringLiteral("Řádek 001")));

        // A range past the end prints nothing and says why.
        f.prompts.printAnswers.enqueue({f.path(QStringLiteral("none.pdf")), count + 1, count + 2});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        QVERIFY(!QFile::exists(f.path(QStringLiteral("none.pdf"))));
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 1);

        // The selection alone, when the dialog asks for it.
        const QString selected = f.path(QStringLiteral("selection.pdf"));
        // Selects exactly the nine characters of "Řádek 150"; the fourth field of the answer asks
        // to print the selection.
        doc->rtbText()->select(int(doc->document().text().indexOf(QStringLiteral("Řádek 150"))), 9);
        f.prompts.printAnswers.enqueue({selected, 0, 0, true});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        QCOMPARE(f.prompts.asked.last().text, QStringLiteral("selection"));
        QCOMPARE(pdfText(selected).trimmed(), QStringLiteral("Řádek 150"));

        // Cancelling the dialog prints nothing; a minimised window is refused.
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        doc->rtbText()->select(0, 0);
        // With the document window minimised, printing is refused with the gMsgMinimized text and
        // no file is written.
        doc->subWindow()->showMinimized();
        f.prompts.printAnswers.enqueue({f.path(QStringLiteral("min.pdf"))});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        QVERIFY(!QFile::exists(f.path(QStringLiteral("min.pdf"))));
        QCOMPARE(f.prompts.asked.last().text, f.context->texts.gMsgMinimized);
    }

    // Pictures of a rich document reach the paper.
    void picturesArePrinted()
    {
        ShellFixture f;
        DocWindow *doc = newDocument(f, QStringLiteral("obrázek:"));
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(0, 90, 200));
        QTextDocument *text = doc->document().textDocument();
        // A blue 120×80 image under its own URL, put at the end of the text.
        text->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("test://blue")), image);
        QTextCursor cursor(text);
        cursor.movePosition(QTextCursor::End);
        QTextImageFormat format;
        format.setName(QStringLiteral("test://blue"));
        cursor.insertImage(format);
        const QString pdf = f.path(QStringLiteral("picture.pdf"));
        f.prompts.printAnswers.enqueue({pdf});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        // pdfimages -list prints two heading lines and then one row per picture, giving its width
        // and height.
        const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3); // two heading rows, one picture
        QVERIFY(rows.at(2).contains(QLatin1String(" 120 ")) && rows.at(2).contains(QLatin1String(" 80 ")));
    }

    // A long numbered list is copied for printing a slice at a time and stays
    // one list: the numbers run on to the end.
    void longListsKeepCounting()
    {
        ShellFixture f;
        DocWindow *doc = newDocument(f, QString());
        QTextCursor cursor(doc->document().textDocument());
        // All 6000 items go in as one edit block, as a single list.
        cursor.beginEditBlock();
        cursor.insertList(QTextListFormat::ListDecimal);
        for (int i = 1; i <= 6000; ++i) {
            if (i > 1)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("položka"));
        }
        cursor.endEditBlock();
        const QString pdf = f.path(QStringLiteral("list.pdf"));
        f.prompts.printAnswers.enqueue({pdf});
        f.window->menuItem(QStringLiteral("mFprint"))->trigger();
        const int pages = pdfPages(pdf);
        QVERIFY(pages > 50);
        // "6000." on the last page shows the numbers ran on across every slice.
        QVERIFY(pdfText(pdf, pages, pages).contains(QLatin1String("6000.")));
    }

    // The text may change or go while it is copied (a reload from disk): the
    // copy stops at what it has.
    void sourceChangingWhileCopied()
    {
        auto *source = new QTextDocument;
        source->setPlainText(numberedLines(3000));
        // The page size is A4 in twips, 11906 × 16838. The first layoutSome call must not finish a
        // text this long.
        Pagination pages(*source, QSizeF(11906, 16838), PageMargins{});
        QVERIFY(!pages.layoutSome(0));
        source->setPlainText(QStringLiteral("jiný text"));
        // After the text changes, layout either stops early or reports the document laid out.
        QVERIFY(!pages.layoutSome(0) || pages.isLaidOut());
        delete source;
        // With the source deleted, the pages already made stay, and page 1 is still drawn at 96
        // dpi.
        QVERIFY(pages.pageCount() >= 1);
        QImage page(pages.pageSize(96).toSize(), QImage::Format_RGB32);
        QPainter painter(&page);
        pages.drawPage(painter, 1, 96);
    }

    void marginNumbers()
    {
        const QLocale cs(QLocale::Czech);
        const QStringList inches = MarginValues::inchEntries(cs);
        const QStringList cms = MarginValues::centimetreEntries(cs);
        // Steps of 0.05 from 0: 4.00 in gives 4 / 0.05 + 1 = 81 entries and 10.15 cm gives 204.
        QCOMPARE(inches.size(), 81);
        QCOMPARE(inches.last(), QStringLiteral("4,00"));
        QCOMPARE(cms.size(), 204);
        QCOMPARE(cms.last(), QStringLiteral("10,15"));
        // Twips are rounded to the nearest 0.05 in: 1422 is 0.9875 in, index 19.75, so 20; 1403 is
        // 0.974 in, index 19.49, so 19; 100000 is 69.44 in, index 1388.9, so 1389.
        QCOMPARE(MarginValues::inchIndex(1440), 20);
        QCOMPARE(MarginValues::inchIndex(1422), 20);
        QCOMPARE(MarginValues::inchIndex(1403), 19);
        QCOMPARE(MarginValues::inchIndex(100000), 1389); // no 16-bit ceiling
        QCOMPARE(MarginValues::inchesFor(2.54, cs), QStringLiteral("1,00"));
        QCOMPARE(MarginValues::centimetresFor(1, cs), QStringLiteral("2,54"));
        // A comma or a dot both parse; text that is not a number, or a negative number, gives no
        // value.
        QCOMPARE(MarginValues::parse(QStringLiteral("0,75"), cs), 0.75);
        QCOMPARE(MarginValues::parse(QStringLiteral("0.75"), cs), 0.75);
        QVERIFY(!MarginValues::parse(QStringLiteral("x"), cs));
        QVERIFY(!MarginValues::parse(QStringLiteral("-1"), cs));
        // Inches times 1440: 0.5 in is 720 twips.
        QCOMPARE(MarginValues::twipsFor(0.5), 720);
        QCOMPARE(MarginValues::twipsFor(30), 43200);
        const auto lines = MarginValues::sampleLines(0, 1, 0.5, 0);
        QCOMPARE(lines.left, 0);
        QCOMPARE(lines.right, 1665);
        QCOMPARE(lines.top, 100);
        QCOMPARE(lines.bottom, MarginValues::kSampleHeight);
    }

    void setupDialogTakesUsesOrLeavesTheMargins()
    {
        ShellFixture f;
        DocWindow *doc = newDocument(f, numberedLines(80));
        Q_UNUSED(doc);
        const auto openSetup = [&f] {
            f.window->menuItem(QStringLiteral("mFprintpage"))->trigger();
            return f.window->printing().setupDialog();
        };

        // Centimetres follow the inches and the other way round; Použít takes them.
        PrintSetupDialog *setup = openSetup();
        QVERIFY(setup && setup->isVisible());
        QCOMPARE(setup->inchCombo(0)->currentText(), MarginValues::format(1));
        QCOMPARE(setup->centimetreCombo(0)->currentText(), MarginValues::format(2.54));
        // 1.25 cm is 0.492 in, shown as 0.49; index 10 of the inches is 0.50 in, which is 1.27 cm.
        setup->centimetreCombo(0)->setCurrentIndex(setup->centimetreCombo(0)->findText(MarginValues::format(1.25)));
        QCOMPARE(setup->inchCombo(0)->currentText(), MarginValues::format(0.49));
        setup->inchCombo(2)->setCurrentIndex(10);
        QCOMPARE(setup->centimetreCombo(2)->currentText(), MarginValues::format(1.27));
        // Combo 0 sets the left margin, 1 the right, 2 the top; 0.49 in is 705.6 twips, rounded to
        // 706, the right margin stays 1440, and 0.50 in gives 720.
        setup->findChild<QPushButton *>(QStringLiteral("cmdUsing"))->click();
        QCOMPARE(f.context->shell.marginLeft, 706);
        QCOMPARE(f.context->shell.marginTop, 720);
        QCOMPARE(f.context->shell.marginRight, 1440);

        // Zrušit keeps them.
        setup = openSetup();
        setup->inchCombo(1)->setCurrentIndex(0);
        setup->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        QCOMPARE(f.context->shell.marginRight, 1440);

        // Tisk prints with the margins in force before the dialog opened.
        setup = openSetup();
        // Index 60 is 3.00 in, yet the printout and the stored margin both keep the 706 twips in
        // force before the dialog opened.
        setup->inchCombo(0)->setCurrentIndex(60);
        const QString pdf = f.path(QStringLiteral("setup.pdf"));
        f.prompts.printAnswers.enqueue({pdf});
        setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(f.context->shell.marginLeft, 706);
        QVERIFY(qAbs(firstWord(pdf, 1).left() - 706 / 20.0) < 3);

        // Typed numbers beyond the list are margins too.
        setup = openSetup();
        // 4.5 in is beyond the list's last entry, 4.00; typed into combo 3 it sets the bottom
        // margin to 6480 twips.
        setup->inchCombo(3)->setEditText(MarginValues::format(4.5));
        setup->findChild<QPushButton *>(QStringLiteral("cmdUsing"))->click();
        QCOMPARE(f.context->shell.marginBottom, 6480);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
