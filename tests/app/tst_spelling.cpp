#include "ActiveDocument.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "EditCommands.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "SpellChecker.h"
#include "SpellCommands.h"
#include "SpellDialog.h"
#include "SpellMarker.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Reading a big dictionary takes seconds, more under the sanitizers.
constexpr int kLoadWait = 180000;

QString dictionaries()
{
    return SpellChecker::systemDictionaryFolder();
}

// The marked words of a document, "|"-separated.
QString markedWords(DocWindow *doc)
{
    SpellMarker *marker = SpellCommands::markerOf(doc);
    QStringList found;
    const QString text = doc->rtbText()->text();
    for (const SpellWords::Range &w : marker->marked())
        found.append(text.mid(w.start, w.length));
    return found.join(u'|');
}

// Waits for the dictionary, then checks the part on show.
QString checkedWords(ShellFixture &f, DocWindow *doc)
{
    SpellChecker &checker = f.window->spelling().checker();
    if (!QTest::qWaitFor([&] { return checker.isLoaded(); }, kLoadWait))
        return QStringLiteral("(no dictionary)");
    SpellCommands::markerOf(doc)->refreshNow();
    return markedWords(doc);
}

// Types text into a view as keys do (QTest's own typing takes Latin-1 only).
void typeText(QWidget *view, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(view, &release);
    }
}

QAction *actionNamed(QMenu *menu, const QString &name, const QString &text = QString())
{
    for (QAction *a : menu->actions())
        if (a->objectName() == name && (text.isEmpty() || a->text() == text))
            return a;
    return nullptr;
}

} // namespace

