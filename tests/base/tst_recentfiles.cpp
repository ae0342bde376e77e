// The recent-files list: order, limit, what the settings file keeps of a
// name, and why an entry cannot be opened.
#include "IniFile.h"
#include "RecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestRecentFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test object gets one temporary folder for all its test functions, so every test uses
    // the same settings file name and relies on init to clear it.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("VORNA.ini")); }
    // Gives distinct absolute paths by number, for example name(3) is "/data/file3.txt", so order
    // can be checked by index.
    static QByteArray name(int n) { return "/data/file" + QByteArray::number(n) + ".txt"; }

private slots:
    // Runs before each test function and each data row; without it a list would start from entries
    // left by an earlier test, because the folder outlives them.
    void init() { QFile::remove(iniPath()); }

    // Newest first, each file once, at most ten; a second list on the same
    // file (the next run, another running copy) reads the same and adds to it.
    void orderLimitAndSharing()
    {
        const IniFile ini(iniPath());
        RecentFiles list(ini);
        // Twelve adds against a limit of ten: afterwards the list runs from file12 down to file3,
        // and file1 and file2 have dropped off the end.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(list.add(name(i)));
        QCOMPARE(list.entries().size(), RecentFiles::kMaxEntries);
        QCOMPARE(list.entries().first(), name(12));
        QCOMPARE(list.entries().last(), name(3));

        // Adding file5 again moves it to the front instead of adding a copy, so the size stays at
        // kMaxEntries and nothing else is dropped.
        QVERIFY(list.add(name(5)));
        QCOMPARE(list.entries().first(), name(5));
        QCOMPARE(list.entries().count(name(5)), 1);
        QCOMPARE(list.entries().size(), RecentFiles::kMaxEntries);

        // The second list sees what the first one wrote only after load.
        RecentFiles other(ini);
        other.load();
        QCOMPARE(other.entries(), list.entries());
        // The other list removes file12 and saves; list never reloads, so it loses file12 only if
        // add rereads the settings file before it writes.
        QVERIFY(other.remove(name(12)));
        QVERIFY(list.add(name(1))); // reads the other's change first
        QVERIFY(!list.entries().contains(name(12)));
        QCOMPARE(list.entries().first(), name(1));
    }

    // Whatever bytes a name holds come back exactly, and the file stays
    // plain ASCII lines; hand-edited junk is left out.
    void namesSurviveTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("Czech") << QStringLiteral("/home/uživatel/Dokumenty/přání.txt").toUtf8();
        QTest::newRow("not UTF-8") << QByteArray("/tmp/p\xf8\xe1n\xed.txt");
        QTest::newRow("blanks and quotes") << QByteArray("/tmp/ \"quoted\" name ");
        QTest::newRow("line break") << QByteArray("/tmp/two\nlines\r.txt");
        QTest::newRow("percent, semicolon, equals") << QByteArray("/tmp/100%;a=b[c].txt");
        // The 400 x characters make a name of 409 bytes, which must still come back whole.
        QTest::newRow("longer than a settings value") << "/tmp/" + QByteArray(400, 'x') + ".txt";
    }

    void namesSurviveTheSettingsFile()
    {
        QFETCH(QByteArray, path);
        const IniFile ini(iniPath());
        RecentFiles list(ini);
        QVERIFY(list.add(path));
        RecentFiles read(ini);
        read.load();
        // A fresh list loaded from the file must return exactly the one path, byte for byte,
        // whatever bytes it holds.
        QCOMPARE(read.entries(), QList<QByteArray>{path});

        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Every byte of the file must be below 0x80, so the stored form of a name has to escape
        // non-ASCII bytes and control bytes.
        for (const char c : bytes)
            QVERIFY(uchar(c) < 0x80);
        // One line for the section header plus one per slot: with kMaxEntries at ten that is 11
        // newlines, even with one entry stored. A newline inside a name would add a line, so it
        // must be encoded.
        QCOMPARE(bytes.count('\n'), 1 + RecentFiles::kMaxEntries); // the section and its keys
    }

    void damagedEntriesAreLeftOut()
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Of these five keys only "/ok.txt" may survive, and only once; the relative name, the
        // empty value and the value holding %00 must not appear.
        file.write("[RecentFiles]\nFile1=relative/name.txt\nFile2=%2Fok.txt\nFile3=\nFile4=/ok.txt\nFile5=/a%00b\n");
        file.close();
        // Braces avoid the most vexing parse: with parentheses, RecentFiles
        // list(IniFile(iniPath())) would declare a function, not a variable.
        RecentFiles list{IniFile(iniPath())};
        list.load();
        QCOMPARE(list.entries(), QList<QByteArray>{"/ok.txt"});
    }

    void captions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("caption");
        // The caption prefixes the one-based position, so index 0 gets the mnemonic &1.
        QTest::newRow("first") << 0 << QByteArray("/a/b.txt") << "&1 /a/b.txt";
        QTest::newRow("ninth") << 8 << QByteArray("/a/b.txt") << "&9 /a/b.txt";
        // Index 9 gets "1&0", so the mnemonic falls on the single key 0.
        QTest::newRow("tenth") << 9 << QByteArray("/a/b.txt") << "1&0 /a/b.txt";
        // A literal ampersand is doubled, so a menu shows it as text instead of taking it as a
        // mnemonic.
        QTest::newRow("ampersand") << 1 << QByteArray("/a/R&D.txt") << "&2 /a/R&&D.txt";
        // The path is 126 characters. The expected caption keeps 79 of them: "/" plus 38 a from
        // the start, an ellipsis, and 35 b plus ".txt" from the end.
        const QByteArray longName = "/" + QByteArray(60, 'a') + "/" + QByteArray(60, 'b') + ".txt";
        QTest::newRow("long") << 2 << longName
                              << QStringLiteral("&3 /") + QString(38, u'a') + QChar(0x2026) + QString(35, u'b') + ".txt";
    }

    void captions()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, path);
        QFETCH(QString, caption);
        QCOMPARE(RecentFiles::caption(index, path), caption);
    }

    void problems_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("problem");
        // The data columns hold Problem as int, and the check converts the result the same way
        // before comparing.
        QTest::newRow("file") << "file" << int(RecentFiles::Problem::None);
        QTest::newRow("missing") << "missing" << int(RecentFiles::Problem::Missing);
        QTest::newRow("below a file") << "below a file" << int(RecentFiles::Problem::Missing);
        QTest::newRow("folder") << "folder" << int(RecentFiles::Problem::Folder);
        QTest::newRow("device") << "device" << int(RecentFiles::Problem::NotAFile);
        QTest::newRow("FIFO") << "fifo" << int(RecentFiles::Problem::NotAFile);
        QTest::newRow("unreadable") << "unreadable" << int(RecentFiles::Problem::Unreadable);
    }

    void problems()
    {
        QFETCH(QString, kind);
        QFETCH(int, problem);
        // Each row rewrites plain.txt, so the "file" row and the "below a file" row have a regular
        // file to point at.
        const QString file = m_dir.filePath(QStringLiteral("plain.txt"));
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("text");
        plain.close();
        QByteArray path = QFile::encodeName(file);
        if (kind == "missing")
            path = QFile::encodeName(m_dir.filePath(QStringLiteral("gone.txt")));
        else if (kind == "below a file")
            path += "/inner.txt";
        else if (kind == "folder")
            path = QFile::encodeName(m_dir.path());
        else if (kind == "device")
            path = "/dev/null";
        else if (kind == "fifo") {
            // The FIFO lives in the shared folder. Unlinking first clears any earlier one, because
            // mkfifo fails on a name that already exists.
            path = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe")));
            ::unlink(path.constData());
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "unreadable") {
            // The owner gets write permission only, so opening this file for reading fails for any
            // user except root.
            path = QFile::encodeName(m_dir.filePath(QStringLiteral("secret.txt")));
            QFile secret(QFile::decodeName(path));
            QVERIFY(secret.open(QIODevice::WriteOnly));
            secret.close();
            QVERIFY(secret.setPermissions(QFileDevice::WriteOwner));
            if (::geteuid() == 0)
                QSKIP("root reads every file; the run as another user checks this");
        }
        // The result is compared as an int, matching the data column.
        QCOMPARE(int(RecentFiles::problemOf(path)), problem);
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
