// The status bar: caret counters, clock, date, name days and label clicks.
#include "ClockText.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "IniFile.h"
#include "ModeController.h"
#include "NameDays.h"
#include "ShellFixture.h"
#include "StatusBar.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QTest>
#include <QTimer>

namespace {

// Test calendar in the INI layout the name-day lookup reads: a section per month number and a key
// per day number. It holds only 24 and 25 December and 1 January, so 31 December finds its month
// but no day, and May finds no month at all.
const QByteArray kCalendar = "; test calendar\n"
                             "[12]\n"
                             "24=Adam a Eva - Štědrý den\n"
                             "25=1.svátek vánoční\n"
                             "[1]\n"
                             "1=Nový rok\n";

// Finds a status bar label by object name and returns its text. When no such label exists it
// returns a marker such as "<no lblLine>", so a comparison fails with a readable value instead of
// dereferencing null.
QString caption(const ShellFixture &f, const char *name)
{
    auto *label = f.window->statusBarWidget()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Reads the four caret counters in the same order expected() builds them, so one list comparison
// checks all four and the failure output shows which one differs.
QStringList counters(const ShellFixture &f)
{
    return {caption(f, "lblTotalLine"), caption(f, "lblLine"), caption(f, "lblChar"), caption(f, "lblSelect")};
}

QStringList expected(int lines, int line, int column, int selection)
{
    return {QStringLiteral("Celkem řádků: %1").arg(lines), QStringLiteral("Řádek: %1").arg(line),
            QStringLiteral("Znak: %1").arg(column), QStringLiteral("Výběr: %1").arg(selection)};
}

// Presses the left button at the centre of the named label, which is where QTest::mouseClick
// clicks when no position is given.
void click(const ShellFixture &f, const char *name)
{
    QTest::mouseClick(f.window->statusBarWidget()->findChild<QLabel *>(QLatin1String(name)), Qt::LeftButton);
}

// Emits the clock timer's timeout directly instead of waiting a real second. First it checks that
// a timer with this object name exists, that it runs once a second and that it is started. Callers
// set f.clock.time first, since the tests expect the shown time to come from that clock. A failed
// check here returns only from this helper, so the calling test goes on, but QTest still records
// the failure.
void fireClock(const ShellFixture &f)
{
    auto *timer = f.window->findChild<QTimer *>(QStringLiteral("TimerCas"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    // Invoking a signal by name through the meta-object system emits it, so the connected slots in
    // this thread run before the next line.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The encoding indicator is a QToolButton carrying a menu, so it is looked up by that type rather
// than as a QLabel.
QToolButton *encodingButton(const ShellFixture &f)
{
    return f.window->statusBarWidget()->findChild<QToolButton *>(QStringLiteral("lblEncoding"));
}

// Picks an item of the encoding menu as a click on the label would show it.
void chooseEncoding(const ShellFixture &f, const QString &item)
{
    // The menu is popped up first so it prepares its items as it would for a user before the test
    // searches them. The position is the button's top-left corner in screen coordinates.
    QMenu *menu = encodingButton(f)->menu();
    menu->popup(encodingButton(f)->mapToGlobal(QPoint()));
    QAction *found = nullptr;
    // If several items share the text, the last one wins. The item must exist and be enabled, or
    // the test fails with the item's text as the message.
    for (QAction *action : menu->actions())
        if (action->text() == item)
            found = action;
    QVERIFY2(found && found->isEnabled(), qPrintable(item));
    // Triggering the action emits the same triggered signal a user's click would. The menu is
    // hidden afterwards so it does not stay open into the next step.
    found->trigger();
    menu->hide();
}

// Restarts the fixture's window so start-up sees files written into its folder.
void restart(ShellFixture &f)
{
    // The old window is destroyed before start() builds a new one, so the new start-up reads the
    // files and the clock the test set up afterwards.
    f.window.reset();
    f.start();
}

} // namespace

class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    // Walks the items in their expected left-to-right order. Each must exist, be visible and carry
    // its exact tooltip, and its left edge must lie past the previous item's right edge, which
    // also proves that no two overlap.
    void itemsRunLeftToRightWithTheirTooltips()
    {
        ShellFixture f;
        f.window->documents().docNew(); // shows the changed mark's picture
        const QList<std::pair<const char *, QString>> items = {
            {"imgWeb", StatusBar::kWebAddress},
            {"lblFileSize", "Velikost souboru"},
            {"imgNoChange", "Žádné změny"},
            {"lblTotalLine", "Celkový počet řádků v souboru"},
            {"lblLine", "Aktuální řádek"},
            {"lblChar", "Pozice kurzoru v řádku"},
            {"lblSelect", "Počet vybraných znaků"},
            {"lblDate", "Aktuální datum"},
            {"lblTime", "Aktuální čas"},
            {"lblNameDay", "Svátek má"},
        };
        // Starting at -1 lets the first item sit at x = 0.
        int previousRight = -1;
        for (const auto &[name, tooltip] : items) {
            auto *item = f.window->statusBarWidget()->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(item && item->isVisible(), name);
            QCOMPARE(item->toolTip(), tooltip);
            // A screen reader reads the value a label shows and hears what it
            // is from the description; a picture is named by its tooltip.
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(item);
            // Items whose object name starts with img are pictures without text, so their
            // accessible name is the tooltip. Every other item is named by the text it shows.
            const bool picture = QByteArray(name).startsWith("img");
            QCOMPARE(reader->text(QAccessible::Name), picture ? tooltip : item->text());
            QCOMPARE(reader->text(QAccessible::Description), tooltip);
            // Geometry is mapped into the main window's coordinates, so items with different
            // parent widgets are compared along one axis.
            const QRect box(item->mapTo(f.window.get(), QPoint()), item->size());
            QVERIFY2(box.left() > previousRight, name);
            previousRight = box.right();
        }
        // The pointing-hand cursor is the visual sign that the web picture can be clicked;
        // logoOpensTheWebSite checks what the click does.
        QCOMPARE(f.window->statusBarWidget()->findChild<QLabel *>("imgWeb")->cursor().shape(), Qt::PointingHandCursor);
    }

    // In "ab\ncde\nf" the positions are a=0, b=1, break=2, c=3, d=4, e=5, break=6, f=7 and end=8.
    // The expected line and column follow from where select(start, length) leaves the caret.
    void countersFollowCaretAndSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << QString() << 0 << 0 << expected(1, 1, 1, 0);
        QTest::newRow("start of third line") << "ab\ncde\nf" << 7 << 0 << expected(3, 3, 1, 0);
        // Position 5 lies on the second line, which starts at 3, so the column is 5 - 3 + 1 = 3.
        QTest::newRow("inside second line") << "ab\ncde\nf" << 5 << 0 << expected(3, 2, 3, 0);
        QTest::newRow("end of text") << "ab\ncde\nf" << 8 << 0 << expected(3, 3, 2, 0);
        QTest::newRow("five selected across a break") << "ab\ncde\nf" << 1 << 5 << expected(3, 2, 4, 5);
    }
    // The counters are read right after select() with no event loop run, so the bar has to update
    // as the caret moves, not on a later timer or paint.
    void countersFollowCaretAndSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        ShellFixture f;
        RichTextBox *rtb = f.window->documents().docNew()->rtbText();
        rtb->setText(text);
        rtb->select(start, length);
        QTEST(counters(f), "shown");
    }

    void countersFollowTypingInBothModes()
    {
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        QTest::keyClicks(doc->rtbText()->view(), "ab");
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_Return);
        QTest::keyClicks(doc->rtbText()->view(), "xyz");
        QCOMPARE(counters(f), expected(2, 2, 4, 0));
        // A screen reader hears the new value, not the label's purpose.
        auto *line = f.window->statusBarWidget()->findChild<QLabel *>("lblLine");
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QStringLiteral("Řádek: 2"));

