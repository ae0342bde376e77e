// The recent files in the File menus, driven through the real main window:
// files opened and saved join the list, the list outlives the window, and an
// entry that can no longer be opened is reported and dropped.
#include "DocWindow.h"
#include "DocumentController.h"
#include "RecentFiles.h"
#include "RecentFilesMenu.h"
#include "ShellFixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The recent entry `number` (from 1) of a menu, or null.
QAction *entry(QMenu *menu, int number)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == QStringLiteral("mFrecent%1").arg(number))
            return a;
    return nullptr;
}

int entryCount(QMenu *menu)
{
    int n = 0;
    for (QAction *a : menu->actions())
        n += a->objectName().startsWith(QLatin1String("mFrecent"));
    return n;
}

QByteArray recentSection(const QList<QByteArray> &paths)
{
    QByteArray ini = "[RecentFiles]\n";
    for (int i = 0; i < paths.size(); ++i)
        ini += "File" + QByteArray::number(i + 1) + "=" + RecentFiles::encode(paths.at(i)).toLatin1() + "\n";
    return ini;
}

} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void filesJoinTheListAndOutliveTheWindow()
    {
        ShellFixture f;
        MainWindow *w = f.window.get();
        const QString a = f.writeFile(QStringLiteral("a.txt"), "alpha");
        f.prompts.fileNames.enqueue(a);
        w->commands().run(Command::Open);
        QCOMPARE(w->activeDocument()->document().text(), QStringLiteral("alpha"));

        w->commands().run(Command::New);
        QTest::keyClicks(w->activeDocument()->rtbText()->view(), "beta");
        const QString b = f.path(QStringLiteral("b & c.txt"));
        f.prompts.fileNames.enqueue(b);
        w->commands().run(Command::SaveAs);
        QCOMPARE(f.readFile(QStringLiteral("b & c.txt")), QByteArray("beta"));

        // Newest first, numbered, in the documents' File menu above its Exit.
        QMenu *file = w->menu(QStringLiteral("mFile"));
        QCOMPARE(entryCount(file), 2);
        QCOMPARE(entry(file, 1)->text(), QStringLiteral("&1 ") + QString(b).replace(u'&', QLatin1String("&&")));
        QCOMPARE(entry(file, 2)->text(), QStringLiteral("&2 ") + a);
        const QList<QAction *> items = file->actions();
        QVERIFY(items.indexOf(entry(file, 2)) < items.indexOf(w->menuItem(QStringLiteral("mFexit"))));
        // Opening a listed file again moves it to the top instead of listing it twice.
        f.prompts.fileNames.enqueue(a);
        w->commands().run(Command::Open);
        QCOMPARE(w->recentFiles().entries(), (QList<QByteArray>{QFile::encodeName(a), QFile::encodeName(b)}));

        // The next run: its own File menu (no document open yet) has the list,
        // and choosing an entry opens that file.
        QVERIFY(w->documents().closeAll());
        f.prompts.asked.clear();
        f.window.reset();
        f.start();
        w = f.window.get();
        QMenu *own = w->menu(QStringLiteral("mainFile"));
        QCOMPARE(entryCount(own), 2);
        QCOMPARE(entry(own, 2)->text(), QStringLiteral("&2 ") + QString(b).replace(u'&', QLatin1String("&&")));
        entry(own, 2)->trigger();
        QTRY_VERIFY(w->activeDocument());
        QVERIFY2(f.prompts.asked.isEmpty(), qPrintable(f.prompts.asked.value(0).text));
        QCOMPARE(w->activeDocument()->document().path(), b);
        QCOMPARE(w->activeDocument()->document().text(), QStringLiteral("beta"));
        QVERIFY2(f.prompts.asked.isEmpty(), qPrintable(f.prompts.asked.value(0).text));
        QCOMPARE(w->recentFiles().entries().first(), QFile::encodeName(b));
        QCOMPARE(entry(w->menu(QStringLiteral("mFile")), 1)->text().mid(3), QString(b).replace(u'&', QLatin1String("&&")));
    }

    // An entry that is no file to open any more is told in Czech and leaves
    // the list (and the settings), and nothing is opened; the others stay.
    void entryThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const Texts texts;
        QTest::newRow("missing") << "missing" << texts.msgRecentMissing;
        QTest::newRow("folder") << "folder" << texts.msgRecentFolder;
        QTest::newRow("FIFO") << "fifo" << texts.msgRecentNotAFile;
        QTest::newRow("device") << "device" << texts.msgRecentNotAFile;
    }

    void entryThatCannotBeOpened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir files;
        QByteArray bad = QFile::encodeName(files.filePath(QStringLiteral("gone.txt")));
        if (kind == "folder")
            bad = QFile::encodeName(files.path());
        else if (kind == "device")
            bad = "/dev/zero";
        else if (kind == "fifo") {
            bad = QFile::encodeName(files.filePath(QStringLiteral("pipe")));
            QCOMPARE(::mkfifo(bad.constData(), 0600), 0);
        }
        const QByteArray good = QFile::encodeName(files.filePath(QStringLiteral("good.txt")));
        QFile(QFile::decodeName(good)).open(QIODevice::WriteOnly);
        ShellFixture f(recentSection({bad, good}));
        MainWindow &w = *f.window;
        QMenu *own = w.menu(QStringLiteral("mainFile"));
        QCOMPARE(entryCount(own), 2);

        entry(own, 1)->trigger();
        QTRY_COMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.first().text, message + QStringLiteral("\n") + QFile::decodeName(bad));
        QCOMPARE(w.recentFiles().entries(), QList<QByteArray>{good});
        QCOMPARE(entryCount(own), 1);
        QCOMPARE(entryCount(w.menu(QStringLiteral("mFile"))), 1);
        QCOMPARE(entry(own, 1)->text(), QStringLiteral("&1 ") + QFile::decodeName(good));
        QVERIFY(w.documentWindows().isEmpty());
        RecentFiles stored{IniFile(f.path(QStringLiteral("VORNA.ini")))};
        stored.load();
        QCOMPARE(stored.entries(), QList<QByteArray>{good});
    }

    // A file whose name is no valid UTF-8 comes back from the list by its
    // bytes, as the file panel opens it.
    void nameThatIsNoUtf8()
    {
        QTemporaryDir files;
        const QByteArray name = QFile::encodeName(files.path()) + "/p\xf8\xe1n\xed.txt";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "legacy", 6), ssize_t(6));
        ::close(fd);
        ShellFixture f(recentSection({name}));
        MainWindow &w = *f.window;
        entry(w.menu(QStringLiteral("mainFile")), 1)->trigger();
        QTRY_VERIFY(w.activeDocument());
        QCOMPARE(w.activeDocument()->document().text(), QStringLiteral("legacy"));
        QVERIFY(f.prompts.asked.isEmpty());
        QCOMPARE(w.recentFiles().entries(), QList<QByteArray>{name});
    }
};

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
