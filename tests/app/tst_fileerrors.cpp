// Czech causes for failed file reads and writes.
#include "FileErrors.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

// Checks that FileErrors::text turns a failed QFile or QSaveFile into a Czech sentence. Most
// failures are provoked for real inside m_dir. Causes that a test cannot produce are passed in as
// an errno value, and that value overrides the file's own state. A number with no sentence of its
// own comes back as the file's errorString. m_dir lives as long as the test object, so every
// path() result stays valid across the slots.
class TestFileErrors : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Failures the system really produces, read back from the file alone.
    void realFailures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // Modes travel as plain int in the data table; realFailures casts them back to
        // QIODevice::OpenMode.
        const int read = QIODevice::ReadOnly, write = QIODevice::WriteOnly;
        QTest::newRow("missing") << path("none.txt") << read << "Soubor nebo složka neexistuje.";
        QTest::newRow("missing folder") << path("none/a.txt") << write << "Soubor nebo složka neexistuje.";
        QTest::newRow("folder read") << m_dir.path() << read << "Je to složka, ne soubor.";
        QTest::newRow("folder written") << m_dir.path() << write << "Je to složka, ne soubor.";
        // plain.txt is created as a file in realFailures before the open, so treating it as a
        // folder gives a not-a-directory failure.
        QTest::newRow("file as folder") << path("plain.txt/a.txt") << read << "Část cesty není složka.";
        // A 300-character component exceeds the 255-byte name limit common on Linux file systems,
        // so the open fails on the name alone.
        QTest::newRow("long name") << path(QString(300, u'x')) << write << "Název souboru je příliš dlouhý.";
        // loop is made a symbolic link to itself in realFailures, so resolving loop/a.txt never
        // ends.
        QTest::newRow("link loop") << path("loop/a.txt") << read << "Cesta obsahuje zacyklené odkazy.";
    }
    void realFailures()
    {
        QFETCH(QString, file);
        QFETCH(int, mode);
        // The fixtures are rebuilt before every row; once loop exists, the later link calls simply
        // return false, which does not matter here.
        QFile plain(path("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QFile::link(path("loop"), path("loop"));

        QFile f(file);
        // The open must fail, and text() then has only f's own error state to work from.
        QVERIFY(!f.open(QIODevice::OpenMode(mode)));
        QTEST(FileErrors::text(f), "expected");
    }

    void aFullDiskAndAnAtomicSave()
    {
        // /dev/full opens fine but fails every write with ENOSPC; Unbuffered makes write() reach
        // the device at once, so the failure shows on this call.
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("no /dev/full here");
        QCOMPARE(full.write("x"), qint64(-1));
        QCOMPARE(FileErrors::text(full), QStringLiteral("Na disku není dost místa."));

        // A save into a folder that is missing fails in the temporary file.
        QSaveFile save(path("gone/page.htm"));
        // QSaveFile first opens a temporary file beside the target, so a missing gone/ folder
        // makes open() itself fail.
        QVERIFY(!save.open(QIODevice::WriteOnly));
        QCOMPARE(FileErrors::text(save), QStringLiteral("Soubor nebo složka neexistuje."));
    }

    // Causes a test cannot bring about (as root, on a writable disk) come from
    // the number the caller kept.
    void fromTheSystemNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("access") << EACCES << "Přístup odepřen.";
        QTest::newRow("not permitted") << EPERM << "Přístup odepřen.";
        QTest::newRow("read-only disk") << EROFS << "Disk je jen pro čtení.";
        QTest::newRow("disk full") << ENOSPC << "Na disku není dost místa.";
        QTest::newRow("quota") << EDQUOT << "Byla překročena disková kvóta.";
        QTest::newRow("busy") << ETXTBSY << "Soubor používá jiný program.";
        QTest::newRow("device") << EIO << "Chyba čtení nebo zápisu na zařízení.";
    }
    void fromTheSystemNumber()
    {
        QFETCH(int, number);
        QFile f(path("none.txt"));
        QVERIFY(!f.open(QIODevice::ReadOnly)); // says ENOENT; the number wins
        QTEST(FileErrors::text(f, number), "expected");
    }

    void otherCausesInTheSystemsWords()
    {
        QFile f(path("none.txt"));
        QVERIFY(!f.open(QIODevice::ReadOnly));
        // EXDEV has no sentence of its own, so the system's errorString comes back unchanged.
        QCOMPARE(FileErrors::text(f, EXDEV), f.errorString());
        QFile unused(path("none.txt"));
        // A QFile that was never opened carries no error, which gives the generic unknown-error
        // sentence.
        QCOMPARE(FileErrors::text(unused), QStringLiteral("Neznámá chyba."));
    }
};

QTEST_GUILESS_MAIN(TestFileErrors)
#include "tst_fileerrors.moc"
