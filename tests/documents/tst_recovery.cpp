// Recovery journals: their format, the folder of every running instance, and
// the writer that keeps a document's journal up to date.
#include "Document.h"
#include "JournalWriter.h"
#include "RecoveryJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestRecovery : public QObject
{
    Q_OBJECT

    static JournalEntry sample()
    {
        return {QStringLiteral("/tmp/a b/č.txt"), false, {TextFormat::Encoding::Windows1250, TextFormat::LineEnding::CRLF},
                QByteArray("P\xc5\x99\xc3\xadli\xc5\xa1\n\nsha1=fake\n")};
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void aJournalReadsBackWhatWasWritten()
    {
        JournalEntry back;
        QCOMPARE(Journal::parse(Journal::serialize(sample()), back), Journal::ReadStatus::Ok);
        QCOMPARE(back.path, sample().path);
        QCOMPARE(back.content, sample().content);
        QCOMPARE(back.format, sample().format);
        QVERIFY(!back.rich);
    }

    void brokenJournalsAreNeverUsed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray good = Journal::serialize(sample());
        const int corrupt = int(Journal::ReadStatus::Corrupt);
        QTest::newRow("cut short") << good.left(good.size() - 5) << corrupt;
        QTest::newRow("cut in the header") << good.left(20) << corrupt;
        QTest::newRow("empty") << QByteArray() << corrupt;
        QTest::newRow("not a journal") << QByteArray("hello\n\nworld") << corrupt;
        QByteArray flipped = good;
        flipped[good.indexOf("\n\n") + 3] = 'X';
        QTest::newRow("a changed byte") << flipped << corrupt;
        QByteArray longer = good;
        longer.replace("length=", "length=9");
        QTest::newRow("a length past the end") << longer << corrupt;
        QByteArray newer = good;
        newer.replace("version=1", "version=7");
        QTest::newRow("a newer version") << newer << int(Journal::ReadStatus::NewerVersion);
    }
    void brokenJournalsAreNeverUsed()
    {
        QFETCH(QByteArray, bytes);
        JournalEntry entry;
        QTEST(int(Journal::parse(bytes, entry)), "status");
    }

    // A folder whose instance is gone is offered; a running instance's is not;
    // a newer version's journal stays for that version.
    void onlyDeadInstancesLeaveOrphans()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("recovery"));
        RecoveryStore running(root);
        QVERIFY(running.open());
        write(running.fileFor(1), Journal::serialize(sample()));

        QDir().mkpath(root + QStringLiteral("/dead-1"));
        write(root + QStringLiteral("/dead-1/1.journal"), Journal::serialize(sample()));
        write(root + QStringLiteral("/dead-1/2.journal"), "garbage");
        QByteArray newer = Journal::serialize(sample());
        newer.replace("version=1", "version=2");
        write(root + QStringLiteral("/dead-1/3.journal"), newer);

        RecoveryStore next(root);
        QVERIFY(next.open());
        const QList<RecoveryStore::Found> found = next.orphans();
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[0].status, Journal::ReadStatus::Ok);
        QCOMPARE(found[0].entry.path, sample().path);
        QCOMPARE(found[1].status, Journal::ReadStatus::Corrupt);
        QCOMPARE(found[2].status, Journal::ReadStatus::NewerVersion);
        next.discardOrphans();
        QVERIFY(!QFile::exists(root + QStringLiteral("/dead-1/1.journal")));
        QVERIFY(QFile::exists(root + QStringLiteral("/dead-1/3.journal")));
        QVERIFY(QFile::exists(running.fileFor(1)));

        running.close();
        QVERIFY(!QFile::exists(running.fileFor(1)));
    }

    void aFolderThatCannotBeWrittenTurnsRecoveryOff()
    {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("file")), "x");
        RecoveryStore store(dir.filePath(QStringLiteral("file/recovery")));
        QVERIFY(!store.open());
        QVERIFY(!store.isOpen());
    }

    // The journal follows the document: written after a change, gone once saved.
    void theWriterKeepsOnlyUnsavedWork()
    {
        QTemporaryDir dir;
        Document doc(1);
        const QString journal = dir.filePath(QStringLiteral("1.journal"));
        JournalWriter writer(doc, journal, [] { return true; });
        QTextCursor(doc.textDocument()).insertText(QStringLiteral("rozepsáno"));
        QVERIFY(doc.isChanged());
        writer.writeNow(true);
        QFile f(journal);
        QVERIFY(f.open(QIODevice::ReadOnly));
        JournalEntry entry;
        QCOMPARE(Journal::parse(f.readAll(), entry), Journal::ReadStatus::Ok);
        f.close();
        QVERIFY(entry.rich);
        Document back(2);
        back.restore(entry.path, entry.format, entry.content, entry.rich);
        QCOMPARE(back.text(), QStringLiteral("rozepsáno"));
        QVERIFY(back.isChanged());

        QVERIFY(doc.save(dir.filePath(QStringLiteral("saved.txt"))).ok());
        QVERIFY(!QFile::exists(journal));
        writer.writeNow(true); // nothing unsaved: nothing written
        QVERIFY(!QFile::exists(journal));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
