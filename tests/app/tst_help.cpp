// Help menus, F1 and the about box on a real main window; what reaches the
// desktop goes through the scripted shell.
#include "AboutDialog.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "PictureCommands.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

// Each slot builds its own ShellFixture, whose shell records the URLs it is asked to open and
// whose prompts record every message shown. The tests read back from these what would have reached
// the desktop.
class TestHelp : public QObject
{
    Q_OBJECT

    // The message ShowHelp gives when none of the four files is there.
    static QString missingMessage(const ShellFixture &f, const QStringList &relative)
    {
        // Rebuilds the expected text exactly: each candidate is an absolute path in square
        // brackets, one per line in the order given, placed between the missing-help and install
        // sentences.
        QStringList lines;
        for (const QString &path : relative)
            lines.append("[ " + f.path(path) + " ]");
        const Texts &t = f.context->texts;
        return t.gMsgHelpMissing + "\n\n" + lines.join('\n') + "\n\n" + t.gMsgHelpInstall;
    }

private slots:
    void menuTopics_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("candidates");
        // Candidates come in the order the message lists them; for mHWcss that is
        // help/css/CSS.chm, help/css/index.htm, help/css/CSS.hlp, help/css/CSS.pdf.
        const auto topic = [](const char *item, const QString &folder, const QString &stem) {
            const QString base = "help/" + folder + "/";
            QTest::newRow(item) << item << QStringList{base + stem + ".chm", base + "index.htm", base + stem + ".hlp", base + stem + ".pdf"};
        };
        topic("mHprogram", "default", "VORNA");
        topic("mHWasp", "asp", "ASP");
        topic("mHWcss", "css", "CSS");
        topic("mHWhtml", "html", "HTML");
        topic("mHWjavascript", "javascript", "JAVASCRIPT");
        topic("mHWphp", "php", "PHP");
        topic("mHWxml", "xml", "XML");
    }

    // Missing: one message with the four paths. Only the page there: only the
    // page opens. Each entry uses its own topic, whatever the previous one was.
    void menuTopics()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, candidates);
        ShellFixture f;
        f.window->documents().docNew();
        // The program's topic first, so the entry under test must replace it.
        QDir(f.dir.path()).mkpath("help/default");
        f.writeFile("help/default/index.htm", "<p>x</p>");
        // Only index.htm exists in help/default, so exactly one URL opens; clearing the list
        // leaves later comparisons with just the entry under test.
        f.window->menuItem("mHprogram")->trigger();
        QCOMPARE(f.shell.opened.size(), 1);
        f.shell.opened.clear();
        if (item != "mHprogram") {
            f.window->menuItem(item)->trigger();
            // The entry's folder holds nothing yet, so one message lists its four paths and
            // nothing is opened.
            QCOMPARE(f.prompts.count("message"), 1);
            QCOMPARE(f.prompts.asked.last().text, missingMessage(f, candidates));
            QVERIFY(f.shell.opened.isEmpty());
            // candidates[1] is the index.htm page, so after it is written the next trigger opens
            // that page alone.
            QDir(f.dir.path()).mkpath(QFileInfo(candidates[1]).path());
            f.writeFile(candidates[1], "<p>x</p>");
        }
        // For mHprogram this is the second trigger, and it must still open help/default/index.htm.
        f.window->menuItem(item)->trigger();
        QCOMPARE(f.shell.opened, QList<QUrl>{QUrl::fromLocalFile(f.path(candidates[1]))});
    }

    void everyExistingCandidateOpens()
    {
        ShellFixture f;
        QDir(f.dir.path()).mkpath("help/default");
        // The .hlp candidate is left out: the three present files open in candidate order, the
        // missing one is skipped, and no message appears.
        for (const char *name : {"help/default/VORNA.chm", "help/default/index.htm", "help/default/VORNA.pdf"})
            f.writeFile(name, "x");
        f.window->menuItem("mHprogram")->trigger();
        QCOMPARE(f.shell.opened, (QList<QUrl>{QUrl::fromLocalFile(f.path("help/default/VORNA.chm")),
                                              QUrl::fromLocalFile(f.path("help/default/index.htm")),
                                              QUrl::fromLocalFile(f.path("help/default/VORNA.pdf"))}));
        QCOMPARE(f.prompts.count("message"), 0);
    }

    // F1 in the text of a document opens the program's help.
    void f1InTheDocument()
    {
        ShellFixture f;
        // The window is made active so the F1 key press on the text view can reach the window's
        // handling.
        QApplication::setActiveWindow(f.window.get());
        DocWindow *doc = f.window->documents().docNew();
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_F1);
        QCOMPARE(f.prompts.count("message"), 1);
        // No help files exist in this fixture, so F1 ends in the missing-help message, which names
        // the program's chm candidate.
        QVERIFY(f.prompts.asked.last().text.contains(f.path("help/default/VORNA.chm")));
    }

    // No browser set up: F1 and a dialog's help button say so, with the page's
    // path, instead of doing nothing visible.
    void helpWithoutABrowserSaysWhereThePageIs()
    {
        ShellFixture f;
        // With canOpen false the shell still records the URL but reports failure, which drives the
        // fallback message.
        f.shell.canOpen = false;
        QApplication::setActiveWindow(f.window.get());
        QDir(f.dir.path()).mkpath("help/default");
        f.writeFile("help/default/index.htm", "<p>x</p>");
        f.writeFile("help/default/open_image.htm", "<p>x</p>");
        DocWindow *doc = f.window->documents().docNew();
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_F1);
        // The open attempt is recorded once, and the message then gives msgHelpNoViewer followed
        // by the page's path.
        QCOMPARE(f.shell.opened.size(), 1);
        QCOMPARE(f.prompts.count("message"), 1);
        const Texts &t = f.context->texts;
        QCOMPARE(f.prompts.asked.last().text, t.msgHelpNoViewer + "\n\n" + f.path("help/default/index.htm"));

        // InsertPicture(0) opens the picture dialog; its cmdHelp1 button asks for
        // help/default/open_image.htm, which was written above.
        f.window->pictures().InsertPicture(0);
        QDialog *dialog = f.window->pictures().dialog();
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("cmdHelp1")->click();
        QCOMPARE(f.prompts.count("message"), 2);
        QCOMPARE(f.prompts.asked.last().text, t.msgHelpNoViewer + "\n\n" + f.path("help/default/open_image.htm"));
        // The dialog is closed so it does not linger after the test.
        dialog->reject();
    }

    void onlineManualOpensOnlyWhenInstalled()
    {
        ShellFixture f;
        f.window->documents().docNew();
        f.window->menuItem("mHWonline")->trigger();
        // Without help/online.htm the entry neither opens a URL nor shows a message.
        QVERIFY(f.shell.opened.isEmpty());
        QCOMPARE(f.prompts.count("message"), 0); // nothing at all
        QDir(f.dir.path()).mkpath("help");
        f.writeFile("help/online.htm", "<p>x</p>");
        f.window->menuItem("mHWonline")->trigger();
        QCOMPARE(f.shell.opened, QList<QUrl>{QUrl::fromLocalFile(f.path("help/online.htm"))});
    }

    void aboutBoxShowsTheBuildsVersionAndOpensItsLinks()
    {
        ShellFixture f;
        QString version;
        // The about box is modal, so trigger() below returns only once the box closes. This
        // zero-delay timer runs inside the box's event loop: it reads the label, clicks both
        // links, then cancels to end the box.
        QTimer::singleShot(0, this, [&] {
            QWidget *about = QApplication::activeModalWidget();
            // If another modal widget is on top, nothing is clicked, version stays empty and the
            // comparison below fails.
            if (!about || about->objectName() != "frmAbout")
                return;
            version = about->findChild<QLabel *>("lblVersion")->text();
            about->findChild<QPushButton *>("lblWeb")->click();
            about->findChild<QPushButton *>("lblEmail")->click();
            about->findChild<QPushButton *>("cmdCancel")->click();
        });
        f.window->menuItem("mHabout")->trigger();
        // The release this build is, as the page skeleton's Generator says it too.
        QCOMPARE(version, QStringLiteral("verze 1.0.10"));
        QCOMPARE(QStringLiteral(VORNA_VERSION), QStringLiteral("1.0.10"));
        // The web and mail buttons each open one URL through the shell, in click order: https
        // first, then mailto.
        QCOMPARE(f.shell.opened.size(), 2);
        QCOMPARE(f.shell.opened[0].scheme(), QStringLiteral("https"));
        const QUrl mail = f.shell.opened[1];
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        // The subject is compared fully decoded, so percent-encoded spaces in the mailto URL do
        // not affect the result.
        QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("Kalvi Text Editor verze " VORNA_VERSION));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