class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    // Typing in the real window marks the misspelled word and nothing else.
    void typingMarksExactlyTheMisspelledWord()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        typeText(doc->rtbText()->view(), QStringLiteral("ahoj světe chybaa"));
        // The word being typed waits until the caret leaves it.
        QCOMPARE(checkedWords(f, doc), QString());
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_Home);
        QCOMPARE(checkedWords(f, doc), QStringLiteral("chybaa"));
        // Marks are no edit: no changed mark beyond the typing, no extra history.
        QVERIFY(doc->document().history().canUndo());
        // Nor are they copied.
        doc->rtbText()->select(0, doc->rtbText()->text().size());
        f.window->commands().run(Command::Copy);
        QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(u"underline"));
        QVERIFY(!QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")).contains("\\ul"));

        // Switching the check off takes the marks away and is kept in the settings.
        f.window->commands().run(Command::SpellAsYouType);
        QVERIFY(!f.context->shell.spellCheck);
        QCOMPARE(markedWords(doc), QString());
        QCOMPARE(readSetting(f.context->ini, SettingKeys::SpellCheck), QStringLiteral("False"));
        f.window->commands().run(Command::SpellEnglish);
        QCOMPARE(readSetting(f.context->ini, SettingKeys::SpellLanguage), QStringLiteral("en_US"));
    }

    // A window opened after the dictionary is in is checked as well.
    void laterWindowsAreCheckedToo()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *first = f.window->documents().docNew();
        typeText(first->rtbText()->view(), QStringLiteral("chybaa "));
        QCOMPARE(checkedWords(f, first), QStringLiteral("chybaa"));
        DocWindow *second = f.window->documents().docNew();
        typeText(second->rtbText()->view(), QStringLiteral("ahoj tuuucne "));
        QCOMPARE(checkedWords(f, second), QStringLiteral("tuuucne"));
    }

    // A file with misspelled words opens unchanged and saves without a trace of the marks.
    void marksNeverReachTheDocument()
    {
        ShellFixture f(QByteArray(), dictionaries());
        const QString rtf = f.writeFile(QStringLiteral("in.rtf"),
                                        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ahoj chybaa {\\b tuuucne}\\par}");
        DocumentController &docs = f.window->documents();
        QVERIFY(docs.docOpen(rtf));
        // The dictionary is read by the first check, after the file is in, so
        // reading it never competes with the loading.
        QVERIFY(!f.window->spelling().checker().isLoading());
        QVERIFY(!f.window->spelling().checker().isLoaded());
        DocWindow *doc = f.window->activeDocument();
        QCOMPARE(checkedWords(f, doc), QStringLiteral("chybaa|tuuucne"));
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!doc->document().history().canUndo());
        for (QTextBlock b = doc->rtbText()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QCOMPARE(it.fragment().charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
        f.prompts.fileNames.enqueue(f.path(QStringLiteral("out.rtf")));
        QVERIFY(docs.docSaveAs(doc));
        const QByteArray saved = f.readFile(QStringLiteral("out.rtf"));
        QVERIFY(saved.contains("chybaa"));
        QVERIFY(!saved.contains("\\ul"));
    }

    // The context menu offers suggestions; one replaces the word in its own
    // formatting, and a single undo brings the word back.
    void suggestionReplacesTheWordInOneStep()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        box->setSelText(QStringLiteral("ahoj světe chybaa"));
        box->select(11, 6);
        box->setSelBold(true);
        box->select(0, 0);
        QCOMPARE(checkedWords(f, doc), QStringLiteral("chybaa"));

        QMenu *menu = f.window->spelling().contextMenu(doc, 13);
        QVERIFY(actionNamed(menu, QStringLiteral("mEundo")));
        QVERIFY(actionNamed(menu, QStringLiteral("mEcut")));
        QVERIFY(actionNamed(menu, QStringLiteral("mEcopy")));
        QVERIFY(actionNamed(menu, QStringLiteral("mEpaste")));
        QVERIFY(actionNamed(menu, QStringLiteral("mEselectall")));
        QVERIFY(actionNamed(menu, QStringLiteral("mnuSpellAdd")));
        QVERIFY(actionNamed(menu, QStringLiteral("mnuSpellIgnore")));
        QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("mnuSuggestion"));
        int suggestions = 0;
        for (QAction *a : menu->actions())
            suggestions += a->objectName() == u"mnuSuggestion";
        QVERIFY(suggestions >= 1 && suggestions <= 8);
        QAction *chyba = actionNamed(menu, QStringLiteral("mnuSuggestion"), QStringLiteral("chyba"));
        QVERIFY(chyba);
        chyba->trigger();
        delete menu;
        QCOMPARE(box->text(), QStringLiteral("ahoj světe chyba"));
        box->select(11, 5);
        QCOMPARE(box->selBold(), std::optional<bool>(true));
        QCOMPARE(checkedWords(f, doc), QString());
        // One undo brings the word back, one redo the suggestion.
        f.window->commands().run(Command::Undo);
        QCOMPARE(box->text(), QStringLiteral("ahoj světe chybaa"));
        f.window->commands().run(Command::Redo);
        QCOMPARE(box->text(), QStringLiteral("ahoj světe chyba"));
        f.window->commands().run(Command::Undo);

        // On a right word the menu holds the edit commands only.
        QMenu *plain = f.window->spelling().contextMenu(doc, 2);
        QVERIFY(!actionNamed(plain, QStringLiteral("mnuSuggestion")));
        QVERIFY(!actionNamed(plain, QStringLiteral("mnuSpellAdd")));
        QVERIFY(actionNamed(plain, QStringLiteral("mEundo")));
        delete plain;
    }

    // A right click in the view pops the menu up; Ignorovat vše and Přidat do
    // slovníku unmark the word, the latter for good.
    void rightClickIgnoreAndAdd()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        box->setSelText(QStringLiteral("chybaa tuuucne chybaa"));
        box->select(0, 0);
        QCOMPARE(checkedWords(f, doc), QStringLiteral("chybaa|tuuucne|chybaa"));

        auto *view = static_cast<QAbstractScrollArea *>(box->view());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), view->viewport()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(view->viewport(), &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        actionNamed(menu, QStringLiteral("mnuSpellIgnore"))->trigger();
        menu->close();
        QCOMPARE(checkedWords(f, doc), QStringLiteral("tuuucne"));

        QMenu *second = f.window->spelling().contextMenu(doc, 9);
        actionNamed(second, QStringLiteral("mnuSpellAdd"))->trigger();
        delete second;
        QCOMPARE(checkedWords(f, doc), QString());
        const QString list = f.context->paths.userData(QStringLiteral("spelling-words.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("tuuucne\n"));
    }

    // In web mode only the page's text is checked, not its tags or code.
    void webModeChecksTextContentOnly()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        f.window->modes().modeWeb();
        RichTextBox *box = doc->rtbText();
        box->setText(QStringLiteral("<html><head><style>p { chybaa: 1 }</style></head>\n"
                                    "<body class=\"chybaaa\"><p title='tuuucne'>ahoj chybaa</p>\n"
                                    "<!-- chybab --><script>var chybac;</script>&nbsp;svete</body></html>"));
        QCOMPARE(checkedWords(f, doc), QStringLiteral("chybaa|svete"));
        // In text mode the same text is all text.
        f.window->modes().modeText();
        QVERIFY(checkedWords(f, doc).contains(u"chybaaa"));
    }

    // F7 walks from the caret through the misspelled words.
    void checkDialogWalksTheDocument()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        box->setText(QStringLiteral("chybaa xkcdd ahoj tuuucne chybaa kočka prahha"));
        box->select(15, 0); // in "ahoj"
        QVERIFY(QTest::qWaitFor([&] { return f.window->spelling().checker().isLoaded(); }, kLoadWait));
        SpellDialog dialog(*box, *SpellCommands::markerOf(doc), f.window->spelling().checker(), f.window.get());
        auto *changeTo = dialog.findChild<QLineEdit *>(QStringLiteral("txtSpellChange"));
        QCOMPARE(dialog.word(), QStringLiteral("tuuucne"));
        QCOMPARE(box->selText(), QStringLiteral("tuuucne"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSpellAdd"))->click();
        QCOMPARE(dialog.word(), QStringLiteral("chybaa"));
        // Změnit vše: every "chybaa", before the caret too, as one step.
        changeTo->setText(QStringLiteral("chyba"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSpellChangeAll"))->click();
        QCOMPARE(box->text(), QStringLiteral("chyba xkcdd ahoj tuuucne chyba kočka prahha"));
        f.window->commands().run(Command::Undo);
        QCOMPARE(box->text(), QStringLiteral("chybaa xkcdd ahoj tuuucne chybaa kočka prahha"));
        f.window->commands().run(Command::Redo);
        QCOMPARE(box->text(), QStringLiteral("chyba xkcdd ahoj tuuucne chyba kočka prahha"));
        QCOMPARE(dialog.word(), QStringLiteral("prahha"));
        changeTo->setText(QStringLiteral("Praha"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSpellChange"))->click();
        QCOMPARE(box->text(), QStringLiteral("chyba xkcdd ahoj tuuucne chyba kočka Praha"));
        // Round from the start up to where the walk began.
        QCOMPARE(dialog.word(), QStringLiteral("xkcdd"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSpellSkip"))->click();
        QCOMPARE(dialog.word(), QString());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("cmdSpellChange"))->isEnabled());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblSpellStatus"))->text(),
                 QStringLiteral("Kontrola pravopisu je dokončena."));
        // The added word is in the personal list for good.
        QVERIFY(f.window->spelling().checker().personal().contains(QStringLiteral("tuuucne")));
        QCOMPARE(checkedWords(f, doc), QStringLiteral("xkcdd"));
    }

    // A line of 100,000 words is checked only around what is shown, in text
    // and in web mode alike.
    void longLineIsCheckedWhereShown()
    {
        ShellFixture f(QByteArray(), dictionaries());
        DocWindow *doc = f.window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        box->setText(QStringLiteral("slovo chybaa ").repeated(50000));
        box->select(0, 0);
        const int length = box->document()->characterCount();
        for (bool web : {false, true}) {
            f.window->modes().setWebMode(web);
            const QString marked = checkedWords(f, doc);
            QVERIFY(marked.startsWith(u"chybaa"));
            SpellMarker *marker = SpellCommands::markerOf(doc);
            QVERIFY2(marker->lastChecked() < 5000, qPrintable(QString::number(marker->lastChecked())));
            for (const SpellWords::Range &w : marker->marked())
                QVERIFY(w.start < length / 10);
        }
    }

    // No dictionary: a clear message, checking off, everything else as before.
    void missingDictionaryTurnsCheckingOff()
    {
        QTemporaryDir empty;
        ShellFixture f(QByteArray(), empty.path());
        DocWindow *doc = f.window->documents().docNew();
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 1);
        QVERIFY(f.prompts.asked.last().text.contains(u"Slovník pro kontrolu pravopisu nebyl nalezen"));
        QVERIFY(!f.context->shell.spellCheck);
        QCOMPARE(readSetting(f.context->ini, SettingKeys::SpellCheck), QStringLiteral("False"));
        QTest::keyClicks(doc->rtbText()->view(), QStringLiteral("ahoj chybaa "));
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("ahoj chybaa "));
        QCOMPARE(markedWords(doc), QString());
        // Asking for a check says again why there is none; no dialog opens.
        f.window->commands().run(Command::SpellCheck);
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 2);
        QVERIFY(!f.window->findChild<SpellDialog *>());
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
