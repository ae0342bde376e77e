// The text pad below the documents: its own file, changed mark and buttons.
#include "Document.h"
#include "PanelHost.h"
#include "RichTextBox.h"
#include "ShellFixture.h"
#include "TextPad.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

class TestTextPad : public QObject
{
    Q_OBJECT

    static TextPad *showPad(ShellFixture &f)
    {
        // The plain button on the left toolbar toggles the pad. The panel host has no pad until
        // the first press creates one, so callers read the pointer back after triggering.
        f.window->button(f.window->tobPanLeft(), QStringLiteral("plain"))->trigger();
        return f.window->panels().pad();
    }

    static QToolButton *button(TextPad *pad, const char *name)
    {
        // Finds a pad button by its object name; the result is null when no child has that name.
        return pad->findChild<QToolButton *>(QLatin1String(name));
    }

private slots:
    void shownOnDemandWithTheFocusInIt()
    {
        ShellFixture f;
        QVERIFY(!f.window->panels().pad());
        QApplication::setActiveWindow(f.window.get());
        TextPad *pad = showPad(f);
        QVERIFY(f.window->picFiles()->isVisible());
        // The focus lands on the editor's inner view, which is also what the key clicks below are
        // sent to.
        QCOMPARE(QApplication::focusWidget(), pad->rtbFile()->view());
        // Clear stays disabled while the pad is empty and unchanged, and is enabled after the
        // first edit.
        QVERIFY(!button(pad, "cmdClear")->isEnabled());
        QTest::keyClicks(pad->rtbFile()->view(), QStringLiteral("a"));
        // Tab is typed into the text instead of moving the focus, as the expected a plus tab
        // shows.
        QTest::keyClick(pad->rtbFile()->view(), Qt::Key_Tab);
        QCOMPARE(pad->document().text(), QStringLiteral("a\t"));
        QVERIFY(pad->isChanged());
        QVERIFY(button(pad, "cmdClear")->isEnabled());
        // A second press on the same button hides the files area again.
        showPad(f);
        QVERIFY(f.window->picFiles()->isHidden());
    }

    void savesInTheFilesOwnEncodingAndOpensOnlyWhenSaved()
    {
        ShellFixture f;
        TextPad *pad = showPad(f);
        // The bytes are not valid UTF-8 and end in CRLF, so opening them must use the file's own
        // encoding and line ending.
        const QString notes = f.writeFile(QStringLiteral("poznamky.txt"), "\xE8\xE1st\r\n");
        // The scripted prompts answer the next file dialog with this path, so cmdOpen opens it
        // without a real dialog.
        f.prompts.fileNames.enqueue(notes);
        pad->cmdOpen();
        // Reading turns the CRLF ending into a single newline.
        QCOMPARE(pad->document().text(), QStringLiteral("část\n"));
        QCOMPARE(pad->filePath(), notes);
        QVERIFY(!pad->isChanged());

        // An empty selection at 0 makes setSelText an insertion at the start.
        pad->rtbFile()->select(0, 0);
        pad->rtbFile()->setSelText(QStringLiteral("ř"));
        QVERIFY(pad->isChanged());
        // Open with unsaved changes saves them and opens nothing.
        pad->cmdOpen();
        // Only the first open showed a file dialog. The second one saved to the remembered path
        // without asking and opened nothing.
        QCOMPARE(f.prompts.count(QStringLiteral("open")), 1);
        QVERIFY(!pad->isChanged());
        // The saved bytes are written back in the same encoding as the file was read, with the
        // CRLF ending restored: one byte more than the original, for the one inserted character.
        QCOMPARE(f.readFile(QStringLiteral("poznamky.txt")), QByteArray("\xF8\xE8\xE1st\r\n"));

        // Clear empties the pad and keeps its file.
        pad->cmdClear();
        QVERIFY(pad->document().isEmpty());
        QVERIFY(!pad->isChanged());
        QCOMPARE(pad->filePath(), notes);
        QVERIFY(!button(pad, "cmdClear")->isEnabled());
    }

