// The file panel on a temporary tree: making and removing files and folders,
// opening the way File > Open does, inserting a file at the caret, and the
// folder and pattern kept in the settings.
#include "DocWindow.h"
#include "DocumentController.h"
#include "FileCommands.h"
#include "FilePanel.h"
#include "PanelHost.h"
#include "ShellFixture.h"

#include <QComboBox>
#include <QDirIterator>
#include <QListView>
#include <QStorageInfo>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

// Every test runs against temporary trees and, through initTestCase, a trash of its own under
// m_xdgData.
class TestFilePanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_xdgData;

    // Shows the Files page on the left and changes folder only for a non-empty argument, so an
    // empty one keeps the folder the panel already has, such as the one restored from settings.
    static FilePanel *showPage(ShellFixture &f, const QString &folder)
    {
        f.window->showLeftPage(PanelHost::Files);
        FilePanel *page = f.window->panels().files();
        if (page && !folder.isEmpty())
            page->setFolder(folder);
        return page;
    }

    // The file list fills in from another thread.
    static bool select(FilePanel *page, const QString &name)
    {
        // Retries selectFile while the event loop runs, for up to five seconds, until the listing
        // holds the name; false on timeout.
        return QTest::qWaitFor([&] { return page->selectFile(name); }, 5000);
    }

    // Names directly inside Trash/files of this run's data folder; section(-1) keeps the last path
    // component of each entry.
    QStringList trashed() const
    {
        QStringList names;
        QDirIterator it(m_xdgData.filePath(QStringLiteral("Trash/files")), QDir::AllEntries | QDir::NoDotAndDotDot);
        while (it.hasNext())
            names << it.next().section(QLatin1Char('/'), -1);
        return names;
    }