        // Web mode edits through the other view; the counters still follow.
        f.window->modes().modeWeb();
        // The switch is checked first so that the following keys, sent to view() fetched anew,
        // reach the other editor widget.
        QCOMPARE(doc->rtbText()->viewKind(), RichTextBox::View::Plain);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_Left, Qt::ShiftModifier);
        // Two Shift+Left presses from column 4 move the caret to column 2 and select the two
        // characters passed over.
        QCOMPARE(counters(f), expected(2, 2, 2, 2));
    }

    void countersFollowTheActiveDocument()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *three = docs.docNew();
        three->rtbText()->setText("a\nb\nc");
        three->rtbText()->select(4, 0);
        DocWindow *empty = docs.docNew();
        // The new empty document becomes active, so the bar shows its counters instead of the
        // first document's.
        QCOMPARE(counters(f), expected(1, 1, 1, 0));

        // A background document's caret does not reach the bar.
        three->rtbText()->select(0, 3);
        QCOMPARE(counters(f), expected(1, 1, 1, 0));

        f.window->mdiArea()->setActiveSubWindow(three->subWindow());
        QCOMPARE(f.window->activeDocument(), three);
        QCOMPARE(counters(f), expected(3, 2, 2, 3));
        f.window->mdiArea()->setActiveSubWindow(empty->subWindow());
        QCOMPARE(counters(f), expected(1, 1, 1, 0));
    }

    // The encoding indicator describes the active document. It starts disabled and empty, shows
    // the detected encoding and line ending of each opened file, switches back when an older
    // window is activated, shows only RTF for a rich-text file and empties again once every
    // document is closed.
    void encodingLabelFollowsTheActiveDocument()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        QToolButton *label = encodingButton(f);
        QVERIFY(label);
        QVERIFY(!label->isEnabled() && label->text().isEmpty()); // nothing to tell without a document
        // docOpen's result is verified, so a failed open stops the test here instead of failing
        // later on the label.
        QVERIFY(docs.docOpen(f.writeFile("legacy.txt", "\xE8" "aj\r\nk\xE1" "va\r\n")));
        DocWindow *legacy = f.window->activeDocument();
        QCOMPARE(label->text(), QStringLiteral("Windows-1250 · CRLF"));
        QVERIFY(label->isVisible() && label->isEnabled());
        // A screen reader hears the indicator's current text as its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());

        docs.docNew();
        // A new document has nothing to detect, so it takes the values shown here.
        QCOMPARE(label->text(), QStringLiteral("UTF-8 · LF"));
        QVERIFY(docs.docOpen(f.writeFile("bom.txt", "\xEF\xBB\xBF" "a\rb\r")));
        QCOMPARE(label->text(), QStringLiteral("UTF-8 s BOM · CR"));
        // Activating the older window puts its own detected values back, so the label does not
        // simply show the last file opened.
        f.window->mdiArea()->setActiveSubWindow(legacy->subWindow());
        QCOMPARE(label->text(), QStringLiteral("Windows-1250 · CRLF"));
        QVERIFY(docs.docOpen(f.writeFile("note.rtf", "{\\rtf1 x\\par}")));
        QCOMPARE(label->text(), QStringLiteral("RTF"));

        QVERIFY(docs.closeAll());
        QVERIFY(!label->isEnabled() && label->text().isEmpty());
    }

    // The label's menu decides how the next save stores the text; the text
    // already shown is never read again in the new encoding.
    void chosenEncodingIsUsedByTheNextSave()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        QVERIFY(docs.docOpen(f.writeFile("legacy.txt", "\xE8" "aj\r\nk\xE1" "va\r\n")));
        DocWindow *doc = f.window->activeDocument();
        // Encoding and line ending are separate items in one menu and are chosen one after the
        // other; the label then shows both.
        chooseEncoding(f, "UTF-8");
        chooseEncoding(f, "LF");
        QCOMPARE(encodingButton(f)->text(), QStringLiteral("UTF-8 · LF"));
        QCOMPARE(QAccessible::queryAccessibleInterface(encodingButton(f))->text(QAccessible::Name),
                 QStringLiteral("UTF-8 · LF"));
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("čaj\nkáva\n"));
        QVERIFY(doc->document().isChanged()); // closing now would ask
        // The choice counts as a change but leaves the undo history empty.
        QVERIFY(!doc->document().history().canUndo());
        QVERIFY(docs.docSave(doc));
        // The bytes on disk are compared with the UTF-8 form of the text with LF endings, which
        // shows that both choices took effect on save.
        QCOMPARE(f.readFile("legacy.txt"), QStringLiteral("čaj\nkáva\n").toUtf8());

        // And back: a new text saved in the legacy encoding with CR LF.
        DocWindow *fresh = docs.docNew();
        fresh->rtbText()->setSelText(QStringLiteral("čaj\n"));
        chooseEncoding(f, "Windows-1250");
        chooseEncoding(f, "CRLF");
        QCOMPARE(encodingButton(f)->text(), QStringLiteral("Windows-1250 · CRLF"));
        // A new document has no file name, so the save asks for one, and the fixture's prompt
        // answers with this queued path.
        f.prompts.fileNames.enqueue(f.path("fresh.txt"));
        QVERIFY(docs.docSave(fresh));
        // Comparing raw bytes checks that the text was converted to the chosen encoding and that
        // each line break became CR LF.
        QCOMPARE(f.readFile("fresh.txt"), QByteArray("\xE8" "aj\r\n"));
        // The menu shows the document's own choice checked.
        QMenu *menu = encodingButton(f)->menu();
        // The menu is popped up before being read because QMenu emits aboutToShow on popup, where
        // the check marks may be set. The position does not matter.
        menu->popup(QPoint());
        QStringList checked;
        for (QAction *action : menu->actions())
            if (action->isChecked())
                checked << action->text();
        menu->hide();
        // Exactly one encoding and one line ending are checked, in menu order, and they belong to
        // the fresh document, not to the choices made earlier for legacy.txt.
        QCOMPARE(checked, QStringList({"Windows-1250", "CRLF"}));
    }

    // While suspended, the counters keep their old values through setText and select. Resuming
    // must recompute them at once from the current caret, without waiting for another caret move.
    void suspendedCountersCatchUpOnResume()
    {
        ShellFixture f;
        StatusBar *status = f.window->statusBarWidget();
        RichTextBox *rtb = f.window->documents().docNew()->rtbText();
        status->setSuspended(true);
        rtb->setText("one\ntwo");
        rtb->select(5, 0);
        QCOMPARE(counters(f), expected(1, 1, 1, 0));
        status->setSuspended(false);
        QCOMPARE(counters(f), expected(2, 2, 2, 0));
    }

    // Each row gives a date and the text the lookup should return; "..." is expected whenever no
    // entry is found. Only month and day pick the entry, so rows from 2026 and 2027 read the same
    // calendar.
    void nameDayLookup_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("24 December") << true << QDate(2026, 12, 24) << "Adam a Eva - Štědrý den";
        // The key is the bare day number, so 1 January is found under section 1, key 1, with no
        // padding.
        QTest::newRow("1 January, no leading zero") << true << QDate(2027, 1, 1) << "Nový rok";
        QTest::newRow("day missing") << true << QDate(2026, 12, 31) << "...";
        QTest::newRow("month missing") << true << QDate(2026, 5, 1) << "...";
        QTest::newRow("file missing") << false << QDate(2026, 12, 24) << "...";
    }
    void nameDayLookup()
    {
        QFETCH(bool, withFile);
        QFETCH(QDate, date);
        ShellFixture f;
        if (withFile) {
            // The subfolder has to exist before writeFile puts the calendar into it.
            QVERIFY(QDir(f.dir.path()).mkpath("data"));
            f.writeFile("data/calendar.ini", kCalendar);
        }
        // The lookup is checked once directly on NameDays and once more through a fresh start-up
        // below.
        QTEST(NameDays(f.context->paths.reference("data/calendar.ini")).forDate(date), "shown");

        // Start-up shows the clock's day.
        f.clock.time = QDateTime(date, QTime(8, 30));
        restart(f);
        QTEST(f.window->statusBarWidget()->nameDayText(), "shown");
        QCOMPARE(f.window->statusBarWidget()->dateText(), ClockText::date(date));
    }

    // Starts one second before midnight on 24 December and ticks twice. The first tick changes
    // only the time; the second crosses into 25 December, and the date and name day must change
    // with it.
    void clockTicksAndTheDayChangesAtMidnight()
    {
        ShellFixture f;
        QVERIFY(QDir(f.dir.path()).mkpath("data"));
        f.writeFile("data/calendar.ini", kCalendar);
        f.clock.time = QDateTime(QDate(2026, 12, 24), QTime(23, 59, 58));
        restart(f);
        StatusBar *status = f.window->statusBarWidget();
        QCOMPARE(status->timeText(), ClockText::time(QTime(23, 59, 58)));
        QCOMPARE(status->nameDayText(), QStringLiteral("Adam a Eva - Štědrý den"));

        // The clock is moved before each fireClock so the timer's slot sees the next second.
        f.clock.time = QDateTime(QDate(2026, 12, 24), QTime(23, 59, 59));
        fireClock(f);
        QCOMPARE(status->timeText(), ClockText::time(QTime(23, 59, 59)));
        QCOMPARE(status->dateText(), ClockText::date(QDate(2026, 12, 24)));

        f.clock.time = QDateTime(QDate(2026, 12, 25), QTime(0, 0, 0));
        fireClock(f);
        QCOMPARE(status->timeText(), ClockText::time(QTime(0, 0, 0)));
        QCOMPARE(status->dateText(), ClockText::date(QDate(2026, 12, 25)));
        QCOMPARE(status->nameDayText(), QStringLiteral("1.svátek vánoční"));
    }

    // Time is formatted for the given locale with seconds and without a time zone. The en_US row
    // uses a 12-hour clock with AM/PM and no leading zero, while de_DE pads the hour to two
    // digits.
    void timeShowsSecondsWithoutTheZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C") << "C" << QTime(15, 15, 15) << "15:15:15";
        QTest::newRow("cs_CZ") << "cs_CZ" << QTime(15, 15, 15) << "15:15:15";
        QTest::newRow("de_DE") << "de_DE" << QTime(7, 5, 9) << "07:05:09";
        QTest::newRow("en_US") << "en_US" << QTime(19, 5, 9) << "7:05:09 PM";
    }
    void timeShowsSecondsWithoutTheZone()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        // Passing the locale explicitly keeps the result independent of the machine's own locale.
        QTEST(ClockText::time(time, QLocale(locale)), "shown");
    }

    // Each of these labels, when clicked with a document open, replaces that document's selection
    // with its own caption.
    void labelClicksTypeTheirCaption_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("time") << "lblTime";
        QTest::newRow("date") << "lblDate";
        QTest::newRow("name day") << "lblNameDay";
        QTest::newRow("file size") << "lblFileSize";
    }
    void labelClicksTypeTheirCaption()
    {
        QFETCH(QString, label);
        ShellFixture f;
        f.clock.time = QDateTime(QDate(2026, 12, 26), QTime(15, 15, 15));
        restart(f);
        // The Latin-1 copy is kept in a named QByteArray so the pointer from constData() stays
        // valid for every call below.
        const QByteArray name = label.toLatin1();

        // Nothing happens without a document.
        click(f, name.constData());
        // The click must not create a document to type into.
        QCOMPARE(f.window->documentWindows().size(), 0);

        RichTextBox *rtb = f.window->documents().docNew()->rtbText();
        rtb->setText("[old]");
        // Selecting 3 characters from position 1 covers "old" inside the brackets, so the click
        // replaces exactly that part.
        rtb->select(1, 3);
        // The caption is read before the click because it is the text expected in the document
        // afterwards.
        const QString shown = caption(f, name.constData());
        QVERIFY(!shown.isEmpty());
        click(f, name.constData());
        QCOMPARE(rtb->text(), "[" + shown + "]");
        // Only the time has a fixed value to compare, because restart set the fixture clock to
        // 15:15:15.
        if (label == "lblTime")
            QCOMPARE(shown, ClockText::time(QTime(15, 15, 15)));
    }

    void logoOpensTheWebSite()
    {
        ShellFixture f;
        click(f, "imgWeb");
        // The fixture's shell records each address it is asked to open; exactly one, the web
        // address constant, is expected.
        QCOMPARE(f.shell.opened, QList<QUrl>{QUrl(StatusBar::kWebAddress)});
    }

    // Reads the calendar from the source tree, not a fixture copy, for every month and every day
    // number up to 31 in the leap year 2024, so 29 February is included.
    void shippedCalendarCoversEveryDayOfALeapYear()
    {
        const NameDays calendar(QStringLiteral(VORNA_SOURCE_DIR "/data/calendar.ini"));
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const QDate date(2024, month, day);
                const QString text = IniFile(QStringLiteral(VORNA_SOURCE_DIR "/data/calendar.ini"))
                                         .read(QString::number(month), QString::number(day), "<none>");
                // Failure messages name the date as day.month., for example 29.2.
                const QByteArray where = QByteArray::number(day) + "." + QByteArray::number(month) + ".";
                // Dates that do not exist, such as 30 February or 31 April, must have no entry at
                // all.
                if (!date.isValid()) {
                    QVERIFY2(text == "<none>", where.constData());
                    continue;
                }
                // Valid days need real text: not empty, not missing and not the "..." shown when a
                // lookup finds nothing.
                QVERIFY2(!text.isEmpty() && text != "<none>" && text != "...", where.constData());
                QVERIFY2(text.size() < IniFile::kMaxValueLength, where.constData());
                // NameDays must return exactly the raw value for every valid day.
                QCOMPARE(calendar.forDate(date), text);
            }
        }
        // A few fixed entries pin down the content as well as the coverage, including the leap
        // day.
        QCOMPARE(calendar.forDate(QDate(2024, 12, 24)), QStringLiteral("Adam a Eva - Štědrý den"));
        QCOMPARE(calendar.forDate(QDate(2024, 12, 26)), QStringLiteral("Štěpán - 2.svátek vánoční"));
        QCOMPARE(calendar.forDate(QDate(2024, 2, 29)), QStringLiteral("Horymír"));
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