    // A save that cannot be written says so and keeps the mark and the text.
    void failedSaveIsReportedAndKeepsTheMark()
    {
        ShellFixture f;
        TextPad *pad = showPad(f);
        pad->rtbFile()->setText(QStringLiteral("důležité"));
        QVERIFY(pad->isChanged());
        // No folder on this path exists, so the write has to fail.
        const QString nowhere = f.path(QStringLiteral("missing/folder/notes.txt"));
        f.prompts.fileNames.enqueue(nowhere);
        QVERIFY(!pad->cmdSave());
        QVERIFY(pad->isChanged());
        QCOMPARE(pad->document().text(), QStringLiteral("důležité"));
        // Only the start of the report is fixed, since the text after msgSaveFailed is not
        // checked.
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.msgSaveFailed));
        QVERIFY(!QFileInfo::exists(nowhere));

        // The remembered name is used again; once it can be written, it is.
        QDir().mkpath(f.path(QStringLiteral("missing/folder")));
        // No new name is queued. The second save must reuse the name kept from the failed one, and
        // the count below confirms that just one save dialog appeared.
        QVERIFY(pad->cmdSave());
        QVERIFY(!pad->isChanged());
        QCOMPARE(f.readFile(QStringLiteral("missing/folder/notes.txt")), QByteArray("důležité"));
        QCOMPARE(f.prompts.count(QStringLiteral("save")), 1);
    }

    // "Changed by another program?" is asked only when another program did change
    // the file; a save that fails for any other reason is reported at once.
    void onlyARealOutsideChangeAsksBeforeSaving_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        // In the first row another program rewrites the file with new content and length. In the
        // second, the file is removed and a folder with the same name takes its place, so the path
        // still exists but cannot be written as a file.
        QTest::newRow("another program wrote the file") << "rewrite" << true << true;
        QTest::newRow("a folder took the file's place") << "folder" << false << false;
    }

    void onlyARealOutsideChangeAsksBeforeSaving()
    {
        QFETCH(QString, outside);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        ShellFixture f;
        TextPad *pad = showPad(f);
        const QString notes = f.writeFile(QStringLiteral("notes.txt"), "one\n");
        f.prompts.fileNames.enqueue(notes);
        pad->cmdOpen();
        pad->rtbFile()->select(0, 0);
        pad->rtbFile()->setSelText(QStringLiteral("mine "));
        if (outside == u"rewrite") {
            f.writeFile(QStringLiteral("notes.txt"), "theirs, longer\n");
        } else {
            QVERIFY(QFile::remove(notes));
            QVERIFY(QDir().mkdir(notes));
        }
        // A Yes is queued for the overwrite question; the folder row never asks it, so the answer
        // is left unused there.
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        // Counting from the current size limits the checks to prompts raised by this one save.
        const qsizetype before = f.prompts.asked.size();
        QCOMPARE(pad->cmdSave(), saved);
        const QList<ScriptedPrompts::Asked> questions = f.prompts.asked.mid(before);
        // The expected question holds the path in native separators.
        const QString overwrite = f.context->texts.msgOverwriteChanged.arg(QDir::toNativeSeparators(notes));
        // The row's flag is true only when the first new prompt is exactly the overwrite question.
        QCOMPARE(!questions.isEmpty() && questions.first().text == overwrite, asked);
        if (saved) {
            // After Yes, the pad's text replaces the other program's longer content entirely.
            QCOMPARE(f.readFile(QStringLiteral("notes.txt")), QByteArray("mine one\n"));
        } else {
            // With a folder in the way, the single prompt is the failure report, and the edit and
            // its changed mark stay.
            QCOMPARE(questions.size(), 1);
            QVERIFY(questions.first().text.startsWith(f.context->texts.msgSaveFailed));
            QVERIFY(pad->isChanged());
            QCOMPARE(pad->document().text(), QStringLiteral("mine one\n"));
        }
    }

    void clipboardKeysCarryPlainText()
    {
        ShellFixture f;
        TextPad *pad = showPad(f);
        // The clipboard takes ownership of this QMimeData, so it is not deleted here.
        auto *rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>tučně</b>"));
        rich->setText(QStringLiteral("tučně"));
        QApplication::clipboard()->setMimeData(rich);
        // Pasting HTML plus plain text keeps only the plain text, as the bold check on the first
        // three characters confirms.
        QTest::keyClick(pad->rtbFile()->view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pad->document().text(), QStringLiteral("tučně"));
        pad->rtbFile()->select(0, 3);
        QCOMPARE(pad->rtbFile()->selBold(), false);
        // Cutting the first three characters leaves the rest and puts only plain text on the
        // clipboard, with no HTML part.
        QTest::keyClick(pad->rtbFile()->view(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(pad->document().text(), QStringLiteral("ně"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tuč"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
    }
};

QTEST_MAIN(TestTextPad)
#include "tst_textpad.moc"