private slots:
    void initTestCase()
    {
        // Deleted items go to a trash of this run, not the user's.
        qputenv("XDG_DATA_HOME", m_xdgData.path().toLocal8Bit());
    }

    void patternsAndDrives()
    {
        // ';' separates patterns; "*.*" and an empty string both become the single filter "*".
        QCOMPARE(FileCommands::nameFilters(QStringLiteral("*.css;*.htm;*.html")),
                 (QStringList{"*.css", "*.htm", "*.html"}));
        QCOMPARE(FileCommands::nameFilters(QStringLiteral("*.*")), QStringList{"*"});
        QCOMPARE(FileCommands::nameFilters(QString()), QStringList{"*"});
        QCOMPARE(FileCommands::patterns().size(), 12);

        // The test expects the deeper matching root to win, and a root to match only on a whole
        // path component: "/home/evangelist" falls back to "/" at index 0.
        const QList<FileCommands::Drive> drives{{"/", "/"}, {"/home/eva", "/home/eva"}, {"/media/usb", "/media/usb"}};
        QCOMPARE(FileCommands::driveOf(drives, QStringLiteral("/home/eva/web")), 1);
        QCOMPARE(FileCommands::driveOf(drives, QStringLiteral("/home/evangelist")), 0);
        QCOMPARE(FileCommands::driveOf(drives, QStringLiteral("/media/usb")), 2);
        QCOMPARE(FileCommands::driveOf(drives, QStringLiteral("/etc")), 0);
        // Built from the real mounted volumes: "/" must come first, and no /proc or /sys pseudo
        // file systems may appear.
        const QList<FileCommands::Drive> found = FileCommands::drives(QDir::homePath(), QStorageInfo::mountedVolumes());
        QCOMPARE(found.first().root, QStringLiteral("/"));
        for (const FileCommands::Drive &d : found)
            QVERIFY2(!d.root.startsWith(QLatin1String("/proc")) && !d.root.startsWith(QLatin1String("/sys")), qPrintable(d.root));
    }

    void newFilesAndFolders_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        using M = FileCommands::Made;
        // Each row makes a fresh temporary folder holding "sub", an empty "taken.txt" and a link
        // "dangling" to a missing target.
        QTest::newRow("new file") << false << "index.htm" << int(M::Made);
        QTest::newRow("file over a file") << false << "taken.txt" << int(M::Exists);
        QTest::newRow("file over a folder") << false << "sub" << int(M::Exists);
        QTest::newRow("new folder") << true << "novy" << int(M::Made);
        QTest::newRow("folder over a file") << true << "taken.txt" << int(M::Exists);
        QTest::newRow("folder over a folder") << true << "sub" << int(M::Exists);
        // QFileInfo::exists follows links and reports false for a dangling one, yet the new folder
        // must still be refused as existing.
        QTest::newRow("folder over a dangling link") << true << "dangling" << int(M::Exists);
        // Names that leave the folder are refused with BadName, and the final check shows nothing
        // was written outside.
        QTest::newRow("path outside") << false << "../escape.txt" << int(M::BadName);
        QTest::newRow("parent") << true << ".." << int(M::BadName);
        QTest::newRow("newline in the name") << false << "a\nb.txt" << int(M::Made);
    }
    void newFilesAndFolders()
    {
        QFETCH(bool, folder);
        QFETCH(QString, name);
        QFETCH(int, result);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        // The temporary QFile creates the empty file and closes it again at the end of the
        // statement.
        QFile(dir.filePath(QStringLiteral("taken.txt"))).open(QIODevice::WriteOnly);
        QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("dangling")));
        const auto made = folder ? FileCommands::newFolder(dir.path(), name) : FileCommands::newFile(dir.path(), name);
        QCOMPARE(int(made), result);
        if (made == FileCommands::Made::Made) {
            const QFileInfo info(dir.filePath(name));
            QCOMPARE(info.isDir(), folder);
            if (!folder)
                QCOMPARE(info.size(), 1); // one line break
        }
        // Checked on every row: no "escape.txt" may appear in the parent of the temporary folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(dir.path()).absolutePath() + QStringLiteral("/escape.txt")));
    }

    // The keys of the lists, with the questions as the user reads them.
    void keysMakeAndRemoveThroughTheTrash()
    {
        // Keypad plus on the file list makes a file and on the folder list a folder, each asking
        // for a name that is taken from the prompts.inputs queue.
        ShellFixture f;
        QTemporaryDir tree;
        QDir(tree.path()).mkdir(QStringLiteral("sub"));
        QFile(tree.filePath(QStringLiteral("old.txt"))).open(QIODevice::WriteOnly);
        FilePanel *page = showPage(f, tree.path());
        const Texts &t = f.context->texts;

        f.prompts.inputs.enqueue(QStringLiteral("page.htm"));
        QTest::keyClick(page->dlbFile(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(QFileInfo::exists(tree.filePath(QStringLiteral("page.htm"))));
        f.prompts.inputs.enqueue(QStringLiteral("page.htm"));
        QTest::keyClick(page->dlbFile(), Qt::Key_Plus, Qt::KeypadModifier);
        // The second try with the same name leaves the file-exists message as the last prompt
        // shown.
        QCOMPARE(f.prompts.asked.last().text, t.sMsgFileExists);

        f.prompts.inputs.enqueue(QStringLiteral("sub"));
        QTest::keyClick(page->dlbDir(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(f.prompts.asked.last().text, t.sMsgFolderExists);
        f.prompts.inputs.enqueue(QStringLiteral("nova"));
        QTest::keyClick(page->dlbDir(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(QFileInfo(tree.filePath(QStringLiteral("nova"))).isDir());
        const int asked = f.prompts.asked.size();
        // Nothing is queued, so the name prompt is cancelled: the count grows by exactly one, the
        // question itself, and no message follows.
        QTest::keyClick(page->dlbDir(), Qt::Key_Plus, Qt::KeypadModifier); // cancelled: nothing more
        QCOMPARE(f.prompts.asked.size(), asked + 1);

        // No: the file stays. Yes: it goes to the trash, and the question said so.
        QVERIFY(select(page, QStringLiteral("old.txt")));
        // The answer is queued before the key, and the delete question takes it.
        f.prompts.answers.enqueue(Prompts::Answer::No);
        QTest::keyClick(page->dlbFile(), Qt::Key_Delete);
        QVERIFY(QFileInfo::exists(tree.filePath(QStringLiteral("old.txt"))));
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        QTest::keyClick(page->dlbFile(), Qt::Key_Delete);
        QVERIFY(!QFileInfo::exists(tree.filePath(QStringLiteral("old.txt"))));
        QVERIFY(trashed().contains(QStringLiteral("old.txt")));
        const QString question = f.prompts.asked.last().text;
        QVERIFY(question.startsWith(t.sMsgDeleteFile));
        // The name followed by a closing quote shows that the question quotes the file name.
        QVERIFY(question.contains(QStringLiteral("old.txt\"")));
        QVERIFY(question.contains(t.msgGoesToTrash));
        QCOMPARE(f.prompts.asked.last().buttons, Prompts::Buttons::YesNo);

        // A folder with something in it goes to the trash whole.
        QFile(tree.filePath(QStringLiteral("sub/inside.txt"))).open(QIODevice::WriteOnly);
        // Shows "sub", so Delete on the folder list removes the folder being shown.
        page->setFolder(tree.filePath(QStringLiteral("sub")));
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        QTest::keyClick(page->dlbDir(), Qt::Key_Delete);
        QVERIFY(f.prompts.asked.last().text.startsWith(t.sMsgDeleteFolder));
        QVERIFY(!QFileInfo::exists(tree.filePath(QStringLiteral("sub"))));
        QVERIFY(trashed().contains(QStringLiteral("sub")));
        // With its folder gone the panel falls back to the parent, compared in cleanPath form.
        QCOMPARE(page->folder(), QDir::cleanPath(tree.path()));
    }

    // The folder list shows the way down from the root and the subfolders;
    // Enter opens the highlighted one, Delete removes the highlighted one only.
    void folderListOpensAndRemovesTheHighlightedFolder()
    {
        ShellFixture f;
        QTemporaryDir tree;
        QDir(tree.path()).mkpath(QStringLiteral("a/deeper"));
        QDir(tree.path()).mkdir(QStringLiteral("b"));
        FilePanel *page = showPage(f, tree.path());
        // Each row of the folder list carries its full path under Qt::UserRole.
        QAbstractItemModel *rows = page->dlbDir()->model();
        // Index of the first row whose path equals the cleaned path, or -1 when none does.
        const auto rowOf = [&](const QString &path) {
            for (int i = 0; i < rows->rowCount(); ++i)
                if (rows->index(i, 0).data(Qt::UserRole).toString() == QDir::cleanPath(path))
                    return i;
            return -1;
        };
        // The listing fills in later, so wait until "b" has a row before reading rows.
        QVERIFY(QTest::qWaitFor([&] { return rowOf(tree.filePath(QStringLiteral("b"))) >= 0; }, 5000));
        QCOMPARE(rows->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("/"));
        QCOMPARE(page->dlbDir()->currentIndex().row(), rowOf(tree.path())); // the shown folder

        page->dlbDir()->setCurrentIndex(rows->index(rowOf(tree.filePath(QStringLiteral("a"))), 0));
        QTest::keyClick(page->dlbDir(), Qt::Key_Return);
        QCOMPARE(page->folder(), QDir::cleanPath(tree.filePath(QStringLiteral("a"))));
        // Opening a folder also updates fileDirPath in the shared context.
        QCOMPARE(f.context->fileDirPath, page->folder());

        page->setFolder(tree.path());
        QVERIFY(QTest::qWaitFor([&] { return rowOf(tree.filePath(QStringLiteral("b"))) >= 0; }, 5000));
        page->dlbDir()->setCurrentIndex(rows->index(rowOf(tree.filePath(QStringLiteral("b"))), 0));
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        QTest::keyClick(page->dlbDir(), Qt::Key_Delete);
        QVERIFY(!QFileInfo::exists(tree.filePath(QStringLiteral("b"))));
        // Only the highlighted "b" went; "a" and its subfolder stay, and the panel stays on the
        // tree.
        QVERIFY(QFileInfo::exists(tree.filePath(QStringLiteral("a/deeper"))));
        QCOMPARE(page->folder(), QDir::cleanPath(tree.path()));
    }

    // The panel and File > Open are one path: the same text, encoding, line
    // endings and mode, and an unchanged save writes the same bytes.
    void openByPanelEqualsOpenByMenu()
    {
        ShellFixture f;
        // The window must be active for the focus check at the end of the test.
        QApplication::setActiveWindow(f.window.get());
        QTemporaryDir tree;
        // Written as raw bytes with CRLF line ends, so both the encoding and the line ending must
        // be detected on opening.
        const QByteArray bytes = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy\r\n";
        QFile file(tree.filePath(QStringLiteral("kun.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        f.context->shell.webdoc = true; // a .txt name switches back to text mode

        FilePanel *page = showPage(f, tree.path());
        QVERIFY(select(page, QStringLiteral("kun.txt")));
        QTest::keyClick(page->dlbFile(), Qt::Key_Return);
        DocWindow *byPanel = f.window->activeDocument();
        QVERIFY(byPanel);
        QVERIFY(!f.context->shell.webdoc);
        QCOMPARE(byPanel->document().path(), QFileInfo(file).absoluteFilePath());
        QVERIFY(!byPanel->document().isChanged());

        // The new document gets text so the menu's open cannot reuse it and must make a second
        // window; only then can byMenu differ from byPanel.
        f.window->documents().docNew()->rtbText()->setText(QStringLiteral("busy")); // not reused
        f.context->shell.webdoc = true;
        // The queued name answers the scripted Open dialog.
        f.prompts.fileNames.enqueue(file.fileName());
        f.window->menuItem(QStringLiteral("mFopen"))->trigger();
        DocWindow *byMenu = f.window->activeDocument();
        QVERIFY(byMenu != byPanel);
        QVERIFY(!f.context->shell.webdoc);

        // The text holds plain '\n' while textFormat records CRLF separately.
        QCOMPARE(byPanel->document().text(), QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy\n"));
        QCOMPARE(byPanel->document().text(), byMenu->document().text());
        QCOMPARE(byPanel->document().textFormat(), byMenu->document().textFormat());
        QCOMPARE(byPanel->document().textFormat().encoding, TextFormat::Encoding::Windows1250);
        QCOMPARE(byPanel->document().textFormat().lineEnding, TextFormat::LineEnding::CRLF);
        // Marking it changed forces docSave to write; the bytes must equal the originals, so
        // encoding and CRLF are restored on saving.
        byPanel->document().setChanged(true);
        QVERIFY(f.window->documents().docSave(byPanel));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        file.close();

        // A web name opens in web mode; an empty new document is reused.
        const int windows = f.window->documentWindows().size();
        f.window->documents().docNew();
        QFile(tree.filePath(QStringLiteral("page.htm"))).open(QIODevice::WriteOnly);
        QVERIFY(select(page, QStringLiteral("page.htm")));
        // Keypad Enter opens the same way as Return.
        QTest::keyClick(page->dlbFile(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.context->shell.webdoc);
        QCOMPARE(f.window->documentWindows().size(), windows + 1);
        QCOMPARE(QApplication::focusWidget(), f.window->activeDocument()->rtbText()->view());
    }

    void oddNamesAndFoldersOpenOrStayQuiet()
    {
        ShellFixture f;
        QTemporaryDir tree;
        // A file name holding a newline must still list and open.
        QFile odd(tree.filePath(QStringLiteral("dva\nřádky.txt")));
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.write("obsah\n");
        odd.close();
        // "smycka" leads back to the tree, so "smycka/smycka/smycka" is reachable; the panel must
        // keep the path as given rather than loop on it.
        QVERIFY(QFile::link(tree.path(), tree.filePath(QStringLiteral("smycka")))); // a link to its own folder
        QDir(tree.path()).mkdir(QStringLiteral("zavreno"));
        // A folder with no permissions at all: setFolder still returns true for it.
        QFile::setPermissions(tree.filePath(QStringLiteral("zavreno")), QFileDevice::Permissions());

        FilePanel *page = showPage(f, tree.filePath(QStringLiteral("smycka/smycka/smycka")));
        QVERIFY(page->folder().endsWith(QStringLiteral("smycka/smycka/smycka")));
        QVERIFY(page->setFolder(tree.filePath(QStringLiteral("zavreno"))));
        QVERIFY(page->setFolder(tree.path()));
        // setFolder returns false for a path that is a file.
        QVERIFY(!page->setFolder(tree.filePath(QStringLiteral("dva\nřádky.txt")))); // not a folder
        QVERIFY(select(page, QStringLiteral("dva\nřádky.txt")));
        page->openSelected();
        QCOMPARE(f.window->activeDocument()->document().text(), QStringLiteral("obsah\n"));
        // Permissions are given back so QTemporaryDir can remove the folder at the end of the
        // test.
        QFile::setPermissions(tree.filePath(QStringLiteral("zavreno")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A missing trash is made, owner-only, where the desktop looks for it; each
    // item gets a record of where it came from, and a second item of the same
    // name a name of its own.
    void theTrashIsMadeWhereMissing()
    {
        QTemporaryDir data;
        // Kept so the run-wide trash set in initTestCase is back in place for the tests after this
        // one.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // "share" does not exist yet, so moveToTrash has to create the whole trash tree.
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("share")).toLocal8Bit());
        QTemporaryDir tree;
        const QString path = tree.filePath(QStringLiteral("a b.txt"));
        // Two rounds with the same name: the second trashed item becomes "a b.txt.2", its record
        // "a b.txt.2.trashinfo".
        for (int round = 0; round < 2; ++round) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            file.close();
            QCOMPARE(FileCommands::moveToTrash(path), FileCommands::Removed::Trashed);
            QVERIFY(!QFileInfo::exists(path));
        }
        qputenv("XDG_DATA_HOME", saved);
        const QString trash = data.filePath(QStringLiteral("share/Trash"));
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // The User bits describe the current user and can mirror the owner bits, so they are
        // masked off; what is left must be exactly owner read, write and execute, nothing for
        // group or others.
        for (const QString &folder : {trash, trash + "/files", trash + "/info"})
            QCOMPARE(QFileInfo(folder).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                     ownerOnly);
        QVERIFY(QFileInfo::exists(trash + "/files/a b.txt"));
        QVERIFY(QFileInfo::exists(trash + "/files/a b.txt.2"));
        QFile record(trash + "/info/a b.txt.2.trashinfo");
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray info = record.readAll();
        // Path is percent-encoded with '/' kept, so the space in "a b.txt" becomes "%20", checked
        // next.
        QVERIFY(info.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") + "\nDeletionDate="));
        QVERIFY(info.contains("%20"));
        // Nothing of the trash lands beside the deleted item.
        QCOMPARE(QDir(tree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A name that is no valid UTF-8 (written on another system) is listed with
    // replacement marks, opens by its own bytes, and goes to the trash.
    void namesThatAreNoUtf8()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QTemporaryDir tree;
        // The name is built from bytes and created with ::open, which passes them to the file
        // system unchanged, past Qt's name conversion.
        const QByteArray raw = QFile::encodeName(tree.path()) + "/p\xf8\xedliš-\xe8" "esky.txt";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "obsah souboru\n", 14), ssize_t(14));
        ::close(fd);
        // The listed name is the lossy UTF-8 decoding with U+FFFD marks, and the panel must be
        // able to select by it.
        const QString shown = QString::fromUtf8(raw).section(QLatin1Char('/'), -1);
        QVERIFY(shown.contains(QChar::ReplacementCharacter));

        FilePanel *page = showPage(f, tree.path());
        QVERIFY(select(page, shown));
        page->openSelected();
        DocWindow *doc = f.window->activeDocument();
        QVERIFY(doc);
        QCOMPARE(doc->document().text(), QStringLiteral("obsah souboru\n"));
        QVERIFY(doc->document().isUntitled()); // saving asks for a name; the file stays as it is
        QVERIFY(!doc->document().isChanged());
        // Opening such a name must show no message prompt.
        QCOMPARE(f.prompts.count("message"), 0);

        QVERIFY(select(page, shown));
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        page->deleteFile();
        // Checked by the raw bytes, since the displayed name no longer maps back to the file.
        QVERIFY(::access(raw.constData(), F_OK) != 0);
        // The listing refreshes later, so QTRY waits until it is empty.
        QTRY_COMPARE(page->dlbFile()->model()->rowCount(), 0);
    }

    // The file of an open document goes to the trash: the document keeps its
    // text and is marked changed, so saving writes the file again.
    void deletingAnOpenDocumentsFileKeepsItsText()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QTemporaryDir tree;
        QFile file(tree.filePath(QStringLiteral("open.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text\n");
        file.close();
        FilePanel *page = showPage(f, tree.path());
        QVERIFY(select(page, QStringLiteral("open.txt")));
        page->openSelected();
        DocWindow *doc = f.window->activeDocument();
        QVERIFY(select(page, QStringLiteral("open.txt")));
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        page->deleteFile();
        QVERIFY(!QFileInfo::exists(file.fileName()));
        // Checking the disk after the program's own delete must mark the document changed without
        // blaming another program.
        f.window->documents().checkDisk(doc);
        // The program moved it itself: no word of "another program".
        for (const ScriptedPrompts::Asked &a : f.prompts.asked)
            QVERIFY2(!a.text.contains(QStringLiteral("jiný program")), qPrintable(a.text));
        QCOMPARE(doc->document().text(), QStringLiteral("text\n"));
        QVERIFY(doc->document().isChanged());
        // Because it is marked changed, saving writes the file back at its old path.
        QVERIFY(f.window->documents().docSave(doc));
        QVERIFY(QFileInfo::exists(file.fileName()));
    }

    void ctrlShiftJInsertsTheFileAtTheCaret()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QTemporaryDir tree;
        QFile text(tree.filePath(QStringLiteral("kus.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("\xE8\xE1st\r\n"); // Windows-1250, as files from elsewhere are
        text.close();
        FilePanel *page = showPage(f, tree.path());
        QVERIFY(select(page, QStringLiteral("kus.txt")));

        // No document: one is made.
        QTest::keyClick(page->dlbFile(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        DocWindow *doc = f.window->activeDocument();
        QVERIFY(doc);
        QCOMPARE(doc->document().text(), QStringLiteral("část\n"));
        doc->rtbText()->setText(QStringLiteral("AB"));
        // The caret sits between "A" and "B", so the insertion gives "A", then "část\n", then "B".
        doc->rtbText()->select(1, 0);
        QTest::keyClick(page->dlbFile(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(doc->document().text(), QStringLiteral("Ačást\nB"));
        QCOMPARE(QApplication::focusWidget(), doc->rtbText()->view());

        // RTF keeps its formatting.
        QFile rtf(tree.filePath(QStringLiteral("tucne.rtf")));
        QVERIFY(rtf.open(QIODevice::WriteOnly));
        // A bold group in RTF with a Windows-1250 code page.
        rtf.write("{\\rtf1\\ansi\\ansicpg1250 {\\b tu\\'e8n\\'e9}}");
        rtf.close();
        QVERIFY(select(page, QStringLiteral("tucne.rtf")));
        doc->rtbText()->setText(QString());
        QTest::keyClick(page->dlbFile(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(doc->document().text().startsWith(QStringLiteral("tučné")), qPrintable(doc->document().text()));
        // Selects one character of the inserted word so selBold can report its formatting.
        doc->rtbText()->select(1, 1);
        QCOMPARE(doc->rtbText()->selBold(), true);

        // A file inserts as it opens: RTF markup in a text file is text, and a
        // byte-order mark before Windows-1250 text is no text at all.
        const QList<std::pair<QString, QByteArray>> plain = {{QStringLiteral("kod.txt"), "{\\rtf1 x}"},
                                                             {QStringLiteral("znacka.txt"), "\xEF\xBB\xBF\xE8"}};
        const QStringList inserted = {QStringLiteral("{\\rtf1 x}"), QStringLiteral("č")};
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QFile file(tree.filePath(plain[i].first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(plain[i].second);
            file.close();
            QVERIFY(select(page, plain[i].first));
            doc->rtbText()->setText(QString());
            QTest::keyClick(page->dlbFile(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
            // Each file is inserted as it would open: the markup stays literal text, and the
            // byte-order mark gives no character of its own.
            QCOMPARE(doc->document().text(), inserted[i]);
        }
    }

    // Nothing of the page is made at start-up; the folder and pattern it ends
    // on are written at closing and shown by the next run.
    void folderAndPatternPersist()
    {
        QTemporaryDir tree;
        QDir(tree.path()).mkdir(QStringLiteral("web"));
        const QString web = QDir::cleanPath(tree.filePath(QStringLiteral("web")));
        {
            ShellFixture f;
            // The Files panel is not created until its page is first shown.
            QVERIFY(!f.window->panels().files());
            FilePanel *page = showPage(f, web);
            page->cboFileType()->setCurrentText(QStringLiteral("*.css;*.htm;*.html"));
            // The settings are written at closing, so closing must succeed, and reset destroys the
            // window before the file is read.
            QVERIFY(f.window->close());
            f.window.reset();
            const QByteArray ini = f.readFile(QStringLiteral("VORNA.ini"));
            QVERIFY(ini.contains("FilePattern=*.css;*.htm;*.html"));
            // The second fixture starts from the saved settings; showPage with an empty folder
            // keeps the folder the panel restored.
            ShellFixture g(ini);
            FilePanel *again = showPage(g, QString());
            QCOMPARE(again->folder(), web);
            QCOMPARE(again->cboFileType()->currentText(), QStringLiteral("*.css;*.htm;*.html"));
        }
    }
};

QTEST_MAIN(TestFilePanel)
#include "tst_filepanel.moc"
